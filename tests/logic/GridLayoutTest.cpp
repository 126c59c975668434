// The grid views' layouts without their windows: which entry sits in which
// cell, the cells' texts, the list's marked row and the settings' numbers.
#include "grids/EntryCycle.h"
#include "grids/FilerGridLayout.h"
#include "grids/GridRecordText.h"
#include "grids/GridViewSettings.h"
#include "grids/ListGridCursor.h"
#include "grids/YearGridLayout.h"
#include "model/Config.h"
#include "model/SettingsKeys.h"
#include "model/TextCodec.h"
#include "services/Index.h"

#include "windows/SearchTestData.h"

#include <gtest/gtest.h>

namespace {

using searchdata::BS;
using searchdata::Record;
using searchdata::U8;

class GridLayoutTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root()))); }

    // A record on `date` with a theme and a diary text.
    static wxString On(const std::string& date, const std::string& theme = "T", const std::string& diary = "")
    {
        // Identifier and weekday are the same for every date, so the tests tell records apart by
        // their place in the list, and the layouts cannot lean on the weekday.
        return Record("1", date + " (Sun) 10:00:00", "", diary, "", theme);
    }
    static wxArrayString List(std::initializer_list<wxString> records)
    {
        wxArrayString list;
        for (const wxString& record : records)
            list.Add(record);
        return list;
    }
    static std::string Columns(const YearGridLayout& layout)
    {
        std::string labels;
        for (int c = 0; c < layout.ColumnCount(); ++c)
            labels += (c ? "," : "") + layout.ColumnLabel(c).utf8_string();
        return labels;
    }

    Config model;
};

TEST_F(GridLayoutTest, YearGridFullAndCompressedLayouts)
{
    const wxArrayString records = List({On("2010/01/01"), On("2012/01/01")});
    YearGridLayout layout;
    // With true each year from the first to the last gets a column and each possible day a row.
    // With false only years and days with entries are left.
    layout.Build(records, true);
    EXPECT_EQ(Columns(layout), U8("2010年,2011年,2012年").utf8_string());
    ASSERT_EQ(layout.RowCount(), 366);
    EXPECT_EQ(layout.RowLabel(0), "1/1");
    // Rows are the same for all years, so 29 February always has one: 31 days of January and 28 of
    // February come before it, which makes it row 59.
    EXPECT_EQ(layout.RowLabel(59), "2/29");
    EXPECT_EQ(layout.RowLabel(365), "12/31");
    // Entries gives places in the record list, not identifiers.
    EXPECT_EQ(layout.Entries(0, 0), std::vector<int>{0});
    EXPECT_TRUE(layout.Entries(0, 1).empty());
    EXPECT_EQ(layout.Entries(0, 2), std::vector<int>{1});

    layout.Build(records, false);
    EXPECT_EQ(Columns(layout), U8("2010年,2012年").utf8_string());
    ASSERT_EQ(layout.RowCount(), 1);
    EXPECT_EQ(layout.RowLabel(0), "1/1");
    // The year 2012 was column 2 in the full layout and is column 1 here, so a column number means
    // something only for the layout last built.
    EXPECT_EQ(layout.Entries(0, 1), std::vector<int>{1});
}

TEST_F(GridLayoutTest, YearGridTablesAreSizedFromTheData)
{
    // Entries in the years the old fixed tables had no room for, far
    // apart, and records that name no real day (left out).
    const wxArrayString records = List({On("1900/03/01"), On("2099/12/31"), On("2023/02/29"), On("garbage"),
                                        On("2024/13/01"), On("1600/01/01")});
    YearGridLayout layout;
    layout.Build(records, false);
    // The columns are in order of year, although the 1600 entry comes last in the list.
    EXPECT_EQ(Columns(layout), U8("1600年,1900年,2099年").utf8_string());
    // One row for each day that has a valid entry: 1/1, 3/1 and 12/31.
    EXPECT_EQ(layout.RowCount(), 3);
    layout.Build(records, true);
    // Both ends count: 2099 - 1600 + 1 = 500 columns.
    EXPECT_EQ(layout.ColumnCount(), 2099 - 1600 + 1);
    EXPECT_EQ(layout.Entries(59, 2023 - 1600), std::vector<int>{}) << "2023 has no 29 February";

    // The layout object is built again on purpose: nothing of the earlier columns may be left. The
    // 366 day rows of the full layout do not depend on the data.
    layout.Build(wxArrayString(), true);
    EXPECT_EQ(layout.ColumnCount(), 0) << "an empty diary has no year column";
    EXPECT_EQ(layout.RowCount(), 366);
    layout.Build(wxArrayString(), false);
    EXPECT_EQ(layout.ColumnCount(), 0);
    EXPECT_EQ(layout.RowCount(), 0);
}

