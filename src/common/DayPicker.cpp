#include "common/DayPicker.h"

#include "model/Function.h"

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

namespace {

wxString DayFormat()
{
    return wxGetTranslation(wxS("%Y/%m/%d"));
}

// The day a whole text names in the shown format, spaces around it aside;
// invalid when it names none.
wxDateTime ReadDay(const wxString& text)
{
    const wxString typed = wxString(text).Trim(true).Trim(false);
    wxDateTime day;
    wxString::const_iterator end;
    if (!day.ParseFormat(typed, DayFormat(), wxDateTime::Today(), &end) || end != typed.end())
        return wxInvalidDateTime;
    return day;
}

// The calendar's move for a key: days for the arrows, a month for the page
// keys; an empty span for any other key.
wxDateSpan CalendarStep(int key)
{
    switch (key) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return wxDateSpan::Days(-1);
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return wxDateSpan::Day();
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return wxDateSpan::Weeks(-1);
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return wxDateSpan::Week();
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return wxDateSpan::Months(-1);
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return wxDateSpan::Month();
    default:
        return wxDateSpan();
    }
}

// The toolkit's calendar, which drops down from the field. (The picker's
// own GetCalendar() is declared before this toolkit's calendar class is
// named, so it hands back a type of its own.)
wxCalendarCtrl* CalendarOf(wxComboCtrl* field)
{
    return field && field->GetPopupControl() ? dynamic_cast<wxCalendarCtrl*>(field->GetPopupControl()->GetControl())
                                              : nullptr;
}

void WidenCalendar(wxComboCtrl* field, wxCalendarCtrl* calendar)
{
    // The toolkit makes a column as wide as the widest day name or day:
    // one-letter names (Japanese) leave the two-digit days with nothing
    // between them. A column of three digits keeps them a digit apart.
    // (The calendar drops down at the size the toolkit asks for, which wx
    // reads without any size asked of it.)
    const int width = 7 * calendar->GetTextExtent("288").x;
    const int more = width - calendar->GetSize().x;
    wxWindow* popup = field->GetPopupWindow();
    if (more <= 0 || !popup)
        return;
    popup->SetSize(popup->GetSize() + wxSize(more, 0));
    calendar->SetSize(wxSize(width, calendar->GetSize().y));
}

bool IsReturn(int key)
{
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
}

}  // namespace

DayPicker::DayPicker(wxWindow* parent, const wxDateTime& date, long style, const wxString& name)
    : wxDatePickerCtrl(parent, wxID_ANY, date, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name)
{
    for (wxWindow* child : GetChildren())
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
            field_ = combo;
    if (field_ && field_->GetTextCtrl()) {
        // The toolkit reads the text in its own format as it is typed and
        // when the focus leaves, and would take ours for no day: the typed
        // text is read here instead.
        field_->Bind(wxEVT_TEXT, [](wxCommandEvent&) {});
        // The window the focus goes to is known once the toolkit moved it.
        field_->GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent&) { CallAfter(&DayPicker::OnLeave); });
        // As wide as a day's text also while it holds none: the toolkit
        // sizes the field by the text it holds, and an empty one would be
        // too narrow to type into. (ShowDay below shows the day.)
        field_->GetTextCtrl()->ChangeValue(wxDateTime(28, wxDateTime::Dec, 2888).Format(DayFormat()));
        SetMinSize(wxSize(GetBestSize().x, -1));
    }
    // The calendar offers the diary's days only.
    SetRange(wxDateTime(1, wxDateTime::Jan, Function::FirstDiaryYear),
             wxDateTime(31, wxDateTime::Dec, Function::LastDiaryYear));
    // Keys reach the picker first, from the field and from the open
    // calendar (whose window is a child of the field), before the dialog
    // takes Return or Escape for itself.
    Bind(wxEVT_CHAR_HOOK, &DayPicker::OnKey, this);
    if (wxCalendarCtrl* calendar = CalendarOf(field_)) {
        field_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this, calendar](wxCommandEvent& event) {
            TakeTypedDay();
            CallAfter([this, calendar] {
                if (field_->IsPopupShown())
                    WidenCalendar(field_, calendar);
            });
            event.Skip();
        });
        field_->Bind(wxEVT_COMBOBOX_CLOSEUP, &DayPicker::OnCloseUp, this);
        // The toolkit's picker takes the calendar's day at every change of
        // it, a turn of its page too, writing it into the field and telling
        // the picker's parents: a day is chosen here instead, by a click or
        // a double click on a day or by Return, and only then.
        for (const auto& change : {wxEVT_CALENDAR_SEL_CHANGED, wxEVT_CALENDAR_PAGE_CHANGED})
            calendar->Bind(change, [](wxCalendarEvent&) {});
        calendar->Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent& event) {
            if (field_->IsPopupShown())
                field_->Dismiss();
            Choose(event.GetDate());
        });
        // Clicks and turns of the page are heard from the toolkit's calendar
        // itself: wx tells of a click only when it changes the day.
        g_signal_connect(calendar->GetHandle(), "month-changed", G_CALLBACK(&DayPicker::OnToolkitMonthChanged), this);
        g_signal_connect(calendar->GetHandle(), "day-selected", G_CALLBACK(&DayPicker::OnToolkitDaySelected), this);
    }
    day_ = GetValue();
    ShowDay();
}

