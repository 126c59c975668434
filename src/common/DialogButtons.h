#ifndef QUENVAR_COMMON_DIALOGBUTTONS_H
#define QUENVAR_COMMON_DIALOGBUTTONS_H

#include <wx/defs.h>
#include <wx/string.h>

class wxBoxSizer;
class wxButton;
class wxDialog;
class wxWindow;

// The button row at the foot of a dialog. The OK button carries the
// dialog's affirmative id and is its default button, so Enter in a one-line
// text box confirms; the Cancel button carries the escape id, so Escape and
// the close box cancel. The dialog still binds its own handlers to the
// buttons (which set `resultFlag` and end the dialog).
//
//     DialogButtons buttons(this, panel);
//     wxButton* setDefault = buttons.Add(_("Set default"));
//     wxButton* cancel = buttons.AddCancel();
//     wxButton* ok = buttons.AddOK();
//     column->Add(buttons.Row(), wxSizerFlags().Expand());
//
// Buttons stand in the order they are added; OK, Cancel and the buttons
// added with AddAtEnd are pushed to the right end of the row, the other
// buttons stay at its left, unless the row is shared equally.
class DialogButtons {
public:
    // `parent` is the window the buttons are children of: the dialog itself
    // or a panel inside it.
    DialogButtons(wxDialog* dialog, wxWindow* parent);

    // A button of the dialog's own, e.g. "Set default", at the left end.
    wxButton* Add(const wxString& label, wxWindowID id = wxID_ANY);
    // A button of the dialog's own that stands with OK and Cancel at the
    // right end, e.g. "Release" before them.
    wxButton* AddAtEnd(const wxString& label, wxWindowID id = wxID_ANY);
    // The confirming button. The id may be one the dialog names itself;
    // it becomes the dialog's affirmative id either way.
    wxButton* AddOK(const wxString& label = wxString(), wxWindowID id = wxID_OK);
    // The cancelling button; its id becomes the dialog's escape id.
    wxButton* AddCancel(const wxString& label = wxString(), wxWindowID id = wxID_CANCEL);
    // A status text at the left end of the row, taking its spare width;
    // added before the buttons.
    void AddStatus(wxWindow* status);
    // Called before the buttons are added: they then share the row's width
    // in equal parts, in the order they are added, OK and Cancel too.
    void ShareRowEqually();

    // The row, to be added to the dialog's sizer (which then owns it).
    wxBoxSizer* Row() const { return row_; }

    // For a dialog without a Cancel button (a picker closed by its close
    // box): Escape closes it as the close box does.
    static void CloseOnEscape(wxDialog* dialog);

private:
    wxButton* Place(wxButton* button);
    // Places OK or Cancel after the spare width.
    wxButton* PlaceAtEnd(wxButton* button);

    wxDialog* dialog_;
    wxWindow* parent_;
    wxBoxSizer* row_;
    bool spacerPlaced_ = false;
    bool equalParts_ = false;
};

#endif
