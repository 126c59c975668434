/*
 * Drives a modal choice of picture place that keeps `position` and `scope` up to date at each
 * click, so OK has nothing to collect. The constructor builds and binds the controls and then
 * applies the starting position. The centre-only rule is applied there and again whenever the
 * scope changes, both times through one helper.
 */
#include "batch/EditPhotoPosition.h"

#include "batch/FieldDialogLayout.h"
#include "common/DialogButtons.h"
#include "common/PicturePlacementBox.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

EditPhotoPosition::EditPhotoPosition(const wxString& positionText, bool centreOnly, wxWindow* parent, wxWindowID id,
                                     const wxPoint&, const wxSize&)
    : wxDialog(parent, id, _("Position:Edit"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      position(positionText),
      centreOnly_(centreOnly)
{
    panel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    const wxString areas[] = {_("Applies only to this ID"), _("Applied to the ID of all that is displayed")};
    area_ = new wxRadioBox(panel_, wxID_ANY, _("The editing area"), wxDefaultPosition, wxDefaultSize, 2, areas, 1,
                           wxRA_SPECIFY_ROWS);

    auto* positions = new wxStaticBoxSizer(wxHORIZONTAL, panel_, _("Image Position"));
    wxWindow* box = positions->GetStaticBox();
    placement_ = std::make_unique<PicturePlacementBox>(box, PicturePlacementBox::SizeArrows::Without);
    placement_->AddChoices(positions, wxSizerFlags(1).Border(wxALL, 4));

    DialogButtons buttons(this, panel_);
    cancelButton_ = buttons.AddCancel(_("Cancel"));
    okButton_ = buttons.AddOK(_("OK"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(area_, wxSizerFlags().Expand().Border(wxALL, 4));
    column->Add(positions, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    FitFieldDialog(*this, panel_, column);

    area_->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { OnArea(); });
    placement_->OnChoose([this](const wxString& chosen) { position = chosen; });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    // Mouse events do not climb from child controls to their parent, so this cancels on a right
    // click on the bare panel only.
    panel_->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { OnCancel(); });

    placement_->Choose(position);
    // The sides start disabled because `scope` starts as "Only".
    if (centreOnly_)
        ForceCentre(false);
}

EditPhotoPosition::~EditPhotoPosition() = default;

void EditPhotoPosition::ForceCentre(bool othersEnabled)
{
    // A side chosen earlier is dropped: after "L" under "All", going back to "Only" gives "C"
    // again.
    position = "C";
    placement_->Choose(position);
    placement_->EnableSides(othersEnabled);
}

// With a large picture in this row, the row itself stays centred; the
// other rows, for scope "All", may take the chosen side.
void EditPhotoPosition::OnArea()
{
    // Selection 1 is the second text in `areas`, so the order there must match this test.
    scope = area_->GetSelection() == 1 ? "All" : "Only";
    if (centreOnly_)
        ForceCentre(scope == "All");
}

void EditPhotoPosition::OnOK()
{
    resultFlag = true;
    EndDialog(wxID_OK);
}

void EditPhotoPosition::OnCancel()
{
    // `position` may already hold a clicked value, so the flag is what marks it as not wanted.
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}