DayPicker::~DayPicker()
{
    // The field closes a calendar left open as it goes, after this part of
    // the picker is gone.
    if (field_)
        field_->Unbind(wxEVT_COMBOBOX_CLOSEUP, &DayPicker::OnCloseUp, this);
    if (wxCalendarCtrl* calendar = CalendarOf(field_))
        g_signal_handlers_disconnect_by_data(calendar->GetHandle(), this);
}

bool DayPicker::Offers(const wxDateTime& day)
{
    return day.IsValid() && Function::IsDiaryDay(day.GetYear(), day.GetMonth() + 1, day.GetDay());
}

void DayPicker::OnLeave()
{
    const auto* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus && window && focus == window->GetDefaultItem())
        return;
    TakeTypedDay();
}

void DayPicker::SetValue(const wxDateTime& date)
{
    // A day, at its midnight, as the calendar gives them and its range
    // holds them.
    day_ = Offers(date) ? date.GetDateOnly() : wxInvalidDateTime;
    wxDatePickerCtrl::SetValue(day_);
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
    field_->GetTextCtrl()->ChangeValue(day_.IsValid() ? day_.Format(DayFormat()) : wxString());
}

bool DayPicker::TakeTypedDay()
{
    if (!field_)
        return true;
    const wxString typed = ShownText();
    const wxString kept = day_.IsValid() ? day_.Format(DayFormat()) : wxString();
    if (typed == kept)
        return true;
    return Choose(ReadDay(typed));
}

bool DayPicker::Choose(const wxDateTime& day)
{
    if (!Offers(day)) {
        wxBell();
        SetValue(day_);
        return false;
    }
    const bool same = day_.IsValid() && day_.IsSameDate(day);
    SetValue(day);
    if (same)
        return true;
    wxDateEvent changed(this, day, wxEVT_DATE_CHANGED);
    ProcessWindowEvent(changed);
    return true;
}

void DayPicker::OnKey(wxKeyEvent& event)
{
    if (field_ && field_->IsPopupShown()) {
        OnCalendarKey(event);
        return;
    }
    if (!IsReturn(event.GetKeyCode()) || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    // Return takes the typed day, then goes on to the window's default
    // button as in any field of a dialog; a refused text stops there, so
    // that the dialog does not end on the old day.
    if (TakeTypedDay())
        PressDefaultButton();
}

void DayPicker::PressDefaultButton()
{
    auto* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    auto* button = window ? dynamic_cast<wxButton*>(window->GetDefaultItem()) : nullptr;
    if (!button || !button->IsEnabled() || !button->IsShownOnScreen())
        return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

void DayPicker::OnCalendarKey(wxKeyEvent& event)
{
    wxCalendarCtrl* calendar = CalendarOf(field_);
    const int key = event.GetKeyCode();
    if (!calendar || event.HasAnyModifiers()) {
        event.Skip();
    } else if (IsReturn(key)) {
        const wxDateTime day = calendar->GetDate();
        field_->Dismiss();
        Choose(day);
    } else if (key == WXK_ESCAPE || key == WXK_TAB) {
        field_->Dismiss();
    } else if (const wxDateSpan step = CalendarStep(key); step != wxDateSpan()) {
        // The calendar stays within the diary's days.
        const wxDateTime day = calendar->GetDate() + step;
        if (Offers(day))
            calendar->SetDate(day);
        else
            wxBell();
    } else {
        event.Skip();
    }
}

void DayPicker::OnToolkitMonthChanged(void*, void* picker)
{
    // The page turned, by a click or a key: the day selected with it in the
    // same event is no choice. The toolkit gives every signal of one event
    // before the calls queued during it, which clear the mark.
    auto* self = static_cast<DayPicker*>(picker);
    if (self->pageTurned_)
        return;
    self->pageTurned_ = true;
    self->CallAfter([self] { self->pageTurned_ = false; });
}

void DayPicker::OnToolkitDaySelected(void* calendar, void* picker)
{
    auto* self = static_cast<DayPicker*>(picker);
    GdkEvent* current = gtk_get_current_event();
    const bool clicked = current && current->type == GDK_BUTTON_PRESS;
    if (current)
        gdk_event_free(current);
    wxCalendarCtrl* shown = CalendarOf(self->field_);
    if (!shown || shown->GetHandle() != calendar || !clicked || !self->field_->IsPopupShown())
        return;
    // A click on a day of the month shown chooses it (also the day already
    // chosen), and the calendar closes after; a click that turns the page
    // (an arrow, a day of another month, or one past the diary's days,
    // which the calendar turns back from) keeps it open.
    if (self->pageTurned_)
        return;
    const wxDateTime day = shown->GetDate();
    self->CallAfter([self, day] {
        if (self->field_->IsPopupShown())
            self->field_->Dismiss();
        self->Choose(day);
    });
}

void DayPicker::OnCloseUp(wxCommandEvent& event)
{
    // The calendar may have moved from the chosen day: it and the field
    // show it again, however the calendar closed.
    SetValue(day_);
    event.Skip();
}
