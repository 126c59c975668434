/*
 * Builds a dialog that turns the record lines handed to it into preview text and, on request, into
 * one export file with an optional picture folder. The controls themselves hold the state: Options
 * and ExportLines read them afresh for a preview and for an export, so both follow the same
 * settings. A format change first adjusts which controls apply and then rebuilds the preview,
 * while a new date or width shows at the next rebuild. ExportTo checks, asks and writes in that
 * order, and the dialog stays open when nothing was written.
 */
#include "designio/VelmoraExport.h"

#include "common/DialogButtons.h"
#include "common/EditDateCalendar.h"
#include "common/Pictures.h"
#include "services/ExportFile.h"
#include "services/ExportFormat.h"
#include "services/ExportSelection.h"
#include "designio/TextDialogLayout.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Limits the short preview alone; ExportTo writes every entry in range whichever preview is
// showing. The button labels and note texts spell out 20 themselves, so they must change along
// with this number.
const size_t ShortPreviewCount = 20;

// What the preview shows, and how to show the rest.
wxString PreviewNoteText(bool all)
{
    // Both texts are whole sentences, so a translation can order its words freely.
    return all ? _("Shows all of the data. Click on the \"20 Preview\" to view only the last 20.")
               : _("Shows the data of the last 20. Click on the \"All preview\" to view all of the data.");
}

}  // namespace

VelmoraExport::VelmoraExport(const RecordLines& entryLines, wxWindow* parent, wxWindowID, const wxPoint&,
                             const wxSize&)
    : wxDialog(parent, wxID_ANY, _("Export"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      entryLines_(entryLines)
{
    // Must come first: the control pointers are null until the builders have run, and the calls
    // below use them.
    BuildControls();
    // The wrap box starts unticked, so this enables the box but leaves the width disabled.
    EnableWrapControls(true);
    EnableDateControls(false);
    breakText_->Disable();
    template_->ChangeValue(ExportFormat::TemplateOf(ExportFormat::Simple1));
    // With the date box still unticked, this takes the last entries of the whole list. Without
    // entries the preview stays empty.
    if (!entryLines_.empty())
        ShowPreview(false);
}

VelmoraExport::~VelmoraExport() = default;

using namespace TextDialogLayout;

void VelmoraExport::BuildControls()
{
    auto* panel = new wxPanel(this, wxID_ANY);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(BuildVariablesBox(panel), Expanded());
    left->Add(BuildSettingBox(panel), Expanded());
    left->Add(BuildPreviewButtons(panel), wxSizerFlags().Expand());
    // C++ does not fix which of these two arguments is built first, so neither builder may rely on
    // a control the other one makes.
    Place(*this, panel, left, BuildTextColumn(panel), BuildButtonRow(panel));

    // Handlers are bound after all the builders, when each pointer is set. None of them calls
    // Skip, so an event ends with its handler here.
    format_->Bind(wxEVT_COMBOBOX, &VelmoraExport::OnFormat, this);
    encoding_->Bind(wxEVT_COMBOBOX, &VelmoraExport::OnEncoding, this);
    wrap_->Bind(wxEVT_CHECKBOX, &VelmoraExport::OnWrap, this);
    dateRange_->Bind(wxEVT_CHECKBOX, &VelmoraExport::OnDateRange, this);
    pickStart_->Bind(wxEVT_BUTTON, &VelmoraExport::OnPickStart, this);
    clearStart_->Bind(wxEVT_BUTTON, &VelmoraExport::OnClearStart, this);
    pickEnd_->Bind(wxEVT_BUTTON, &VelmoraExport::OnPickEnd, this);
    clearEnd_->Bind(wxEVT_BUTTON, &VelmoraExport::OnClearEnd, this);
    breakBox_->Bind(wxEVT_CHECKBOX, &VelmoraExport::OnBreak, this);
    lastPreview_->Bind(wxEVT_BUTTON, &VelmoraExport::OnLastPreview, this);
    allPreview_->Bind(wxEVT_BUTTON, &VelmoraExport::OnAllPreview, this);
    export_->Bind(wxEVT_BUTTON, &VelmoraExport::OnExport, this);
    cancel_->Bind(wxEVT_BUTTON, &VelmoraExport::OnCancel, this);
}

wxSizer* VelmoraExport::BuildVariablesBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("List of Variables"));
    // The help text's tabs line up only in a fixed font: each line's
    // placeholder and meaning go into two columns instead, two lines a
    // row, so the dialog fits a 1024 x 768 screen.
    auto* help = new wxFlexGridSizer(4, wxSize(12, 1));
    const wxFont helpFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    // The escape character 0 turns escaping off, so a backslash in the help text stays as it is.
    for (const wxString& line : wxSplit(ExportFormat::PlaceholderHelp(), '\n', 0)) {
        // Each line gives exactly two cells, which keeps the four columns in step: five lines make
        // ten cells, so two full rows and a half one. A line without a tab yields an empty second
        // cell, and extra tabs before the meaning are stripped.
        for (const wxString& part : {line.BeforeFirst('\t'), line.AfterFirst('\t').Strip(wxString::leading)}) {
            auto* text = new wxStaticText(box->GetStaticBox(), wxID_ANY, part);
            text->SetFont(helpFont);
            help->Add(text);
        }
    }
    box->Add(help, Expanded());
    return box;
}

