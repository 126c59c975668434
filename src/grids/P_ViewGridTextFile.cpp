/*
 * Shows entries in columns by year, one a cell, and opens the one clicked. Redraw builds layout_
 * from the shown list and works out the line fit, and the cell, label and click methods read those
 * results. The layout gives positions, not records, so they fit only the list it was last built
 * from.
 */
#include "grids/P_ViewGridTextFile.h"

#include "grids/A_ViewGridTextFilerSetting.h"
#include "model/SettingsKeys.h"

#include <algorithm>

using namespace SettingsKeys;

namespace {

// The grid's own keys, after those every view has.
enum Key { CellWidth = P_ViewGridTextFile::SharedSettingCount, CellHeight, WordSize, LineSize, Contents };

}  // namespace

// The keys from GridTextFiler_CellSizeWidth on follow the order of the enum above, whose values
// index settings_; change both together.
P_ViewGridTextFile::P_ViewGridTextFile(wxWindow* parent, DiaryReadAhead* ahead)
    : GridViewFrame(parent, wxID_ANY, _("Grid Text Filer"), "ID_PANEL_VGT_FILE", false,
                    {GridTextFiler_FrameSizeWidth, GridTextFiler_FrameSizeHeight,
                     GridTextFiler_CellBackgroundColour, GridTextFiler_MouseButtonLeftClick,
                     GridTextFiler_MouseButtonRightClick, GridTextFiler_CellSizeWidth,
                     GridTextFiler_CellSizeHeight, GridTextFiler_WordSize, GridTextFiler_LineSize,
                     GridTextFiler_ContentsOftheCell})
{
    Start("Grid Text File", GridTextFiler_CellSizeWidth, ahead);
}

P_ViewGridTextFile::~P_ViewGridTextFile() = default;

void P_ViewGridTextFile::TakeSettings()
{
    // Redraw sizes the rows by this count and CellValue wraps by it, so the height and the text
    // agree.
    lines_ = settings_.Lines(LineSize);
}

void P_ViewGridTextFile::Redraw()
{
    layout_.Build(ShownList());
    const int columnWidth = settings_.CellSide(CellWidth);
    fit_ = CellLineFit(settings_.Characters(WordSize), columnWidth);
    // The setting is the least height: an entry's lines show whole.
    Reshape(columnWidth, std::max(settings_.CellSide(CellHeight), LinesHeight(lines_)));
}

std::unique_ptr<GridSettingDialog> P_ViewGridTextFile::MakeSettingDialog()
{
    return std::make_unique<A_ViewGridTextFilerSetting>(this);
}

void P_ViewGridTextFile::RunCellAction(int row, int column, bool left)
{
    // Cells below a year's last entry have no position, and a click there does nothing.
    const int position = layout_.RecordIndexOfCell(row, column);
    if (position < 0)
        return;
    const wxString& record = ShownList()[position];
    const int kind = ClickKind(left);
    // The kind of window is passed on as it is, and the list of records holds just the clicked
    // entry.
    const wxString status = Openers(left).OpenEntry(kind, this, index_, record, RecordsAt({position}), viewSettings_);
    if (!status.empty())
        ShowStatus(status);
}

int P_ViewGridTextFile::Rows() const { return layout_.RowCount(); }
int P_ViewGridTextFile::Columns() const { return layout_.ColumnCount(); }

wxString P_ViewGridTextFile::CellValue(int row, int column) const
{
    return layout_.CellText(*model_, ShownList(), row, column, settings_.Text(Contents), lines_, fit_);
}

wxString P_ViewGridTextFile::RowLabel(int row) const { return wxString::Format("%d", row + 1); }
wxString P_ViewGridTextFile::ColumnLabel(int column) const { return layout_.ColumnLabel(column); }
// Position 0 is the first entry, so the test is for a negative number, not for zero.
bool P_ViewGridTextFile::HoldsEntry(int row, int column) const { return layout_.RecordIndexOfCell(row, column) >= 0; }
bool P_ViewGridTextFile::Coloured(int row, int column) const { return HoldsEntry(row, column); }
