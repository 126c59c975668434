#include "designio/VelmoraInport.h"

#include "common/EditModeGuard.h"
#include "common/PicturePlacementBox.h"
#include "common/Pictures.h"
#include "designio/ExportFormat.h"
#include "designio/ImportReader.h"
#include "editor/A_KeywordEditor.h"
#include "editor/MemoPictureRules.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const int SizeStep = 40;
const int SmallestSize = 40;
const int LargestSize = 520;
const size_t PreviewCharacters = 100000;

}  // namespace

VelmoraInport::VelmoraInport(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Import"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    BuildControls();
    UpdateImageControls();
    // Disabled until pictures are imported, but checked: the text formats
    // always take the dialog's picture settings.
    changeImage_->SetValue(true);
    UpdateKeywordControls();
    template_->ChangeValue(ImportReader::TemplateOf(ExportFormat::Simple1));
}

VelmoraInport::~VelmoraInport() = default;

void VelmoraInport::BuildControls()
{
    auto* panel = new wxPanel(this, wxID_ANY);
    const wxSizerFlags expand = wxSizerFlags().Expand().Border(wxALL, 3);
    const wxSizerFlags centred = wxSizerFlags().CentreVertical().Border(wxALL, 3);
    const wxString res = index_.resourceFolder + index_.separatorText;

    auto* formatBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Format"));
    format_ = new wxComboBox(formatBox->GetStaticBox(), wxID_ANY, ExportFormat::Simple1, wxDefaultPosition,
                             wxDefaultSize, ImportReader::Formats(), wxCB_DROPDOWN | wxCB_READONLY);
    formatBox->Add(format_, expand);

    auto* fileBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Input file"));
    wxWindow* fileParent = fileBox->GetStaticBox();
    fileBox->Add(new wxStaticText(fileParent, wxID_ANY, _("Encoding:")), centred);
    const wxArrayString encodings = ExportFormat::EncodingChoices();
    encoding_ = new wxComboBox(fileParent, wxID_ANY, encodings[0], wxDefaultPosition, wxDefaultSize, encodings,
                               wxCB_DROPDOWN | wxCB_READONLY);
    fileBox->Add(encoding_, wxSizerFlags(1).CentreVertical().Border(wxALL, 3));
    auto* openFile = new wxButton(fileParent, wxID_ANY, _("Open"));
    fileBox->Add(openFile, centred);

    auto* imageBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Images and Layout"));
    wxWindow* imageParent = imageBox->GetStaticBox();
    images_ = new wxCheckBox(imageParent, wxID_ANY, _("Import Images with text"));
    imageBox->Add(images_, expand);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderLabel_ = new wxStaticText(imageParent, wxID_ANY, _("Images folder:"));
    folderRow->Add(folderLabel_, centred);
    folderRow->AddStretchSpacer();
    openFolder_ = new wxButton(imageParent, wxID_ANY, _("Open"));
    folderRow->Add(openFolder_, centred);
    imageBox->Add(folderRow, wxSizerFlags().Expand());
    changeImage_ = new wxCheckBox(imageParent, wxID_ANY, _("Change the Image setting"));
    imageBox->Add(changeImage_, expand);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeLabel_ = new wxStaticText(imageParent, wxID_ANY, _("Photo Size"));
    sizeRow->Add(sizeLabel_, centred);
    size_ = new wxTextCtrl(imageParent, wxID_ANY, "200");
    sizeRow->Add(size_, wxSizerFlags(1).CentreVertical().Border(wxALL, 3));
    placement_ = std::make_unique<PicturePlacementBox>(imageParent, PicturePlacementBox::SizeArrows::With);
    sizeRow->Add(placement_->Arrows(), centred);
    imageBox->Add(sizeRow, wxSizerFlags().Expand());
    positionLabel_ = new wxStaticText(imageParent, wxID_ANY, _("Image Position:"));
    // Label and choices share a row, so the dialog fits a 768-pixel screen.
    auto* positions = new wxBoxSizer(wxHORIZONTAL);
    positions->Add(positionLabel_, centred);
    placement_->AddChoices(positions, centred);
    placement_->Choose("L");
    imageBox->Add(positions, wxSizerFlags().Expand());
    linkPhoto_ = new wxCheckBox(imageParent, wxID_ANY, _("Link style photo"));
    linkPhoto_->SetValue(true);
    imageBox->Add(linkPhoto_, expand);

    auto* timeBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Time"));
    timeBox_ = new wxCheckBox(timeBox->GetStaticBox(), wxID_ANY, _("Specifying a Time"));
    timeBox->Add(timeBox_, centred);
    wxArrayString hours;
    for (int hour = 0; hour < 24; ++hour)
        hours.Add(wxString::Format("%02d:00", hour));
    hours_ = new wxChoice(timeBox->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, hours);
    hours_->SetToolTip(_("Set the record time of diary."));
    hours_->Disable();
    timeBox->Add(hours_, wxSizerFlags(1).CentreVertical().Border(wxALL, 3));

    auto* keywordBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Keyword for search"));
    wxWindow* keywordParent = keywordBox->GetStaticBox();
    addKeywords_ = new wxCheckBox(keywordParent, wxID_ANY, _("Add Keyword"));
    addKeywords_->SetToolTip(_("Add a new keyword to the existing"));
    keywordBox->Add(addKeywords_, expand);
    keywords_ = new wxListBox(keywordParent, wxID_ANY, wxDefaultPosition, wxSize(-1, 90),
                              index_.ReadKeywordList(index_.diaryFolder), wxLB_EXTENDED);
    keywords_->SetToolTip(_("Keyword for search"));
    keywordBox->Add(keywords_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    auto* keywordButtons = new wxBoxSizer(wxHORIZONTAL);
    clearSelection_ = new wxBitmapButton(keywordParent, wxID_ANY, Pictures::LoadIcon(res + "mini_clear.png", 16));
    clearSelection_->SetToolTip(_("Clear selection"));
    keywordButtons->Add(clearSelection_, centred);
    keywordButtons->AddStretchSpacer();
    keywordEditor_ = new wxButton(keywordParent, wxID_ANY, _("Keyword editor"));
    keywordButtons->Add(keywordEditor_, centred);
    keywordBox->Add(keywordButtons, wxSizerFlags().Expand());

    auto* returnBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, wxGETTEXT_IN_CONTEXT("line breaks", "Return"));
    returnBox_ = new wxCheckBox(returnBox->GetStaticBox(), wxID_ANY, _("Output string as a carriage return."));
    returnBox->Add(returnBox_, centred);
    returnText_ = new wxTextCtrl(returnBox->GetStaticBox(), wxID_ANY, "<return>");
    returnText_->Disable();
    returnBox->Add(returnText_, wxSizerFlags(1).CentreVertical().Border(wxALL, 3));

    auto* left = new wxBoxSizer(wxVERTICAL);
    for (wxSizer* box : std::initializer_list<wxSizer*>{formatBox, fileBox, imageBox, timeBox})
        left->Add(box, expand);
    left->Add(keywordBox, wxSizerFlags(1).Expand().Border(wxALL, 3));
    left->Add(returnBox, expand);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(panel, wxID_ANY, _("Format:")), expand);
    template_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 90),
                               wxTE_MULTILINE | wxTE_READONLY);
    right->Add(template_, expand);
    auto* paths = new wxFlexGridSizer(2, wxSize(0, 0));
    paths->AddGrowableCol(1);
    paths->Add(new wxStaticText(panel, wxID_ANY, _("Input file:")), centred);
    path_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    paths->Add(path_, expand);
    folderTextLabel_ = new wxStaticText(panel, wxID_ANY, _("Image folder:"));
    paths->Add(folderTextLabel_, centred);
    folder_ = new wxTextCtrl(panel, wxID_ANY);
    paths->Add(folder_, expand);
    right->Add(paths, wxSizerFlags().Expand());
    input_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, 200),
                            wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    right->Add(input_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    right->Add(new wxStaticText(panel, wxID_ANY, _("Analysis:")), expand);
    answer_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 50),
                             wxTE_MULTILINE | wxTE_READONLY);
    right->Add(answer_, expand);
    analysis_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, 200),
                               wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    right->Add(analysis_, wxSizerFlags(1).Expand().Border(wxALL, 3));

    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    upper->Add(left, wxSizerFlags().Expand());
    upper->Add(right, wxSizerFlags(1).Expand());

    auto* resize = new wxStaticBitmap(panel, wxID_ANY, Pictures::LoadIcon(res + "resize.png", 16));
    resize->SetToolTip(_("This dialog can be resized"));
    auto* analyse = new wxButton(panel, wxID_ANY, _("Analysis"));
    auto* import = new wxButton(panel, wxID_ANY, _("Import"));
    auto* force = new wxButton(panel, wxID_ANY, _("Force"));
    auto* cancel = new wxButton(panel, wxID_CANCEL, _("Cancel"));
    SetEscapeId(wxID_CANCEL);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(resize, centred);
    bottom->AddStretchSpacer();
    for (wxButton* button : {analyse, import, force, cancel})
        bottom->Add(button, centred);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(upper, wxSizerFlags(1).Expand());
    column->Add(bottom, wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);

    format_->Bind(wxEVT_COMBOBOX, &VelmoraInport::OnFormat, this);
    openFile->Bind(wxEVT_BUTTON, &VelmoraInport::OnOpenFile, this);
    images_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnImages, this);
    openFolder_->Bind(wxEVT_BUTTON, &VelmoraInport::OnOpenFolder, this);
    changeImage_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnChangeImageSetting, this);
    placement_->OnStep([this](bool up) { StepPhotoSize(up ? SizeStep : -SizeStep); });
    placement_->OnChoose([this](const wxString&) { OnPosition(); });
    linkPhoto_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPosition(); });
    timeBox_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnTimeBox, this);
    addKeywords_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnAddKeywords, this);
    clearSelection_->Bind(wxEVT_BUTTON, &VelmoraInport::OnClearSelection, this);
    keywordEditor_->Bind(wxEVT_BUTTON, &VelmoraInport::OnKeywordEditor, this);
    returnBox_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnReturnBox, this);
    analyse->Bind(wxEVT_BUTTON, &VelmoraInport::OnAnalysis, this);
    import->Bind(wxEVT_BUTTON, &VelmoraInport::OnImport, this);
    force->Bind(wxEVT_BUTTON, &VelmoraInport::OnForce, this);
    cancel->Bind(wxEVT_BUTTON, &VelmoraInport::OnCancel, this);
}

