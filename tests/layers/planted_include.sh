#!/usr/bin/env bash
# The layer check must fail on an upward include and on a window header in
# the model: plant each in a copy of the sources and expect a failure.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One copy of the sources; each planted line is taken out again after its
# check.
mkdir -p "$work/tree"
cp -r "$root/src" "$work/tree/src" && cp "$root/CMakeLists.txt" "$work/tree/"
expect_failure() {
  cp "$work/tree/src/$1" "$work/kept"
  echo "$2" >> "$work/tree/src/$1"
  if "$root/tools/check-layers.sh" "$work/tree/src" >/dev/null; then
    echo "not caught: $2 in $1"
    exit 1
  fi
  cp "$work/kept" "$work/tree/src/$1"
}
expect_failure common/FrameSlot.cpp '#include "app/PA_QuenvarMain.h"'
expect_failure editor/MemoFields.cpp '#include "app/StartUp.h"'
expect_failure services/Index.cpp '#include "common/FrameSlot.h"'
expect_failure model/Config.cpp '#include "services/Index.h"'
expect_failure model/Config.cpp '#include <wx/frame.h>'
echo "every planted include was caught"
