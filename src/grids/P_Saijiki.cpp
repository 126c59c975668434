/*
 * Builds the almanac window and fills its grid from fileLines_, the lines last read from or saved
 * to saijiki.dat. BuildMonthRows makes the rows, ShowYears replaces the columns, and Rebuild runs
 * both when the shape changes. ShowYears overwrites whatever the cells held, so unsaved edits must
 * be dealt with before it is called. Edits are not tracked as they are typed: HasUnsavedEdits
 * finds them by comparing the cells with fileLines_.
 */
#include "grids/P_Saijiki.h"

#include "common/FrameSizeRule.h"
#include "common/FirstShowSize.h"
#include "common/LineLabelProvider.h"
#include "common/Pictures.h"
#include "common/TextListTable.h"
#include "common/ToolBarTools.h"
#include "model/EraYear.h"

#include <wx/display.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace {

const wxString Japanese = "ja_JP";

// wxTRANSLATE only marks the texts for the catalogue; BuildMonthRows translates them when it sets
// the row labels.
const char* const MonthLabels[AlmanacFile::MonthCount] = {
    wxTRANSLATE(" Jan."), wxTRANSLATE(" Feb."), wxTRANSLATE(" Mar."), wxTRANSLATE(" Apr."),
    wxTRANSLATE(" May"),  wxTRANSLATE(" Jun."), wxTRANSLATE(" Jul."), wxTRANSLATE(" Aug."),
    wxTRANSLATE(" Sep."), wxTRANSLATE(" Oct."), wxTRANSLATE(" Nov."), wxTRANSLATE(" Dec."),
};

}  // namespace

P_Saijiki::P_Saijiki(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, _("Zizu Diary, Saijiki"), pos, size, wxDEFAULT_FRAME_STYLE, "Saijiki")
{
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));
    // The ids must exist before BuildToolBar and the Bind loop, which both use them.
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();

    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                              "ID_PANEL_P_SAIJIKI");
    grid_ = new wxGrid(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "ID_GRID_P_SAIJIKI");
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    panel->SetSizer(panelSizer);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizer(top);
    SetMenuBar(new wxMenuBar);
    BuildToolBar();
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "ID_STATUSBAR1");
    Fit();

    for (int c = 0; c < CommandCount; ++c)
        Bind(wxEVT_TOOL, HandlerOf(static_cast<Command>(c)), this, CommandId(static_cast<Command>(c)));
    grid_->Bind(wxEVT_MOUSEWHEEL, &P_Saijiki::OnMouseWheel, this);
    Bind(wxEVT_CLOSE_WINDOW, &P_Saijiki::OnClose, this);
    Bind(wxEVT_SHOW, &P_Saijiki::OnFirstShow, this);

    language_ = index_.ReadLanguage();
    // The order matters from here on: the table must be set before rows are appended, the settings
    // read before sizes are taken from them, and the month rows present before ShowYears writes
    // cells into them.
    InitGrid();
    ApplySettings(index_.ReadSettingLines());
    BuildMonthRows();
    // After a failed read the window still opens with the lines fileLines_ holds, but
    // fileReadable_ then makes Save refuse.
    fileReadable_ = index_.ReadAlmanac(fileLines_);
    ShowYears(ThisYear());
    ShowAllMonths();
    if (!fileReadable_)
        SetStatusText(_("saijiki.dat could not be read whole, so it will not be saved over."), 0);
    SetName("Saijiki");
    FirstShowSize::Prepare(*this);
}

P_Saijiki::~P_Saijiki() = default;

int P_Saijiki::ThisYear()
{
    return wxDateTime::Now().GetYear();
}

void P_Saijiki::BuildToolBar()
{
    AddToolBarTools(CreateToolBar(wxTB_HORIZONTAL | wxNO_BORDER, wxID_ANY, "ID_TOOLBAR1"),
                    index_.resourceFolder + index_.separatorText,
                    {
                        {CommandId(CmdEnd), wxTRANSLATE("End"), "sys22_exit.png"},
                        {CommandId(CmdSave), wxTRANSLATE("Save"), "sys_save.png"},
                        {CommandId(CmdPreviousYear), wxTRANSLATE("Previous year"), "back_year.png"},
                        {CommandId(CmdThisYear), wxTRANSLATE("This year"), "go-home.png"},
                        {CommandId(CmdNextYear), wxTRANSLATE("Next year"), "go_year.png"},
                        {CommandId(CmdSetting), wxTRANSLATE("Setting"), "preferences-system.png"},
                    });
}

P_Saijiki::Handler P_Saijiki::HandlerOf(Command command)
{
    // Indexed by Command, so the entries must stay in the order of that enum.
    static const Handler handlers[CommandCount] = {
        &P_Saijiki::OnEnd,      &P_Saijiki::OnSave,     &P_Saijiki::OnPreviousYear,
        &P_Saijiki::OnThisYear, &P_Saijiki::OnNextYear, &P_Saijiki::OnSetting,
    };
    return handlers[command];
}

wxString P_Saijiki::ColumnLabel(int year, const wxString& language, const wxString& eras)
{
    wxString label = wxString::Format("A.D. %d", year);
    if (language == Japanese)
        label << "\n" << EraYear::Text(year, eras);
    return label;
}

void P_Saijiki::InitGrid()
{
    table_ = new TextListTable(0);
    table_->SetAttrProvider(new LineLabelProvider);
    // The true hands the table to the grid, which deletes it; table_ is only a borrowed pointer.
    grid_->SetTable(table_, true, wxGrid::wxGridSelectCells);
    grid_->EnableEditing(true);
    grid_->EnableGridLines(true);
    grid_->SetDefaultCellFont(grid_->GetFont());
    grid_->SetDefaultCellTextColour(grid_->GetForegroundColour());
}

