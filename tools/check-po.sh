#!/usr/bin/env bash
# Fails when tools/update-po.sh would change the catalogs: a text the code
# uses is missing from them, one it no longer uses is still there, or a
# translator's comment or a location is out of date. The script runs on a
# copy of the sources and catalogs, which are then compared with the tree's,
# the creation dates aside. Fails too when, after the script:
# - a Japanese text is untranslated or fuzzy, or holds no Japanese (a copy
#   or near copy of its English) unless po/ja-kept-as-source.txt names its
#   source: the reader would meet English or a stale translation;
# - an English text over a Japanese source is fuzzy or a copy of it: the
#   English window would show the Japanese;
# - a translation does not take its source's %d, %s and the like (one lost,
#   added or changed), which would show the wrong value or crash: read
#   by tools/po/format-directives.awk and by msgfmt --check-format, the
#   build's own judge, which knows the count each plural form serves;
# and when an entry of po/en.po is empty: tools/update-po.sh fills each new
# one with its source, so an empty one is an English text lost.
# The rules over entries are tools/po/*.awk, each read with entries.awk.
# Usage: tools/check-po.sh [ROOT]   (default: the project's root)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$(cd "$here/.." && pwd)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tools"
if ! cp -r "$root/src" "$root/po" "$work/" || ! cp "$root/tools/update-po.sh" "$root/tools/source-files.sh" "$work/tools/"; then
  echo "catalog check: the sources, catalogs and tools/update-po.sh with the list it reads could not be copied"
  exit 1
fi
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

# refuse_judged RULE LANG WHAT: fails when tools/po/RULE.awk refuses
# entries of po/LANG.po as the script leaves it, which WHAT names.
refuse_judged() {
  local refused
  if ! refused=$(LC_ALL=C awk -v kept="$root/po/ja-kept-as-source.txt" -f "$here/po/entries.awk" \
    -f "$here/po/$1.awk" "$work/po/$2.po"); then
    echo "catalog check: tools/po/$1.awk could not read po/$2.po"
    status=1
  elif [ -n "$refused" ]; then
    echo "catalog check: po/$2.po has $3:"
    echo "$refused"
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
refuse_judged ja-english-texts ja "texts with no Japanese in them; translate them, or name a name or format kept as it is in po/ja-kept-as-source.txt"
refuse_judged en-japanese-texts en "Japanese texts that its window would show as they are (fuzzy, or copying their source); give each its English"
for catalog in ja en; do
  refuse_judged format-directives $catalog "texts whose %d, %s and the like are not those of their source; keep each of the source's"
  if ! refused=$(msgfmt --check-format -o /dev/null "$work/po/$catalog.po" 2>&1); then
    echo "catalog check: msgfmt --check-format refuses po/$catalog.po:"
    echo "${refused//"$work/"/}"
    status=1
  fi
done
if [ $status -eq 0 ]; then
  echo "catalog check: the catalogs hold every text of the code as tools/update-po.sh writes them, all translated into Japanese"
fi
exit $status
