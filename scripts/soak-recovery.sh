#!/bin/bash
# Crash-recovery soak: types into a real document window offscreen, kills the program with
# SIGKILL at a random moment, starts it again to recover, and compares the recovered text with
# the log of what was typed. Prints the worst loss over all runs; fails when a recovery does
# not match or loses typing older than one second.
#
#   scripts/soak-recovery.sh [runs]        (BUILD=<build folder>, default build)
set -u
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
RUNS=${1:-50}
driver="$BUILD/bench/soak_recovery"
[ -x "$driver" ] || cmake --build "$BUILD" --target soak_recovery || exit 1

worst_keys=0
worst_ms=0
failed=0
for run in $(seq 1 "$RUNS"); do
    dir=$(mktemp -d)
    export XDG_DATA_HOME="$dir/share" XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORM=offscreen
    "$driver" type "$dir" "$dir/typed.log" "$run" 2>/dev/null &
    pid=$!
    # Between 1.5 and 6 seconds of typing.
    sleep "$(( (RANDOM % 4500 + 1500) / 1000 )).$(printf '%03d' $(( RANDOM % 1000 )))"
    kill -9 "$pid"
    killed=$(date +%s%3N)
    wait "$pid" 2>/dev/null
    result=$("$driver" recover "$dir" "$dir/typed.log" "$killed" 2>/dev/null)
    status=$?
    printf 'run %2d: %s\n' "$run" "$result"
    if [ "$status" -ne 0 ]; then
        failed=$((failed + 1))
    fi
    keys=$(sed -n 's/.*lost \([0-9-]*\) keys.*/\1/p' <<<"$result")
    ms=$(sed -n 's/.*oldest lost key \([0-9-]*\) ms.*/\1/p' <<<"$result")
    [ -n "$keys" ] && [ "$keys" -gt "$worst_keys" ] && worst_keys=$keys
    [ -n "$ms" ] && [ "$ms" -gt "$worst_ms" ] && worst_ms=$ms
    rm -rf "$dir"
done
echo "worst loss over $RUNS kills: $worst_keys characters, $worst_ms ms of typing"
echo "failed runs: $failed"
[ "$failed" -eq 0 ]
