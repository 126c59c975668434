#include "common/EditDateCalendar.h"

#include <wx/button.h>
#include <wx/calctrl.h>  // the generic header needs the base class first
#include <wx/generic/calctrlg.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

EditDateCalendar::EditDateCalendar(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, _("Date: Edit"))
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

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* today = new wxButton(panel, wxID_ANY, _("Today"));
    auto* cancel = new wxButton(panel, wxID_ANY, _("Cancel"));
    auto* ok = new wxButton(panel, wxID_ANY, _("OK"));
    for (wxButton* button : {today, cancel, ok})
        buttons->Add(button, wxSizerFlags(1).Border(wxALL, 5));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(dateBox, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(buttons, wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);

    calendar_->Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) { OnChoose(); });
    today->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToday(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); });

    resultFlag = false;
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
    resultFlag = false;
    Close();
}

void EditDateCalendar::OnChoose()
{
    const wxDateTime date = calendar_->GetDate();
    if (!date.IsValid())
        return;
    resultText = date.Format(wxGetTranslation(wxS("%Y/%m/%d")));
    resultFlag = true;
    Close();
}
