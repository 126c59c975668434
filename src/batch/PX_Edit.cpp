/*
 * Builds the batch editor's window and grid, gives the window's helpers access to the rows, and
 * checks text typed into cells. The constructor makes the controls, attaches the table to the
 * grid, and only then creates the helpers, which receive the finished window. Typed text is
 * checked before the table takes it and may be rewritten afterwards; the reason for a refusal
 * waits in `refusal_` until it is shown. Collecting lines, removing a row and looking for unsaved
 * edits first commit the open cell editor, so text still being typed counts.
 */
#include "batch/PX_Edit.h"

#include "batch/BatchCellCheck.h"
#include "batch/BatchCellEditing.h"
#include "batch/BatchGridTable.h"
#include "batch/BatchMonthLists.h"
#include "batch/BatchSearchCommands.h"
#include "common/EditModeGuard.h"
#include "common/FieldMarkRenderer.h"
#include "common/FirstShowSize.h"
#include "common/FrameSizeRule.h"
#include "common/Pictures.h"
#include "services/WeatherTable.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// "Diary" names the diary text here, which other windows' "Diary" (the day
// view) does not: it has a context of its own.
const char* const TextContext = "diary text";

// One entry per BatchRow column, in the order of the column numbers, because SetUpGrid uses the
// index as the column. The macros only mark the labels for the catalogue; translation happens in
// SetUpGrid, which needs the context again because the macro leaves just the string. Widths are in
// DPI-independent pixels and are lower limits, as SetUpGrid may widen them.
const struct {
    const char* label;
    int width;
    const char* context = "";
} Columns[BatchRow::ColumnCount] = {
    {wxTRANSLATE("ID"), 40},
    {wxTRANSLATE("Date"), 170},
    {wxTRANSLATE("Weather"), 85},
    {wxTRANSLATE("Thema"), 125},
    {wxTRANSLATE_IN_CONTEXT("diary text", "Diary"), 300, TextContext},
    {wxTRANSLATE("Keyword"), 130},
    {wxTRANSLATE("Hyperlink"), 130},
    {wxTRANSLATE("Posi-\ntion"), 30},
    {wxTRANSLATE("Image of diary"), 120},
    {wxTRANSLATE("Image of the \noriginal size"), 120},
};

wxSizerFlags Centred()
{
    return wxSizerFlags().CenterVertical().Border(wxALL, 3);
}

}  // namespace

PX_Edit::PX_Edit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, _("Edit"), pos, size, wxDEFAULT_FRAME_STYLE, EditModeGuard::BatchEditorName)
{
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));
    diaryFolder_ = index_.diaryFolder;
    language_ = index_.ReadLanguage();
    BuildControls();
    SetUpGrid();
    // As the outer size: wx gives a hidden frame's client size to GTK as a
    // size request and takes it back when idle, after the first drawing,
    // which makes GTK lay out and draw the whole frame once more. Within the
    // screen: not every window manager moves a larger frame into it.
    SetSize(FrameSizeRule::FitOnScreen(*this, ClientToWindowSize(FromDIP(wxSize(1202, 560)))));

    Bind(wxEVT_CLOSE_WINDOW, &PX_Edit::OnClose, this);
    searchCommands_ = std::make_unique<BatchSearchCommands>(*this);
    cellEditing_ = std::make_unique<BatchCellEditing>(*this);
    FillLists();
    FirstShowSize::Prepare(*this);
}

PX_Edit::~PX_Edit() = default;

void PX_Edit::BuildControls()
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL12");
    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    topRow->Add(BuildSearchBox(panel), wxSizerFlags(1).Expand().Border(wxALL, 3));
    topRow->Add(BuildSortBox(panel), wxSizerFlags().Expand().Border(wxALL, 3));
    // wxWANTS_CHARS leaves keys such as Tab to the grid, which the panel's tab traversal could
    // otherwise use to move the focus.
    grid_ = new wxGrid(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "ID_GRID_EDIT");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(topRow, wxSizerFlags().Expand());
    column->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    column->Add(BuildBottomRow(panel), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizer(top);
    SetMenuBar(new wxMenuBar);
    CreateStatusBar(StatusFieldCount, wxSTB_DEFAULT_STYLE, wxID_ANY, "ID_STATUSBAR");
    // Negative widths are shares of the free space: the message field gets ten parts of twelve,
    // the other two one part each.
    const int widths[StatusFieldCount] = {-10, -1, -1};
    GetStatusBar()->SetStatusWidths(StatusFieldCount, widths);
}

