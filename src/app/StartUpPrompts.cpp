/*
 * Answers each start-up question with a modal wx dialog, blocking until the user replies and
 * turning a cancelled dialog into an empty string or false.
 */
#include "app/StartUpPrompts.h"

#include "app/VelmoraLanguage.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

void DialogStartUpPrompts::ShowMessage(const wxString& message, const wxString& caption)
{
    wxMessageBox(message, caption, wxOK | wxCENTRE);
}

wxString DialogStartUpPrompts::ChooseFile(const wxString& title, const wxString& folder, const wxString& wildcard)
{
    wxFileDialog dialog(nullptr, title, folder, wxString(), wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The caller's code is written only on confirmation, so a default held there survives a cancel.
bool DialogStartUpPrompts::ChooseLanguage(wxString& code)
{
    VelmoraLanguage dialog(nullptr);
    dialog.ShowModal();
    if (dialog.resultFlag)
        code = dialog.resultCode;
    return dialog.resultFlag;
}

bool DialogStartUpPrompts::Confirm(const wxString& question, const wxString& caption)
{
    return wxMessageBox(question, caption, wxYES_NO | wxCENTRE | wxICON_QUESTION) == wxYES;
}

// Cancel and OK on an empty field give the same empty string, so the caller cannot tell them
// apart.
wxString DialogStartUpPrompts::AskPassword()
{
    wxPasswordEntryDialog dialog(nullptr, _("Please Enter Password."), _("Enter Password"), wxString(),
                                 wxOK | wxCANCEL | wxCENTRE);
    return dialog.ShowModal() == wxID_OK ? dialog.GetValue() : wxString();
}
