/*
 * Creates the placement radio buttons and the optional arrows as children of a given window, and
 * translates between the chosen button and the letters L, C and R. Choices go in through Choose or
 * Show and come out through Position or the OnChoose handlers, which share PositionOf. Arrow
 * presses go out through OnStep, whose handler puts the arrows back in the middle after each.
 */
#include "common/PicturePlacementBox.h"

#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>

namespace {

// GTK reports a press of the arrows only when their value changes, so it
// is put back in the middle of the range after each. GTK then reports that
// return as a press the other way, which is not the user's and is dropped.
const int ArrowsLowest = 0;
const int ArrowsMiddle = 50;
const int ArrowsHighest = 100;

wxString PositionOf(const wxRadioButton* left, const wxRadioButton* center)
{
    // With neither of the other two chosen, the answer is "R".
    return left->GetValue() ? "L" : center->GetValue() ? "C" : "R";
}

}  // namespace

PicturePlacementBox::PicturePlacementBox(wxWindow* parent, SizeArrows arrows)
{
    if (arrows == SizeArrows::With) {
        arrows_ = new wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxSP_VERTICAL | wxSP_ARROW_KEYS);
        arrows_->SetRange(ArrowsLowest, ArrowsHighest);
        arrows_->SetValue(ArrowsMiddle);
    }
    // wxRB_GROUP starts a group that the next two buttons join, so these three must be created in
    // a row.
    left_ = new wxRadioButton(parent, wxID_ANY, _("Left"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    center_ = new wxRadioButton(parent, wxID_ANY, _("Center"));
    right_ = new wxRadioButton(parent, wxID_ANY, _("Right"));
}

void PicturePlacementBox::AddChoices(wxSizer* sizer, const wxSizerFlags& flags) const
{
    for (wxRadioButton* choice : {left_, center_, right_})
        sizer->Add(choice, flags);
}

wxString PicturePlacementBox::Position() const
{
    return PositionOf(left_, center_);
}

void PicturePlacementBox::Choose(const wxString& position)
{
    (position == "L" ? left_ : position == "C" ? center_ : right_)->SetValue(true);
}

void PicturePlacementBox::Show(const wxString& position, bool centredOnly)
{
    Choose(centredOnly ? wxString("C") : position);
    EnableSides(!centredOnly);
}

void PicturePlacementBox::EnableSides(bool enable)
{
    left_->Enable(enable);
    right_->Enable(enable);
}

void PicturePlacementBox::Enable(bool enable)
{
    for (wxRadioButton* choice : {left_, center_, right_})
        choice->Enable(enable);
    if (arrows_)
        arrows_->Enable(enable);
}

void PicturePlacementBox::OnChoose(std::function<void(const wxString&)> chosen)
{
    // The handlers copy the button pointers and the callback instead of capturing this.
    for (wxRadioButton* choice : {left_, center_, right_})
        choice->Bind(wxEVT_RADIOBUTTON,
                     [left = left_, center = center_, chosen](wxCommandEvent&) { chosen(PositionOf(left, center)); });
}

// Needs a box built with SizeArrows::With, as arrows_ is null otherwise.
void PicturePlacementBox::OnStep(std::function<void(bool)> step)
{
    const auto press = [arrows = arrows_, step](wxSpinEvent& event) {
        // An up press moves the value from 50 to 51 and calls step(true); setting it back to 50
        // then brings a down event at position 50, which ends here.
        if (event.GetPosition() == ArrowsMiddle)
            return;
        step(event.GetEventType() == wxEVT_SPIN_UP);
        arrows->SetValue(ArrowsMiddle);
    };
    arrows_->Bind(wxEVT_SPIN_UP, press);
    arrows_->Bind(wxEVT_SPIN_DOWN, press);
}
