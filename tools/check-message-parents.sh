#!/usr/bin/env bash
# A message, question or chooser opens modal to the window whose action
# raised it. wx gives one raised without a parent to the window that has
# the focus or, when none has (as just after a file chooser closed), to the
# main window, which then stays above the window the user works in. Fails
# naming each place of src/ that raises one without its parent, or with
# the main window for it (tools/layers/message-parents.awk says which calls
# those are).
# Start-up asks before any window of the program exists: its prompts
# (app/StartUpPrompts.cpp) have no parent to give.
# Usage: tools/check-message-parents.sh [SOURCE_ROOT]   (default: the project's src/)
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
src="${1:-$here/src}"
allowed='^app/StartUpPrompts[.]cpp:'
if ! files=$("$here/tools/source-files.sh" "$src"); then
  echo "message parents: tools/source-files.sh could not list the sources of $src"
  exit 1
fi
if ! faults=$(awk -v src="$src/" -f "$here/tools/layers/source-text.awk" \
  -f "$here/tools/layers/message-parents.awk" <<<"$files"); then
  echo "message parents: tools/layers/message-parents.awk could not read the sources"
  exit 1
fi
status=0
while IFS= read -r hit; do
  [ -z "$hit" ] || [[ $hit =~ $allowed ]] && continue
  echo "message parents: $hit"
  status=1
done <<<"$faults"
[ $status -eq 0 ] && echo "message parents: every message and chooser names its parent"
exit $status
