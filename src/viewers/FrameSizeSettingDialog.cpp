/*
 * Builds a one-page dialog around a width and a height field, with the setting keys and the page
 * label supplied by the derived class through Kind. Stored settings and defaults reach the fields
 * by the same path, LoadSettingLines. The result lines are made from whatever text the fields hold
 * at that moment.
 */
#include "viewers/FrameSizeSettingDialog.h"

#include "common/FrameSizeBox.h"
#include "common/SettingValues.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

FrameSizeSettingDialog::FrameSizeSettingDialog(wxWindow* parent, const Kind& kind)
    : SettingDialogShell(parent), kind_(kind)
{
    wxPanel* page = AddPage(kind_.pageLabel);
    const FrameSizeBox frame(page, wxSizerFlags().CentreVertical().Border(wxALL, 4));
    widthField_ = frame.width;
    heightField_ = frame.height;
    currentSizeButton_ = frame.currentSize;
    frame.OfferCurrentSize(current_);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(frame.sizer, wxSizerFlags().Expand().Border(wxALL, 4));
    page->SetSizer(column);
    FitToPages();
}

FrameSizeSettingDialog::~FrameSizeSettingDialog() = default;

void FrameSizeSettingDialog::LoadSettingLines(const wxArrayString& lines)
{
    const SettingValues values(lines);
    // ChangeValue sets the text without sending wxEVT_TEXT, so filling a field is not taken for
    // typing.
    widthField_->ChangeValue(values.Get(kind_.widthKey));
    heightField_->ChangeValue(values.Get(kind_.heightKey));
    current_.Read(values);
}

void FrameSizeSettingDialog::ShowDefaults()
{
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

wxArrayString FrameSizeSettingDialog::MakeResultLines()
{
    wxArrayString lines;
    lines.Add(wxString(kind_.widthKey) + "=" + widthField_->GetValue());
    lines.Add(wxString(kind_.heightKey) + "=" + heightField_->GetValue());
    return lines;
}