void P_Saijiki::ApplySettings(const wxArrayString& lines)
{
    settings_.Apply(lines);
    SetSize(FrameSizeRule::FitOnScreen(*this, settings_.FrameSize()));
}

void P_Saijiki::BuildMonthRows()
{
    grid_->AppendRows(AlmanacFile::MonthCount);
    for (int row = 0; row < AlmanacFile::MonthCount; ++row) {
        grid_->SetRowSize(row, settings_.Side(SaijikiSettings::CellHeight));
        grid_->SetRowLabelValue(row, wxGetTranslation(MonthLabels[row]));
    }
    // The label sizes are crossed in the settings: the "width" is the
    // height of the year labels, the "height" the width of the month labels.
    grid_->SetRowLabelSize(settings_.Side(SaijikiSettings::LabelHeight));
    grid_->EnableEditing(true);
}

// Shows the run of years from firstYear, read afresh from fileLines_. The column number is the
// offset from the first year: with firstYear 2024, column 2 is 2026.
void P_Saijiki::ShowYears(int firstYear)
{
    // The old columns go first, so that AppendCols leaves exactly the number of years the settings
    // ask for.
    if (grid_->GetNumberCols() > 0)
        grid_->DeleteCols(0, grid_->GetNumberCols());
    firstYear_ = firstYear;
    const int years = settings_.Years();
    grid_->AppendCols(years);
    const std::vector<AlmanacFile::YearColumn> cells = AlmanacFile::Cells(fileLines_, firstYear_, years);
    for (int column = 0; column < years; ++column) {
        grid_->SetColSize(column, settings_.Side(SaijikiSettings::CellWidth));
        grid_->SetColLabelValue(column,
                                ColumnLabel(firstYear_ + column, language_, settings_.texts[SaijikiSettings::Eras]));
        // A new attribute for each column, because SetColAttr takes over the reference it is
        // given. Renderer and editor both wrap, so a long text looks alike shown and edited.
        auto* wrapping = new wxGridCellAttr;
        wrapping->SetRenderer(new wxGridCellAutoWrapStringRenderer);
        wrapping->SetEditor(new wxGridCellAutoWrapStringEditor);
        grid_->SetColAttr(column, wrapping);
        for (int row = 0; row < AlmanacFile::MonthCount; ++row)
            grid_->SetCellValue(row, column, cells[column][row]);
    }
    grid_->SetColLabelSize(settings_.Side(SaijikiSettings::LabelWidth));
    grid_->ForceRefresh();
}

// Lays the grid out again from settings_ and returns to this year. Cell edits are lost, so
// OnSetting asks about them first.
void P_Saijiki::Rebuild()
{
    if (grid_->GetNumberCols() > 0)
        grid_->DeleteCols(0, grid_->GetNumberCols());
    // BuildMonthRows appends its twelve rows, so leftover ones would make twenty-four.
    if (grid_->GetNumberRows() > 0)
        grid_->DeleteRows(0, grid_->GetNumberRows());
    BuildMonthRows();
    ShowYears(ThisYear());
    ShowAllMonths();
}

void P_Saijiki::ShowAllMonths()
{
    // Sums the year labels' height and every row's: labels of 40 and twelve rows of 50 make 640.
    int rows = grid_->GetColLabelSize();
    for (int row = 0; row < grid_->GetNumberRows(); ++row)
        rows += grid_->GetRowSize(row);
    // The frame's height with a grid that tall, from the sizers.
    grid_->SetMinSize(wxSize(-1, rows + FromDIP(4)));
    const int needed = GetSizer()->ComputeFittingWindowSize(this).y;
    // The minimum served only for measuring; left in place, it would keep the sizers asking for
    // the full height when the user makes the frame smaller.
    grid_->SetMinSize(wxDefaultSize);
    // Never taller than the display, unless the settings made it so.
    const int most = wxDisplay(this).GetClientArea().height;
    // Only ever grows the frame. If 900 is needed on a display 768 high, a frame of 600 becomes
    // 768, while one the settings made 800 stays at 800.
    if (GetSize().y < needed)
        SetSize(GetSize().x, std::min(needed, std::max(most, GetSize().y)));
}

void P_Saijiki::OnFirstShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    // Runs for the first showing only, so hiding and showing the frame later does not undo a
    // height the user chose.
    Unbind(wxEVT_SHOW, &P_Saijiki::OnFirstShow, this);
    // The window manager's borders are known once the frame is shown. The
    // first frame of a process (the almanac opened at start) was measured
    // without them, and its title bar then took December's row.
    CallAfter([this] { ShowAllMonths(); });
}

// Copies the cells by column, then month, the same form AlmanacFile::Cells gives, so that the two
// can be compared and Save can pass the result on.
std::vector<AlmanacFile::YearColumn> P_Saijiki::ShownColumns() const
{
    const TextListModel& model = table_->Model();
    std::vector<AlmanacFile::YearColumn> columns(model.ColumnCount());
    for (int column = 0; column < model.ColumnCount(); ++column)
        for (int row = 0; row < AlmanacFile::MonthCount; ++row)
            columns[column][row] = model.Cell(row, column);
    return columns;
}

// Text in an open editor is not in the table until it is stored, so this comes before the cells
// are read for saving or comparing.
void P_Saijiki::CommitEdit()
{
    grid_->SaveEditControlValue();
    grid_->DisableCellEditControl();
}

bool P_Saijiki::HasUnsavedEdits()
{
    CommitEdit();
    // The year count must match the columns shown, since vectors of different lengths are unequal
    // and would count as edits. A changed count in settings_ therefore has to be followed by
    // Rebuild.
    return ShownColumns() != AlmanacFile::Cells(fileLines_, firstYear_, settings_.Years());
}
