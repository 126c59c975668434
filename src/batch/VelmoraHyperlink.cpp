/*
 * Builds the dialog, fills its boxes from the stored cell text and turns them back into a field
 * when a button ends it. The constructor creates the controls first, then binds the buttons, and
 * calls FillFrom last because that writes into the boxes. OnOK, OnRelease and OnCancel each set
 * `changed` before ending the dialog, so the caller reads `changed` and `resultField` after the
 * modal loop returns. Editing the boxes touches neither of them.
 */
#include "batch/VelmoraHyperlink.h"

#include "batch/DropTarget.h"
#include "batch/HyperlinkChoice.h"
#include "batch/FieldDialogLayout.h"
#include "common/DialogButtons.h"
#include "common/Pictures.h"
#include "model/HyperlinkField.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

// In device-independent pixels: both text boxes pass it through FromDIP, which scales it to the
// display.
const int BoxWidth = 320;

}  // namespace

VelmoraHyperlink::VelmoraHyperlink(const wxString& cellText, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size)
    : wxDialog(parent, id, _("Hyperlink"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    // Ends with the separator, so that smallButton can append a bare picture name.
    const wxString res = index_.resourceFolder + index_.separatorText;
    const auto smallButton = [&](wxWindow* parentBox, const char* picture, const wxString& tip) {
        auto* button = new wxBitmapButton(parentBox, wxID_ANY, Pictures::LoadIcon(res + picture, 16),
                                          wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        button->SetToolTip(tip);
        return button;
    };

    // The controls are children of the static box, not of the panel, as wx advises for a
    // wxStaticBoxSizer; the boxes below follow suit.
    auto* nameSizer = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Link name"));
    nameBox_ = new wxTextCtrl(nameSizer->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                              FromDIP(wxSize(BoxWidth, -1)));
    nameClear_ = smallButton(nameSizer->GetStaticBox(), "mini_clear.png", _("Clear"));
    nameSizer->Add(nameBox_, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    nameSizer->Add(nameClear_, wxSizerFlags().CenterVertical().Border(wxALL, 3));

    auto* layoutSizer = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Layout"));
    // wxRB_GROUP starts the group that the Return button joins, so setting one clears the other
    // and OnOK needs to read only one of them.
    spaceButton_ = new wxRadioButton(layoutSizer->GetStaticBox(), wxID_ANY, _("Space"), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    returnButton_ = new wxRadioButton(layoutSizer->GetStaticBox(), wxID_ANY, _("Return"));
    spaceButton_->SetValue(true);
    layoutSizer->Add(spaceButton_, wxSizerFlags().Border(wxALL, 3));
    layoutSizer->Add(returnButton_, wxSizerFlags().Border(wxALL, 3));

    auto* linkSizer = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Link"));
    targetBox_ = new wxTextCtrl(linkSizer->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                FromDIP(wxSize(BoxWidth, -1)));
    fileButton_ = smallButton(linkSizer->GetStaticBox(), "mini_fileopen.png", _("Open the file"));
    targetClear_ = smallButton(linkSizer->GetStaticBox(), "mini_clear.png", _("Clear"));
    linkSizer->Add(targetBox_, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    linkSizer->Add(fileButton_, wxSizerFlags().CenterVertical().Border(wxALL, 3));
    linkSizer->Add(targetClear_, wxSizerFlags().CenterVertical().Border(wxALL, 3));

    DialogButtons buttons(this, panel);
    releaseButton_ = buttons.AddAtEnd(_("Release"));
    cancelButton_ = buttons.AddCancel(_("Cancel"));
    okButton_ = buttons.AddOK(_("OK"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(nameSizer, wxSizerFlags().Expand().Border(wxALL, 4));
    column->Add(layoutSizer, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    column->Add(linkSizer, wxSizerFlags().Expand().Border(wxALL, 4));
    column->AddStretchSpacer();
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    FitFieldDialog(*this, panel, column);

    nameClear_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { nameBox_->Clear(); });
    targetClear_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { targetBox_->Clear(); });
    fileButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpenFile(); });
    releaseButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRelease(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });

    // SetDropTarget hands ownership to the text box, which deletes the target with itself; `drop_`
    // only refers to it and must not be deleted here.
    drop_ = new DropTarget(targetBox_);
    targetBox_->SetDropTarget(drop_);
    FillFrom(cellText);
}

VelmoraHyperlink::~VelmoraHyperlink() = default;

void VelmoraHyperlink::FillFrom(const wxString& cellText)
{
    // An empty cell keeps the constructor's state: both boxes blank and Space selected.
    if (cellText.empty())
        return;
    const HyperlinkField link = HyperlinkField::Parse(cellText);
    // ChangeValue, unlike SetValue, sends no text event, so loading the stored link does not look
    // like typing.
    nameBox_->ChangeValue(link.name);
    targetBox_->ChangeValue(link.target);
    (link.ownLine ? returnButton_ : spaceButton_)->SetValue(true);
}

void VelmoraHyperlink::LinkFile(const wxString& path)
{
    const wxString target = HyperlinkField::FileTarget(path, index_.separatorText);
    // Replaces any target already in the box, while a name already entered is kept.
    targetBox_->SetValue(target);
    // With an empty name box, a target ending in "/docs/plan.txt" gives the name "plan.txt";
    // AfterLast returns the whole text if there is no slash.
    if (nameBox_->IsEmpty())
        nameBox_->SetValue(target.AfterLast('/'));
}

void VelmoraHyperlink::OnOpenFile()
{
    // The chooser starts in the process's current folder, not in that of the present target.
    wxFileDialog chooser(this, _("Appoint a file for hyperlinks"), wxGetCwd(), wxString(), "ALL file (*.*)|*.*",
                         wxFD_OPEN);
    // A cancelled chooser keeps the target that was there.
    if (chooser.ShowModal() == wxID_OK)
        LinkFile(chooser.GetPath());
}

void VelmoraHyperlink::OnOK()
{
    // The choice alone decides whether the boxes amount to a change. The dialog ends with wxID_OK
    // either way, so a caller must test `changed` and not just the return code.
    const HyperlinkChoice choice =
        HyperlinkChoice::FromBoxes(nameBox_->GetValue(), targetBox_->GetValue(), returnButton_->GetValue());
    changed = choice.changed;
    resultField = choice.field;
    EndDialog(wxID_OK);
}

void VelmoraHyperlink::OnRelease()
{
    // Ignores what the boxes hold: an empty field together with `changed` set is what tells the
    // caller to remove the link.
    resultField.clear();
    changed = true;
    EndDialog(wxID_OK);
}

void VelmoraHyperlink::OnCancel()
{
    // `resultField` is left as it was, since it counts only while `changed` is set.
    changed = false;
    EndDialog(wxID_CANCEL);
}
