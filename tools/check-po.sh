#!/usr/bin/env bash
# Fails when tools/update-po.sh would change the catalogs: a text the code
# uses is missing from them, one it no longer uses is still there, or a
# translator's comment or a location is out of date. The script runs on a
# copy of the sources and catalogs, which are then compared with the tree's,
# the creation dates aside. Fails too when, after the script, a Japanese
# text is untranslated or fuzzy, or a copy of its English source that
# po/ja-kept-as-source.txt does not name (tools/po/copied-entries.awk): the
# reader would meet English or a stale translation. And fails when an entry
# of po/en.po is empty: tools/update-po.sh fills each new one with its
# source, so an empty one is an English text lost.
# Usage: tools/check-po.sh [ROOT]   (default: the project's root)
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
cp -r "$root/src" "$root/po" "$work/" && cp "$root/tools/update-po.sh" "$work/tools/" || exit 1
status=0

# refuse_entries FLAG CATALOG WHAT: fails when msgattrib's FLAG finds entries
# in CATALOG (a path ending in po/<lang>.po), which WHAT names.
refuse_entries() {
  local name="po/${2##*/}" left
  # The entries without the catalog's header, which msgattrib always keeps.
  if ! left=$(msgattrib "$1" --no-obsolete "$2"); then
    echo "catalog check: msgattrib could not read $name"
    status=1
  elif left=$(sed '1,/^$/d' <<<"$left") && [ -n "$left" ]; then
    echo "catalog check: $name has $3:"
    head -n 200 <<<"$left"
    status=1
  fi
}

# Read before the script, which would fill an emptied entry with its source.
refuse_entries --untranslated "$root/po/en.po" "emptied texts; give each its English"
if ! "$work/tools/update-po.sh"; then
  echo "catalog check: tools/update-po.sh failed"
  exit 1
fi
for file in "$root/po/quenvar.pot" "$root"/po/*.po; do
  name="po/${file##*/}"
  if ! diff -u -I '^"POT-Creation-Date: ' "$file" "$work/$name" >"$work/changes"; then
    echo "catalog check: $name is not as tools/update-po.sh writes it; run it and translate the new texts:"
    head -n 200 "$work/changes"
    status=1
  fi
done
refuse_entries --untranslated "$work/po/ja.po" "untranslated texts; translate them"
refuse_entries --only-fuzzy "$work/po/ja.po" "fuzzy texts; translate them"
copies=$(LC_ALL=C awk -v kept="$root/po/ja-kept-as-source.txt" -f "$root/tools/po/copied-entries.awk" "$work/po/ja.po")
if [ -n "$copies" ]; then
  echo "catalog check: po/ja.po has texts that copy their English source; translate them, or name a name or format kept as it is in po/ja-kept-as-source.txt:"
  echo "$copies"
  status=1
fi
if [ $status -eq 0 ]; then
  echo "catalog check: the catalogs hold every text of the code as tools/update-po.sh writes them, all translated into Japanese"
fi
exit $status
