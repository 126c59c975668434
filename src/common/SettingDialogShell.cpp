/*
 * Builds the common frame of a settings dialog and leaves its content to virtual methods. A
 * derived dialog adds and fills its pages first and calls FitToPages last, because the size is
 * measured from what the pages then hold. OnOK makes the lines, offers them to AcceptResult and
 * publishes them only when they are accepted.
 */
#include "common/SettingDialogShell.h"

#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

SettingDialogShell::SettingDialogShell(wxWindow* parent, long style, const wxString& name)
    : wxDialog(parent, wxID_ANY, _("Setting"), wxDefaultPosition, wxDefaultSize, style, name)
{
    // Created before the buttons, so it also comes before them in the tab order.
    notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ID_NOTEBOOK1");

    DialogButtons buttons(this, this);
    setDefaultButton_ = buttons.Add(_("Set default"));
    // Kept apart from Cancel and OK even when the dialog is narrow.
    buttons.Row()->AddSpacer(FromDIP(24));
    cancelButton_ = buttons.AddCancel();
    okButton_ = buttons.AddOK();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(notebook_, wxSizerFlags(1).Expand().Border(wxALL, 4));
    top->Add(buttons.Row(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    SetSizer(top);

    setDefaultButton_->Bind(wxEVT_BUTTON, &SettingDialogShell::OnSetDefault, this);
    cancelButton_->Bind(wxEVT_BUTTON, &SettingDialogShell::OnCancel, this);
    okButton_->Bind(wxEVT_BUTTON, &SettingDialogShell::OnOK, this);
}

SettingDialogShell::~SettingDialogShell() = default;

wxPanel* SettingDialogShell::AddPage(const wxString& label, const wxString& name)
{
    auto* page = new wxPanel(notebook_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                             name.empty() ? wxString(wxPanelNameStr) : name);
    notebook_->AddPage(page, label);
    return page;
}

void SettingDialogShell::FitToPages()
{
    // Sets the minimum size as well as the current one, so the user cannot shrink the dialog below
    // its contents.
    GetSizer()->SetSizeHints(this);
}

bool SettingDialogShell::AcceptResult(const wxArrayString&)
{
    // Accepts by default, for dialogs whose caller takes care of the lines.
    return true;
}

void SettingDialogShell::OnSetDefault(wxCommandEvent&)
{
    ShowDefaults();
}

void SettingDialogShell::OnCancel(wxCommandEvent&)
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void SettingDialogShell::OnOK(wxCommandEvent&)
{
    const wxArrayString lines = MakeResultLines();
    // A refusal leaves the flag and the earlier lines untouched, and the user can press OK again.
    if (!AcceptResult(lines))
        return;
    resultLines = lines;
    resultFlag = true;
    EndDialog(wxID_OK);
}
