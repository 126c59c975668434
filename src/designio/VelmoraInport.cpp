/*
 * Reads a text file into record lines, lets the user check them against the chosen format and
 * settings, and stores them as entries. OpenFile fills `lines_` and `openedPath_` together, and
 * ReadNamedFile makes sure they belong to the path in the text box before anything is analysed or
 * stored. Import stores after a successful check, while Force goes straight to storing. Both hand
 * the lines to an ImportPass with options taken from the controls at that moment. The picture
 * controls depend on one another, so a change of format, tick or size passes through shared update
 * methods.
 */
#include "designio/VelmoraInport.h"

#include "common/EditModeGuard.h"
#include "common/PicturePlacementBox.h"
#include "common/Pictures.h"
#include "services/ExportFormat.h"
#include "services/ImportReader.h"
#include "designio/TextDialogLayout.h"
#include "editor/A_KeywordEditor.h"
#include "services/MemoPictureRules.h"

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

// The limits apply when the arrows are used. From the starting 200, steps of 40 meet both ends
// exactly: four down to 40, eight up to 520.
const int SizeStep = 40;
const int SmallestSize = 40;
const int LargestSize = 520;
// Limits only what the input box displays; the import works on all the lines read.
const size_t PreviewCharacters = 100000;

}  // namespace

VelmoraInport::VelmoraInport(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Import"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // Must come first, as the updates below read and change the controls it makes.
    BuildControls();
    UpdateImageControls();
    // Disabled until pictures are imported, but checked: the text formats
    // always take the dialog's picture settings.
    changeImage_->SetValue(true);
    // The keyword box starts unticked, so this disables the list and its buttons.
    UpdateKeywordControls();
    template_->ChangeValue(ImportReader::TemplateOf(ExportFormat::Simple1));
}

// Defined here, where PicturePlacementBox is a complete type, which deleting the object held by
// `placement_` requires.
VelmoraInport::~VelmoraInport() = default;

using namespace TextDialogLayout;

void VelmoraInport::BuildControls()
{
    auto* panel = new wxPanel(this, wxID_ANY);
    auto* left = new wxBoxSizer(wxVERTICAL);
    // A braced list is evaluated from left to right, so the boxes are created, and reached with
    // Tab, in the order shown.
    for (wxSizer* box : {BuildFormatBox(panel), BuildFileBox(panel), BuildImageBox(panel), BuildTimeBox(panel)})
        left->Add(box, Expanded());
    // The keyword box alone has a proportion here, so it takes the left side's spare height.
    left->Add(BuildKeywordBox(panel), wxSizerFlags(1).Expand().Border(wxALL, 3));
    left->Add(BuildReturnBox(panel), Expanded());
    // C++ leaves open which of the last two builders runs first, so neither may use the other's
    // controls.
    Place(*this, panel, left, BuildFileColumn(panel), BuildButtonRow(panel));
}

wxSizer* VelmoraInport::BuildFormatBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Format"));
    // Read-only, so the value is one of the reader's formats and can be compared directly.
    format_ = new wxComboBox(box->GetStaticBox(), wxID_ANY, ExportFormat::Simple1, wxDefaultPosition,
                             wxDefaultSize, ImportReader::Formats(), wxCB_DROPDOWN | wxCB_READONLY);
    box->Add(format_, Expanded());
    format_->Bind(wxEVT_COMBOBOX, &VelmoraInport::OnFormat, this);
    return box;
}

wxSizer* VelmoraInport::BuildFileBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Input file"));
    wxWindow* parent = box->GetStaticBox();
    box->Add(new wxStaticText(parent, wxID_ANY, _("Encoding:")), Centred());
    const wxArrayString encodings = ExportFormat::EncodingChoices();
    // Has no handler: OpenFile reads the choice when it reads a file, so it counts for files
    // opened afterwards.
    encoding_ = new wxComboBox(parent, wxID_ANY, encodings[0], wxDefaultPosition, wxDefaultSize, encodings,
                               wxCB_DROPDOWN | wxCB_READONLY);
    box->Add(encoding_, Stretched());
    auto* openFile = new wxButton(parent, wxID_ANY, _("Open"));
    box->Add(openFile, Centred());
    openFile->Bind(wxEVT_BUTTON, &VelmoraInport::OnOpenFile, this);
    return box;
}

