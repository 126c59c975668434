/*
 * Builds a one-page dialog of five text fields and moves their values to and from "key=value"
 * lines. The constructor creates the fields box by box and stores each in fields_ under its Field
 * number. Loading and collecting then walk fields_ and Keys side by side, so the enum and the key
 * table must keep the same order, and every field must exist before lines are loaded.
 */
#include "grids/A_SaijikiSetting.h"

#include "common/FrameSizeBox.h"
#include "common/SettingValues.h"
#include "model/SettingsKeys.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace SettingsKeys;

namespace {

// The settings keys of the fields, in field order.
const char* const Keys[A_SaijikiSetting::FieldCount] = {
    Saijiki_FrameSizeWidth, Saijiki_FrameSizeHeight, Saijiki_CellSizeWidth,
    Saijiki_CellSizeHeight, Saijiki_APeriodOfYears,
};

wxSizerFlags Item()
{
    return wxSizerFlags().CenterVertical().Border(wxALL, 3);
}

}  // namespace

A_SaijikiSetting::A_SaijikiSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : SettingDialogShell(parent, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id")
{
    wxPanel* page = AddPage(_("Saijiki Setting"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags box = wxSizerFlags().Expand().Border(wxALL, 5);
    column->Add(BuildFrameBox(page), box);
    column->Add(BuildBox(page, _("Size of cell"), {CellWidth, CellHeight}, true), box);
    column->Add(BuildBox(page, _("A period of years"), {Period}, false), box);
    page->SetSizer(column);
    FitToPages();
}

A_SaijikiSetting::~A_SaijikiSetting() = default;

wxSizer* A_SaijikiSetting::BuildFrameBox(wxWindow* page)
{
    const FrameSizeBox frame(page, Item());
    fields_[FrameWidth] = frame.width;
    fields_[FrameHeight] = frame.height;
    currentSizeButton_ = frame.currentSize;
    frame.OfferCurrentSize(current_);
    return frame.sizer;
}

// Puts the given fields in one titled row. With `labelled` set they take "Width:" and "Hight:" in
// turn, so such a box can hold two fields at most; CellWidth gets the first label and CellHeight
// the second.
wxSizer* A_SaijikiSetting::BuildBox(wxWindow* page, const wxString& title, std::initializer_list<Field> fields,
                                    bool labelled)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, page, title);
    wxWindow* parent = box->GetStaticBox();
    const wxString labels[] = {_("Width:"), _("Hight:")};
    int i = 0;
    for (Field field : fields) {
        if (labelled)
            box->Add(new wxStaticText(parent, wxID_ANY, labels[i++]), Item());
        fields_[field] = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, FrameSizeBox::FieldSize(page));
        box->Add(fields_[field], Item());
    }
    return box;
}

// ChangeValue fills the fields without sending text events. The present frame size is read from
// the same lines.
void A_SaijikiSetting::LoadSettingLines(const wxArrayString& lines)
{
    const SettingValues values(lines);
    for (int field = 0; field < FieldCount; ++field)
        fields_[field]->ChangeValue(values.Get(Keys[field]));
    current_.Read(values);
}

void A_SaijikiSetting::ShowDefaults()
{
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

wxArrayString A_SaijikiSetting::MakeResultLines()
{
    wxArrayString lines;
    // Gives one line per field even when it is empty, which then ends at the equals sign.
    for (int field = 0; field < FieldCount; ++field)
        lines.Add(wxString(Keys[field]) + "=" + fields_[field]->GetValue());
    return lines;
}
