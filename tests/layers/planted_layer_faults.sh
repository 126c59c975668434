#!/usr/bin/env bash
# The layer check must refuse every fault below, planted in one copy of the
# sources, and name each at its line; the lines marked "passes" are no
# fault and must not be named. Then the same for the build files (the model
# library linking a window component of wx) and for an allow-list entry
# that no use needs. The plants of the launch of the browser pass in the
# program's one launcher, whose allow-list entry is planted too. A plant in
# a folder that does not exist yet makes a folder of src/ that the layers
# do not name: the check refuses it and reads its code as window code; so
# does a plant directly in src/, which stands in no layer's folder.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp -r "$root/src" "$work/src" && cp "$root/CMakeLists.txt" "$work/" &&
  cp -r "$root/tools/check-layers.sh" "$root/tools/source-files.sh" "$root/tools/layers" "$work/tools/" || exit 1

# FILE|WHAT THE REPORT SAYS AT ITS LINE (or "passes")|THE PLANTED LINE
plants='
common/FrameSlot.cpp|includes app/PA_QuenvarMain.h, a higher layer|#include "app/PA_QuenvarMain.h"
editor/MemoFields.cpp|includes app/StartUp.h, a higher layer|#include "app/StartUp.h"
services/Index.cpp|includes common/FrameSlot.h, a higher layer|#include "common/FrameSlot.h"
model/Config.cpp|includes services/Index.h, a higher layer|#include "services/Index.h"
model/Config.cpp|includes services/Index.h, a higher layer|# include "services/Index.h"
model/Config.cpp|includes editor/MemoFields.h, a higher layer|#include "../editor/MemoFields.h"
common/FrameSlot.cpp|includes editor/MemoFields.h, a higher layer|  #  include "./../editor/MemoFields.h"
services/Index.cpp|includes app/StartUp.h, a higher layer|#include "../services/../app/StartUp.h"
model/Config.cpp|includes ../../src/app/StartUp.h, a path that climbs out of the sources|#include "../../src/app/StartUp.h"
batch/BatchRow.cpp|passes|#include "../editor/MemoFields.h"
model/Config.cpp|includes wx/frame.h, which is not among the wx headers|#include <wx/frame.h>
model/Config.cpp|includes wx/frame.h, which is not among the wx headers|#include "wx/frame.h"
services/WebPage.cpp|includes wx/radiobut.h, which is not among the wx headers|#	include"wx/radiobut.h"
services/Index.cpp|includes wx/vlbox.h, which is not among the wx headers|#include <wx/../wx/vlbox.h>
model/Config.cpp|includes gtk/gtk.h, which is neither|#include <gtk/gtk.h>
services/Index.cpp|includes a header the check cannot read|#include QUENVAR_PLANTED_HEADER
model/Config.cpp|passes|#include <wx/filename.h>
services/Index.cpp|passes|#include <sys/stat.h>
app/DiaryArchiver.cpp|includes model/DiaryLock.h, a file, lock or commit primitive|#include "model/DiaryLock.h"
viewers/HtmlWindow.cpp|includes model/SafeFile.h, a file, lock or commit primitive|#include "model/SafeFile.h"
batch/BatchCellEditing.cpp|includes model/DiaryCommit.h, a file, lock or commit primitive|# include "model/DiaryCommit.h"
editor/MemoFields.cpp|includes model/CommitRecord.h, a file, lock or commit primitive|#include "model/CommitRecord.h"
app/StartUp.cpp|includes model/CommitRecord.h, a file, lock or commit primitive|#include "../model/CommitRecord.h"
services/Index.cpp|passes|#include "model/CommitRecord.h"
editor/MemoFields.cpp|reaches files through std::ofstream|void P1(const std::string& p) { std::ofstream out(p); }
editor/MemoFields.cpp|reaches files through ofstream|void P2() { using namespace std; ofstream out("x"); }
app/DiaryArchiver.cpp|reaches files through wxFile,|void P3(const wxString& p) { wxFile f; f.Create(p, true); }
batch/BatchCellEditing.cpp|reaches files through wxFFile|void P4(const wxString& p) { wxFFile f(p, "w"); }
viewers/HtmlWindow.cpp|reaches files through FILE|void P5(const char* p) { FILE* f = nullptr; }
viewers/HtmlWindow.cpp|reaches files through fopen|void P6(const char* p) { auto f = fopen(p, "w"); }
grids/GridViewFrame.cpp|reaches files through std::fopen|void P7(const char* p) { auto f = std::fopen(p, "w"); }
grids/GridViewFrame.cpp|reaches files through wxTempFile|void P8(const wxString& p) { wxTempFile f(p); f.Commit(); }
designio/DesignRows.cpp|reaches files through wxFileOutputStream|void P9(const wxString& p) { wxFileOutputStream out(p); }
common/FrameSlot.cpp|reaches files through SaveFile|void P10(const wxImage& i, const wxString& p) { i.SaveFile(p, wxBITMAP_TYPE_PNG); }
common/FrameSlot.cpp|reaches files through SaveFile|void P11(wxTextCtrl* t, const wxString& p) { t->SaveFile(p); }
editor/MemoFields.cpp|reaches files through wxTextFile|void P12(const wxString& p) { wxTextFile f(p); }
app/StartUp.cpp|reaches files through wxMkdir|void P13(const wxString& p) { wxMkdir(p); }
batch/BatchCellEditing.cpp|reaches files through Mkdir|void P14(const wxString& p) { wxFileName::Mkdir(p, 0700, wxPATH_MKDIR_FULL); }
viewers/HtmlWindow.cpp|reaches files through Mkdir|void P15(const wxString& p) { wxFileName::DirName(p).Mkdir(); }
viewers/HtmlWindow.cpp|reaches files through Touch|void P16(const wxString& p) { wxFileName(p).Touch(); }
app/DiaryArchiver.cpp|reaches files through wxRemoveFile|void P17(const wxString& p) { wxRemoveFile(p); }
app/DiaryArchiver.cpp|reaches files through wxRenameFile|void P18(const wxString& p, const wxString& q) { wxRenameFile(p, q); }
batch/BatchCellEditing.cpp|reaches files through wxCopyFile|void P19(const wxString& p) { wxCopyFile(p, p + "~"); }
editor/MemoFields.cpp|reaches files through remove|void P20(const char* p) { ::remove(p); }
editor/MemoFields.cpp|reaches files through std::remove|void P21(const std::string& p) { std::remove(p.c_str()); }
viewers/HtmlWindow.cpp|reaches files through rename|void P22(const char* p) { ::rename(p, "x"); }
grids/GridViewFrame.cpp|reaches files through unlink|void P23(const char* p) { unlink(p); }
designio/DesignRows.cpp|reaches files through mkdtemp|void P24(char* p) { ::mkdtemp(p); }
designio/DesignRows.cpp|reaches files through open|void P25(const char* p) { int fd = ::open(p, 1); }
designio/DesignRows.cpp|reaches files through creat|void P26(const char* p) { int fd = creat(p, 0600); }
common/FrameSlot.cpp|reaches files through wxDir|void P27(wxDir& d, wxDirTraverser& t) { d.Traverse(t); }
common/FrameSlot.cpp|reaches files through nftw|void P28(const char* p) { ::nftw(p, nullptr, 1, 0); }
app/StartUp.cpp|reaches files through std::filesystem|void P29(const std::string& p) { std::filesystem::remove_all(p); }
app/StartUp.cpp|reaches files through std::system|void P30() { std::system("touch x"); }
editor/MemoFields.cpp|reaches files through wxExecute|void P31() { wxExecute("touch x"); }
editor/MemoFields.cpp|reaches files through wxFileConfig|void P32() { wxFileConfig config; }
viewers/HtmlWindow.cpp|reaches files through wxLaunchDefaultBrowser|void P33(const wxString& u) { wxLaunchDefaultBrowser(u); }
app/StartUp.cpp|reaches files through wxLaunchDefaultApplication|void P34(const wxString& p) { wxLaunchDefaultApplication(p); }
common/BrowserLaunch.cpp|passes|void Q4(const wxString& u) { wxLaunchDefaultBrowser(u); }
common/FrameSlot.cpp|reaches files through g_file_set_contents|void P35(const char* p) { g_file_set_contents(p, "x", 1, nullptr); }
grids/GridViewFrame.cpp|reaches files through g_mkdir_with_parents|void P36(const char* p) { ::g_mkdir_with_parents(p, 0700); }
designio/DesignRows.cpp|reaches files through GFile|void P37(GFile* f) { g_object_unref(f); }
batch/BatchCellEditing.cpp|reaches files through gtk_show_uri_on_window|void P38() { gtk_show_uri_on_window(nullptr, "x", 0, nullptr); }
editor/MemoFields.cpp|passes|void Q5(int g_files) { g_strdup("file"); }
editor/MemoFields.cpp|reaches files through SafeFile|void P39(const wxString& p) { SafeFile::Replace(p, "x"); }
batch/BatchCellEditing.cpp|reaches files through DiaryCommit|void P40(DiaryCommit& commit);
services/ExportSelection.h|passes|#include "model/SafeFile.h"
viewers/HtmlWindow.cpp|includes services/ExportSelection.h, which reaches model/SafeFile.h, a file, lock or commit primitive|#include "services/ExportSelection.h"
services/ImportPass.h|passes|#include "services/BatchPictureChanges.h"
services/BatchPictureChanges.h|passes|#include "../model/DiaryCommit.h"
grids/GridViewFrame.cpp|includes services/ImportPass.h, which reaches model/DiaryCommit.h, a file, lock or commit primitive|#include "services/ImportPass.h"
app/StartUp.cpp|passes|void Q1(std::vector<int>& v) { v.erase(std::remove(v.begin(), v.end(), 1), v.end()); }
app/StartUp.cpp|passes|void Q2(const wxString& p) { wxFileName file(p); wxString link(p); if (wxFileExists(p)) {} }
app/StartUp.cpp|passes|void Q3() { /* fopen(p); */ wxString text("wxMkdir(p); std::ofstream"); } // unlink(p)
almanac/Almanac.cpp|reaches files through std::ofstream|void P41(const std::string& p) { std::ofstream out(p); }
almanac/Almanac.cpp|reaches files through SafeFile|void P42(const wxString& p) { SafeFile::Replace(p, "x"); }
almanac/Almanac.cpp|includes model/SafeFile.h, a file, lock or commit primitive|#include "model/SafeFile.h"
editor/Planted.hpp|reaches files through std::ofstream|inline void P43(const std::string& p) { std::ofstream out(p); }
viewers/Planted.inl|reaches files through SafeFile|inline void P44(const wxString& p) { SafeFile::Replace(p, "x"); }
grids/Planted.hpp|includes model/DiaryCommit.h, a file, lock or commit primitive|#include "model/DiaryCommit.h"
model/Config.cpp|includes grids/Planted.hpp, a higher layer|#include "grids/Planted.hpp"
viewers/HtmlWindow.cpp|reaches files through gdk_pixbuf_save|void P45(GdkPixbuf* b) { gdk_pixbuf_save(b, "x.png", "png", nullptr, nullptr); }
common/FrameSlot.cpp|reaches files through cairo_surface_write_to_png|void P46(cairo_surface_t* s) { ::cairo_surface_write_to_png(s, "x.png"); }
grids/GridViewFrame.cpp|reaches files through cairo_pdf_surface_create|void P47() { cairo_pdf_surface_create("x.pdf", 10, 10); }
common/FrameSlot.cpp|passes|void Q6(cairo_t* c, GdkPixbuf* b) { cairo_move_to(c, 0, 0); gdk_pixbuf_get_width(b); }
Planted.h|reaches files through std::ofstream|inline void P48(const std::string& p) { std::ofstream out(p); }
editor/MemoFields.cpp|includes Planted.h, a higher layer|#include "Planted.h"
viewers/HtmlWindow.cpp|includes model/WaitingSaves.h, a file, lock or commit primitive|#include "model/WaitingSaves.h"
viewers/HtmlWindow.cpp|reaches files through WaitingSaves|void P49(const std::string& d) { WaitingSaves::Clear(d); }
grids/GridViewFrame.cpp|reaches files through DiaryRecovery|void P50(DiaryRecovery& recovery);
'
# Each "FILE:LINE WHAT" the report must hold, and each it must not.
source "$root/tests/support/judge-planted.sh"
while IFS='|' read -r file what code; do
  [ -z "$file" ] && continue
  folder=$(dirname "$work/src/$file")
  [ -d "$folder" ] || mkdir "$folder"
  echo "$code" >>"$work/src/$file"
  mapfile -t lines <"$work/src/$file"
  if [ "$what" = passes ]; then
    unexpected+=("$file:${#lines[@]} ")
  else
    expected+=("$file:${#lines[@]} $what")
  fi
