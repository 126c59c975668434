/*
 * Shows the view settings on one page and turns the user's choices back into settings lines. The
 * constructor builds the boxes without values; LoadSettingLines reads the lines into form_, copies
 * them to the controls and fills the design lists. MakeResultLines goes the other way, from the
 * controls through form_ to the lines. The controls are made once and their pointers kept, so
 * loading can be repeated, as ShowDefaults does.
 */
#include "viewers/ViewSettingDialog.h"

#include "common/FrameSizeBox.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const int StepMin = 1;
const int StepMax = 20;
// The same number as TokiPages::DefaultStep, so the dialog and the paging agree on the default.
const int StepDefault = 5;

wxSizerFlags Item()
{
    return wxSizerFlags().Border(wxALL, 4).CentreVertical();
}

}  // namespace

ViewSettingDialog::ViewSettingDialog(wxWindow* parent, const Kind& kind)
    : SettingDialogShell(parent, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX), kind_(kind), form_(kind.keys)
{
    wxPanel* page = AddPage(kind_.pageLabel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags boxFlags = wxSizerFlags().Expand().Border(wxALL, 4);
    column->Add(BuildFrameBox(page), boxFlags);
    column->Add(BuildDesignBox(page, _("Select design of the default theme"), defaultDesignBox_), boxFlags);
    column->Add(BuildDesignBox(page, _("Select design of the user theme"), userDesignBox_), boxFlags);
    // Without this box stepSpin_ stays null, which is why each later use tests it first.
    if (kind_.keys.withStep)
        column->Add(BuildStepBox(page), boxFlags);
    column->Add(BuildMoonBox(page), boxFlags);
    column->Add(BuildWeatherBox(page), boxFlags);
    page->SetSizer(column);
    FitToPages();
}

ViewSettingDialog::~ViewSettingDialog() = default;

wxSizer* ViewSettingDialog::BuildFrameBox(wxWindow* page)
{
    // The box object is local, but the controls it made outlive it; the pointers kept here serve
    // loading and reading later.
    const FrameSizeBox frame(page, Item());
    widthField_ = frame.width;
    heightField_ = frame.height;
    currentSizeButton_ = frame.currentSize;
    frame.OfferCurrentSize(form_.current);
    return frame.sizer;
}

wxSizer* ViewSettingDialog::BuildDesignBox(wxWindow* page, const wxString& label, wxComboBox*& designBox)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, label);
    // `designBox` is a reference to the member pointer, so one method can build both boxes.
    designBox = new wxComboBox(box->GetStaticBox(), wxID_ANY);
    box->Add(designBox, wxSizerFlags().Expand().Border(wxALL, 4));
    return box;
}

wxSizer* ViewSettingDialog::BuildStepBox(wxWindow* page)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, page, _("The number of the diary at view mode"));
    wxWindow* parent = box->GetStaticBox();
    box->Add(new wxStaticText(parent, wxID_ANY, _("The number of one-page display")), Item());
    stepSpin_ = new wxSpinCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                               StepMin, StepMax, StepDefault);
    box->Add(stepSpin_, Item());
    return box;
}

wxSizer* ViewSettingDialog::BuildMoonBox(wxWindow* page)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, page, _("Moon ages ( Common setting of Viewer )"));
    wxWindow* parent = box->GetStaticBox();
    // wxRB_GROUP starts a new group and the buttons made after it join it, so this one has to be
    // created first. The array is indexed by the Moon values, which lets loading and reading find
    // a button without a switch.
    moonRadios_[ViewSettingForm::MoonImage] =
        new wxRadioButton(parent, wxID_ANY, _("Image"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    moonRadios_[ViewSettingForm::MoonText] = new wxRadioButton(parent, wxID_ANY, _("Text"));
    moonRadios_[ViewSettingForm::MoonNone] = new wxRadioButton(parent, wxID_ANY, _("Not display"));
    for (wxRadioButton* radio : moonRadios_)
        box->Add(radio, Item());
    return box;
}

wxSizer* ViewSettingDialog::BuildWeatherBox(wxWindow* page)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, _("Weather image ( Common setting of Viewer )"));
    weatherBox_ = new wxCheckBox(box->GetStaticBox(), wxID_ANY, _("Change to a non-transparent images for print."));
    box->Add(weatherBox_, wxSizerFlags().Border(wxALL, 4));
    return box;
}

void ViewSettingDialog::LoadSettingLines(const wxArrayString& lines)
{
    form_.Load(lines);
    // ChangeValue sends no text event, so loading does not look like typing by the user.
    widthField_->ChangeValue(form_.width);
    heightField_->ChangeValue(form_.height);
    // An empty step leaves the number already shown. ShowDefaults depends on this.
    if (stepSpin_ && !form_.step.empty())
        stepSpin_->SetValue(form_.step);
    // Setting one button clears the others of its group, so a second load leaves no old choice
    // behind.
    moonRadios_[form_.moon]->SetValue(true);
    weatherBox_->SetValue(form_.opaqueWeather);

    defaultDesigns_ = kind_.userDesignsInDefaultBox ? index_.ReadAllDesigns() : index_.ReadDefaultDesigns();
    FillDesigns(defaultDesignBox_, defaultDesigns_);
    userDesigns_ = index_.ReadUserDesigns();
    FillDesigns(userDesignBox_, userDesigns_);
}

void ViewSettingDialog::FillDesigns(wxComboBox* box, const wxArrayString& lines)
{
    box->Clear();
    for (const wxString& line : lines)
        box->Append(index_.GetField(line, ",", 1));
    // No design is picked after loading. Unless the user picks one, the result lines name no
    // design.
    box->SetSelection(wxNOT_FOUND);
}

wxString ViewSettingDialog::ChosenDesign() const
{
    // When both boxes have a pick, the default theme's wins and the user theme's is not looked at.
    const int fromDefault = defaultDesignBox_->GetSelection();
    if (fromDefault != wxNOT_FOUND && fromDefault < static_cast<int>(defaultDesigns_.size()))
        return defaultDesigns_[fromDefault];
    const int fromUser = userDesignBox_->GetSelection();
    if (fromUser != wxNOT_FOUND && fromUser < static_cast<int>(userDesigns_.size()))
        return userDesigns_[fromUser];
    return wxString();
}

void ViewSettingDialog::ShowDefaults()
{
    // The spin is set before the lines are loaded: a step in the default lines replaces it, and
    // without one this value stands.
    if (stepSpin_)
        stepSpin_->SetValue(StepDefault);
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

wxArrayString ViewSettingDialog::MakeResultLines()
{
    form_.width = widthField_->GetValue();
    form_.height = heightField_->GetValue();
    // If no button is set, form_.moon keeps the value it was loaded with.
    for (int moon = ViewSettingForm::MoonImage; moon <= ViewSettingForm::MoonNone; ++moon)
        if (moonRadios_[moon]->GetValue())
            form_.moon = static_cast<ViewSettingForm::Moon>(moon);
    form_.opaqueWeather = weatherBox_->GetValue();
    // The 0 is never written: the spin is missing exactly when the keys have no step, and
    // ResultLines then leaves the step line out.
    return form_.ResultLines(index_, ChosenDesign(), stepSpin_ ? stepSpin_->GetValue() : 0);
}