wxSizer* VelmoraExport::BuildSettingBox(wxWindow* panel)
{
    auto* setting = new wxStaticBoxSizer(wxVERTICAL, panel, _("Setting"));
    wxWindow* box = setting->GetStaticBox();
    auto* choices = new wxFlexGridSizer(2, wxSize(3, 3));
    // The second column, with the lists, takes the spare width; the captions keep theirs.
    choices->AddGrowableCol(1);
    choices->Add(new wxStaticText(box, wxID_ANY, _("Format:")), Centred());
    // Read-only, so the value is one of the offered names and OnFormat can compare it directly.
    format_ = new wxComboBox(box, wxID_ANY, ExportFormat::Simple1, wxDefaultPosition, wxDefaultSize,
                             ExportFormat::Names(), wxCB_DROPDOWN | wxCB_READONLY);
    format_->SetToolTip(_("When there are many data it takes longer to process."));
    choices->Add(format_, Expanded());
    choices->Add(new wxStaticText(box, wxID_ANY, _("Encoding:")), Centred());
    const wxArrayString encodings = ExportFormat::EncodingChoices();
    encoding_ = new wxComboBox(box, wxID_ANY, encodings[0], wxDefaultPosition, wxDefaultSize, encodings,
                               wxCB_DROPDOWN | wxCB_READONLY);
    encoding_->SetToolTip(
        _("UTF8 encoding is recommended. CP932 does not display many characters, May fail to save."));
    choices->Add(encoding_, Expanded());
    setting->Add(choices, wxSizerFlags().Expand());

    pictures_ = new wxCheckBox(box, wxID_ANY, _("Export images with text"));
    setting->Add(pictures_, Expanded());
    wrap_ = new wxCheckBox(box, wxID_ANY, _("Wrap text"));
    wrap_->SetToolTip(_("Wrapping is enabled only the SIMPLE format"));
    setting->Add(wrap_, Expanded());
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    wrapWidthLabel_ = new wxStaticText(box, wxID_ANY, _("Number of characters:"));
    widthRow->Add(wrapWidthLabel_, Centred());
    widthRow->AddStretchSpacer();
    // Takes 0 to 200 and starts at 50. It has no handler: a new width reaches the preview when
    // something else rebuilds it, such as a preview button.
    wrapWidth_ = new wxSpinCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 200,
                                50);
    widthRow->Add(wrapWidth_, Centred());
    setting->Add(widthRow, wxSizerFlags().Expand());

    dateRange_ = new wxCheckBox(box, wxID_ANY, _("Specifying the date"));
    setting->Add(dateRange_, Expanded());
    setting->Add(BuildDateRows(box), wxSizerFlags().Expand());
    breakBox_ = new wxCheckBox(box, wxID_ANY, _("Output carriage return as a string."));
    setting->Add(breakBox_, Expanded());
    // Starting text for a line break. Options passes it on with a flag that says whether it
    // applies.
    breakText_ = new wxTextCtrl(box, wxID_ANY, "<return>");
    setting->Add(breakText_, Expanded());
    return setting;
}

