/*
 * Answers each prompt with a modal wx dialog over `parent_`, except for the browser, which is
 * started without waiting and reports a failure through a callback.
 */
#include "common/CommandPrompts.h"

#include "common/BrowserLaunch.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

namespace {

// File dialogs want an absolute start folder.
wxString AbsoluteFolder(const wxString& folder)
{
    // Only the empty and current-folder forms are replaced; another relative folder such as "docs"
    // passes through unchanged.
    if (folder.empty() || folder == "./" || folder == ".")
        return wxGetCwd();
    return folder;
}

}  // namespace

void DialogCommandPrompts::ShowMessage(const wxString& message, const wxString& caption)
{
    wxMessageBox(message, caption, wxOK | wxCENTRE, parent_);
}

bool DialogCommandPrompts::Confirm(const wxString& question, const wxString& caption)
{
    wxMessageDialog dialog(parent_, question, caption, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
    return dialog.ShowModal() == wxID_YES;
}

wxString DialogCommandPrompts::ChooseFile(const wxString& message, const wxString& folder, const wxString& wildcard)
{
    wxFileDialog dialog(parent_, message, AbsoluteFolder(folder), wxString(), wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

wxString DialogCommandPrompts::ChooseFolder(const wxString& message, const wxString& startFolder)
{
    wxDirDialog dialog(parent_, message, AbsoluteFolder(startFolder));
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

void DialogCommandPrompts::OpenInBrowser(const wxString& url, std::function<void()> notOpened)
{
    // The lambda holds its own copy of `notOpened` and not `this`, as it may run long after this
    // call has returned. It can also run before the return, when the launcher cannot start, so
    // `notOpened` must be callable from the outset.
    BrowserLaunch::Open(url, [notOpened](bool opened) {
        if (!opened)
            notOpened();
    });
}
