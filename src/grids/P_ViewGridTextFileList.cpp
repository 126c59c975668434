/*
 * Lists entries in two columns, time and contents, and keeps a mark on one row through cursor_. A
 * click marks a row and opens its entry in the window set for that button; the wheel moves the
 * mark and updates windows that are already open. Both hand over the marked entry together with
 * those that follow it. Redraw resets the cursor to the list's length, and both it and a change of
 * the grid's size fit the contents column.
 */
#include "grids/P_ViewGridTextFileList.h"

#include "grids/A_ViewGridTextListerSetting.h"
#include "grids/GridRecordText.h"
#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/SettingsKeys.h"

#include <wx/grid.h>

#include <algorithm>

using namespace SettingsKeys;

namespace {

// The list's own keys, after those every view has.
enum Key { Contents = P_ViewGridTextFileList::SharedSettingCount, Transfer, NumberWidth, DateWidth, ContentsWidth };

const int RowHeight = 23;
// The most entries that one click or notch hands to a window, whatever the setting says.
const int MaxTransfer = 1000;

}  // namespace

// The position and size arguments are accepted but not used. The keys from
// GridTextFileList_ContentsOftheCell on follow the order of the enum above.
P_ViewGridTextFileList::P_ViewGridTextFileList(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : GridViewFrame(parent, id, _("Grid Text File List"), "ID_PANEL_VGT_FILELIST", false,
                    {GridTextFileList_FrameSizeWidth, GridTextFileList_FrameSizeHeight,
                     GridTextFileList_CellBackgroundColour, GridTextFileList_MouseButtonLeftClick,
                     GridTextFileList_MouseButtonRightClick, GridTextFileList_ContentsOftheCell,
                     GridTextFileList_NumberToTransfer, GridTextFileList_ColSize_Number,
                     GridTextFileList_ColSize_Date, GridTextFileList_ColSize_Contents})
{
    // One vertical scroll unit is one row, which lets ShowMark use a row number as the scroll
    // position.
    Grid()->SetScrollLineY(RowHeight);
    // A text longer than its column ends in an ellipsis, so it is seen to go on.
    Grid()->SetDefaultCellFitMode(wxGridFitMode::Ellipsize());
    Grid()->Bind(wxEVT_MOUSEWHEEL, &P_ViewGridTextFileList::OnMouseWheel, this);
    Grid()->Bind(wxEVT_SIZE, &P_ViewGridTextFileList::OnGridSize, this);
    Start("Grid Text Lister", nullptr);
}

P_ViewGridTextFileList::~P_ViewGridTextFileList() = default;

void P_ViewGridTextFileList::Redraw()
{
    // The cursor gets the new length before the grid is reshaped, because Coloured reads the mark
    // for the cells.
    cursor_.Reset(static_cast<int>(ShownList().size()));
    // The date column is never narrower than a stored time.
    const int timeWidth = Grid()->GetTextExtent("0000/00/00 (Wed) 00:00:00").x + Grid()->FromDIP(12);
    Reshape(std::max(settings_.CellSide(DateWidth), timeWidth), RowHeight);
    Grid()->SetColLabelSize(30);
    // Has to come before FitContentsColumn, which subtracts this width from the room.
    Grid()->SetRowLabelSize(settings_.CellSide(NumberWidth));
    FitContentsColumn();
}

void P_ViewGridTextFileList::FitContentsColumn()
{
    // The window is sized before the diary is read and the columns exist.
    if (Grid()->GetNumberCols() < Columns())
        return;
    // With a client width of 900, labels of 60 and a date column of 180, 660 is left. A least
    // width of 400 then gives 660, while one of 700 stays 700 and runs past the right edge.
    const int room = Grid()->GetClientSize().x - Grid()->GetRowLabelSize() - Grid()->GetColSize(0);
    Grid()->SetColSize(1, std::max(settings_.CellSide(ContentsWidth), room));
}

void P_ViewGridTextFileList::OnGridSize(wxSizeEvent& event)
{
    // Lets the grid's own size handling run as well; without this it would not lay itself out
    // anew.
    event.Skip();
    FitContentsColumn();
}

std::unique_ptr<GridSettingDialog> P_ViewGridTextFileList::MakeSettingDialog()
{
    return std::make_unique<A_ViewGridTextListerSetting>(this);
}

void P_ViewGridTextFileList::RunCellAction(int row, int, bool left)
{
    // The row is used as an index only after the cursor has accepted the click.
    if (!cursor_.Click(row))
        return;
    RefreshCells();
    const wxString& record = ShownList()[cursor_.Row()];
    const int kind = ClickKind(left);
    // One set of windows serves both buttons and the wheel.
    GridOpeners& openers = Openers(true);
    const wxString status = openers.OpenEntry(kind, this, index_, record, TransferredRecords(), viewSettings_);
    if (!status.empty())
        ShowStatus(status);
}

wxArrayString P_ViewGridTextFileList::TransferredRecords() const
{
    return RecordsAt(cursor_.Following(settings_.Number(Transfer, 0, MaxTransfer)));
}

void P_ViewGridTextFileList::ShowMark()
{
    // The 0 also brings the view back to the left edge.
    Grid()->Scroll(0, cursor_.Row());
    RefreshCells();
}

// The grid does not scroll by itself: a notch moves the mark.
void P_ViewGridTextFileList::OnMouseWheel(wxMouseEvent& event)
{
    // The event is not skipped, so the grid's own wheel scrolling stays out of it. When the cursor
    // reports no move, nothing is redrawn or handed on.
    if (!cursor_.Turn(event.GetWheelRotation(), event.GetWheelDelta()))
        return;
    ShowMark();
    const wxString& record = ShownList()[cursor_.Row()];
    // The open windows follow; none is opened.
    wxString status;
    for (int kind = 0; kind < GridOpeners::KindCount; ++kind)
        status += Openers(true).OpenEntry(kind, this, index_, record, TransferredRecords(), viewSettings_, false);
    // Messages from the different kinds of window are run together and, unlike after a click, an
    // empty result is passed on too.
    ShowStatus(status);
}

int P_ViewGridTextFileList::Rows() const { return static_cast<int>(ShownList().size()); }
int P_ViewGridTextFileList::Columns() const { return 2; }

wxString P_ViewGridTextFileList::CellValue(int row, int column) const
{
    // A row outside the list gives an empty text instead of an index past its end.
    if (row < 0 || static_cast<size_t>(row) >= ShownList().size())
        return wxString();
    const wxString& record = ShownList()[row];
    return column == 0 ? model_->GetRecordField(record, EntryFieldKeys::Time)
                       : GridRecordText::ListContents(*model_, record, settings_.Text(Contents));
}

wxString P_ViewGridTextFileList::RowLabel(int row) const { return wxString::Format("%d", row + 1); }
wxString P_ViewGridTextFileList::ColumnLabel(int column) const { return column == 0 ? _("Date") : _("Contents"); }
bool P_ViewGridTextFileList::HoldsEntry(int, int) const { return true; }

bool P_ViewGridTextFileList::Coloured(int row, int) const
{
    // Without a mark no row is coloured, whatever row number the cursor holds.
    return cursor_.Marked() && row == cursor_.Row();
}
