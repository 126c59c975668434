#!/usr/bin/env bash
# The layer check must fail on an upward include, on a wx header outside the
# model's list in the model or services, on a file, lock or commit primitive
# in a window folder, on a raw file call in a window folder, and on a window
# component of wx linked into the model library: plant each in one copy of
# the sources, run the check once, and expect it to fail naming every
# planted fault. The algorithm std::remove of three arguments is no file
# call and must pass.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src" && cp "$root/CMakeLists.txt" "$work/"
expected=()  # the start of each report line the check must give
# Builtins only below: on a busy machine every process started costs.
# plant FILE LINE [WHAT]: the report names FILE:N and WHAT ("includes" by
# default, "makes a raw file call" for calls).
plant() {
  echo "$2" >> "$work/src/$1"
  mapfile -t lines < "$work/src/$1"
  expected+=("$1:${#lines[@]} ${3:-includes}")
}
call() { plant "$1" "$2" "makes a raw file call"; }
plant common/FrameSlot.cpp '#include "app/PA_QuenvarMain.h"'
plant editor/MemoFields.cpp '#include "app/StartUp.h"'
plant services/Index.cpp '#include "common/FrameSlot.h"'
plant model/Config.cpp '#include "services/Index.h"'
plant model/Config.cpp '#include <wx/frame.h>'
plant model/Config.cpp '#include <wx/statbmp.h>'
plant services/Index.cpp '#include <wx/vlbox.h>'
plant services/WebPage.cpp '#include <wx/radiobut.h>'
plant app/DiaryArchiver.cpp '#include "model/DiaryLock.h"'
plant viewers/HtmlWindow.cpp '#include "model/SafeFile.h"'
plant batch/BatchCellEditing.cpp '#include "model/DiaryCommit.h"'
call app/DiaryArchiver.cpp 'void A(const wxString& p) { wxRemoveFile(p); }'
call app/DiaryArchiver.cpp 'void B(const wxString& p, const wxString& q) { wxRenameFile(p, q); }'
call batch/BatchCellEditing.cpp 'void C(const wxString& p) { wxCopyFile(p, p + "~"); }'
call editor/MemoFields.cpp 'void D(const char* p) { ::remove(p); }'
call editor/MemoFields.cpp 'void E(const std::string& p) { std::remove(p.c_str()); }'
call viewers/HtmlWindow.cpp 'void F(const char* p) { ::rename(p, "x"); }'
call grids/GridViewFrame.cpp 'void G(const char* p) { unlink(p); }'
call designio/DesignRows.cpp 'void H(char* p) { ::mkdtemp(p); }'
call common/FrameSlot.cpp 'void I(wxDir& d, wxDirTraverser& t) { d.Traverse(t); }'
call common/FrameSlot.cpp 'void J(const char* p) { ::nftw(p, nullptr, 1, 0); }'
call app/StartUp.cpp 'void K(const std::string& p) { std::filesystem::remove_all(p); }'
call app/StartUp.cpp '#include <ftw.h>'
echo 'void L(std::vector<int>& v) { v.erase(std::remove(v.begin(), v.end(), 1), v.end()); }' >> "$work/src/app/StartUp.cpp"
mapfile -t lines < "$work/src/app/StartUp.cpp"
not_expected="app/StartUp.cpp:${#lines[@]} "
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
if [[ "$report" == *"layer check: $not_expected"* ]]; then
  echo "the algorithm std::remove was taken for a file call"
  exit 1
fi
echo "every planted fault was caught"
