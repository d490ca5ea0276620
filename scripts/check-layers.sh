#!/usr/bin/env bash
# The source folders are layers: core < settings < highlight < document < {dialogs, newdoc, library,
# preferences, site} < shell < main.cpp. A file includes its own folder and those below, never one above,
# and the four feature folders never include each other. Prints each include that breaks this.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

rank() {
  case "$1" in
    core) echo 0 ;; settings) echo 1 ;; highlight) echo 2 ;; document) echo 3 ;;
    dialogs|newdoc|library|preferences|preview|site) echo 4 ;; shell) echo 5 ;; *) echo 9 ;;
  esac
}

status=0
while IFS=: read -r file line text; do
  from=${file%%/*}
  to=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([a-z]+)\/.*/\1/' <<<"$text")
  [ "$from" = "$to" ] && continue
  rf=$(rank "$from"); rt=$(rank "$to")
  if [ "$rt" -gt "$rf" ] || { [ "$rt" -eq 4 ] && [ "$rf" -eq 4 ]; }; then
    echo "src/$file:$line: $from may not include $to/"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' --include='*.h' --include='*.cpp' \
           core settings highlight document dialogs newdoc library preferences preview site shell 2>/dev/null)

if grep -rn '\bframeform\b' --include='*.h' --include='*.cpp' . | grep -v 'QStringLiteral("frameform")'; then
  echo "the frame is reached through Workspace, not a global"
  status=1
fi
[ "$status" -eq 0 ] && echo "layers: every include runs down the layers"
exit "$status"
