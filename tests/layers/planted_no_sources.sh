#!/usr/bin/env bash
# A check that reads the sources must fail when it reads none, not pass
# having judged nothing: run each on a copy of the project without the list
# of sources (tools/source-files.sh), and on one whose src/ holds no source,
# and expect each to fail and say why.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the checks, the sources and the catalogs in $work/TREE.
copy_tree() {
  local tree="$work/$1"
  mkdir -p "$tree/tests" &&
    cp -r "$root/src" "$root/po" "$root/tools" "$root/CMakeLists.txt" "$tree/" &&
    cp -r "$root/tests/windows" "$tree/tests/"
}
if ! copy_tree unlisted || ! copy_tree empty; then
  echo "the project could not be copied"
  exit 1
fi
rm "$work/unlisted/tools/source-files.sh"
find "$work/empty/src" -type f ! -name CMakeLists.txt -delete

# CHECK AND ITS ARGUMENT (the tree's root or its src/)|WHAT IT SAYS
# WITHOUT THE LIST. Without a source, each passes on what the list says.
checks='
tools/check-layers.sh src|layer check: tools/source-files.sh could not list the sources of
tools/check-message-parents.sh src|message parents: tools/source-files.sh could not list the sources of
tools/check-design-words.sh src|design words: tools/source-files.sh could not list the sources of
tests/windows/check-every-dialog.sh .|dialog table check: tools/source-files.sh could not list the sources of
tools/check-po.sh .|catalog check: the sources, catalogs and tools/update-po.sh with the list it reads could not be copied
'
declare -A trees=([unlisted]="without tools/source-files.sh" [empty]="with no source")
status=0
while IFS='|' read -r check unlisted; do
  [ -z "$check" ] && continue
  read -r script argument <<<"$check"
  empty="holds no C or C++ source"
  for tree in unlisted empty; do
    says="${!tree}"
    if report=$("$work/$tree/$script" "$work/$tree/$argument" 2>&1); then
      echo "$script passed a tree ${trees[$tree]}"
      status=1
    elif [[ $report != *"$says"* ]]; then
      echo "$script failed on a tree ${trees[$tree]} without saying \"$says\":"
      echo "$report"
      status=1
    fi
  done
done <<<"$checks"
[ $status -eq 0 ] && echo "every check failed on the trees it could read no source of"
exit $status
