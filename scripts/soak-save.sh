#!/bin/bash
# Save-kill soak: saves a 20 MB document 200 times through the editor's save path and
# kills the saving process (SIGKILL) at a random moment of each save. After every kill the
# file must hold the old bytes or the new bytes, nothing else. Prints the count of damaged
# files; exits non-zero when there is any, or when a kill's temporary file outlives the next
# whole save.
#
#   scripts/soak-save.sh [build-folder] [rounds] [megabytes]
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
rounds="${2:-200}"
megabytes="${3:-20}"

cmake --build "$build" --target quillmere_savekill >/dev/null || exit 2
driver="$(find "$build" -name quillmere_savekill -type f -perm -u+x | head -n 1)"
[ -x "$driver" ] || { echo "quillmere_savekill not built" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
a="$work/a.html" b="$work/b.html" target="$work/folder/page.html"
mkdir "$work/folder"
"$driver" make "$a" "$b" "$megabytes" || exit 2
cp "$a" "$target"

# Starts one save and leaves it stopped just before it writes; its process id goes to $pid.
start_save() {
    "$driver" save "$target" "$a" "$b" >"$work/took" &
    pid=$!
    while [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != "T" ]; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.005
    done
}

# How long one whole save takes here (the shortest of four), so the kills spread over all of it.
save_ns=0
for ((i = 0; i < 4; i++)); do
    start_save
    kill -CONT "$pid"
    wait "$pid"
    t=$(cat "$work/took")
    ((save_ns == 0 || t < save_ns)) && save_ns=$t
done
cmp -s "$target" "$a" || { echo "the timing saves did not write the text" >&2; exit 2; }
echo "one save of $megabytes MB takes $((save_ns / 1000000)) ms"

damaged=0 old=0 new=0 leftovers=0 stray=0
for ((i = 1; i <= rounds; i++)); do
    before=$(cmp -s "$target" "$a" && echo a || echo b)
    start_save
    delay_ns=$(( SRANDOM % (save_ns * 11 / 10 + 1) ))
    kill -CONT "$pid"
    sleep "$(awk -v n="$delay_ns" 'BEGIN { printf "%.9f", n / 1e9 }')"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if cmp -s "$target" "$a"; then
        [ "$before" = a ] && old=$((old + 1)) || new=$((new + 1))
    elif cmp -s "$target" "$b"; then
        [ "$before" = b ] && old=$((old + 1)) || new=$((new + 1))
    else
        damaged=$((damaged + 1))
        echo "round $i: damaged file (size $(stat -c %s "$target"))"
        cp "$a" "$target"
    fi
    # A killed save may leave its hidden temporary file beside the document (the document is
    # whole); it stays there for the next round's load to clear. Anything else is a fault.
    for f in "$work/folder"/* "$work/folder"/.[!.]*; do
        [ -e "$f" ] || continue
        [ "$f" = "$target" ] && continue
        if [[ "$(basename "$f")" =~ ^\.page\.html\.quillmere-[A-Za-z0-9]{6}$ ]]; then
            leftovers=$((leftovers + 1))
        else
            echo "round $i: unexpected file $(basename "$f")"
            stray=$((stray + 1))
            rm -rf "$f"
        fi
    done
    ((i % 25 == 0)) && echo "$i rounds done, $damaged damaged"
done

# One whole save at the end clears what the kills left.
start_save
kill -CONT "$pid"
wait "$pid"
remaining=$(find "$work/folder" -mindepth 1 ! -path "$target" | wc -l)

echo "rounds: $rounds, old bytes kept: $old, new bytes written: $new, temporary files left by kills: $leftovers"
echo "files beside the document after the last whole save: $remaining, unexpected files: $stray"
echo "damaged files: $damaged"
[ "$damaged" -eq 0 ] && [ "$remaining" -eq 0 ] && [ "$stray" -eq 0 ]
