/*
 * Lets the user pick a language from a list and leaves the answer in two members: resultFlag says
 * whether it was confirmed, resultCode holds the locale code. The code is first set from the
 * language in use, then by each selection. Callers read both after ShowModal returns.
 */
#include "app/VelmoraLanguage.h"

#include "app/CatalogLoader.h"
#include "app/LanguageTable.h"
#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

VelmoraLanguage::VelmoraLanguage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Locale"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Select Language"));
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, _("Select language")), wxSizerFlags().Border());
    list_ = new wxListBox(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(240, 260),
                          LanguageTable::ListPresentNames(index_.localeFolder, index_.separatorText), wxLB_SINGLE);
    box->Add(list_, wxSizerFlags(1).Expand().Border());

    DialogButtons buttons(this, panel);
    wxButton* cancel = buttons.AddCancel();
    wxButton* ok = buttons.AddOK();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, wxSizerFlags(1).Expand().Border());
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizer(top);
    if (size != wxDefaultSize)
        SetClientSize(size);
    top->SetSizeHints(this);
    // Needs the filled list, and sets resultCode so that OK without a click confirms the
    // highlighted language.
    PreselectLanguageInUse();

    list_->Bind(wxEVT_LISTBOX, &VelmoraLanguage::OnListSelect, this);
    list_->Bind(wxEVT_LISTBOX_DCLICK, &VelmoraLanguage::OnListDoubleClick, this);
    cancel->Bind(wxEVT_BUTTON, &VelmoraLanguage::OnCancel, this);
    ok->Bind(wxEVT_BUTTON, &VelmoraLanguage::OnOK, this);
}

// Without a running language, the system's locale decides through FirstStartCode.
void VelmoraLanguage::PreselectLanguageInUse()
{
    wxString code = RunningLanguage();
    if (code.empty())
        code = LanguageTable::FirstStartCode(wxLocale::GetLanguageCanonicalName(wxLocale::GetSystemLanguage()),
                                             index_.localeFolder, index_.separatorText);
    for (const LanguageRow* row = LanguageTable::Begin(); row != LanguageTable::End(); ++row) {
        // Codes are compared by catalog folder, so a code matches any row that shares its folder.
        if (LanguageTable::FolderOfCode(code) != row->folder)
            continue;
        // The name is translated before an exact-case search, as the list is searched by its
        // displayed text. If it is not listed, nothing is selected and resultCode stays unchanged.
        const int item = list_->FindString(wxGetTranslation(wxString::FromUTF8(row->name)), true);
        if (item != wxNOT_FOUND) {
            list_->SetSelection(item);
            list_->EnsureVisible(item);
            resultCode = code;
        }
        return;
    }
}

void VelmoraLanguage::SetCodeFromName(const wxString& name)
{
    resultCode = LanguageTable::CodeForName(name, resultCode);
}

void VelmoraLanguage::OnListSelect(wxCommandEvent& event)
{
    // SetCodeFromName passes the current resultCode along with the name; this makes it ja_JP
    // rather than the code of an earlier selection.
    resultCode = "ja_JP";
    SetCodeFromName(event.GetString());
}

// The code must be set before EndDialog, which lets the waiting caller go on.
void VelmoraLanguage::OnListDoubleClick(wxCommandEvent& event)
{
    OnListSelect(event);
    resultFlag = true;
    EndDialog(wxID_OK);
}

// resultCode keeps the last selection even here, so only resultFlag tells a cancel.
void VelmoraLanguage::OnCancel(wxCommandEvent&)
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

// The code was already set by the preselection or the last click.
void VelmoraLanguage::OnOK(wxCommandEvent&)
{
    resultFlag = true;
    EndDialog(wxID_OK);
}