done <<<"$plants"
# An allow-list entry that no use needs any more.
echo 'wxTempFFile designio/ a road no window takes' >>"$work/tools/layers/window-file-uses.txt"
expected+=("the allow-list entry wxTempFFile designio/ (")
# The program's one launcher may start the browser once the allow-list says so.
echo 'wxLaunchDefaultBrowser common/BrowserLaunch.cpp the launcher shows a page' >>"$work/tools/layers/window-file-uses.txt"
# A folder of src/ the check gives no layer, and a source directly in src/.
expected+=("src/almanac/ is a folder the check gives no layer" "src/Planted.h stands in no layer's folder")
# And in the build files: the model library linking a window component of
# wx, by name and through the components it is given.
sed -i 's/^add_library(quenvar_model .*/&\ntarget_link_libraries(quenvar_model PUBLIC wx::html)/' "$work/src/CMakeLists.txt"
sed -i 's/^\(find_package(wxWidgets .* COMPONENTS core base\))$/\1 html)/' "$work/CMakeLists.txt"
expected+=("quenvar_model links wx libraries other than QUENVAR_WX_MODEL_LIBRARIES"
  "the model library links a window component of wx:")

report=$("$work/tools/check-layers.sh" "$work/src")
judge_planted $? "$report" "layer check: "
