#include "grids/A_SaijikiSetting.h"

#include "common/DialogButtons.h"
#include "common/SettingValues.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The settings keys of the fields, in field order.
const char* const Keys[A_SaijikiSetting::FieldCount] = {
    "Saijiki_FrameSizeWidth", "Saijiki_FrameSizeHeight", "Saijiki_CellSizeWidth",
    "Saijiki_CellSizeHeight", "Saijiki_APeriodOfYears",
};

wxSizerFlags Item()
{
    return wxSizerFlags().CenterVertical().Border(wxALL, 3);
}

}  // namespace

A_SaijikiSetting::A_SaijikiSetting(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Setting"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id")
{
    auto* notebook = new wxNotebook(this, wxID_ANY);
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags box = wxSizerFlags().Expand().Border(wxALL, 5);
    column->Add(BuildBox(page, _("Size of frame"), {FrameWidth, FrameHeight}, true), box);
    column->Add(BuildBox(page, _("Size of cell"), {CellWidth, CellHeight}, true), box);
    column->Add(BuildBox(page, _("A period of years"), {Period}, false), box);
    page->SetSizer(column);
    notebook->AddPage(page, _("Saijiki Setting"));

    DialogButtons buttons(this, this);
    setDefaultButton_ = buttons.Add(_("Set default"));
    cancelButton_ = buttons.AddCancel();
    okButton_ = buttons.AddOK();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(notebook, wxSizerFlags(1).Expand().Border(wxALL, 5));
    top->Add(buttons.Row(), wxSizerFlags().Expand());
    SetSizerAndFit(top);

    currentSizeButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCurrentSize(); });
    setDefaultButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetDefault(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
}

A_SaijikiSetting::~A_SaijikiSetting() = default;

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
        fields_[field] = new wxTextCtrl(parent, wxID_ANY);
        box->Add(fields_[field], Item());
    }
    if (fields.begin()[0] == FrameWidth) {
        currentSizeButton_ = new wxButton(parent, wxID_ANY, _("Current size"));
        box->Add(currentSizeButton_, Item());
    }
    return box;
}

void A_SaijikiSetting::LoadSettingLines(const wxArrayString& lines)
{
    const SettingValues values(lines);
    for (int field = 0; field < FieldCount; ++field)
        fields_[field]->ChangeValue(values.Get(Keys[field]));
    current_.Read(values);
}

void A_SaijikiSetting::OnCurrentSize()
{
    fields_[FrameWidth]->ChangeValue(current_.width);
    fields_[FrameHeight]->ChangeValue(current_.height);
}

void A_SaijikiSetting::OnSetDefault()
{
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

void A_SaijikiSetting::OnCancel()
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void A_SaijikiSetting::OnOK()
{
    resultLines.clear();
    for (int field = 0; field < FieldCount; ++field)
        resultLines.Add(wxString(Keys[field]) + "=" + fields_[field]->GetValue());
    resultFlag = true;
    EndDialog(wxID_OK);
}
