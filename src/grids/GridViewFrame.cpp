/*
 * Sets up a frame with a tool bar, a status bar and a wxGrid whose table uses the frame itself as
 * its source. Start reads and applies the settings, then loads the diary; LoadDiary ends in
 * ShowAllRecords, which drops the search and calls Redraw. A view's layout must be up to date
 * before Reshape, because the table then asks the frame for its new row and column counts. Reshape
 * ends with RefreshCells, which can also be called alone when only colours or texts changed.
 */
#include "grids/GridViewFrame.h"

#include "common/CharacterWidths.h"
#include "common/FrameSizeRule.h"
#include "common/LineCellRenderer.h"
#include "common/LineLabelProvider.h"
#include "common/FirstShowSize.h"
#include "common/Pictures.h"
#include "common/SettingValues.h"
#include "common/StatusBarHeight.h"
#include "common/ToolBarTools.h"
#include "model/Config.h"
#include "viewers/DiaryReadAhead.h"

#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The cells' colours come from the table and change as marks move and
// layouts are rebuilt: the grid must not keep the last cell's attributes.
class ViewGrid : public wxGrid {
public:
    using wxGrid::wxGrid;
    // Gives the frame access to the grid's attribute cache; RefreshCells calls it.
    void ForgetAttrs() { ClearAttrCache(); }
};

}  // namespace

GridViewFrame::GridViewFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& panelName,
                             bool layoutTool, std::vector<const char*> settingKeys)
    : wxFrame(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "id"),
      model_(std::make_unique<Config>()),
      settings_(std::move(settingKeys))
{
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));
    // The ids are drawn at run time and must be there before BuildToolBar and the Bind calls
    // below, which tie the tools to their handlers through them.
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();

    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, panelName);
    grid_ = new ViewGrid(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "ID_GRID1");
    // Cells with attributes of their own find their renderer by type.
    grid_->RegisterDataType(wxGRID_VALUE_STRING, new LineCellRenderer, new wxGridCellTextEditor);
    auto* panelSizer = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    panel->SetSizer(panelSizer);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizer(top);
    SetMenuBar(new wxMenuBar);
    BuildToolBar(layoutTool);
    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, wxID_ANY, "ID_STATUSBAR");
    // Negative widths are shares of the bar: the first field gets ten twelfths, the second two
    // twelfths.
    const int widths[] = {-10, -2};
    GetStatusBar()->SetStatusWidths(2, widths);
    StatusBarHeight::FitText(GetStatusBar());

    // The grid owns the table (the `true` in SetTable) and the table owns its attribute provider,
    // so the frame deletes neither and table_ is valid only as long as the grid is.
    table_ = new GridCellTable(*this);
    table_->SetAttrProvider(new LineLabelProvider);
    grid_->SetTable(table_, true, wxGrid::wxGridSelectCells);
    grid_->EnableEditing(true);
    grid_->EnableGridLines(true);
    grid_->SetDefaultCellFont(grid_->GetFont());
    grid_->SetDefaultCellTextColour(grid_->GetForegroundColour());
    grid_->SetColLabelSize(50);
    grid_->SetRowLabelSize(50);

    Bind(wxEVT_TOOL, &GridViewFrame::OnEnd, this, CommandId(CmdEnd));
    Bind(wxEVT_TOOL, &GridViewFrame::OnSimpleSearch, this, CommandId(CmdSimpleSearch));
    Bind(wxEVT_TOOL, &GridViewFrame::OnAdvancedSearch, this, CommandId(CmdAdvancedSearch));
    Bind(wxEVT_TOOL, &GridViewFrame::OnOneClickSearch, this, CommandId(CmdOneClickSearch));
    Bind(wxEVT_TOOL, &GridViewFrame::OnClearSearch, this, CommandId(CmdClearSearch));
    Bind(wxEVT_TOOL, &GridViewFrame::OnUpdateDiary, this, CommandId(CmdUpdateDiary));
    Bind(wxEVT_TOOL, &GridViewFrame::OnFullYearCompression, this, CommandId(CmdFullYearCompression));
    Bind(wxEVT_TOOL, &GridViewFrame::OnSetting, this, CommandId(CmdSetting));
    grid_->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &GridViewFrame::OnCellLeftClick, this);
    grid_->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &GridViewFrame::OnCellRightClick, this);
}

// The table refers to the view as its source: the grid goes first.
GridViewFrame::~GridViewFrame()
{
    // Destroy deletes a child window at once, and its table with it, while the frame's members
    // still exist. Left to the base class destructor, this would come only after they are gone.
    grid_->Destroy();
}

