#ifndef QUENVAR_TESTS_GESTURES_H
#define QUENVAR_TESTS_GESTURES_H

// A user's gestures on the windows' controls. Each leaves the control as
// the gesture would and sends the event the toolkit sends for it, which
// reaches the control's own handlers and then its parents'.

#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/generic/calctrlg.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

// The command event of `type` from `control`, with the number and the text
// an event of that kind carries.
inline void SendCommand(wxWindow* control, wxEventType type, int number = 0, const wxString& text = wxString())
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(number);
    event.SetString(text);
    control->ProcessWindowEvent(event);
}

inline void ClickOn(wxWindow* button)
{
    SendCommand(button, wxEVT_BUTTON);
}

inline void Tick(wxCheckBox* box, bool on)
{
    box->SetValue(on);
    SendCommand(box, wxEVT_CHECKBOX, on);
}

inline void ChooseRadio(wxRadioButton* button)
{
    button->SetValue(true);
    SendCommand(button, wxEVT_RADIOBUTTON, 1);
}

inline void ChooseInBox(wxRadioBox* box, int item)
{
    box->SetSelection(item);
    SendCommand(box, wxEVT_RADIOBOX, item);
}

// The event a choice in a list sends: a combo box's, a choice's, or a list
// box's (plain or virtual).
inline wxEventType ChoiceEvent(wxComboBox*)
{
    return wxEVT_COMBOBOX;
}
inline wxEventType ChoiceEvent(wxChoice*)
{
    return wxEVT_CHOICE;
}
inline wxEventType ChoiceEvent(wxWindow*)
{
    return wxEVT_LISTBOX;
}

template <class List>
void ChooseItem(List* list, int item)
{
    list->SetSelection(item);
    SendCommand(list, ChoiceEvent(list), item, list->GetString(item));
}

template <class List>
void ChooseItem(List* list, const wxString& item)
{
    ChooseItem(list, list->FindString(item));
}

// A command of a frame, as its menu (or, with wxEVT_TOOL, its tool bar)
// runs it.
inline void RunCommand(wxWindow* frame, int id, wxEventType type = wxEVT_MENU)
{
    wxCommandEvent event(type, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

// A click of `type` (left, right, double, on a label) on a grid's cell;
// column -1 is the row's label, row -1 the column's.
inline void ClickGrid(wxGrid* grid, wxEventType type, int row, int column)
{
    wxGridEvent event(grid->GetId(), type, grid, row, column);
    grid->ProcessWindowEvent(event);
}

// Types into a cell's own editor, as a double click lets the user do, and
// leaves the editor open; false when no text editor opened.
inline bool TypeIntoCell(wxGrid* grid, int row, int column, const wxString& text)
{
    grid->SetGridCursor(row, column);
    grid->EnableCellEditControl();
    if (!grid->IsCellEditControlShown())
        return false;
    wxGridCellEditor* editor = grid->GetCellEditor(row, column);
    auto* field = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    if (!field)
        return false;
    field->SetValue(text);
    return true;
}

inline void PressKey(wxWindow* target, int key, wxEventType type = wxEVT_KEY_DOWN)
{
    wxKeyEvent press(type);
    press.m_keyCode = key;
    press.SetEventObject(target);
    target->ProcessWindowEvent(press);
}

inline void SendMouse(wxWindow* target, wxEventType type, const wxPoint& at = wxPoint())
{
    wxMouseEvent mouse(type);
    mouse.SetPosition(at);
    mouse.SetEventObject(target);
    target->ProcessWindowEvent(mouse);
}

// The mouse wheel turned by `rotation`, 120 a notch; negative towards the
// user.
inline void TurnWheel(wxWindow* target, int rotation)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.SetEventObject(target);
    target->ProcessWindowEvent(wheel);
}

// A spin button's arrow: wxEVT_SPIN_UP or wxEVT_SPIN_DOWN.
inline void StepSpin(wxSpinButton* spin, wxEventType type)
{
    wxSpinEvent event(type, spin->GetId());
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
}

inline void DoubleClickDay(wxGenericCalendarCtrl* calendar, const wxDateTime& day)
{
    calendar->SetDate(day);
    wxCalendarEvent click(calendar, day, wxEVT_CALENDAR_DOUBLECLICKED);
    calendar->ProcessWindowEvent(click);
}

#endif
