#!/usr/bin/env bash
# The catalog check must fail on a text the catalogs do not hold (in a
# source file and in a header) and on a Japanese translation left empty or
# fuzzy once tools/update-po.sh has run: in a copy of the tree with its
# catalogs brought up to date (whether the tree's are is catalog_check's
# question), plant each, run the check once, and expect it to name each.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp -r "$root/src" "$root/po" "$work/" && cp "$root/tools/update-po.sh" "$root/tools/check-po.sh" "$work/tools/" || exit 1
"$work/tools/update-po.sh" || exit 1
echo 'wxString Planted() { return _("A planted text no catalog holds"); }' >> "$work/src/app/StartUp.cpp"
echo 'inline wxString PlantedToo() { return _("A planted text of a header"); }' >> "$work/src/common/DialogButtons.h"
expected=("catalog check: po/quenvar.pot is not" "catalog check: po/ja.po is not"
  '+msgid "A planted text no catalog holds"' '+msgid "A planted text of a header"'
  "catalog check: po/ja.po has untranslated texts" "catalog check: po/ja.po has fuzzy texts")

# KIND|MSGID: the entry of po/ja.po planted as KIND, named in the report.
ja="$work/po/ja.po"
translations='
empty|Save
empty-plural|%d new entry.
fuzzy|Cancel
'
while IFS='|' read -r kind msgid; do
  [ -z "$kind" ] && continue
  if ! grep -qxF "msgid \"$msgid\"" "$ja"; then
    echo "po/ja.po holds no entry \"$msgid\" to plant in"
    exit 1
  fi
  case $kind in
    empty) sed -i "/^msgid \"$msgid\"\$/{n;s/^msgstr .*/msgstr \"\"/}" "$ja" ;;
    empty-plural) sed -i "/^msgid \"$msgid\"\$/{n;n;s/^msgstr\\[0\\] .*/msgstr[0] \"\"/}" "$ja" ;;
    fuzzy) sed -i "s/^msgid \"$msgid\"\$/#, fuzzy\\n&/" "$ja" ;;
  esac
  expected+=("msgid \"$msgid\"")
done <<<"$translations"

if report=$("$work/tools/check-po.sh" "$work"); then
  echo "the check passed a tree with planted texts and translations"
  exit 1
fi
status=0
for line in "${expected[@]}"; do
  if [[ "$report" != *"$line"* ]]; then
    echo "not caught: $line"
    status=1
  fi
done
[ $status -eq 0 ] && echo "every planted text and translation was caught"
exit $status
