#!/usr/bin/env bash
# The value words of the design keys ("IMG", "IMAGE", "COLOR", "HR", "NULL",
# "YES", "NO") are spelt once, in model/SettingsKeys.h: the defaults, the
# design lines, the design editor, the renderer and the viewers' check take
# them from there, so none of them can write a word another does not read.
# Fails naming each other place that spells one as a string literal, in
# any C or C++ source (tools/source-files.sh).
# Usage: tools/check-design-words.sh [SOURCE_ROOT]   (default: the project's src/)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$here/src}"
# The one home, and a word with another meaning: the batch editor's "no
# second date".
allowed='^(model/SettingsKeys[.]h|viewers/DiaryDays[.]cpp):'
if ! files=$("$here/tools/source-files.sh" "$src"); then
  echo "design words: tools/source-files.sh could not list the sources of $src"
  exit 1
fi
status=0
while IFS= read -r place; do
  [[ $place =~ $allowed ]] && continue
  file="${place%%:*}"
  rest="${place#*:}"
  echo "design words: $file:${rest%%:*} spells a design key's word outside model/SettingsKeys.h"
  status=1
done < <(cd "$src" && xargs -d '\n' grep -nHE '"(IMG|IMAGE|COLOR|HR|NULL|YES|NO)"' <<<"$files" |
  grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')
exit $status
