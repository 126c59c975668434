#!/usr/bin/env bash
# Fails when tools/update-po.sh would change the catalogs: a text the code
# uses is missing from them, one it no longer uses is still there, or a
# translator's comment or a location is out of date. The script runs on a
# copy of the sources and catalogs, which are then compared with the tree's,
# the creation dates aside. Fails too when, after the script, a Japanese
# text is untranslated or fuzzy: the reader would meet English or a stale
# translation.
# Usage: tools/check-po.sh [ROOT]   (default: the project's root)
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp -r "$root/src" "$root/po" "$work/" && cp "$root/tools/update-po.sh" "$work/tools/" || exit 1
if ! "$work/tools/update-po.sh"; then
  echo "catalog check: tools/update-po.sh failed"
  exit 1
fi
status=0
for file in "$root/po/quenvar.pot" "$root"/po/*.po; do
  name="po/${file##*/}"
  if ! diff -u -I '^"POT-Creation-Date: ' "$file" "$work/$name" >"$work/changes"; then
    echo "catalog check: $name is not as tools/update-po.sh writes it; run it and translate the new texts:"
    head -n 200 "$work/changes"
    status=1
  fi
done
for kind in untranslated fuzzy; do
  flag=--$kind
  [ $kind = fuzzy ] && flag=--only-fuzzy
  # The entries without the catalog's header, which msgattrib always keeps.
  if ! left=$(msgattrib "$flag" --no-obsolete "$work/po/ja.po"); then
    echo "catalog check: msgattrib could not read po/ja.po"
    status=1
  elif left=$(sed '1,/^$/d' <<<"$left") && [ -n "$left" ]; then
    echo "catalog check: po/ja.po has $kind texts; translate them:"
    head -n 200 <<<"$left"
    status=1
  fi
done
if [ $status -eq 0 ]; then
  echo "catalog check: the catalogs hold every text of the code as tools/update-po.sh writes them, all translated into Japanese"
fi
exit $status