ImportOptions VelmoraInport::Options() const
{
    ImportOptions options;
    options.format = format_->GetValue();
    options.hour = timeBox_->IsChecked() ? hours_->GetSelection() : -1;
    options.addKeywords = addKeywords_->IsChecked();
    wxArrayInt chosen;
    keywords_->GetSelections(chosen);
    for (int row : chosen)
        options.selectedKeywords.Add(keywords_->GetString(row));
    options.returnAsText = returnBox_->IsChecked();
    options.returnText = returnText_->GetValue();
    options.images = images_->IsChecked();
    options.imageFolder = folder_->GetValue();
    options.changeImageSetting = changeImage_->IsChecked();
    long typed = 0;
    options.photoSize = size_->GetValue().ToLong(&typed) ? static_cast<int>(typed) : photoSize_;
    options.position = placement_->Position();
    return options;
}

bool VelmoraInport::OpenFile(const wxString& path)
{
    wxString message;
    RecordLines lines;
    answer_->Clear();
    analysis_->Clear();
    const wxString encoding = ExportFormat::EncodingOfChoice(encoding_->GetValue());
    if (!ImportReader::ReadFile(path, encoding, lines, message)) {
        answer_->ChangeValue(message);
        return false;
    }
    lines_ = std::move(lines);
    path_->ChangeValue(path);
    input_->ChangeValue(ImportReader::Preview(lines_, PreviewCharacters));
    const wxFileName file(path);
    folder_->ChangeValue(wxFileName(file.GetPath(), ExportFormat::ImageFolderName(path)).GetFullPath());
    return true;
}

