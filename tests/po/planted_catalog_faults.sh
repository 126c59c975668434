#!/usr/bin/env bash
# The catalog check must fail on a text the catalogs do not hold (in a
# source file and in headers of either ending), on a Japanese translation
# left empty or fuzzy once tools/update-po.sh has run, or copied or nearly
# copied from its English source (no Japanese in it), on an English text
# emptied, on an English entry that leaves its Japanese source as it is
# (fuzzy, or a copy), on a translation whose %d or %s is lost or changed,
# and on a Japanese plural form that loses the number its plural source
# shows (the one form serves every count), which msgfmt refuses as well:
# in a copy of the tree with its catalogs brought up to date (whether the
# tree's are is catalog_check's question), plant each, run the check once,
# and expect it to name each. Before them, alone, a fault that msgfmt alone
# refuses, in each catalog: the check must fail on it in either.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp -r "$root/src" "$root/po" "$work/" &&
  cp -r "$root/tools/update-po.sh" "$root/tools/check-po.sh" "$root/tools/source-files.sh" "$root/tools/po" \
    "$work/tools/" || exit 1
"$work/tools/update-po.sh" || exit 1
source "$root/tests/support/judge-planted.sh"

# Runs the check on the tree and judges its report, each line after the
# words it stands under ("WORDS|LINE").
judge_check() {
  local report code
  report=$("$work/tools/check-po.sh" "$work")
  code=$?
  report=$(awk '/^catalog check: / { words = $0; print; next } { print words "|" $0 }' <<<"$report")
  judge_planted $code "$report" ""
}

# A fault that msgfmt alone finds, alone in the tree, in each catalog: a
# text that loses the line break its source ends with. The check must fail
# on it, not only print msgfmt's words, and read both catalogs.
cp -r "$work/po" "$work/po-as-written"
ending='^msgid "A new diary could not be created in this folder:\\n"$'
while IFS='|' read -r catalog text; do
  po="$work/po/$catalog.po"
  sed -i "/$ending/{n;s/^msgstr .*/msgstr \"$text\"/}" "$po"
  if ! line=$(grep -nxF "msgstr \"$text\"" "$po"); then
    echo "po/$catalog.po holds no entry ending in a line break to plant in"
    exit 1
  fi
  expected+=("catalog check: msgfmt --check-format refuses po/$catalog.po:|po/$catalog.po:${line%%:*}: 'msgid' and 'msgstr' entries do not both end with '\n'")
done <<<'ja|このフォルダに新しい日記を作れませんでした：
en|A new diary could not be created in this folder:'
judge_check || exit 1
rm -r "$work/po" && mv "$work/po-as-written" "$work/po"

echo 'wxString Planted() { return _("A planted text no catalog holds"); }' >> "$work/src/app/StartUp.cpp"
echo 'inline wxString PlantedToo() { return _("A planted text of a header"); }' >> "$work/src/common/DialogButtons.h"
echo 'inline wxString PlantedThree() { return _("A planted text of an hpp header"); }' > "$work/src/common/Planted.hpp"
expected=("catalog check: po/quenvar.pot is not" "catalog check: po/ja.po is not"
  '+msgid "A planted text no catalog holds"' '+msgid "A planted text of a header"'
  '+msgid "A planted text of an hpp header"')

# The one Japanese form of a plural whose singular shows no number.
plural='These pictures could not be copied; their entry was stored without them:'
if ! grep -q '^"次の画像はコピーできませんでした。%d 件の日記は' "$work/po/ja.po"; then
  echo "po/ja.po holds no \"$plural\" to plant in"
  exit 1
fi
sed -i 's/^"次の画像はコピーできませんでした。%d 件の日記は/"次の画像はコピーできませんでした。日記は/' "$work/po/ja.po"
expected+=("number of format specifications in 'msgid_plural' and 'msgstr[0]' does not match"
  "catalog check: po/ja.po has texts whose %d, %s and the like are not those of their source; keep each of the source's:|msgid \"$plural\"")

# What the report says of each kind of fault, after the catalog's name.
declare -A says=(
  [untranslated]="has untranslated texts; translate them:"
  [fuzzy]="has fuzzy texts; translate them:"
  [emptied]="has emptied texts; give each its English:"
  [english]="has texts with no Japanese in them; translate them, or name a name or format kept as it is in po/ja-kept-as-source.txt:"
  [japanese]="has Japanese texts that its window would show as they are (fuzzy, or copying their source); give each its English:"
  [formats]="has texts whose %d, %s and the like are not those of their source; keep each of the source's:"
)
# CATALOG|KIND|MSGID|FAULT|TEXT: the entry of po/CATALOG planted as KIND
# (its translation set to TEXT for "text"), named in the report after the
# words that say its FAULT.
translations='
ja|empty|Save|untranslated
ja|empty-plural|%d new entry.|untranslated
ja|fuzzy|Delete|fuzzy
ja|copy|Close|english
ja|copy-plural|and %d more entry.|english
ja|text|Cancel|english|Cancel.
ja|text|Save completed|english|save completed
ja|text|The archive %s was not found.|formats|アーカイブが見つかりません。
ja|text|The backup failed: the archiver 7z ended with status %d.|formats|バックアップに失敗しました: 終了コード %s。
ja|text|No diary could be made in %s.|formats|%2$s に日記を作れませんでした。
en|empty|Overlapping start|emptied
en|fuzzy|晴れ|japanese
en|copy|雨|japanese
en|text|No diary could be made in %s.|formats|No diary could be made in %d.
'
while IFS='|' read -r catalog kind msgid fault text; do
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
    text) sed -i "/^msgid \"$msgid\"\$/{n;s/^msgstr .*/msgstr \"$text\"/}" "$po" ;;
  esac
  expected+=("catalog check: po/$catalog.po ${says[$fault]}|msgid \"$msgid\"")
done <<<"$translations"

judge_check
