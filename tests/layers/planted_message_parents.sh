#!/usr/bin/env bash
# The message-parent check must name every fault below, planted in a copy of
# the sources, at the line where its call starts; the plants marked
# "passes" are no fault and must not be named. A "\n" in a plant breaks it
# over lines, as calls are written.
set -uo pipefail
root="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$work/src" || exit 1

# FILE|WHAT THE REPORT SAYS AT THE PLANT'S FIRST LINE (or "passes")|THE PLANT
plants='
editor/P_QuenvarMemoPicture.cpp|raises a message box with no parent|void A() { wxMessageBox(_("Gone"), _("Memo")); }
editor/P_QuenvarMemoPicture.cpp|raises a message box with no parent|void B() { wxMessageBox(Text(1, 2),\n    _("Memo, \\"again\\", (and) [more]"),\n    wxOK); }
viewers/ViewerFrame.cpp|raises a message box with no parent|void C() { wxMessageBox(_("x"), _("y"), wxOK, nullptr); }
viewers/ViewerFrame.cpp|passes|void D() { wxMessageBox(wxString::Format(_("a, b %s"), f(1, 2)), _("y, z"),\n    wxOK | wxCENTRE, this); }
grids/P_Saijiki.cpp|passes|// wxMessageBox(_("only a comment"));
grids/P_Saijiki.cpp|passes|const char* E = "wxMessageBox(_(\\"only a text\\"))";
designio/VelmoraExport.cpp|makes wxFileDialog with no parent|void F() { wxFileDialog chooser(nullptr, _("Save"), wxGetCwd(),\n    wxString(), "*.*", wxFD_SAVE); }
designio/VelmoraExport.cpp|makes wxMessageDialog with no parent|void G() { wxMessageDialog(NULL, _("x"), _("y")).ShowModal(); }
designio/VelmoraExport.cpp|passes|void H() { wxMessageDialog ask(this, _("x"), _("y")); }
batch/P_EditPhoto.cpp|makes wxDirDialog with no parent|void I() { auto* d = new wxDirDialog(\n    nullptr, _("Folder")); }
batch/P_EditPhoto.cpp|calls wxGetTextFromUser|void J() { wxGetTextFromUser(_("Name"), _("Edit"), wxString(), this); }
common/SearchForm.cpp|calls wxLogError|void K() { wxLogError("%s", _("failed")); }
app/PA_QuenvarMain.cpp|makes wxColourDialog with no parent|void L() { wxColourDialog chooser{}; }
editor/P_QuenvarMemoPicture.cpp|makes DialogCommandPrompts with no parent|void M() { DialogCommandPrompts(nullptr).ShowMessage(_("x"), _("y")); }
viewers/ViewerFrame.cpp|makes DialogCommandPrompts with no parent|void N() { prompts_ = std::make_unique<DialogCommandPrompts>(\n    nullptr); }
grids/P_Saijiki.cpp|makes DialogCommandPrompts with no parent|void O() { DialogCommandPrompts prompts{NULL}; }
designio/VelmoraExport.cpp|passes|void P() { DialogCommandPrompts prompts{this}; prompts_ = std::make_unique<DialogCommandPrompts>(this); }
batch/P_EditPhoto.cpp|raises a message box over the main window|void Q() { wxMessageBox(_("x"), _("y"), wxOK, wxTheApp->GetTopWindow()); }
common/SearchForm.cpp|makes wxMessageDialog over the main window|void R() { wxMessageDialog ask(wxGetApp().GetTopWindow(), _("x")); }
app/PA_QuenvarMain.cpp|makes DialogCommandPrompts over the main window|void S() { DialogCommandPrompts prompts(wxTheApp->GetTopWindow()); }
'
source "$root/tests/support/judge-planted.sh"
while IFS='|' read -r file what code; do
  [ -z "$file" ] && continue
  mapfile -t lines <"$work/src/$file"
  at=$((${#lines[@]} + 1))
  printf '%b\n' "$code" >>"$work/src/$file"
  if [ "$what" = passes ]; then
    unexpected+=("$file:$at ")
  else
    expected+=("$file:$at $what")
  fi
done <<<"$plants"

report=$("$root/tools/check-message-parents.sh" "$work/src")
judge_planted $? "$report" "message parents: "
