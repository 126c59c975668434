#!/usr/bin/env bash
# The design-word check must fail on a value word spelt outside its home:
# plant one in the renderer, one in the design editor and one in a header
# of another ending in a copy of the sources, and expect each named.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src"
echo 'const char* const Planted = "IMG";' >> "$work/src/services/ViewPages.cpp"
echo 'const char* const Planted = "YES";' >> "$work/src/designio/P_DesignEditer.cpp"
echo 'const char* const PlantedToo = "HR";' > "$work/src/viewers/Planted.hpp"
if report=$("$root/tools/check-design-words.sh" "$work/src"); then
  echo "the check passed a tree with planted words"
  exit 1
fi
for file in services/ViewPages.cpp designio/P_DesignEditer.cpp viewers/Planted.hpp; do
  if [[ "$report" != *"design words: $file:"* ]]; then
    echo "not caught: $file"
    exit 1
  fi
done