// Both date rows in one grid, so their text boxes line up.
wxSizer* VelmoraExport::BuildDateRows(wxWindow* box)
{
    const wxString res = index_.resourceFolder + index_.separatorText;
    const wxBitmap calendar = Pictures::LoadIcon(res + "sys_calendar.png", 22);
    const wxBitmap clear = Pictures::LoadIcon(res + "mini_clear.png", 16);
    auto* dates = new wxFlexGridSizer(4, wxSize(0, 0));
    dates->AddGrowableCol(1);
    // Adds one row of four cells, matching the grid's four columns. The pointers come in by
    // reference so that the members themselves are set; the bitmap buttons are kept as plain
    // wxButton pointers.
    auto dateRow = [&](const wxString& label, wxStaticText*& caption, wxTextCtrl*& text, wxButton*& pick,
                       wxButton*& wipe) {
        caption = new wxStaticText(box, wxID_ANY, label);
        dates->Add(caption, Centred());
        text = new wxTextCtrl(box, wxID_ANY);
        dates->Add(text, wxSizerFlags().Expand().Border(wxALL, 3));
        pick = new wxBitmapButton(box, wxID_ANY, calendar);
        pick->SetToolTip(_("Enter the date"));
        dates->Add(pick, Centred());
        wipe = new wxBitmapButton(box, wxID_ANY, clear);
        wipe->SetToolTip(_("Clear"));
        dates->Add(wipe, Centred());
    };
    // The grid fills in call order, so the start date has to come before the end date.
    dateRow(_("Start date:"), startLabel_, startDate_, pickStart_, clearStart_);
    startDate_->SetToolTip(_("Input 2010/01/01 (January is 01) "));
    dateRow(_("End date:"), endLabel_, endDate_, pickEnd_, clearEnd_);
    return dates;
}

wxSizer* VelmoraExport::BuildPreviewButtons(wxWindow* panel)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    lastPreview_ = new wxButton(panel, wxID_ANY, _("20 Preview"));
    lastPreview_->SetToolTip(_("Redisplay the data of the last 20."));
    row->Add(lastPreview_, Centred());
    allPreview_ = new wxButton(panel, wxID_ANY, _("All Preview"));
    allPreview_->SetToolTip(_("When you change the date or wrapping, Redisplay all data."));
    row->Add(allPreview_, Centred());
    return row;
}

// The template stands above the preview, as in the import dialog: below
// the settings it makes the dialog some 800 to 850 pixels tall, more than a
// 1024 x 768 screen holds, and so would a preview 620 tall.
wxSizer* VelmoraExport::BuildTextColumn(wxWindow* panel)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(panel, wxID_ANY, _("Format:")), Expanded());
    template_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 90),
                               wxTE_MULTILINE | wxHSCROLL);
    column->Add(template_, Expanded());
    column->Add(new wxStaticText(panel, wxID_ANY, _("Preview:")), Expanded());
    preview_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, 400),
                              wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    preview_->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
    // The one part of the column with a proportion, so the preview takes all the height gained
    // when the dialog is enlarged.
    column->Add(preview_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    return column;
}

