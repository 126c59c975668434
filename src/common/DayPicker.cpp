#include "common/DayPicker.h"

#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

DayPicker::DayPicker(wxWindow* parent, const wxDateTime& date, long style, const wxString& name)
    : wxDatePickerCtrl(parent, wxID_ANY, date, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name)
{
    for (wxWindow* child : GetChildren())
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
            field_ = combo;
    if (field_ && field_->GetTextCtrl()) {
        field_->GetTextCtrl()->SetEditable(false);
        // The toolkit reads the text back in its own format when the focus
        // leaves it, and would take ours for no day: the day stays as chosen.
        field_->GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [](wxFocusEvent&) {});
    }
    // The toolkit writes its own text at each choice on the calendar and
    // when the calendar closes.
    Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent& event) {
        ShowDay();
        event.Skip();
    });
    if (field_)
        field_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
            ShowDay();
            event.Skip();
        });
    ShowDay();
}

void DayPicker::SetValue(const wxDateTime& date)
{
    wxDatePickerCtrl::SetValue(date);
    ShowDay();
}

wxString DayPicker::ShownText() const
{
    return field_ ? field_->GetValue() : wxString();
}

void DayPicker::ShowDay()
{
    if (!field_ || !field_->GetTextCtrl())
        return;
    const wxDateTime day = GetValue();
    field_->GetTextCtrl()->ChangeValue(day.IsValid() ? day.Format(wxGetTranslation(wxS("%Y/%m/%d"))) : wxString());
}
