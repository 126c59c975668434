#!/usr/bin/env bash
# The layer check must fail on an upward include, on a window header in the
# model or services, and on a file or lock primitive in a window folder:
# plant each in one copy of the sources, run the check once, and expect it
# to fail naming every planted line.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src" && cp "$root/CMakeLists.txt" "$work/"
planted=()
plant() {
  echo "$2" >> "$work/src/$1"
  planted+=("$1:$(wc -l < "$work/src/$1") ($2)")
}
plant common/FrameSlot.cpp '#include "app/PA_QuenvarMain.h"'
plant editor/MemoFields.cpp '#include "app/StartUp.h"'
plant services/Index.cpp '#include "common/FrameSlot.h"'
plant model/Config.cpp '#include "services/Index.h"'
plant model/Config.cpp '#include <wx/frame.h>'
plant app/DiaryArchiver.cpp '#include "model/DiaryLock.h"'
plant viewers/HtmlWindow.cpp '#include "model/SafeFile.h"'

if report=$("$root/tools/check-layers.sh" "$work/src"); then
  echo "the check passed a tree with planted includes"
  exit 1
fi
for place in "${planted[@]}"; do
  if ! grep -qF "layer check: ${place%% (*} " <<<"$report"; then
    echo "not caught: $place"
    exit 1
  fi
done
echo "every planted include was caught"
