#ifndef QUENVAR_COMMON_EDITDATECALENDAR_H
#define QUENVAR_COMMON_EDITDATECALENDAR_H

#include "services/Index.h"

#include <wx/dialog.h>

class wxGenericCalendarCtrl;

// The modal "Date: Edit" picker of one day. It always opens on today; when
// `resultFlag` is set, `resultText` is the chosen day as "%Y/%m/%d" (the
// format passes through the catalog).
class EditDateCalendar : public wxDialog {
public:
    EditDateCalendar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);
    ~EditDateCalendar() override;

    // Runs the picker over `parent`: the chosen day, or empty when the
    // user cancelled.
    static wxString Pick(wxWindow* parent);

    wxString resultText;
    bool resultFlag = false;

    wxGenericCalendarCtrl* Calendar() const { return calendar_; }

    void OnToday();
    void OnCancel();
    // OK and a double click on a day.
    void OnChoose();

private:
    wxGenericCalendarCtrl* calendar_ = nullptr;
    Index index_;
};

#endif