wxSizer* VelmoraInport::BuildImageBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Images and Layout"));
    wxWindow* parent = box->GetStaticBox();
    images_ = new wxCheckBox(parent, wxID_ANY, _("Import Images with text"));
    box->Add(images_, Expanded());
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderLabel_ = new wxStaticText(parent, wxID_ANY, _("Images folder:"));
    folderRow->Add(folderLabel_, Centred());
    folderRow->AddStretchSpacer();
    openFolder_ = new wxButton(parent, wxID_ANY, _("Open"));
    folderRow->Add(openFolder_, Centred());
    box->Add(folderRow, wxSizerFlags().Expand());
    changeImage_ = new wxCheckBox(parent, wxID_ANY, _("Change the Image setting"));
    box->Add(changeImage_, Expanded());
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeLabel_ = new wxStaticText(parent, wxID_ANY, _("Photo Size"));
    sizeRow->Add(sizeLabel_, Centred());
    // Free text, so Options and StepPhotoSize both have to cope with something that is not a
    // number.
    size_ = new wxTextCtrl(parent, wxID_ANY, "200");
    sizeRow->Add(size_, Stretched());
    // Made before the two rows are filled, because it supplies the arrows for this row and the
    // position choices for the next.
    placement_ = std::make_unique<PicturePlacementBox>(parent, PicturePlacementBox::SizeArrows::With);
    sizeRow->Add(placement_->Arrows(), Centred());
    box->Add(sizeRow, wxSizerFlags().Expand());
    positionLabel_ = new wxStaticText(parent, wxID_ANY, _("Image Position:"));
    // Label and choices share a row, so the dialog fits a 768-pixel screen.
    auto* positions = new wxBoxSizer(wxHORIZONTAL);
    positions->Add(positionLabel_, Centred());
    placement_->AddChoices(positions, Centred());
    placement_->Choose("L");
    box->Add(positions, wxSizerFlags().Expand());
    linkPhoto_ = new wxCheckBox(parent, wxID_ANY, _("Link style photo"));
    linkPhoto_->SetValue(true);
    box->Add(linkPhoto_, Expanded());

    images_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnImages, this);
    openFolder_->Bind(wxEVT_BUTTON, &VelmoraInport::OnOpenFolder, this);
    changeImage_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnChangeImageSetting, this);
    // The arrows report only a direction; the distance and the limits are settled in
    // StepPhotoSize.
    placement_->OnStep([this](bool up) { StepPhotoSize(up ? SizeStep : -SizeStep); });
    placement_->OnChoose([this](const wxString&) { OnPosition(); });
    linkPhoto_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPosition(); });
    return box;
}

wxSizer* VelmoraInport::BuildTimeBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Time"));
    timeBox_ = new wxCheckBox(box->GetStaticBox(), wxID_ANY, _("Specifying a Time"));
    box->Add(timeBox_, Centred());
    // Row and hour are the same number, and Options relies on it: row 9 reads 09:00 and gives hour
    // 9. Adding a row in front or changing the step would shift the stored times.
    wxArrayString hours;
    for (int hour = 0; hour < 24; ++hour)
        hours.Add(wxString::Format("%02d:00", hour));
    // Starts with no row chosen, which Options passes on as -1.
    hours_ = new wxChoice(box->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, hours);
    hours_->SetToolTip(_("Set the record time of diary."));
    hours_->Disable();
    box->Add(hours_, Stretched());
    timeBox_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnTimeBox, this);
    return box;
}

