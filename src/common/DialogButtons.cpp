/*
 * Builds a dialog's button row one control at a time in a single horizontal sizer. Buttons for the
 * left go straight in through Place, while those for the right end pass through PlaceAtEnd, which
 * first puts in the spare width. The order of calls matters: ShareRowEqually and AddStatus change
 * how later buttons are placed, and a button given to Add after OK or Cancel stands to the right
 * of the spacer.
 */
#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

DialogButtons::DialogButtons(wxDialog* dialog, wxWindow* parent)
    : dialog_(dialog), parent_(parent), row_(new wxBoxSizer(wxHORIZONTAL))
{
}

wxButton* DialogButtons::Place(wxButton* button)
{
    row_->Add(button, wxSizerFlags(equalParts_ ? 1 : 0).Border(wxALL, 4));
    return button;
}

wxButton* DialogButtons::PlaceAtEnd(wxButton* button)
{
    // One spacer serves the whole row; a second would split the spare width and part the
    // right-hand buttons from each other.
    if (!spacerPlaced_ && !equalParts_) {
        row_->AddStretchSpacer();
        spacerPlaced_ = true;
    }
    return Place(button);
}

wxButton* DialogButtons::Add(const wxString& label, wxWindowID id)
{
    return Place(new wxButton(parent_, id, label));
}

wxButton* DialogButtons::AddAtEnd(const wxString& label, wxWindowID id)
{
    return PlaceAtEnd(new wxButton(parent_, id, label));
}

wxButton* DialogButtons::AddOK(const wxString& label, wxWindowID id)
{
    auto* ok = PlaceAtEnd(new wxButton(parent_, id, label.empty() ? _("OK") : label));
    dialog_->SetAffirmativeId(id);
    ok->SetDefault();
    return ok;
}

wxButton* DialogButtons::AddCancel(const wxString& label, wxWindowID id)
{
    auto* cancel = PlaceAtEnd(new wxButton(parent_, id, label.empty() ? _("Cancel") : label));
    dialog_->SetEscapeId(id);
    return cancel;
}

void DialogButtons::AddStatus(wxWindow* status)
{
    row_->Add(status, wxSizerFlags(1).CenterVertical().Border(wxALL, 5));
    // The status text's proportion of 1 already pushes what follows to the right, so it counts as
    // the spacer.
    spacerPlaced_ = true;
}

void DialogButtons::ShareRowEqually()
{
    equalParts_ = true;
}

void DialogButtons::CloseOnEscape(wxDialog* dialog)
{
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            dialog->Close();
        else
            event.Skip();
    });
}