void VelmoraInport::ShowResult(const ImportPass::Result& result)
{
    analysis_->ChangeValue(result.analysis);
    analysis_->ShowPosition(0);
    answer_->ChangeValue(result.ok ? _("It can be able to import. The analysis is a simple estimate. Please check "
                                       "the following items.")
                                   : _("Format is different. Cannot import.") + "\n" + result.message);
}

bool VelmoraInport::Analyse()
{
    if (lines_.empty())
        return false;
    const ImportPass::Result result = ImportPass(lines_, Options()).Check();
    ShowResult(result);
    return result.ok;
}

bool VelmoraInport::Store()
{
    if (EditModeGuard::IsBatchEditorOpen()) {
        answer_->ChangeValue(_("Close [Edit] mode"));
        return false;
    }
    const ImportPass::Result result = ImportPass(lines_, Options()).Save();
    if (result.entries > 0 || result.skipped > 0) {
        resultFlag = true;
        resultText = result.Summary();
    }
    if (!result.ok) {
        answer_->ChangeValue(result.message);
        wxMessageDialog(this, result.message, _("Import"), wxOK | wxICON_ERROR).ShowModal();
        return false;
    }
    if (IsModal())
        EndModal(wxID_OK);
    return true;
}

bool VelmoraInport::Import()
{
    return Analyse() && Store();
}

bool VelmoraInport::Force()
{
    return !lines_.empty() && Store();
}