TEST_F(GridLayoutTest, YearGridCellTextTakesTheLineCountOfItsDayOverAllYears)
{
    // The \x08 stands in a literal of its own, because a hex escape takes in all hex digits that
    // follow and would swallow the "C" of "Cold".
    const wxArrayString records =
        List({On("2010/05/01", "Walk"), On("2012/05/01", "", "Rain" + std::string("\x08") + "Cold"),
              On("2012/05/01", "", ""), On("2012/06/01", "", ""), On("2012/07/01", "ABCDEFGHIJ")});
    YearGridLayout layout;
    layout.Build(records, false);
    YearGridLayout::TextSize size;
    size.fit.characters = 4;
    // lines[n - 1] is the number of lines for each entry of a day that has n entries over all
    // years: three lines for a single entry, two each for three.
    size.lines[0] = 3;
    size.lines[2] = 2;
    // 5/1 has three entries over all years: two lines each.
    EXPECT_EQ(layout.CellText(model, records, 0, 0, "*", size), "*Wal\nk\n");
    // Two lines of four characters hold "*Rai" and "nCol", so the final "d" is cut off. The marker
    // counts as a character, and the \x08 is left out.
    EXPECT_EQ(layout.CellText(model, records, 0, 1, "*", size), "*Rai\nnCol\n") << "the empty entry adds nothing";
    EXPECT_EQ(layout.CellText(model, records, 1, 1, "*", size), "*") << "an entry without text shows the marker";
    EXPECT_EQ(layout.CellText(model, records, 2, 1, "*", size), "*ABC\nDEFG\nHIJ\n");
    // A cell without any entry gives no text at all, unlike the cell above, whose entry is merely
    // empty.
    EXPECT_EQ(layout.CellText(model, records, 1, 0, "*", size), "");
    // 7/1 has a single entry, so its cell is the one that depends on lines[0].
    size.lines[0] = -5;
    EXPECT_EQ(layout.CellText(model, records, 2, 1, "*", size), "") << "no lines, no text";
}

TEST_F(GridLayoutTest, YearGridDateOfACellIsARealDay)
{
    YearGridLayout layout;
    layout.Build(List({On("2023/01/01"), On("2024/01/01")}), true);
    EXPECT_EQ(layout.DateOf(59, 1).Format("%Y/%m/%d %H:%M:%S"), "2024/02/29 00:00:00");
    // The row exists for each year, so the date is moved to the last day of February where the
    // year has no 29th.
    EXPECT_EQ(layout.DateOf(59, 0).Format("%Y/%m/%d"), "2023/02/28") << "29 February of 2023 is its last day";
    EXPECT_EQ(layout.DateOf(365, 0).Format("%Y/%m/%d"), "2023/12/31");
    // Row 366 and column 2 are each one past the end; the answer is an invalid date, which callers
    // have to check for.
    EXPECT_FALSE(layout.DateOf(366, 0).IsValid());
    EXPECT_FALSE(layout.DateOf(0, 2).IsValid());
}

TEST(EntryCycleTest, RepeatedClicksOpenACellsEntriesInTurn)
{
    EntryCycle cycle;
    // Each click opens what Next names.
    const auto click = [&cycle](const std::vector<int>& cell) {
        const int position = cycle.Next(cell);
        if (position >= 0)
            cycle.Opened(cell);
        return position;
    };
    const std::vector<int> two = {4, 7};
    EXPECT_EQ(click(two), 4);
    EXPECT_EQ(click(two), 7);
    EXPECT_EQ(click(two), 4);
    // Next gives -1 here, so Opened is not called and the turn within the other cell is kept.
    EXPECT_EQ(click({}), -1);
    EXPECT_EQ(click(two), 7) << "a cell without entries leaves the turn as it was";
    EXPECT_EQ(click({9}), 9);
    // Opening another cell's entry ends the turn, so this cell starts again with its first entry.
    EXPECT_EQ(click(two), 4);
    EXPECT_EQ(cycle.Next(two), 7);
    EXPECT_EQ(cycle.Next(two), 7) << "a click that opened nothing leaves the turn as it was";
}

// East Asian characters twice as wide as the others.
int TwoForWide(wxUniChar c) { return c.GetValue() >= 0x2E80 ? 2 : 1; }

