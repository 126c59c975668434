#!/usr/bin/env bash
# The catalog check must fail on a text the catalogs do not hold (in a
# source file and in a header), on a Japanese translation left empty or
# fuzzy once tools/update-po.sh has run or copied from its English source,
# and on an English text emptied: in a copy of the tree with its catalogs
# brought up to date (whether the tree's are is catalog_check's question),
# plant each, run the check once, and expect it to name each.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp -r "$root/src" "$root/po" "$work/" &&
  cp -r "$root/tools/update-po.sh" "$root/tools/check-po.sh" "$root/tools/po" "$work/tools/" || exit 1
"$work/tools/update-po.sh" || exit 1
echo 'wxString Planted() { return _("A planted text no catalog holds"); }' >> "$work/src/app/StartUp.cpp"
echo 'inline wxString PlantedToo() { return _("A planted text of a header"); }' >> "$work/src/common/DialogButtons.h"
source "$root/tests/support/judge-planted.sh"
expected=("catalog check: po/quenvar.pot is not" "catalog check: po/ja.po is not"
  '+msgid "A planted text no catalog holds"' '+msgid "A planted text of a header"'
  "catalog check: po/ja.po has untranslated texts" "catalog check: po/ja.po has fuzzy texts")

# CATALOG|KIND|MSGID: the entry of po/CATALOG planted as KIND, named in the
# report after the words that say what is wrong with it.
translations='
ja|empty|Save
ja|empty-plural|%d new entry.
ja|fuzzy|Cancel
ja|copy|Save completed
ja|copy-plural|and %d more entry.
en|empty|Overlapping start
'
while IFS='|' read -r catalog kind msgid; do
  [ -z "$kind" ] && continue
  po="$work/po/$catalog.po"
  if ! grep -qxF "msgid \"$msgid\"" "$po"; then
    echo "po/$catalog.po holds no entry \"$msgid\" to plant in"
    exit 1
  fi
  case $kind in
    empty) sed -i "/^msgid \"$msgid\"\$/{n;s/^msgstr .*/msgstr \"\"/}" "$po" ;;
    empty-plural) sed -i "/^msgid \"$msgid\"\$/{n;n;s/^msgstr\\[0\\] .*/msgstr[0] \"\"/}" "$po" ;;
    fuzzy) sed -i "s/^msgid \"$msgid\"\$/#, fuzzy\\n&/" "$po" ;;
    copy) sed -i "/^msgid \"$msgid\"\$/{n;s/^msgstr .*/msgstr \"$msgid\"/}" "$po" ;;
    copy-plural) sed -i "/^msgid \"$msgid\"\$/{n;n;s/^msgstr\\[0\\] .*/msgstr[0] \"$msgid\"/}" "$po" ;;
  esac
  case $catalog/$kind in
    ja/copy*) expected+=("copy their English source; translate them, or name a name or format kept as it is in po/ja-kept-as-source.txt:") ;;
    en/empty) expected+=("catalog check: po/en.po has emptied texts") ;;
  esac
  expected+=("msgid \"$msgid\"")
done <<<"$translations"

report=$("$work/tools/check-po.sh" "$work")
judge_planted $? "$report" ""
