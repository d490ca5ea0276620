#!/usr/bin/env bash
# Builds the whole project under the asan preset (AddressSanitizer and UndefinedBehaviorSanitizer,
# into build-asan/) and runs every test there; a sanitizer report fails its test.
# Extra arguments go to ctest (for instance -R tst_inifile).
#
# Leak checking is on (detect_leaks=1 in the preset): Qt's one-time allocations are still
# reachable at exit, so a leak report points at something of ours.
# tst_scriptsinbrowser (label "webengine") is left out: it checks the shipped JavaScript inside
# Chromium, which the sanitizers do not instrument, and already needs up to 15 minutes in the
# normal build. The preview tab's test, which drives our own preview code, runs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" --packages-only
cd "$root"
[ -f build-asan/build.ninja ] || cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"
exec ctest --preset asan --parallel "$(nproc)" --label-exclude webengine "$@"
