#!/usr/bin/env bash
# Brings every translations/quillmere_<lang>.ts up to date with the texts of the sources (lupdate
# from Debian's qt6-l10n-tools): new texts come in unfinished, texts gone from the code are dropped.
# Translate the unfinished ones with Qt Linguist (linguist translations/quillmere_fr.ts); the build
# turns each .ts into the .qm the program loads.
#   scripts/update-translations.sh            # all languages
#   scripts/update-translations.sh de         # start (or update) translations/quillmere_de.ts
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate)
cd "$root"
files=()
if (($#)); then
  for lang in "$@"; do files+=("translations/quillmere_$lang.ts"); done
else
  files=(translations/quillmere_*.ts)
fi
for ts in "${files[@]}"; do
  # English is the language of the sources: its file holds only the plural forms ("%n error(s)").
  only=()
  [ "$(basename "$ts")" = quillmere_en.ts ] && only=(-pluralonly)
  "$lupdate" -locations relative -no-obsolete "${only[@]}" -extensions cpp,h src -ts "$ts"
done