wxSizer* VelmoraExport::BuildButtonRow(wxWindow* panel)
{
    auto* resize = new wxStaticBitmap(
        panel, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "resize.png", 16));
    resize->SetToolTip(_("This dialog can be resized"));
    DialogButtons buttons(this, panel);
    export_ = buttons.AddOK(_("Export"));
    cancel_ = buttons.AddCancel(_("Cancel"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(resize, Centred());
    // Starts with the note for the short preview, which is also what the constructor shows.
    previewNote_ = new wxStaticText(panel, wxID_ANY, PreviewNoteText(false));
    row->Add(previewNote_, Stretched());
    row->Add(buttons.Row(), wxSizerFlags().CentreVertical());
    return row;
}

ExportOptions VelmoraExport::Options() const
{
    ExportOptions options;
    options.format = format_->GetValue();
    options.encoding = ExportFormat::EncodingOfChoice(encoding_->GetValue());
    options.wrap = wrap_->IsChecked();
    options.wrapWidth = wrapWidth_->GetValue();
    // A ticked box with an empty text counts as off; otherwise line breaks would be replaced by
    // nothing and lines would run together.
    options.breakAsText = breakBox_->IsChecked() && !breakText_->GetValue().empty();
    options.breakText = breakText_->GetValue();
    return options;
}

RecordLines VelmoraExport::ExportLines()
{
    // While the box is unticked, dates left in the disabled fields have no effect.
    if (!dateRange_->IsChecked())
        return entryLines_;
    return ExportSelection::InDateRange(index_, entryLines_, startDate_->GetValue(), endDate_->GetValue());
}

void VelmoraExport::ShowPreview(bool all)
{
    const RecordLines lines = ExportLines();
    // The date range is applied before the short cut: of 300 entries with 45 in range, the short
    // preview shows the last 20 of those 45. ChangeValue replaces the text without sending a text
    // event.
    preview_->ChangeValue(ExportText(Options(), wxString())
                              .Build(all ? lines.ToArray() : ExportSelection::LastEntries(lines, ShortPreviewCount)));
    previewNote_->SetLabel(PreviewNoteText(all));
    // The two notes differ in length, so the row is laid out again to give the new one its room.
    previewNote_->GetParent()->Layout();
}

wxString VelmoraExport::PickDate()
{
    return EditDateCalendar::Pick(this);
}

// Reads the tick of the wrap box, so set the tick before calling this. With `flag` true and the
// box unticked, the box can be used and the width cannot; with `flag` false both are disabled,
// whatever the tick.
void VelmoraExport::EnableWrapControls(bool flag)
{
    wrap_->Enable(flag);
    wrapWidthLabel_->Enable(flag && wrap_->IsChecked());
    wrapWidth_->Enable(flag && wrap_->IsChecked());
}

void VelmoraExport::EnableDateControls(bool flag)
{
    // Disabling keeps the typed dates, so they are back in use when the box is ticked again.
    for (wxWindow* control : std::initializer_list<wxWindow*>{startLabel_, startDate_, pickStart_, clearStart_,
                                                              endLabel_, endDate_, pickEnd_, clearEnd_})
        control->Enable(flag);
}

bool VelmoraExport::Ask(const wxString& question)
{
    // No is the default button, so pressing Enter by habit does not replace or delete anything.
    wxMessageDialog dialog(this, question, _("Export"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.SetYesNoLabels(_("Yes"), _("No"));
    // Any answer other than Yes counts as a refusal.
    return dialog.ShowModal() == wxID_YES;
}

void VelmoraExport::Tell(const wxString& message)
{
    wxMessageDialog dialog(this, message, _("Export error"), wxOK | wxCENTRE | wxICON_ERROR);
    dialog.ShowModal();
}

bool VelmoraExport::ExportTo(const wxString& path)
{
    // Taken from the controls now, not from the preview, so a date typed since the last preview
    // counts.
    const RecordLines lines = ExportLines();
    if (lines.empty()) {
        Tell(_("There is no entry to export."));
        return false;
    }
    const ExportFile file(path, Options());
    const bool copyPictures = pictures_->IsChecked();
    // Checked before the questions, so the user is not asked to confirm an export that is then
    // refused.
    const wxString refusal = file.PlaceRefusal(copyPictures);
    if (!refusal.empty()) {
        Tell(refusal);
        return false;
    }
    if (wxFileName::Exists(path) &&
        // TRANSLATORS: %s is the path of the export file.
        !Ask(wxString::Format(_("%s already exists.\nDo you want to replace it?"), path)))
        return false;
    // Asked only when pictures are to be copied, as the folder is otherwise not involved. Both
    // questions come before Write, so a No leaves the existing file and folder untouched and the
    // dialog open.
    if (copyPictures && file.PictureFolderHoldsFiles() &&
        // TRANSLATORS: %s is the export's picture folder.
        !Ask(wxString::Format(_("The folder %s already holds files.\nThey are deleted before the pictures are "
                                "copied in. Do you want to go on?"),
                              file.PictureFolder())))
        return false;
    const ExportFile::Result result = file.Write(lines, copyPictures);
    if (!result.message.empty())
        Tell(result.message);
    // The dialog stays open with its settings, so the user can try another place.
    if (!result.written)
        return false;
    // The file is there even when a picture failed: the caller may say so.
    resultFlag = true;
    // EndModal may be called only while the dialog runs modally, and ExportTo can also be called
    // without ShowModal.
    if (IsModal())
        EndModal(wxID_OK);
    // Can be false although the file was written and the dialog has ended, for example with
    // `written` true and `ok` false after a failed picture.
    return result.ok;
}

void VelmoraExport::OnFormat(wxCommandEvent&)
{
    const wxString format = format_->GetValue();
    if (ExportFormat::IsSimple(format)) {
        EnableWrapControls(true);
    } else {
        // SetValue sends no event, so OnWrap does not run. The tick is not restored when a simple
        // format is chosen again.
        wrap_->SetValue(false);
        EnableWrapControls(false);
    }
    const bool breaks = format != ExportFormat::RecordFormat;
    // The record format takes no break text. Unticking the box makes Options report it as off.
    if (!breaks)
        breakBox_->SetValue(false);
    breakBox_->Enable(breaks);
    breakText_->Enable(breaks);
    template_->ChangeValue(ExportFormat::TemplateOf(format));
    // Comes last because Options reads the boxes changed above; earlier, the preview would be
    // built with the old ticks.
    ShowPreview(false);
}

void VelmoraExport::OnEncoding(wxCommandEvent&)
{
    // The preview shows text, not bytes: nothing to refresh.
}

void VelmoraExport::OnWrap(wxCommandEvent&)
{
    // A click can only reach an enabled box, so true keeps it enabled and merely lets the width
    // follow the new tick.
    EnableWrapControls(true);
    ShowPreview(false);
}

void VelmoraExport::OnDateRange(wxCommandEvent&)
{
    // The preview is left alone, since the user still has dates to enter; the preview buttons
    // apply them.
    EnableDateControls(dateRange_->IsChecked());
}

void VelmoraExport::OnPickStart(wxCommandEvent&)
{
    const wxString day = PickDate();
    // An empty day leaves the date already in the field. Clearing has its own button.
    if (!day.empty())
        startDate_->ChangeValue(day);
}

void VelmoraExport::OnClearStart(wxCommandEvent&)
{
    startDate_->ChangeValue(wxString());
}

void VelmoraExport::OnPickEnd(wxCommandEvent&)
{
    const wxString day = PickDate();
    if (!day.empty())
        endDate_->ChangeValue(day);
}

void VelmoraExport::OnClearEnd(wxCommandEvent&)
{
    endDate_->ChangeValue(wxString());
}

void VelmoraExport::OnBreak(wxCommandEvent&)
{
    breakText_->Enable(breakBox_->IsChecked());
    // The tick changes the exported text itself, so the preview is rebuilt.
    ShowPreview(false);
}

void VelmoraExport::OnLastPreview(wxCommandEvent&)
{
    ShowPreview(false);
}

void VelmoraExport::OnAllPreview(wxCommandEvent&)
{
    ShowPreview(true);
}

void VelmoraExport::OnExport(wxCommandEvent&)
{
    const wxString format = format_->GetValue();
    // The first entry is the one the chooser starts with, so the order is varied to put the type
    // matching the format in front. Formats naming neither HTML nor XML start with TXT.
    const char* filter = "TXT file (*.txt)|*.txt|HTML file (*.htm)|*.htm|XML file (*.xml)|*.xml|ALL file (*.*)|*.*";
    if (format.Contains("HTML"))
        filter = "HTML file (*.htm)|*.htm|TXT file (*.txt)|*.txt|XML file (*.xml)|*.xml|ALL file (*.*)|*.*";
    else if (format.Contains("XML"))
        filter = "XML file (*.xml)|*.xml|TXT file (*.txt)|*.txt|HTML file (*.htm)|*.htm|ALL file (*.*)|*.*";
    // Replacing a file is asked by ExportTo, after the chooser.
    wxFileDialog chooser(this, _("A directory and file name to save"), wxGetCwd(), wxString(), filter, wxFD_SAVE);
    if (chooser.ShowModal() != wxID_OK)
        return;
    // The result is not needed here: ExportTo shows its own messages and ends the dialog itself.
    ExportTo(chooser.GetPath());
}

void VelmoraExport::OnCancel(wxCommandEvent&)
{
    // Leaves `resultFlag` as it stands; EndModal is valid only for a modal run.
    if (IsModal())
        EndModal(wxID_CANCEL);
}
