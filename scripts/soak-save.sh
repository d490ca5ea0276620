#!/bin/bash
# Save-kill soak: saves a 20 MB document 200 times through the editor's save path and
# kills the saving process (SIGKILL) at a random moment of each save. After every kill the
# file must hold the old bytes or the new bytes, nothing else. Prints the count of damaged
# files; exits non-zero when there is any, or when a kill's temporary file outlives the next
# whole save.
#
# With "linked" the document has a second name (a hard link), so each save writes it in place
# after copying the old text beside it: a kill may then tear the file, and the soak checks that
# the copy holds the old text whole every time, and that the two names stay one file.
#
#   scripts/soak-save.sh [build-folder] [rounds] [megabytes] [linked]
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
rounds="${2:-200}"
megabytes="${3:-20}"
linked=$([ "${4:-}" = linked ] && echo 1 || echo 0)

cmake --build "$build" --target quillmere_savekill >/dev/null || exit 2
driver="$(find "$build" -name quillmere_savekill -type f -perm -u+x | head -n 1)"
[ -x "$driver" ] || { echo "quillmere_savekill not built" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
a="$work/a.html" b="$work/b.html" target="$work/folder/page.html"
mkdir "$work/folder"
"$driver" make "$a" "$b" "$megabytes" || exit 2
cp "$a" "$target"
other="$work/other-name.html"
((linked)) && ln "$target" "$other"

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

damaged=0 old=0 new=0 leftovers=0 stray=0 torn=0 copies=0 unlinked=0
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
        copy=$(find "$work/folder" -maxdepth 1 -name '.page.html.quillmere-backup-*' | head -n 1)
        if ((linked)) && [ -n "$copy" ] && cmp -s "$copy" "$work/$before.html"; then
            torn=$((torn + 1)) # the old text is whole in the copy: put it back in place
            cp "$copy" "$target"
            rm -f "$copy"
        else
            damaged=$((damaged + 1))
            echo "round $i: damaged file (size $(stat -c %s "$target"))"
            cp "$a" "$target"
        fi
    fi
    if ((linked)) && [ "$(stat -c %i "$target")" != "$(stat -c %i "$other")" ]; then
        unlinked=$((unlinked + 1))
        echo "round $i: the two names are no longer one file"
        ln -f "$target" "$other"
    fi
    # A killed save may leave its hidden temporary file beside the document (the document is
    # whole); it stays there for the next round's load to clear. Anything else is a fault.
    for f in "$work/folder"/* "$work/folder"/.[!.]*; do
        [ -e "$f" ] || continue
        [ "$f" = "$target" ] && continue
        if [[ "$(basename "$f")" =~ ^\.page\.html\.quillmere-[A-Za-z0-9]{6}$ ]]; then
            leftovers=$((leftovers + 1))
        elif ((linked)) && [[ "$(basename "$f")" =~ ^\.page\.html\.quillmere-backup-[A-Za-z0-9]{6}$ ]]; then
            copies=$((copies + 1)) # killed before it was removed; the file is whole
            rm -f "$f"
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
if ((linked)); then
    echo "torn in place with the old text whole in its copy: $torn, copies left beside a whole file: $copies"
    echo "rounds where the two names stopped being one file: $unlinked"
fi
echo "damaged files: $damaged"
[ "$damaged" -eq 0 ] && [ "$remaining" -eq 0 ] && [ "$stray" -eq 0 ] && [ "$unlinked" -eq 0 ]
