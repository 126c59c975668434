#ifndef QUENVAR_COMMON_DAYPICKER_H
#define QUENVAR_COMMON_DAYPICKER_H

#include <wx/datectrl.h>

class wxComboCtrl;

// A date picker that shows its day as the program writes days ("%Y/%m/%d",
// through the catalog), in every language: the toolkit's own picker writes
// it in the C library's format ("12/13/2026"), since the program runs
// without a system locale of its language. The day is chosen on the
// calendar; the text is not typed, as the toolkit would read it back in
// its own format.
class DayPicker : public wxDatePickerCtrl {
public:
    DayPicker(wxWindow* parent, const wxDateTime& date, long style, const wxString& name = wxDatePickerCtrlNameStr);

    void SetValue(const wxDateTime& date) override;

    // The text the user reads.
    wxString ShownText() const;

private:
    void ShowDay();

    wxComboCtrl* field_ = nullptr;
};

#endif
