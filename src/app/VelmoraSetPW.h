#ifndef QUENVAR_APP_VELMORASETPW_H
#define QUENVAR_APP_VELMORASETPW_H

#include "common/CommandPrompts.h"
#include "services/Index.h"

#include <wx/dialog.h>

class wxCommandEvent;
class wxTextCtrl;

// The modal "Setting a Password" dialog: a new start-up password typed
// twice, handed back on OK, or "Release", which removes the stored one at
// once.
class VelmoraSetPW : public wxDialog {
public:
    VelmoraSetPW(const wxString& statusText, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~VelmoraSetPW() override;

    // Messages go through `prompts` (the opener's); by default the dialog's
    // own.
    void SetPrompts(CommandPrompts* prompts) { prompts_ = prompts ? prompts : &ownPrompts_; }

    // Why two entries cannot be a password, or Fault::None when they can:
    // both the same, one to eight characters (the lock's hash keeps no
    // more), each a letter, a digit, "+" or "-". An empty password is
    // refused: it would be passed by cancelling the start-up prompt.
    enum class Fault { None, Mismatch, Empty, TooLong, Characters };
    static Fault CheckEntries(const wxString& first, const wxString& second);
    // What the user is told about a fault.
    static wxString FaultMessage(Fault fault);

    bool resultFlag = false;
    bool releasedFlag = false;
    wxString resultPassword;

    wxTextCtrl* FirstEntry() const { return first_; }
    wxTextCtrl* SecondEntry() const { return second_; }

private:
    void OnRelease(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    Index index_;
    DialogCommandPrompts ownPrompts_{this};
    CommandPrompts* prompts_ = &ownPrompts_;
    wxTextCtrl* first_ = nullptr;
    wxTextCtrl* second_ = nullptr;
};

#endif