void VelmoraInport::StepPhotoSize(int step)
{
    long typed = 0;
    if (size_->GetValue().ToLong(&typed))
        photoSize_ = static_cast<int>(std::min<long>(LargestSize, std::max<long>(SmallestSize, typed)));
    photoSize_ = std::min(LargestSize, std::max(SmallestSize, photoSize_ + step));
    size_->ChangeValue(wxString::Format("%d", photoSize_));
    UpdatePositionBySize();
}

void VelmoraInport::UpdateImageControls()
{
    const bool on = images_->IsChecked();
    const bool record = format_->GetValue() == ExportFormat::RecordFormat;
    for (wxWindow* control : std::initializer_list<wxWindow*>{folderLabel_, openFolder_, folderTextLabel_, folder_})
        control->Enable(on);
    // The text formats carry no picture settings: the dialog's always apply.
    // Records keep their own unless the user asks.
    changeImage_->SetValue(on && !record);
    changeImage_->Enable(on && record);
    EnableImageSettings();
}

void VelmoraInport::EnableImageSettings()
{
    const bool settings = changeImage_->IsChecked();
    for (wxWindow* control : std::initializer_list<wxWindow*>{sizeLabel_, size_, positionLabel_, linkPhoto_})
        control->Enable(settings);
    placement_->Enable(settings);
    if (settings)
        UpdatePositionBySize();
}

void VelmoraInport::UpdatePositionBySize()
{
    placement_->Show(lastPosition_, MemoPictureRules::IsLarge(photoSize_));
    if (!changeImage_->IsChecked())
        placement_->EnableSides(false);
}

void VelmoraInport::UpdateKeywordControls()
{
    const bool on = addKeywords_->IsChecked();
    for (wxWindow* control : std::initializer_list<wxWindow*>{keywords_, clearSelection_, keywordEditor_})
        control->Enable(on);
}

void VelmoraInport::OnFormat(wxCommandEvent&)
{
    const wxString format = format_->GetValue();
    template_->ChangeValue(ImportReader::TemplateOf(format));
    UpdateImageControls();
    const bool record = format == ExportFormat::RecordFormat;
    if (record)
        returnBox_->SetValue(false);
    // As the export's break text: ready to be typed before the box is ticked.
    returnBox_->Enable(!record);
    returnText_->Enable(!record);
    answer_->Clear();
    analysis_->Clear();
}

void VelmoraInport::OnOpenFile(wxCommandEvent&)
{
    wxFileDialog chooser(this, _("Text file for import"), wxGetCwd(), wxString(),
                         "TXT file (*.txt)|*.txt|ALL file (*.*)|*.*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() == wxID_OK)
        OpenFile(chooser.GetPath());
}

void VelmoraInport::OnImages(wxCommandEvent&)
{
    UpdateImageControls();
}

void VelmoraInport::OnOpenFolder(wxCommandEvent&)
{
    const wxString start = path_->GetValue().empty() ? wxGetCwd() : wxFileName(path_->GetValue()).GetPath();
    wxDirDialog chooser(this, _("Import image folder"), start);
    if (chooser.ShowModal() == wxID_OK)
        folder_->ChangeValue(chooser.GetPath());
}

void VelmoraInport::OnChangeImageSetting(wxCommandEvent&)
{
    EnableImageSettings();
}

void VelmoraInport::OnPosition()
{
    lastPosition_ = placement_->Position();
}

void VelmoraInport::OnTimeBox(wxCommandEvent&)
{
    if (!timeBox_->IsChecked())
        hours_->SetSelection(wxNOT_FOUND);
    hours_->Enable(timeBox_->IsChecked());
}

void VelmoraInport::OnAddKeywords(wxCommandEvent&)
{
    UpdateKeywordControls();
}

void VelmoraInport::OnClearSelection(wxCommandEvent&)
{
    keywords_->DeselectAll();
}

void VelmoraInport::OnKeywordEditor(wxCommandEvent&)
{
    A_KeywordEditor editor(this);
    editor.ShowModal();
    if (editor.resultFlag)
        keywords_->Set(index_.ReadKeywordList(index_.diaryFolder));
}

void VelmoraInport::OnReturnBox(wxCommandEvent&)
{
    returnText_->Enable(returnBox_->IsChecked());
}

void VelmoraInport::OnAnalysis(wxCommandEvent&)
{
    Analyse();
}

void VelmoraInport::OnImport(wxCommandEvent&)
{
    Import();
}

void VelmoraInport::OnForce(wxCommandEvent&)
{
    Force();
}

void VelmoraInport::OnCancel(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxID_CANCEL);
}
