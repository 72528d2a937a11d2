#!/usr/bin/env bash
# Updates the catalogues translations/norv_LANG.ts from the texts of the sources the app links
# (everything under src/ but the daemon, the agent and the browser host, which show no text).
# Source texts are English. Locations are left out so that moving code does not touch the catalogues.
#   usage: update_translations.sh [OUTPUT_DIR]   (OUTPUT_DIR holds copies of the catalogues to update)
# The parser's notes on out-of-line definitions of classes it did not see are dropped.
# LUPDATE names the tool; Debian's qt6-l10n-tools installs it in Qt's own folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
languages=(de fr es it pt_BR nl pl ru uk tr zh_CN ja ar)
sources=()
for dir in "$root"/src/*/; do
  case "$(basename "$dir")" in
    daemon | agent | browser) ;;
    *) sources+=("$dir") ;;
  esac
done
# English holds only the plural forms of texts with a count ("%n minute(s)").
"$lupdate" -I "$root/src" -silent -no-obsolete -locations none -extensions cpp,h -pluralonly \
  -source-language en -target-language en "${sources[@]}" -ts "$out/norv_en.ts" \
  2> >(grep -v 'Ignoring definition of undeclared qualified class' >&2 || true)
/usr/bin/python3 "$root/scripts/english_plurals.py" "$out/norv_en.ts"
for lang in "${languages[@]}"; do
  "$lupdate" -I "$root/src" -silent -no-obsolete -locations none -extensions cpp,h \
    -source-language en -target-language "$lang" "${sources[@]}" -ts "$out/norv_$lang.ts" \
    2> >(grep -v 'Ignoring definition of undeclared qualified class' >&2 || true)
done
