#!/usr/bin/env bash
# Builds everything if needed and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# --asan: the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
if [ "${1:-}" = "--asan" ]; then
  shift
  exec "$root/scripts/test-asan.sh" "$@"
fi
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
exec ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
