/*
 * Lets the user choose one day in a modal dialog and hands it back as text. The constructor lays
 * out the calendar and the buttons, binds their events and selects today. OK and a double click
 * meet in OnChoose, which stores the text and the flag before it ends the dialog; Cancel ends it
 * with the flag down. Pick reads both members afterwards, while the dialog still lives on its
 * stack.
 */
#include "common/EditDateCalendar.h"

#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/calctrl.h>  // the generic header needs the base class first
#include <wx/generic/calctrlg.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

EditDateCalendar::EditDateCalendar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Date: Edit"), pos, size)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* dateBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Setting the date"));
    // The generic control: GTK's native calendar ignores the Sunday-first
    // week and the holiday colours.
    calendar_ = new wxGenericCalendarCtrl(dateBox->GetStaticBox(), wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                          wxDefaultSize,
                                          wxCAL_SUNDAY_FIRST | wxCAL_SHOW_HOLIDAYS | wxBORDER_STATIC);
    calendar_->SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)));
    // Kept at its own size: stretched, its day columns leave a gap at the
    // right.
    dateBox->Add(calendar_, wxSizerFlags(1).CenterHorizontal().Border(wxALL, 5));

    // The helper may go out of scope with the constructor: the buttons are the panel's children
    // and the row passes to the column sizer.
    DialogButtons buttons(this, panel);
    wxButton* today = buttons.Add(_("Today"));
    wxButton* cancel = buttons.AddCancel();
    wxButton* ok = buttons.AddOK();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(dateBox, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);

    calendar_->Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) { OnChoose(); });
    today->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToday(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); });

    OnToday();
}

EditDateCalendar::~EditDateCalendar() = default;

wxString EditDateCalendar::Pick(wxWindow* parent)
{
    EditDateCalendar picker(parent);
    picker.ShowModal();
    return picker.resultFlag ? picker.resultText : wxString();
}

void EditDateCalendar::OnToday()
{
    calendar_->SetDate(wxDateTime::Today());
}

void EditDateCalendar::OnCancel()
{
    // Pick ignores the code ShowModal returns, so this flag alone tells a cancel from a choice.
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void EditDateCalendar::OnChoose()
{
    const wxDateTime date = calendar_->GetDate();
    // Without a valid day the dialog stays open and the result is left as it was.
    if (!date.IsValid())
        return;
    // With the format untranslated, 5 March 2026 becomes "2026/03/05".
    resultText = date.Format(wxGetTranslation(wxS("%Y/%m/%d")));
    resultFlag = true;
    EndDialog(wxID_OK);
}