TEST_F(GridLayoutTest, FilerCellShowsTheDateAndTheContentsWrappedIntoLines)
{
    // A cell gives exactly `lines` lines, each ended by a line break and padded with empty ones.
    // At 10 characters "9/5 Morning" is one too long and breaks after the date. At width 12, four
    // wide characters fit beside the date (4 + 4 * 2), then six on the next line.
    const struct {
        const char* theme;
        const char* diary;
        const char* contents;
        int lines;
        CellLineWrap::LineFit fit;
        const char* expected;
    } cases[] = {
        {"Walk", "Rain.\x08" "Cold.", "Thema&Diary", 4, {}, "9/5 Walk\nRain.Cold.\n\n\n"},
        {"Walk", "Rain.", "Thema", 1, {}, "9/5 Walk\n"},
        {"Walk", "Rain.\x08" "Cold.", "Keyword", 1, {}, "9/5 Rain.Cold.\n"},
        {"Walk", "", "Thema&Diary", 1, {}, "9/5 Walk\n"},
        {"Walk", "Rain.", "Thema", 0, {}, ""},
        // English breaks at the spaces between words, theme and diary apart.
        {"Tea time", "Tea with a friend in the garden", "Thema&Diary", 3, {},
         "9/5 Tea time Tea\nwith a friend in\nthe garden\n"},
        {"Morning walk", "", "Thema", 3, {10, 0, {}}, "9/5\nMorning\nwalk\n"},
        // Japanese by whole characters that fit the width: 4 + 2 x 2 pixels.
        {"朝の散歩と公園", "", "Thema", 3, {17, 9, TwoForWide}, "9/5 朝の\n散歩と公\n園\n"},
        {"", "雨の日は家で本を読む", "Diary", 2, {17, 12, TwoForWide}, "9/5 雨の日は\n家で本を読む\n"},
    };
    for (const auto& c : cases) {
        const wxArrayString records = List({On("2019/09/05", c.theme, c.diary)});
        FilerGridLayout layout;
        layout.Build(records);
        EXPECT_EQ(layout.CellText(model, records, 0, 0, c.contents, c.lines, c.fit), wxString::FromUTF8(c.expected))
            << c.theme << " / " << c.diary << " as " << c.contents;
        EXPECT_EQ(layout.CellText(model, records, 1, 0, c.contents, c.lines, c.fit), "") << "an empty cell";
    }
}

TEST_F(GridLayoutTest, FilerCellsKeepTheListPositionOfTheirEntry)
{
    // Three 2019 entries and one of 2020, and the same out of year order.
    for (const auto& [records, index2020] :
         {std::make_pair(List({On("2019/01/01"), On("2019/02/01"), On("2019/03/01"), On("2020/01/01")}), 3),
          std::make_pair(List({On("2020/01/01"), On("2019/01/01"), On("garbage"), On("2019/02/01"),
                               On("2019/03/01")}),
                         0)}) {
        // Columns are years in order and each column is filled from the top, so a cell's row says
        // nothing about the entry's place in the list.
        FilerGridLayout layout;
        layout.Build(records);
        ASSERT_EQ(layout.ColumnCount(), 2);
        EXPECT_EQ(layout.ColumnLabel(1), U8("2020年"));
        // The column with the most entries sets the number of rows: 2019 has three.
        EXPECT_EQ(layout.RowCount(), 3);
        EXPECT_EQ(layout.RecordIndexOfCell(0, 1), index2020);
        // The 2020 column ends after one entry; callers must check for -1 before using it as an
        // index.
        EXPECT_EQ(layout.RecordIndexOfCell(1, 1), -1);
        // In the second list this entry is at index 4: the unreadable record gets no cell but
        // still counts in the positions.
        EXPECT_EQ(model.GetRecordField(records[layout.RecordIndexOfCell(2, 0)], EntryFieldKeys::Time).BeforeFirst(' '),
                  "2019/03/01");
    }
    FilerGridLayout empty;
    empty.Build(wxArrayString());
    EXPECT_EQ(empty.ColumnCount(), 0);
    EXPECT_EQ(empty.RowCount(), 0);
}

TEST_F(GridLayoutTest, RecordDatesAreReadAsTheModelReadsThem)
{
    for (const char* time : {"2019/09/05 (Thu) 07:05:00", "2019/9/5 (Thu) 07:05:00", "2024/02/29 (Thu) 00:00:00",
                             "2023/02/29 (Wed) 00:00:00", "1499/12/31 (Sun) 00:00:00", "3000/12/31 (Wed) 00:00:00",
                             "2019/09/05", "2019/09/05x (Thu) 07:05:00", " 2019/09/05 (Thu) 07:05:00",
                             "2019/09 (Thu) 07:05:00", "07:05:00", "", "0000002019/09/05 (Thu) 07:05:00"}) {
        const wxString record = Record("1", time);
        long number = 0;
        // The model's answer is the yardstick, so no expected dates are written down; ReadDate has
        // to agree on the odd forms as well, from the record's raw UTF-8 text.
        const bool real = model.ParseDateNumber(model.GetRecordField(record, EntryFieldKeys::Time), number);
        int year = 0, month = 0, day = 0;
        EXPECT_EQ(GridRecordText::ReadDate(TextCodec::ToUtf8(record), year, month, day), real) << time;
        if (real) {
            // The parts are put together as the model's number is, so 2019/09/05 gives 20190905.
            // They are compared only for a real date.
            EXPECT_EQ(year * 10000L + month * 100 + day, number) << time;
        }
    }
}