wxSizer* VelmoraInport::BuildKeywordBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Keyword for search"));
    wxWindow* parent = box->GetStaticBox();
    // Created before the list, though placed below it, so Tab reaches the box that enables the
    // list first.
    addKeywords_ = new wxCheckBox(parent, wxID_ANY, _("Add Keyword"));
    addKeywords_->SetToolTip(_("Add a new keyword to the existing"));
    // Short enough, with the texts beside it, for a dialog that fits a
    // 1024 x 768 screen; the dialog grows it when enlarged. Three rows at
    // least (a row is a line and its padding): any lower, and once the
    // keywords overflow it GTK gives the list's scroll bar less than the
    // bar's own least height, and complains.
    keywords_ = new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              index_.ReadKeywordList(index_.diaryFolder), wxLB_EXTENDED);
    keywords_->SetMinSize(wxSize(-1, 3 * (keywords_->GetCharHeight() + FromDIP(12))));
    keywords_->SetToolTip(_("Keyword for search"));
    box->Add(keywords_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    // The check box shares the buttons' row, which leaves the list the
    // height of a row more.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(addKeywords_, Centred());
    const wxString res = index_.resourceFolder + index_.separatorText;
    clearSelection_ = new wxBitmapButton(parent, wxID_ANY, Pictures::LoadIcon(res + "mini_clear.png", 16));
    clearSelection_->SetToolTip(_("Clear selection"));
    buttons->AddStretchSpacer();
    buttons->Add(clearSelection_, Centred());
    keywordEditor_ = new wxButton(parent, wxID_ANY, _("Keyword editor"));
    buttons->Add(keywordEditor_, Centred());
    box->Add(buttons, wxSizerFlags().Expand());

    addKeywords_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnAddKeywords, this);
    clearSelection_->Bind(wxEVT_BUTTON, &VelmoraInport::OnClearSelection, this);
    keywordEditor_->Bind(wxEVT_BUTTON, &VelmoraInport::OnKeywordEditor, this);
    return box;
}

wxSizer* VelmoraInport::BuildReturnBox(wxWindow* panel)
{
    // The context tells translators that this word is about line breaks, and lets it be translated
    // apart from other uses.
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, wxGETTEXT_IN_CONTEXT("line breaks", "Return"));
    returnBox_ = new wxCheckBox(box->GetStaticBox(), wxID_ANY, _("Output string as a carriage return."));
    box->Add(returnBox_, Centred());
    returnText_ = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, "<return>");
    returnText_->Disable();
    box->Add(returnText_, Stretched());
    returnBox_->Bind(wxEVT_CHECKBOX, &VelmoraInport::OnReturnBox, this);
    return box;
}

wxSizer* VelmoraInport::BuildFileColumn(wxWindow* panel)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(panel, wxID_ANY, _("Format:")), Expanded());
    template_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 90),
                               wxTE_MULTILINE | wxTE_READONLY);
    column->Add(template_, Expanded());
    auto* paths = new wxFlexGridSizer(2, wxSize(0, 0));
    paths->AddGrowableCol(1);
    paths->Add(new wxStaticText(panel, wxID_ANY, _("Input file:")), Centred());
    // Without this style the box sends no wxEVT_TEXT_ENTER, and typing a path and pressing Enter
    // would not read the file.
    path_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    path_->SetToolTip(_("Type a path and press Enter, or choose the file with Open"));
    paths->Add(path_, Expanded());
    folderTextLabel_ = new wxStaticText(panel, wxID_ANY, _("Image folder:"));
    paths->Add(folderTextLabel_, Centred());
    // OpenFile proposes a folder here and the folder chooser can replace it; Options takes
    // whatever the text then says.
    folder_ = new wxTextCtrl(panel, wxID_ANY);
    paths->Add(folder_, Expanded());
    column->Add(paths, wxSizerFlags().Expand());
    input_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, 170),
                            wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    column->Add(input_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    column->Add(new wxStaticText(panel, wxID_ANY, _("Analysis:")), Expanded());
    answer_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 50),
                             wxTE_MULTILINE | wxTE_READONLY);
    column->Add(answer_, Expanded());
    analysis_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, 170),
                               wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    // Has the same proportion as the input text, so the two share the spare height equally.
    column->Add(analysis_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    path_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ReadNamedFile(); });
    return column;
}