void GridViewFrame::BuildToolBar(bool layoutTool)
{
    // wxTRANSLATE only marks the texts for the translation catalogue and leaves them in English
    // here.
    std::vector<ToolBarTool> tools = {
        {CommandId(CmdEnd), wxTRANSLATE("End"), "sys22_exit.png"},
        {CommandId(CmdSimpleSearch), wxTRANSLATE("Simple Search"), "sys_simple_find.png"},
        {CommandId(CmdAdvancedSearch), wxTRANSLATE("Advanced Search"), "system-search.png"},
        {CommandId(CmdOneClickSearch), wxTRANSLATE("One Click Search"), "sys22_oneclick-search.png"},
        {CommandId(CmdClearSearch), wxTRANSLATE("Clear Search"), "sys_clear.png"},
        {CommandId(CmdUpdateDiary), wxTRANSLATE("Update the diary"), "reload.png"},
    };
    // Added before "Setting", so that tool stays the last one with or without the layout tool. The
    // handler is bound in both cases.
    if (layoutTool)
        tools.push_back({CommandId(CmdFullYearCompression), wxTRANSLATE("Full-year/Compression"),
                         "sys_gridcompress.png"});
    tools.push_back({CommandId(CmdSetting), wxTRANSLATE("Setting"), "preferences-system.png"});
    AddToolBarTools(CreateToolBar(wxTB_HORIZONTAL | wxNO_BORDER, wxID_ANY, "ID_TOOLBAR"),
                    index_.resourceFolder + index_.separatorText, tools);
}

void GridViewFrame::Start(const wxString& windowName, const char* required, DiaryReadAhead* ahead)
{
    SetName(windowName);
    diaryFolder_ = index_.diaryFolder;
    dialogSettings_ = index_.ReadSettingLines();
    ApplySettingLines(dialogSettings_);
    // When the required key has no value, the default lines are applied on top of the stored ones.
    // dialogSettings_ keeps the lines as they were read, and a null `required` skips the test.
    if (required && SettingValues(dialogSettings_).Get(required).empty())
        ApplySettingLines(index_.MakeDefaultSettingLines());
    // Loading follows the settings because it ends in a Redraw, which needs them in place.
    LoadDiary(ahead);
    FirstShowSize::Prepare(*this);
}

void GridViewFrame::ApplySettingLines(const wxArrayString& lines)
{
    // Comes first, since the frame size and the colour below are read back from settings_.
    // TakeSettings runs last and so finds the new size and cell colour in force.
    settings_.Apply(lines);
    SetSize(FrameSizeRule::FitOnScreen(*this, settings_.FrameSize(FrameWidth, FrameHeight)));
    table_->SetCellColour(wxColour(settings_.Text(CellColour)));
    TakeSettings();
}

int GridViewFrame::ClickKind(bool left) const
{
    // An action text that names no window gives -1, for which GridOpeners::OpenEntry opens
    // nothing.
    return GridOpeners::KindOf(settings_.Text(left ? LeftClick : RightClick));
}

void GridViewFrame::LoadDiary(DiaryReadAhead* ahead)
{
    // The settings are read anew instead of taken from dialogSettings_, so a later reload sees
    // what was stored since Start.
    const wxArrayString settings = index_.ReadSettingLines();
    const wxArrayString monthFiles = index_.ListDataFiles(settings);
    viewSettings_ = index_.ListViewSettingLines(settings);
    DiaryReadAhead::Load(ahead, index_, monthFiles, allRecords_);
    ShowAllRecords();
}

void GridViewFrame::ShowAllRecords()
{
    // The search is dropped before Redraw runs, and the second status field is emptied so that no
    // old text stays beside the full list.
    search_ = SearchChoice();
    searching_ = false;
    ShowStatus(wxString(), 1);
    Redraw();
}

void GridViewFrame::Reshape(int columnWidth, int rowHeight)
{
    // The batch holds back painting until the shape and both sizes are set, so no half-changed
    // grid is drawn.
    grid_->BeginBatch();
    table_->Reshape();
    // `true` resizes the columns that already exist, not just those added later; the same holds
    // for the rows below.
    grid_->SetDefaultColSize(columnWidth, true);
    grid_->SetDefaultRowSize(rowHeight, true);
    grid_->EndBatch();
    RefreshCells();
}

int GridViewFrame::LinesHeight(int lines) const
{
    // Japanese text falls back to a taller font than the grid's own.
    int lineHeight = 0;
    grid_->GetTextExtent(wxString::FromUTF8("日記Ag"), nullptr, &lineHeight);
    // The margin is added once for the cell, not for each line: at normal scale, three lines of 20
    // pixels give 66.
    return lines * lineHeight + grid_->FromDIP(6);
}

CellLineWrap::LineFit GridViewFrame::CellLineFit(int characters, int columnWidth) const
{
    // The cell draws its lines a pixel in from each side; a pixel or two
    // more are spared for widths rounded character by character.
    auto widths = std::make_shared<CharacterWidths>(grid_, grid_->GetDefaultCellFont());
    // At normal scale a column of 4 pixels would leave -2, so the width is held at 1 or more.
    return {characters, std::max(columnWidth - FromDIP(6), 1), [widths](wxUniChar c) { return widths->Of(c); }};
}

void GridViewFrame::RefreshCells()
{
    // The cast holds because the constructor creates grid_ as a ViewGrid. The cache must be
    // emptied before the repaint, or a cell could be drawn with its old colour.
    static_cast<ViewGrid*>(grid_)->ForgetAttrs();
    grid_->ForceRefresh();
}

wxArrayString GridViewFrame::RecordsAt(const std::vector<int>& positions) const
{
    wxArrayString records;
    for (const int position : positions)
        records.Add(ShownList()[position]);
    return records;
}

void GridViewFrame::ShowStatus(const wxString& text, int field)
{
    // The status bar has two fields, so `field` is 0 or 1.
    SetStatusText(text, field);
}
