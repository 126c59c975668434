/*
 * Puts the days-by-years layout on screen and turns clicks on its cells into opened entries.
 * TakeSettings reads the layout choice and the lines an entry, and Redraw builds layout_ from the
 * shown list and sets the text size and cell size. The row, column, label and cell methods answer
 * from layout_, so it has to be built before they say anything useful. A click goes from the cell
 * to list positions, and from these to the records handed to the editor or a viewer.
 */
#include "grids/P_ViewGridTextDiary.h"

#include "grids/A_ViewGridTextDiarySetting.h"
#include "model/SettingsKeys.h"

#include <wx/grid.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <memory>

using namespace SettingsKeys;

namespace {

// The grid's own keys, after those every view has.
enum Key {
    // Stands in the order of the key list the constructor hands to the base, so a key added in one
    // place needs its match in the other. LinesOne to LinesFour must stay side by side, since
    // TakeSettings reaches them as LinesOne + count.
    CellWidth = P_ViewGridTextDiary::SharedSettingCount, CellHeight, WordSize, LinesOne, LinesTwo, LinesThree,
    LinesFour, LayoutChoice
};

}  // namespace

P_ViewGridTextDiary::P_ViewGridTextDiary(wxWindow* parent, DiaryReadAhead* ahead)
    : GridViewFrame(parent, wxID_ANY, _("Grid Text Diary"), "ID_PANEL_VGT_DIARY", true,
                    {GridTextDiary_FrameSizeWidth, GridTextDiary_FrameSizeHeight,
                     GridTextDiary_CellBackgroundColour, GridTextDiary_MouseButtonLeftClick,
                     GridTextDiary_MouseButtonRightClick, GridTextDiary_CellSizeWidth,
                     GridTextDiary_CellSizeHeight, GridTextDiary_WordSize, GridTextDiary_LineSizeOne,
                     GridTextDiary_LineSizeTwo, GridTextDiary_LineSizeThree, GridTextDiary_LineSizeFour,
                     GridTextDiary_FullYearorCompression})
{
    Start("Grid Text Diary", GridTextDiary_CellSizeWidth, ahead);
    // The layout's name shows whole in every language, beside the size grip.
    int widest = 0;
    for (const wxString& name : {wxString(_("Full year")), wxString(_("Compression"))})
        widest = std::max(widest, GetStatusBar()->GetTextExtent(name).x);
    // The -1 gives the first field whatever width is left over. The second is fixed: the wider
    // name, the bar's height as room for the size grip, and a small margin.
    const int widths[] = {-1, widest + GetStatusBar()->GetSize().y + FromDIP(16)};
    GetStatusBar()->SetStatusWidths(2, widths);
}

P_ViewGridTextDiary::~P_ViewGridTextDiary() = default;

void P_ViewGridTextDiary::TakeSettings()
{
    // Anything other than "Full" gives the compressed layout, an empty text included.
    fullYear_ = settings_.Text(LayoutChoice) == "Full";
    for (int count = 0; count < 4; ++count)
        textSize_.lines[count] = settings_.Lines(LinesOne + count);
}

void P_ViewGridTextDiary::Redraw()
{
    layout_.Build(ShownList(), fullYear_);
    const int columnWidth = settings_.CellSide(CellWidth);
    // The fit depends on the column width, so it is worked out again on each redraw, for CellValue
    // to wrap with.
    textSize_.fit = CellLineFit(settings_.Characters(WordSize), columnWidth);
    // The setting is the least height: the lines of a day's entries show whole.
    Reshape(columnWidth, std::max(settings_.CellSide(CellHeight), LinesHeight(MostLines())));
    ShowStatus(fullYear_ ? _("Full year") : _("Compression"), 1);
}

// Multiplies each entry count by its lines an entry and keeps the largest product. With 4, 2, 1
// and 1 lines the products are 4, 4, 3 and 4, so 4; with 2, 2, 2 and 1 they are 2, 4, 6 and 4, so
// 6.
int P_ViewGridTextDiary::MostLines() const
{
    int lines = 0;
    for (int count = 1; count <= 4; ++count)
        lines = std::max(lines, count * textSize_.lines[count - 1]);
    return lines;
}

void P_ViewGridTextDiary::OnFullYearCompression(wxCommandEvent&)
{
    // Flips the flag alone; settings_ is left as it is, so the next TakeSettings puts the set
    // layout back.
    fullYear_ = !fullYear_;
    Redraw();
}

std::unique_ptr<GridSettingDialog> P_ViewGridTextDiary::MakeSettingDialog()
{
    return std::make_unique<A_ViewGridTextDiarySetting>(this);
}

void P_ViewGridTextDiary::RunCellAction(int row, int column, bool left)
{
    const int kind = ClickKind(left);
    const std::vector<int>& entries = layout_.Entries(row, column);
    // The editor also answers on an empty cell, where it starts a new entry for that day; the two
    // viewers need at least one entry.
    if (kind == GridOpeners::Editor) {
        const wxDateTime day = layout_.DateOf(row, column);
        if (!day.IsValid())
            return;
        // A position from the cycle indexes the shown list; a negative one means a new entry.
        const int position = cycle_.Next(entries);
        const wxString status = position < 0 ? Openers(left).EditEntry(this, index_, true, day, wxString())
                                              : Openers(left).EditEntry(this, index_, false, day, ShownList()[position]);
        // A returned text is a message to show. The cycle is told of an opening only when there
        // was no message and an existing entry was opened.
        if (!status.empty())
            ShowStatus(status);
        else if (position >= 0)
            cycle_.Opened(entries);
    } else if (kind == GridOpeners::MultiViewer && !entries.empty()) {
        Openers(left).ShowPage(this, RecordsAt(entries), viewSettings_, true);
    } else if (kind == GridOpeners::TextViewer && !entries.empty()) {
        Openers(left).ShowText(this, index_, RecordsAt(entries));
    }
}

int P_ViewGridTextDiary::Rows() const { return layout_.RowCount(); }
int P_ViewGridTextDiary::Columns() const { return layout_.ColumnCount(); }

wxString P_ViewGridTextDiary::CellValue(int row, int column) const
{
    // The marker is looked up by its key; without a translation wxWidgets gives back the key
    // itself.
    return layout_.CellText(*model_, ShownList(), row, column, wxGetTranslation("system:gridtext-marker"),
                            textSize_);
}

wxString P_ViewGridTextDiary::RowLabel(int row) const { return layout_.RowLabel(row); }
wxString P_ViewGridTextDiary::ColumnLabel(int column) const { return layout_.ColumnLabel(column); }
bool P_ViewGridTextDiary::HoldsEntry(int row, int column) const { return !layout_.Entries(row, column).empty(); }
bool P_ViewGridTextDiary::Coloured(int row, int column) const { return HoldsEntry(row, column); }
