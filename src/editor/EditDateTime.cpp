/*
 * Lets the user set a day and a clock time and returns them as a record time text. ShowTime splits
 * the given text over the date picker and three choices, whose row numbers are the hour, minute
 * and second themselves. The preset choice fills in a full hour, and changing a single part clears
 * the preset again. OK joins the parts and closes only if they form a valid date; Release skips
 * that check and returns a fixed word. Callers must look at resultFlag before using resultText.
 */
#include "editor/EditDateTime.h"

#include "common/DayPicker.h"
#include "common/DialogButtons.h"
#include "model/Function.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

// Row n shows the number n, counted from 0, so a selection index can be used as the value without
// parsing its label. With "%02d:00", row 7 reads "07:00". The format must take exactly one int.
wxChoice* NumberChoice(wxWindow* parent, int count, const char* format)
{
    wxArrayString items;
    for (int n = 0; n < count; ++n)
        items.Add(wxString::Format(format, n));
    return new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
}

// With nothing selected GetSelection gives wxNOT_FOUND, which is -1 and no valid hour, minute or
// second, so it counts as 0.
long SelectedNumber(const wxChoice* choice)
{
    return choice->GetSelection() == wxNOT_FOUND ? 0 : choice->GetSelection();
}

// A number outside the rows selects 0: a minute of 75 in a list of 60 shows as 00.
void SelectNumber(wxChoice* choice, long n)
{
    choice->SetSelection(n >= 0 && n < static_cast<long>(choice->GetCount()) ? static_cast<int>(n) : 0);
}

}  // namespace

EditDateTime::EditDateTime(const wxString& timeText, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size)
    : wxDialog(parent, id, _("Date and Time: Edit"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
    auto* panel = new wxPanel(this);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Setting the Date and Time"));
    wxWindow* boxWindow = box->GetStaticBox();

    // wxDP_ALLOWNONE lets the picker be empty, which ShowTime needs for a text without a valid
    // date and OnOK has to check for.
    datePicker_ = new DayPicker(boxWindow, wxInvalidDateTime, wxDP_DROPDOWN | wxDP_SHOWCENTURY | wxDP_ALLOWNONE);
    presetChoice_ = NumberChoice(boxWindow, 24, "%02d:00");
    hourChoice_ = NumberChoice(boxWindow, 24, "%02d");
    minuteChoice_ = NumberChoice(boxWindow, 60, "%02d");
    secondChoice_ = NumberChoice(boxWindow, 60, "%02d");

    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(datePicker_, wxSizerFlags().Border(wxALL, 5));
    dateRow->Add(presetChoice_, wxSizerFlags().Border(wxALL, 5));
    auto* timeRow = new wxBoxSizer(wxHORIZONTAL);
    const wxSizerFlags cell = wxSizerFlags().Border(wxALL, 5).CenterVertical();
    timeRow->Add(hourChoice_, cell);
    timeRow->Add(new wxStaticText(boxWindow, wxID_ANY, _(":hour")), cell);
    timeRow->Add(minuteChoice_, cell);
    timeRow->Add(new wxStaticText(boxWindow, wxID_ANY, _(":min.")), cell);
    timeRow->Add(secondChoice_, cell);
    timeRow->Add(new wxStaticText(boxWindow, wxID_ANY, _(":sec.")), cell);
    box->Add(dateRow);
    box->Add(timeRow);

    DialogButtons buttons(this, panel);
    wxButton* release = buttons.AddAtEnd(_("Release"));
    wxButton* cancel = buttons.AddCancel();
    wxButton* ok = buttons.AddOK();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, wxSizerFlags().Expand().Border(wxALL, 5));
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizer(top);
    // At least the designed size; wider where the labels need it.
    const wxSize fitted = top->ComputeFittingClientSize(this);
    SetClientSize(wxSize(std::max(fitted.x, FromDIP(430)), std::max(fitted.y, FromDIP(172))));

    presetChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPreset(); });
    for (wxChoice* choice : {hourChoice_, minuteChoice_, secondChoice_})
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTimeChoice(); });
    release->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRelease(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });

    ShowTime(timeText);
    resultFlag = false;
    resultText.clear();
}

EditDateTime::~EditDateTime() = default;

wxDatePickerCtrl* EditDateTime::DatePicker() const
{
    return datePicker_;
}

void EditDateTime::ShowTime(const wxString& timeText)
{
    const wxDateTime date = index_.ToDateTime(timeText);
    datePicker_->SetValue(date.IsValid() ? date : wxInvalidDateTime);
    // The clock is the third piece between spaces, counted from 0. If it is "07:08:09", rows 7, 8
    // and 9 are selected.
    const wxString clock = index_.GetField(timeText, " ", 2);
    SelectNumber(hourChoice_, Function::ReadNumber(index_.GetField(clock, ":", 0)));
    SelectNumber(minuteChoice_, Function::ReadNumber(index_.GetField(clock, ":", 1)));
    SelectNumber(secondChoice_, Function::ReadNumber(index_.GetField(clock, ":", 2)));
}

void EditDateTime::OnPreset()
{
    // SetSelection sends no choice event, so OnTimeChoice does not run here and the preset just
    // chosen stays selected.
    hourChoice_->SetSelection(presetChoice_->GetSelection());
    minuteChoice_->SetSelection(0);
    secondChoice_->SetSelection(0);
}

void EditDateTime::OnTimeChoice()
{
    // The preset stands for a full hour picked as a whole, so it shows nothing once a part is set
    // by hand.
    presetChoice_->SetSelection(wxNOT_FOUND);
}

void EditDateTime::OnRelease()
{
    // This word takes the place of a time text, and callers tell the two apart by comparing it.
    // The day in the picker is not looked at, so Release works without a date.
    resultText = "Release";
    resultFlag = true;
    EndDialog(wxID_OK);
}

void EditDateTime::OnCancel()
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void EditDateTime::OnOK()
{
    // A typed text the picker refuses keeps the dialog open on the day
    // shown again, as Return in the field does.
    if (!datePicker_->TakeTypedDay())
        return;
    // Read only after TakeTypedDay has accepted the typed text, so that a day typed but not yet
    // confirmed counts.
    const wxDateTime day = datePicker_->GetValue();
    // Without a date there is nothing to hand back; the dialog stays open.
    if (!day.IsValid()) {
        wxBell();
        return;
    }
    // wxDateTime numbers its months from 0, so January arrives as 0 and is passed on as 1.
    const wxDateTime chosen =
        Function::MakeDateTime(day.GetYear(), day.GetMonth() + 1, day.GetDay(), SelectedNumber(hourChoice_),
                               SelectedNumber(minuteChoice_), SelectedNumber(secondChoice_));
    if (!chosen.IsValid())
        return;
    // The text is made from the joined date, so the weekday fits the new day and not the old text.
    resultText = index_.FormatRecordTime(chosen);
    resultFlag = true;
    EndDialog(wxID_OK);
}
