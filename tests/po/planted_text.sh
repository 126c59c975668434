#!/usr/bin/env bash
# The catalog check must fail on a text the catalogs do not hold, in a
# source file and in a header: in a copy of the tree with its catalogs
# brought up to date (whether the tree's are is catalog_check's question),
# plant both, run the check once, and expect it to name the catalogs and
# both texts.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp -r "$root/src" "$root/po" "$work/" && cp "$root/tools/update-po.sh" "$root/tools/check-po.sh" "$work/tools/" || exit 1
"$work/tools/update-po.sh" || exit 1
echo 'wxString Planted() { return _("A planted text no catalog holds"); }' >> "$work/src/app/StartUp.cpp"
echo 'inline wxString PlantedToo() { return _("A planted text of a header"); }' >> "$work/src/common/DialogButtons.h"

if report=$("$work/tools/check-po.sh" "$work"); then
  echo "the check passed a tree with planted texts"
  exit 1
fi
for line in "catalog check: po/quenvar.pot is not" "catalog check: po/ja.po is not" \
  '+msgid "A planted text no catalog holds"' '+msgid "A planted text of a header"'; do
  if [[ "$report" != *"$line"* ]]; then
    echo "not caught: $line"
    exit 1
  fi
done
echo "every planted text was caught"
