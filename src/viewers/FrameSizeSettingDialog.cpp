#include "viewers/FrameSizeSettingDialog.h"

#include "common/DialogButtons.h"
#include "common/FrameSizeBox.h"
#include "common/SettingValues.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

FrameSizeSettingDialog::FrameSizeSettingDialog(wxWindow* parent, const Kind& kind)
    : wxDialog(parent, wxID_ANY, _("Setting"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      kind_(kind)
{
    auto* notebook = new wxNotebook(this, wxID_ANY);
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    const FrameSizeBox frame(page, wxSizerFlags().CentreVertical().Border(wxALL, 4));
    widthField_ = frame.width;
    heightField_ = frame.height;
    currentSizeButton_ = frame.currentSize;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(frame.sizer, wxSizerFlags().Expand().Border(wxALL, 4));
    page->SetSizer(column);
    notebook->AddPage(page, kind_.pageLabel);

    DialogButtons buttons(this, this);
    setDefaultButton_ = buttons.Add(_("Set default"));
    cancelButton_ = buttons.AddCancel();
    okButton_ = buttons.AddOK();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(notebook, wxSizerFlags(1).Expand().Border(wxALL, 4));
    top->Add(buttons.Row(), wxSizerFlags().Expand().Border(wxALL, 4));
    SetSizerAndFit(top);

    currentSizeButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCurrentSize(); });
    setDefaultButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetDefault(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
}

FrameSizeSettingDialog::~FrameSizeSettingDialog() = default;

void FrameSizeSettingDialog::LoadSettingLines(const wxArrayString& lines)
{
    const SettingValues values(lines);
    widthField_->ChangeValue(values.Get(kind_.widthKey));
    heightField_->ChangeValue(values.Get(kind_.heightKey));
    current_.Read(values);
}

void FrameSizeSettingDialog::OnCurrentSize()
{
    widthField_->ChangeValue(current_.width);
    heightField_->ChangeValue(current_.height);
}

void FrameSizeSettingDialog::OnSetDefault()
{
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

void FrameSizeSettingDialog::OnCancel()
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

void FrameSizeSettingDialog::OnOK()
{
    resultLines.clear();
    resultLines.Add(wxString(kind_.widthKey) + "=" + widthField_->GetValue());
    resultLines.Add(wxString(kind_.heightKey) + "=" + heightField_->GetValue());
    resultFlag = true;
    EndDialog(wxID_OK);
}
