#!/usr/bin/env bash
# Builds one libFuzzer target into build-fuzz/ and runs it from its committed seeds.
#   scripts/fuzz.sh inifile|textcodec|htmlscanner|starttag [seconds, default 600] [more libFuzzer options]
# The corpus grows in build-fuzz/corpus/<target>/; crash inputs land in build-fuzz/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:?"which target: inifile, textcodec, htmlscanner or starttag"}
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))

"$root/scripts/setup.sh" --packages-only clang-14 libclang-rt-14-dev

case "$target" in
  inifile | textcodec | starttag) seeds="$root/tests/fuzz/seeds/$target" dir=tests/fuzz ;;
  htmlscanner) seeds="$root/tests/highlight/fuzz_seeds" dir=tests/highlight ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac

build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLMERE_FUZZ=ON
fi
cmake --build "$build" --target "fuzz_$target"

corpus="$build/corpus/$target"
mkdir -p "$corpus"
cd "$build"
exec "$build/$dir/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$@" \
  "$corpus" "$seeds"
