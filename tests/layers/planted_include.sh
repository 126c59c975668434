#!/usr/bin/env bash
# The layer check must fail on an upward include, on a window header in the
# model or services, on a file or lock primitive in a window folder, and on
# a window component of wx linked into the model library: plant each in one
# copy of the sources, run the check once, and expect it to fail naming
# every planted fault.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src" && cp "$root/CMakeLists.txt" "$work/"
expected=()  # the start of each report line the check must give
# Builtins only below: on a busy machine every process started costs.
plant() {
  echo "$2" >> "$work/src/$1"
  mapfile -t lines < "$work/src/$1"
  expected+=("$1:${#lines[@]} includes")
}
plant common/FrameSlot.cpp '#include "app/PA_QuenvarMain.h"'
plant editor/MemoFields.cpp '#include "app/StartUp.h"'
plant services/Index.cpp '#include "common/FrameSlot.h"'
plant model/Config.cpp '#include "services/Index.h"'
plant model/Config.cpp '#include <wx/frame.h>'
plant app/DiaryArchiver.cpp '#include "model/DiaryLock.h"'
plant viewers/HtmlWindow.cpp '#include "model/SafeFile.h"'
# And in the build files: the model library linking a window component of
# wx, by name and through the components it is given.
sed -i 's/^add_library(quenvar_model .*/&\ntarget_link_libraries(quenvar_model PUBLIC wx::html)/' "$work/src/CMakeLists.txt"
sed -i 's/^\(find_package(wxWidgets .* COMPONENTS core base\))$/\1 html)/' "$work/CMakeLists.txt"
expected+=("quenvar_model links wx libraries other than QUENVAR_WX_MODEL_LIBRARIES"
  "the model library links a window component of wx:")

if report=$("$root/tools/check-layers.sh" "$work/src"); then
  echo "the check passed a tree with planted faults"
  exit 1
fi
for line in "${expected[@]}"; do
  if [[ "$report" != *"layer check: $line"* ]]; then
    echo "not caught: $line ..."
    exit 1
  fi
done
echo "every planted fault was caught"
