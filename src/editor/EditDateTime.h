#ifndef QUENVAR_EDITOR_EDITDATETIME_H
#define QUENVAR_EDITOR_EDITDATETIME_H

#include "services/Index.h"

#include <wx/dialog.h>

class DayPicker;
class wxButton;
class wxChoice;
class wxDatePickerCtrl;

// Sets the date and time of an entry. Given a record time text; when
// `resultFlag` is set, `resultText` is the chosen record time text (weekday
// recomputed) or "Release" after the Release button.
class EditDateTime : public wxDialog {
public:
    EditDateTime(const wxString& timeText, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~EditDateTime() override;

    wxString resultText;
    bool resultFlag = false;

    wxDatePickerCtrl* DatePicker() const;
    wxChoice* PresetChoice() const { return presetChoice_; }
    wxChoice* HourChoice() const { return hourChoice_; }
    wxChoice* MinuteChoice() const { return minuteChoice_; }
    wxChoice* SecondChoice() const { return secondChoice_; }

    void OnPreset();
    void OnTimeChoice();
    void OnRelease();
    void OnCancel();
    void OnOK();

private:
    void ShowTime(const wxString& timeText);

    Index index_;
    DayPicker* datePicker_ = nullptr;
    wxChoice* presetChoice_ = nullptr;
    wxChoice* hourChoice_ = nullptr;
    wxChoice* minuteChoice_ = nullptr;
    wxChoice* secondChoice_ = nullptr;
};

#endif