wxSizer* VelmoraInport::BuildButtonRow(wxWindow* panel)
{
    auto* resize = new wxStaticBitmap(
        panel, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "resize.png", 16));
    resize->SetToolTip(_("This dialog can be resized"));
    auto* analyse = new wxButton(panel, wxID_ANY, _("Analysis"));
    auto* import = new wxButton(panel, wxID_ANY, _("Import"));
    auto* force = new wxButton(panel, wxID_ANY, _("Force"));
    auto* cancel = new wxButton(panel, wxID_CANCEL, _("Cancel"));
    // Escape acts like a click on Cancel, so both leave through OnCancel.
    SetEscapeId(wxID_CANCEL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(resize, Centred());
    row->AddStretchSpacer();
    // The order here is the order on screen; the handlers are bound by name below.
    for (wxButton* button : {analyse, import, force, cancel})
        row->Add(button, Centred());

    analyse->Bind(wxEVT_BUTTON, &VelmoraInport::OnAnalysis, this);
    import->Bind(wxEVT_BUTTON, &VelmoraInport::OnImport, this);
    force->Bind(wxEVT_BUTTON, &VelmoraInport::OnForce, this);
    cancel->Bind(wxEVT_BUTTON, &VelmoraInport::OnCancel, this);
    return row;
}

// Takes a fresh snapshot for each pass, so a setting changed after an analysis counts in the
// import that follows.
ImportOptions VelmoraInport::Options() const
{
    ImportOptions options;
    options.format = format_->GetValue();
    // Means no fixed hour when -1. A ticked box without a chosen hour gives the same, as
    // wxNOT_FOUND is -1 too.
    options.hour = timeBox_->IsChecked() ? hours_->GetSelection() : -1;
    options.addKeywords = addKeywords_->IsChecked();
    wxArrayInt chosen;
    keywords_->GetSelections(chosen);
    // The selection is gathered even when the keyword box is unticked; `addKeywords` carries the
    // tick separately.
    for (int row : chosen)
        options.selectedKeywords.Add(keywords_->GetString(row));
    options.returnAsText = returnBox_->IsChecked();
    options.returnText = returnText_->GetValue();
    options.images = images_->IsChecked();
    options.imageFolder = folder_->GetValue();
    options.changeImageSetting = changeImage_->IsChecked();
    long typed = 0;
    // ToLong accepts the text only if all of it is a number. "240" gives 240, while "240px" or an
    // empty box falls back to `photoSize_`, the size the arrows last worked with.
    options.photoSize = size_->GetValue().ToLong(&typed) ? static_cast<int>(typed) : photoSize_;
    options.position = placement_->Position();
    return options;
}

// On success the lines, the remembered path and the displayed texts all belong to `path`. On
// failure the lines and the remembered path stay empty, and the reason stands in the answer box.
bool VelmoraInport::OpenFile(const wxString& path)
{
    wxString message;
    // Reads into a local first, so a reading that fails partway leaves nothing in `lines_`.
    RecordLines lines;
    answer_->Clear();
    analysis_->Clear();
    // What was read before is dropped even when this file cannot be read:
    // only the file the text names is ever analysed or stored.
    lines_.Clear();
    // An empty path also makes ReadNamedFile try again next time instead of taking the file as
    // already read.
    openedPath_.clear();
    input_->Clear();
    const wxString encoding = ExportFormat::EncodingOfChoice(encoding_->GetValue());
    if (!ImportReader::ReadFile(path, encoding, lines, message)) {
        answer_->ChangeValue(message);
        return false;
    }
    lines_ = std::move(lines);
    // Set only after a successful read: ReadNamedFile takes it as proof that `lines_` holds this
    // file.
    openedPath_ = path;
    path_->ChangeValue(path);
    input_->ChangeValue(ImportReader::Preview(lines_, PreviewCharacters));
    const wxFileName file(path);
    // Proposes a folder beside the file: for /data/log.txt and a folder name X, the text becomes
    // /data/X. This replaces a folder chosen earlier, so another folder has to be picked after the
    // file is opened.
    folder_->ChangeValue(wxFileName(file.GetPath(), ExportFormat::ImageFolderName(path)).GetFullPath());
    return true;
}

// Brings `lines_` in line with the path box. True means the named file has been read, though it
// may have held no lines, so the callers test that themselves.
bool VelmoraInport::ReadNamedFile()
{
    // Works on a copy with the spaces cut at both ends, so a pasted " /data/log.txt " still
    // matches the opened /data/log.txt.
    const wxString named = wxString(path_->GetValue()).Trim().Trim(false);
    // The file is not read again when its name is unchanged, so analysing and then importing use
    // the same lines.
    if (!openedPath_.empty() && named == openedPath_)
        return true;
    // With no name, the earlier lines are dropped, so they cannot be imported under an empty path.
    // No message is shown.
    if (named.empty()) {
        lines_.Clear();
        openedPath_.clear();
        input_->Clear();
        return false;
    }
    return OpenFile(named);
}

