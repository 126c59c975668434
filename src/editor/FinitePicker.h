#ifndef QUENVAR_EDITOR_FINITEPICKER_H
#define QUENVAR_EDITOR_FINITEPICKER_H

#include <wx/dialog.h>

class wxButton;
class wxListBox;

// What the fixed-phrase pickers and the saved-search chooser share: a
// list of names in which one selection ends the pick, a Cancel button, and
// the flag and text handed back (the text is read only when the flag is
// set).
class FinitePicker : public wxDialog {
public:
    ~FinitePicker() override;

    bool resultFlag = false;
    wxString resultText;

    wxListBox* List() const { return list_; }
    wxButton* CancelButton() const { return cancel_; }

protected:
    FinitePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const wxString& title);
    void ShowNames(const wxArrayString& names);
    // Ends the pick with `text` handed back.
    void Finish(const wxString& text);
    // Ends the pick with nothing handed back.
    void FinishWithout();

private:

    wxListBox* list_ = nullptr;
    wxButton* cancel_ = nullptr;
};

#endif