wxSizer* PX_Edit::BuildSearchBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, wxGETTEXT_IN_CONTEXT("find and replace", "Label"));
    wxStaticBox* parent = box->GetStaticBox();
    // wxRB_GROUP opens a group, and the next button, made without the flag, joins it. The order of
    // creation therefore decides which buttons exclude each other.
    diaryUnit_ = new wxRadioButton(parent, wxID_ANY, wxGETTEXT_IN_CONTEXT("diary text", "Diary"), wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "ID_RADIOBUTTON_DIARY");
    diaryUnit_->SetToolTip(_("Treated with a string unit"));
    keywordUnit_ = new wxRadioButton(parent, wxID_ANY, _("Keyword"), wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "ID_RADIOBUTTON_KEYWORD");
    keywordUnit_->SetToolTip(_("Treated with a keyword unit"));
    searchField_ = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_TEXTCTRL_SEARCH");
    searchField_->SetToolTip(_("Replacement of keywords is not strings, enter one keyword."));
    replaceField_ = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "ID_TEXTCTRL_CHANGE");
    replaceField_->SetToolTip(_("Enter the string to be replaced"));
    searchButton_ = new wxButton(parent, wxID_ANY, _("Search"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "ID_BUTTON_SEARCH");
    searchButton_->SetToolTip(_("Search or used to check before replacing"));
    replaceButton_ = new wxButton(parent, wxID_ANY, _("Replace"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_BUTTON_REPLACE");
    replaceButton_->SetToolTip(_("Perform the replacement. Does not save."));
    box->Add(diaryUnit_, Centred());
    box->Add(keywordUnit_, Centred());
    box->Add(new wxStaticText(parent, wxID_ANY, _("Search:"), wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT1"),
             Centred());
    box->Add(searchField_, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    box->Add(new wxStaticText(parent, wxID_ANY, _("Replace:"), wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT2"),
             Centred());
    box->Add(replaceField_, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    box->Add(searchButton_, Centred());
    box->Add(replaceButton_, Centred());
    return box;
}

wxSizer* PX_Edit::BuildSortBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, wxGETTEXT_IN_CONTEXT("sort order", "Label"));
    wxStaticBox* parent = box->GetStaticBox();
    // Opens a second group, so choosing a sort order leaves the search unit alone.
    sortById_ = new wxRadioButton(parent, wxID_ANY, _("ID"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                                  wxDefaultValidator, "ID_RADIOBUTTON_ID");
    sortByDate_ = new wxRadioButton(parent, wxID_ANY, _("Date"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_RADIOBUTTON_DATE");
    auto* sortButton = new wxButton(parent, wxID_ANY, _("Sort"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, "ID_BUTTON_SORT");
    box->Add(sortById_, Centred());
    box->Add(sortByDate_, Centred());
    box->Add(sortButton, Centred());
    sortButton->Bind(wxEVT_BUTTON, &PX_Edit::OnSort, this);
    return box;
}

wxSizer* PX_Edit::BuildBottomRow(wxWindow* panel)
{
    yearList_ = new wxComboBox(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxCB_DROPDOWN, wxDefaultValidator, "ID_COMBOBOX_YEARLIST");
    monthList_ = new wxComboBox(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                wxCB_DROPDOWN, wxDefaultValidator, "ID_COMBOBOX_MONTHLYLIST");
    auto* saveAndClose = new wxButton(panel, wxID_ANY, _("Save and close"), wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "ID_BUTTON_SAVEEND");
    auto* save = new wxButton(panel, wxID_ANY, _("Save"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "ID_BUTTON_SAVE");
    save->SetToolTip(_("Please be sure to save after editing.\nHowever, if you want to discard your edits, \n"
                       "please click the \"Close\" without saving."));
    auto* close = new wxButton(panel, wxID_ANY, _("Close"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "ID_BUTTON_CLOSE");
    close->SetToolTip(_("Cancel"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(yearList_, Centred());
    row->Add(monthList_, Centred());
    row->AddStretchSpacer();
    row->Add(saveAndClose, Centred());
    row->Add(save, Centred());
    row->Add(close, Centred());

    saveAndClose->Bind(wxEVT_BUTTON, &PX_Edit::OnSaveAndClose, this);
    save->Bind(wxEVT_BUTTON, &PX_Edit::OnSave, this);
    close->Bind(wxEVT_BUTTON, &PX_Edit::OnCloseButton, this);
    // These boxes also accept typed text, but wxEVT_COMBOBOX comes from picking a list entry, so
    // typing alone does not reach the handlers.
    yearList_->Bind(wxEVT_COMBOBOX, &PX_Edit::OnYearSelected, this);
    monthList_->Bind(wxEVT_COMBOBOX, &PX_Edit::OnMonthSelected, this);
    return row;
}

void PX_Edit::SetUpGrid()
{
    table_ = new BatchGridTable;
    // `true` hands the table to the grid, which deletes it; `table_` is a plain pointer, valid as
    // long as the grid keeps this table. The table must be in place before the labels are set,
    // since the grid passes them on to it.
    grid_->SetTable(table_, true, wxGrid::wxGridSelectCells);
    grid_->EnableEditing(true);
    grid_->EnableGridLines(true);
    grid_->SetDefaultCellFont(grid_->GetFont());
    grid_->SetDefaultCellTextColour(grid_->GetForegroundColour());
    grid_->SetRowLabelSize(FromDIP(50));
    for (int column = 0; column < BatchRow::ColumnCount; ++column) {
        grid_->SetColLabelValue(column, wxGetTranslation(Columns[column].label, wxString(), Columns[column].context));
        grid_->SetColSize(column, FromDIP(Columns[column].width));
    }
    // Labels, identifiers, times, weather names and picture names are read
    // whole, whatever the font and the language.
    const int margin = FromDIP(12);
    const wxFont labelFont = grid_->GetLabelFont();
    auto widen = [&](int column, const wxString& text, const wxFont* font) {
        for (const wxString& line : wxSplit(text, '\n', 0)) {
            int width = 0;
            grid_->GetTextExtent(line, &width, nullptr, nullptr, nullptr, font);
            grid_->SetColSize(column, std::max(grid_->GetColSize(column), width + margin));
        }
    };
    for (int column = 0; column < BatchRow::ColumnCount; ++column)
        widen(column, grid_->GetColLabelValue(column), &labelFont);
    // Samples in the shape of real values; they are measured and never stored.
    widen(BatchRow::Id, "000000", nullptr);
    widen(BatchRow::Time, "0000/00/00 (Wed) 00:00:00", nullptr);
    widen(BatchRow::Image, "00000000_0000_lin.jpg", nullptr);
    widen(BatchRow::ImageOrg, "00000000_0000_org.jpg", nullptr);
    // Any of the names may turn up in a cell, and the longest one depends on the language, so all
    // are measured.
    for (int weather = 0; weather < WeatherTable::Count; ++weather)
        widen(BatchRow::Weather, WeatherTable::TranslatedNameAt(weather), nullptr);
    grid_->SetDefaultRenderer(new FieldMarkRenderer);
    // Room for the two-line labels.
    grid_->SetColLabelSize(2 * grid_->GetCharHeight() + FromDIP(8));
    grid_->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &PX_Edit::OnLabelClick, this);
    grid_->Bind(wxEVT_GRID_LABEL_LEFT_DCLICK, &PX_Edit::OnLabelDoubleClick, this);
    grid_->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &PX_Edit::OnCellRightClick, this);
    grid_->Bind(wxEVT_GRID_CELL_CHANGING, &PX_Edit::OnCellChanging, this);
    grid_->Bind(wxEVT_GRID_CELL_CHANGED, &PX_Edit::OnCellChanged, this);
}

int PX_Edit::RowCount() const
{
    return static_cast<int>(table_->Rows().size());
}

// The reference points into the table's rows: do not keep it across RemoveRow or a new load.
const BatchRow& PX_Edit::Row(int row) const
{
    return table_->Rows().at(row);
}

const BatchRow::Cells& PX_Edit::RowCells(int row) const
{
    return Row(row).AllCells();
}

void PX_Edit::SetRowCells(int row, const BatchRow::Cells& cells)
{
    for (int column = 0; column < BatchRow::ColumnCount; ++column)
        SetCell(row, column, cells[column]);
}

// SetCellValue sends no cell-changing or cell-changed event, so BatchCellCheck does not see this
// text. Callers must pass it in the form the cell is to hold.
void PX_Edit::SetCell(int row, int column, const wxString& text)
{
    grid_->SetCellValue(row, column, text);
}

// Goes straight to the table's row, past the grid, so nothing is repainted here.
void PX_Edit::SetRowPicture(int row, const PendingPicture& picture)
{
    table_->Row(row).SetPicture(picture);
}

void PX_Edit::MarkRowChanged(int row)
{
    table_->Row(row).MarkChanged();
}

// A row number out of range is ignored and marks nothing as edited.
void PX_Edit::RemoveRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // Must come before the removal: the open editor knows its cell by row number, and once the
    // rows move up its text would land in the next record. The result is not needed, as the row
    // goes even if its text was refused.
    CommitCellEdit();
    table_->RemoveRow(row);
    // The removed row can no longer report a change itself, so the window's flag has to. The
    // status marker is not shown here.
    dataEdited_ = true;
}

// Does not commit an open cell editor, unlike CollectRecordLines: text still being typed is
// missing from the line.
wxString PX_Edit::RowRecordLine(int row)
{
    return Row(row).RecordLine(model_);
}

wxArrayString PX_Edit::RowEntryLines(int row)
{
    return Row(row).EntryFieldLines(model_);
}

wxArrayString PX_Edit::CollectRecordLines()
{
    // If the typed text is refused, the user is told and the line is built from the value the cell
    // kept.
    CommitCellEdit();
    wxArrayString lines;
    for (const BatchRow& row : table_->Rows())
        if (row.IsRecord())
            lines.Add(row.RecordLine(model_));
    return lines;
}

void PX_Edit::MarkDataEdited(bool showMarker)
{
    dataEdited_ = true;
    if (showMarker)
        SetStatusText(wxGETTEXT_IN_CONTEXT("unsaved edits", "Edit"), EditedField);
}

// Not a silent query: committing the open editor can store its text, or show a message box when
// that text is refused. The commit comes first so that the row checks below see the typed change.
bool PX_Edit::HasUnsavedEdits()
{
    CommitCellEdit();
    if (dataEdited_ || imageRemoved_)
        return true;
    for (const BatchRow& row : table_->Rows())
        if (row.IsChanged())
            return true;
    return false;
}

void PX_Edit::SetCellRightClickHandler(std::function<void(wxGridEvent&)> handler)
{
    cellRightClick_ = std::move(handler);
}

void PX_Edit::SetStatusMessage(const wxString& text)
{
    SetStatusText(text, MessageField);
}

// Runs before the table takes the text; the event's string is the new value. An empty refusal
// means the text is accepted, and a veto keeps the old value in the table.
void PX_Edit::OnCellChanging(wxGridEvent& event)
{
    const wxString refusal = BatchCellCheck::Refusal(model_, event.GetCol(), event.GetString());
    if (refusal.empty())
        return;
    event.Veto();
    // The editor goes back to the cell's value, so the grid, which saves it
    // again as it closes, finds nothing to change.
    wxGridCellEditor* cellEditor = grid_->GetCellEditor(event.GetRow(), event.GetCol());
    cellEditor->Reset();
    // GetCellEditor returns the editor with a reference added for the caller, which has to be
    // given back.
    cellEditor->DecRef();
    // A message box now would take the focus from the editor the grid is
    // closing.
    refusal_ = refusal;
    // Runs once the current event is done. If CommitCellEdit shows the refusal sooner, the queued
    // call finds `refusal_` empty and does nothing.
    CallAfter(&PX_Edit::ShowRefusal);
}

// By now the table holds the typed text. Where the stored form differs, it is written to the table
// directly, which raises no further cell event but also repaints nothing, hence the refresh of
// this one cell.
void PX_Edit::OnCellChanged(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int column = event.GetCol();
    const wxString typed = table_->GetValue(row, column);
    const wxString stored = BatchCellCheck::Stored(model_, column, typed);
    if (stored == typed)
        return;
    table_->SetValue(row, column, stored);
    grid_->RefreshBlock(row, column, row, column);
}

void PX_Edit::ShowRefusal()
{
    if (refusal_.empty())
        return;
    const wxString refusal = refusal_;
    // Cleared before the box opens: the box runs its own event loop, in which a queued ShowRefusal
    // may arrive and would show the same text twice.
    refusal_.clear();
    wxMessageBox(refusal, _("Edit"), wxOK | wxICON_WARNING, this);
}

bool PX_Edit::CommitCellEdit()
{
    // Saving runs OnCellChanging before it returns, so `refusal_` is already set below if the text
    // was refused. The editor itself stays open.
    if (grid_->IsCellEditControlEnabled())
        grid_->SaveEditControlValue();
    // Also catches a refusal from an edit that closed earlier and whose queued message has not
    // been shown yet. With no editor open and nothing waiting, the answer is true.
    if (refusal_.empty())
        return true;
    ShowRefusal();
    return false;
}
