#!/usr/bin/env bash
# Extracts every translatable text of the program into po/quenvar.pot and
# merges it into each po/<lang>.po (new texts arrive untranslated). The
# result depends on the sources alone: every C and C++ source of src/,
# whatever its ending (tools/source-files.sh, the list the checks read), in
# byte order whatever the locale, and locations by file without line numbers, so that moving code
# within a file leaves the catalogs as they are. tools/check-po.sh (CTest:
# catalog_check) fails when this script would change them.
set -euo pipefail
cd "$(dirname "$0")/.."
# A list of its own, so two runs at once (or another user's file) never mix.
files="$(mktemp)"
trap 'rm -f "$files"' EXIT
tools/source-files.sh src | sed 's|^|src/|' >"$files"
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=wxTRANSLATE \
  --keyword=wxGetTranslation:1 --keyword=wxPLURAL:1,2 \
  --keyword=wxGETTEXT_IN_CONTEXT:1c,2 --keyword=wxTRANSLATE_IN_CONTEXT:1c,2 --add-comments=TRANSLATORS: \
  --add-location=file --package-name=Quenvar --msgid-bugs-address=quenvar@example.org \
  --files-from="$files" -o po/quenvar.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$po" po/quenvar.pot
done
# A new text reads in English as the code writes it, until en.po gives it
# plainer words; so no entry of en.po is ever empty, and an emptied one
# (a lost English text) stands out to tools/check-po.sh.
msgen --add-location=file -o po/en.po po/en.po
