#ifndef QUENVAR_COMMON_DAYPICKER_H
#define QUENVAR_COMMON_DAYPICKER_H

#include <wx/datectrl.h>

class wxComboCtrl;
class wxKeyEvent;

// A date picker that shows its day as the program writes days ("%Y/%m/%d",
// through the catalog), in every language: the toolkit's own picker writes
// and reads it in the C library's format ("12/13/2026"), since the program
// runs without a system locale of its language. It offers the diary's days
// only (Function::IsDiaryDay). A day typed in the shown format is taken when
// the focus leaves the field, on Return (which then presses a dialog's
// default button) or as the default button reads it (TakeTypedDay); other
// text, and a day outside the diary's, is refused with a beep and the
// chosen day shown again. The calendar takes keys: the
// arrows move the day, Page Up and Page Down the month, Return chooses,
// Escape (or Tab) closes without a change; a click on a day chooses it and
// closes. Its page turns by keys or arrows choose nothing, and it does not
// turn past the diary's days.
class DayPicker : public wxDatePickerCtrl {
public:
    DayPicker(wxWindow* parent, const wxDateTime& date, long style, const wxString& name = wxDatePickerCtrlNameStr);
    ~DayPicker() override;

    // A day outside the diary's leaves the picker without a day (it is
    // made with wxDP_ALLOWNONE).
    void SetValue(const wxDateTime& date) override;

    // The text the user reads.
    wxString ShownText() const;

    // Takes the typed day, or refuses the text; false when refused. A
    // dialog's default button asks it before it takes the picker's day: the
    // focus that the button's click takes from the field leaves the text to
    // it, so that a refused text stops the dialog as Return's does.
    bool TakeTypedDay();

    // Whether the picker offers the day: the diary's days only.
    static bool Offers(const wxDateTime& day);

private:
    void ShowDay();
    // Reads the typed day as the focus leaves the field, unless it went to
    // the default button.
    void OnLeave();
    // Makes `day` the chosen one, telling the picker's parents of a change;
    // false, with a beep and the chosen day shown again, for no day of the
    // diary.
    bool Choose(const wxDateTime& day);
    void PressDefaultButton();
    void OnKey(wxKeyEvent& event);
    void OnCalendarKey(wxKeyEvent& event);
    void OnCloseUp(wxCommandEvent& event);
    // The toolkit calendar's own "month-changed" and "day-selected" signals.
    static void OnToolkitMonthChanged(void* calendar, void* picker);
    static void OnToolkitDaySelected(void* calendar, void* picker);

    wxComboCtrl* field_ = nullptr;
    // The chosen day, kept while the text is typed or the calendar moved
    // (the toolkit's value follows both).
    wxDateTime day_;
    // Whether the click or key being handled turned the calendar's page,
    // telling a click on a day from a turn of the page.
    bool pageTurned_ = false;
};

#endif