void VelmoraInport::ShowResult(const ImportPass::Result& result)
{
    analysis_->ChangeValue(result.analysis);
    // Brings the start of a long analysis into view.
    analysis_->ShowPosition(0);
    // A failed check adds the pass's own message on the next line, to say what did not fit.
    answer_->ChangeValue(result.ok ? _("It can be able to import. The analysis is a simple estimate. Please check "
                                       "the following items.")
                                   : _("Format is different. Cannot import.") + "\n" + result.message);
}

// Runs the check and shows its outcome without storing. False covers a file that could not be
// read, one without lines and a failed check.
bool VelmoraInport::Analyse()
{
    if (!ReadNamedFile() || lines_.empty())
        return false;
    // Check and Save each get a new ImportPass, so nothing is carried over from the analysis to
    // the storing.
    const ImportPass::Result result = ImportPass(lines_, Options()).Check();
    ShowResult(result);
    return result.ok;
}

// Expects `lines_` to have been read and not to be empty; Import and Force see to that before
// calling.
bool VelmoraInport::Store()
{
    // Tested before anything is stored, so the user can close the batch editor and try again with
    // the same file.
    if (EditModeGuard::IsBatchEditorOpen()) {
        answer_->ChangeValue(_("Close [Edit] mode"));
        return false;
    }
    const ImportPass::Result result = ImportPass(lines_, Options()).Save();
    // Comes before the test of `ok`: a pass that fails may already have stored entries, and the
    // caller has to learn of them.
    if (result.entries > 0 || result.skipped > 0) {
        resultFlag = true;
        resultText = result.Summary();
    }
    // What the user should know of entries stored: a save still to be
    // finished, pictures not brought in.
    wxString notes = result.PictureReport();
    // The unfinished save goes first and the picture report follows after a blank line. When only
    // one of them has text, it stands alone, without a stray gap.
    if (!result.unfinished.empty())
        notes = notes.empty() ? result.unfinished : result.unfinished + "\n\n" + notes;
    // The notes are added here too, as part of the entries may be stored. The dialog stays open
    // afterwards.
    if (!result.ok) {
        const wxString message = notes.empty() ? result.message : result.message + "\n\n" + notes;
        answer_->ChangeValue(message);
        wxMessageDialog(this, message, _("Import"), wxOK | wxICON_ERROR).ShowModal();
        return false;
    }
    // The entries are stored, so this is a warning: after it the dialog ends as for a plain
    // success. The text is shown in a message box because the answer box disappears with the
    // dialog.
    if (!notes.empty()) {
        answer_->ChangeValue(result.Summary() + "\n\n" + notes);
        wxMessageDialog(this, result.Summary() + "\n\n" + notes, _("Import"), wxOK | wxICON_WARNING).ShowModal();
    }
    // EndModal is valid only during a modal run, and Store does not assume one.
    if (IsModal())
        EndModal(wxID_OK);
    return true;
}

bool VelmoraInport::Import()
{
    // The order matters: Analyse also reads the named file, and a failed check keeps Store from
    // running.
    return Analyse() && Store();
}

bool VelmoraInport::Force()
{
    // Leaves out the check and its display, so an unfavourable analysis does not stop it. The file
    // must still be readable and hold lines.
    return ReadNamedFile() && !lines_.empty() && Store();
}

// Starts from the number in the box, or from `photoSize_` if the text is not a number. Typing 500
// and stepping up gives 540, cut to 520; typing 1000 and stepping down gives 520 - 40 = 480.
void VelmoraInport::StepPhotoSize(int step)
{
    long typed = 0;
    // The typed number is limited before the step, so one step from far outside the range has a
    // visible effect. The comparison is done in long, so a huge number is cut before it is
    // narrowed to int.
    if (size_->GetValue().ToLong(&typed))
        photoSize_ = static_cast<int>(std::min<long>(LargestSize, std::max<long>(SmallestSize, typed)));
    photoSize_ = std::min(LargestSize, std::max(SmallestSize, photoSize_ + step));
    size_->ChangeValue(wxString::Format("%d", photoSize_));
    // Uses the new `photoSize_`, so it has to follow the calculation.
    UpdatePositionBySize();
}

