/*
 * Builds the password dialog and answers its three buttons. OK passes both entries through
 * CheckEntries: a fault is shown and the dialog stays open, otherwise the password goes into
 * resultPassword for the opener, and nothing is stored here. Release clears the stored password at
 * once through index_. As Release and Cancel both end with wxID_CANCEL, the opener can tell a
 * successful release only by releasedFlag.
 */
#include "app/VelmoraSetPW.h"

#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cwctype>

VelmoraSetPW::VelmoraSetPW(const wxString& statusText, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size)
    : wxDialog(parent, id, _("Setting a Password"), pos, size)
{
    auto* panel = new wxPanel(this, wxID_ANY);
    const wxSizerFlags expand = wxSizerFlags().Expand().Border(wxALL, 5);

    auto* infoBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Infomation"));
    infoBox->Add(new wxStaticText(infoBox->GetStaticBox(), wxID_ANY, statusText), expand);

    auto* passwordBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Setting a Password"));
    // The labels and text fields are created as children of the static box, which is the parent
    // wxStaticBoxSizer expects for the controls it lays out.
    wxWindow* boxParent = passwordBox->GetStaticBox();
    auto* rule = new wxStaticText(boxParent, wxID_ANY,
                                  _("Please enter your password.\nCharacters allowed in password is \n8 "
                                    "alphanumeric characters. [0-9][A-Z][a-z]"));
    rule->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
    passwordBox->Add(rule, expand);
    passwordBox->Add(new wxStaticText(boxParent, wxID_ANY,
                                      _("Only the first 8 characters count: the lock keeps no more.")),
                     expand);
    first_ = new wxTextCtrl(boxParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    passwordBox->Add(first_, expand);
    passwordBox->Add(new wxStaticText(boxParent, wxID_ANY, _("Please enter again to confirmation.")), expand);
    second_ = new wxTextCtrl(boxParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    passwordBox->Add(second_, expand);

    DialogButtons buttons(this, panel);
    buttons.ShareRowEqually();
    wxButton* release = buttons.Add(_("Release"));
    wxButton* cancel = buttons.AddCancel();
    wxButton* ok = buttons.AddOK();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(infoBox, expand);
    column->Add(passwordBox, expand);
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    if (size != wxDefaultSize)
        SetClientSize(size);
    SetSizerAndFit(top);

    release->Bind(wxEVT_BUTTON, &VelmoraSetPW::OnRelease, this);
    cancel->Bind(wxEVT_BUTTON, &VelmoraSetPW::OnCancel, this);
    ok->Bind(wxEVT_BUTTON, &VelmoraSetPW::OnOK, this);
}

VelmoraSetPW::~VelmoraSetPW() = default;

// The checks run in this order and the first fault found wins: "abc" and "" give Mismatch, two
// empty entries give Empty, "abcdefghi" twice gives TooLong for its nine characters, and "ab_1"
// twice gives Characters. Once the entries are known to be equal, testing the first covers both.
VelmoraSetPW::Fault VelmoraSetPW::CheckEntries(const wxString& first, const wxString& second)
{
    if (first != second)
        return Fault::Mismatch;
    if (first.empty())
        return Fault::Empty;
    if (first.length() > 8)
        return Fault::TooLong;
    for (const wxUniChar c : first) {
        const wint_t w = static_cast<wint_t>(c.GetValue());
        // What iswalpha accepts outside ASCII depends on the C locale in force.
        if (!std::iswalpha(w) && !std::iswdigit(w) && c != '+' && c != '-')
            return Fault::Characters;
    }
    return Fault::None;
}

wxString VelmoraSetPW::FaultMessage(Fault fault)
{
    switch (fault) {
    case Fault::Mismatch:
        return _("The two entries are not the same.\nPlease type the same password twice.");
    case Fault::Empty:
        return _("Please enter a password.");
    case Fault::TooLong:
        return _("The password is longer than 8 characters.\nThe lock keeps only the first 8 characters, so please "
                 "choose a password of at most 8.");
    case Fault::Characters:
        return _("A password may hold only letters, digits, \"+\" and \"-\".");
    case Fault::None:
        break;
    }
    // Reached for Fault::None, which has no message.
    return wxString();
}

void VelmoraSetPW::OnRelease(wxCommandEvent&)
{
    if (index_.IsPasswordSet()) {
        // Success needs both a true result from ClearPassword and a second look that finds no
        // password set; if either fails, releasedFlag is false and the user is told.
        releasedFlag = index_.ClearPassword() && !index_.IsPasswordSet();
        if (!releasedFlag)
            prompts_->ShowMessage(_("The password could not be released."), _("Setting a Password"));
    } else {
        prompts_->ShowMessage(_("Password is not set"), _("Setting a Password"));
    }
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void VelmoraSetPW::OnCancel(wxCommandEvent&)
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void VelmoraSetPW::OnOK(wxCommandEvent&)
{
    const Fault fault = CheckEntries(first_->GetValue(), second_->GetValue());
    if (fault != Fault::None) {
        prompts_->ShowMessage(FaultMessage(fault), _("Setting a Password"));
        // Returning without EndDialog keeps the dialog open with both entries as typed, so the
        // user can correct them.
        return;
    }
    resultPassword = first_->GetValue();
    resultFlag = true;
    EndDialog(wxID_OK);
}
