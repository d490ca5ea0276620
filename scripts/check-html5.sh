#!/usr/bin/env bash
# The markup every command and dialog writes into an HTML5 page, checked twice:
# 1. bench_html5 builds the pages through the program's own writers (tag commands and every
#    dialog at the fields it opens with and at typical fields, the page wizard, the standard
#    HTML5 text and the HTML5 templates) and prints HTML Tidy's count of warnings and errors;
# 2. the W3C Nu Html Checker (npm package vnu-jar, run with Java) checks the same pages and its
#    errors are counted. vnu-jar goes into the build folder, never system-wide.
# Usage: scripts/check-html5.sh [build-folder]   (default: build). Exit status 0 when both
# counts are 0.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)

# npm and Java from Debian, unless the commands are already there (another Node.js may bring its own npm).
need=()
command -v npm >/dev/null || need+=(npm)
command -v java >/dev/null || need+=(default-jre-headless)
((${#need[@]} == 0)) || "$root/scripts/setup.sh" --packages-only "${need[@]}"
cmake --build "$build" --target bench_html5 quillmere_resources >&2

pages="$build/html5-pages"
rm -rf "$pages"
status=0
QT_QPA_PLATFORM=offscreen "$build/bench/bench_html5" "$pages" "$root/resources/modèles" || status=1

vnu="$build/vnu/node_modules/vnu-jar/build/dist/vnu.jar"
if [ ! -f "$vnu" ]; then
  echo "Installing vnu-jar into $build/vnu" >&2
  # --ignore-scripts: its install script would download a Java runtime; Debian's is used.
  npm install --prefix "$build/vnu" --ignore-scripts --no-audit --no-fund --no-save vnu-jar >&2
fi
report="$build/html5-pages.vnu.txt"
java -jar "$vnu" --errors-only --format gnu "$pages"/*.html >"$report" 2>&1 || true
errors=$(grep -c ': error' "$report" || true)
cat "$report"
echo "Nu Html Checker errors: $errors"
[ "$errors" -eq 0 ] || status=1
exit $status