// Sets the picture controls from the images box and the format. With pictures on, the record
// format leaves the change box unticked but usable, and another format ticks and locks it. The
// tick is set anew on each call, so one the user made does not survive a change of format.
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
    // SetValue sends no event, so the controls that depend on the box are updated here by hand.
    EnableImageSettings();
}

void VelmoraInport::EnableImageSettings()
{
    const bool settings = changeImage_->IsChecked();
    for (wxWindow* control : std::initializer_list<wxWindow*>{sizeLabel_, size_, positionLabel_, linkPhoto_})
        control->Enable(settings);
    // The general switch comes first; UpdatePositionBySize then applies what depends on the size.
    placement_->Enable(settings);
    if (settings)
        UpdatePositionBySize();
}

void VelmoraInport::UpdatePositionBySize()
{
    // Passes the position the user last chose rather than the one now showing, so a change of size
    // starts from the user's own choice.
    placement_->Show(lastPosition_, MemoPictureRules::IsLarge(photoSize_));
    // The arrows also lead here through StepPhotoSize, so the side choices are switched off again
    // while the picture settings do not apply.
    if (!changeImage_->IsChecked())
        placement_->EnableSides(false);
}

void VelmoraInport::UpdateKeywordControls()
{
    const bool on = addKeywords_->IsChecked();
    // Disabling leaves the selected rows as they are, so ticking the box again brings back the
    // same choice.
    for (wxWindow* control : std::initializer_list<wxWindow*>{keywords_, clearSelection_, keywordEditor_})
        control->Enable(on);
}

void VelmoraInport::OnFormat(wxCommandEvent&)
{
    // The lines already read are kept: ReadFile is not told the format, which takes effect only in
    // an ImportPass.
    const wxString format = format_->GetValue();
    template_->ChangeValue(ImportReader::TemplateOf(format));
    UpdateImageControls();
    // The record format takes no break text, so the tick is removed. It does not return with the
    // next format.
    const bool record = format == ExportFormat::RecordFormat;
    if (record)
        returnBox_->SetValue(false);
    // As the export's break text: ready to be typed before the box is ticked.
    returnBox_->Enable(!record);
    returnText_->Enable(!record);
    // The old analysis was made for another format and would mislead beside the new template.
    answer_->Clear();
    analysis_->Clear();
}

void VelmoraInport::OnOpenFile(wxCommandEvent&)
{
    wxFileDialog chooser(this, _("Text file for import"), wxGetCwd(), wxString(),
                         "TXT file (*.txt)|*.txt|ALL file (*.*)|*.*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Calls OpenFile directly, so choosing the same file again reads it anew, for instance after a
    // change of encoding.
    if (chooser.ShowModal() == wxID_OK)
        OpenFile(chooser.GetPath());
}

void VelmoraInport::OnImages(wxCommandEvent&)
{
    UpdateImageControls();
}

void VelmoraInport::OnOpenFolder(wxCommandEvent&)
{
    // Starts in the folder of the named file, where its pictures are likely to be, or in the
    // working directory when no file is named.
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
    // Remembered apart from the control, as UpdatePositionBySize hands it back whenever the size
    // or the settings change.
    lastPosition_ = placement_->Position();
}

void VelmoraInport::OnTimeBox(wxCommandEvent&)
{
    // Forgets the hour when the box is unticked, so ticking it again starts without a choice
    // instead of reusing an old one.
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
    // Set replaces all the rows and so drops the selection; the list is therefore reloaded only
    // when the editor reports a change.
    if (editor.resultFlag)
        keywords_->Set(index_.ReadKeywordList(index_.diaryFolder));
}

void VelmoraInport::OnReturnBox(wxCommandEvent&)
{
    returnText_->Enable(returnBox_->IsChecked());
}

void VelmoraInport::OnAnalysis(wxCommandEvent&)
{
    // The result is not needed, as the boxes already show the outcome.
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
    // Entries stored by an earlier attempt stay reported, since `resultFlag` is not reset here.
    if (IsModal())
        EndModal(wxID_CANCEL);
}