TEST_F(GridLayoutTest, ListContentsFollowTheSetting)
{
    const wxString record =
        Record("1", "2019/09/05 (Thu) 07:05:00", "Rain", "a" + std::string("\x08") + "b", "", "Walk");
    EXPECT_EQ(GridRecordText::ListContents(model, record, "Thema"), "Walk");
    EXPECT_EQ(GridRecordText::ListContents(model, record, "Diary"), "ab");
    // This setting gives theme and diary joined, and the "Rain" of the record does not show. The
    // filer's cells above show the diary alone for the same setting.
    EXPECT_EQ(GridRecordText::ListContents(model, record, "Keyword"), "Walkab");
}

TEST(ListGridCursorTest, ClicksAndWholeWheelNotchesMoveTheMarkWithinTheList)
{
    ListGridCursor cursor;
    // Reset takes the number of rows and leaves no row marked.
    cursor.Reset(10);
    EXPECT_FALSE(cursor.Marked());
    EXPECT_TRUE(cursor.Click(5));
    EXPECT_EQ(cursor.Following(3), (std::vector<int>{5, 6, 7}));
    // Row 10 is one past the end of ten rows, so the click is refused and the old mark stays.
    EXPECT_FALSE(cursor.Click(10));
    EXPECT_EQ(cursor.Row(), 5);

    // Smooth scrolling: parts of a notch add up to one move.
    EXPECT_FALSE(cursor.Turn(-40, 120));
    EXPECT_FALSE(cursor.Turn(-40, 120));
    EXPECT_TRUE(cursor.Turn(-40, 120));
    EXPECT_EQ(cursor.Row(), 6);
    EXPECT_TRUE(cursor.Turn(120, 120));
    EXPECT_EQ(cursor.Row(), 5);
    // Twenty notches at once would lead from row 5 to row 25; the mark stops at the last row and
    // still counts as moved.
    EXPECT_TRUE(cursor.Turn(-120 * 20, 120));
    EXPECT_EQ(cursor.Row(), 9) << "not past the last row";
    // Three rows are asked for, but the list ends after the marked one.
    EXPECT_EQ(cursor.Following(3), std::vector<int>{9});
    EXPECT_TRUE(cursor.Turn(120 * 20, 120));
    EXPECT_EQ(cursor.Row(), 0);
    EXPECT_TRUE(cursor.Following(0).empty());
    EXPECT_TRUE(cursor.Following(-3).empty());

    cursor.Reset(0);
    EXPECT_FALSE(cursor.Turn(-120, 120)) << "an empty list has no row to move to";
    EXPECT_FALSE(cursor.Click(0));
    EXPECT_TRUE(cursor.Following(3).empty());
    EXPECT_FALSE(cursor.Marked());
}

TEST(GridViewSettingsTest, NumbersStayInSaneRanges)
{
    // The other calls name a setting by its place in this list, so 0 is the width, 1 the height
    // and 2 the count.
    GridViewSettings settings(
        {SettingsKeys::GridTextFiler_FrameSizeWidth, SettingsKeys::GridTextFiler_FrameSizeHeight, "A_Count"});
    wxArrayString lines;
    lines.Add("GridTextFiler_FrameSizeWidth=-50");
    lines.Add("GridTextFiler_FrameSizeHeight=99999999999");
    lines.Add("A_Count=12abc");
    settings.Apply(lines);
    // Number forces a value into the range given: -50 becomes 0, and a value too big for 32 bits
    // becomes 2000 and does not wrap. From "12abc" the leading digits are read.
    EXPECT_EQ(settings.Number(0, 0, 2000), 0);
    EXPECT_EQ(settings.Number(1, 0, 2000), 2000);
    EXPECT_EQ(settings.Number(2, 0, 100), 12);
    // The same two texts give the defaults here: a frame side out of range is replaced, not moved
    // to the nearest limit as Number does.
    EXPECT_EQ(settings.FrameSize(0, 1), wxSize(630, 700));
    settings.Apply(wxSplit("GridTextFiler_FrameSizeWidth=800", ','));
    EXPECT_EQ(settings.FrameSize(0, 1), wxSize(800, 700));
    EXPECT_EQ(settings.Text(2), "12abc") << "a key no line names keeps its value";
}

}  // namespace
