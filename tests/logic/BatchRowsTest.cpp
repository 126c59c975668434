// The batch editor's rows without a window: the record and row forms, the
// sort, the year and month lists and which file a save writes each row to.
#include "batch/BatchMonthLists.h"
#include "batch/BatchRow.h"
#include "batch/BatchSavePlan.h"
#include "batch/BatchSort.h"
#include "services/Index.h"
#include "services/View.h"

#include "support/LineLists.h"
#include "support/TestWorkDir.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

// Ends a field of a record line. Record puts one after each part, the empty last one included, so
// a line ends in F even when its last field holds nothing.
const std::string F = "\x07";
// Ends a keyword inside the keyword field. A cell shows "," in its place: "sea" VT "rain" VT reads
// "sea,rain,".
const std::string VT = "\x0B";
// Stands inside diary text and reaches the Diary cell unchanged, unlike VT in the Keyword cell.
const std::string BS = "\x08";

// A record line of the current layout, without its line end.
std::string Record(const std::string& id, const std::string& time, const std::string& weather = "",
                   const std::string& diary = "text", const std::string& keywords = "")
{
    // After the leading "5" come ten fields, in the order that EntryFieldLines uses further down.
    // The picture names vary with the id alone: their date part stays 20230501 whatever time is
    // passed, so a test that changes a row's time can expect the same names in the rebuilt line.
    return "5" + F + id + F + time + F + weather + F + "theme" + F + diary + F + keywords + F + "L" + F +
           "20230501_" + id + "_lin.jpg" + F + "20230501_" + id + "_org.jpg" + F + "" + F;
}

wxString U(const std::string& text) { return wxString::FromUTF8(text); }

class BatchRowsTest : public WorkDirTest {
protected:
    // The file is the month file the row counts as loaded from. It is independent of the time in
    // the record, which lets a test make a row that is filed under the wrong month.
    BatchRow Row(const std::string& line, const std::string& file = "202305.txt")
    {
        return BatchRow::FromRecord(model, U(line), U(file));
    }
    View model;
    Index index;
};

TEST_F(BatchRowsTest, CellsShowTheRecordsFieldsInDisplayForm)
{
    const BatchRow row =
        Row(Record("12", "2023/05/01 (Mon) 10:00:00", "Sun", "one" + BS + "two", "sea" + VT + "rain" + VT) + "\n");
    EXPECT_EQ(row.Cell(BatchRow::Id), "12");
    EXPECT_EQ(row.Cell(BatchRow::Time), "2023/05/01 (Mon) 10:00:00");
    // The expected name is looked up through Index instead of being spelled out, since the cell
    // holds display text and the record holds the code "Sun".
    EXPECT_EQ(row.Cell(BatchRow::Weather), index.GetWeatherName("Sun"));
    EXPECT_EQ(row.Cell(BatchRow::Diary), U("one" + BS + "two"));
    EXPECT_EQ(row.Cell(BatchRow::Keyword), "sea,rain,");
    EXPECT_EQ(row.Cell(BatchRow::Position), "L");
    EXPECT_EQ(row.Cell(BatchRow::ImageOrg), "20230501_12_org.jpg");
    EXPECT_FALSE(row.IsChanged());
}

TEST_F(BatchRowsTest, AnUntouchedRowIsWrittenBackByteForByte)
{
    // An unknown weather code and a keyword holding "," have no display
    // form that gives them back.
    const std::string line = Record("7", "2023/05/02 (Tue) 08:00:00", "Hailstorm", "x", "a,b" + VT);
    // The row is read from a line with its "\n", but RecordLine gives the record without it, so
    // whoever writes the file has to add the line end.
    EXPECT_EQ(Row(line + "\n").RecordLine(model), U(line));
}

TEST_F(BatchRowsTest, AChangedRowIsRebuiltFromItsChangedCellsOnly)
{
    BatchRow row = Row(Record("7", "2023/05/02 (Tue) 08:00:00", "Hailstorm", "x", "a,b" + VT));
    row.SetCell(BatchRow::Diary, "new text");
    EXPECT_TRUE(row.IsChanged());
    // The weather and keyword cells were not set, so both fields come from the original record.
    // Rebuilding them from their display text would turn the keyword "a,b" into two.
    EXPECT_EQ(row.RecordLine(model), U(Record("7", "2023/05/02 (Tue) 08:00:00", "Hailstorm", "new text", "a,b" + VT)));

    // Typed cells take their record form: "," ends keywords, a weather
    // name becomes its code, an empty weather cell no weather.
    row.SetCell(BatchRow::Keyword, "sea,rain");
    row.SetCell(BatchRow::Weather, index.GetWeatherName("Sun"));
    // Edits add up: the diary text set earlier is still there. Each typed "," becomes a VT and
    // nothing is added at the end, so "sea,rain" gives "sea" VT "rain" with no VT after the last
    // keyword.
    EXPECT_EQ(row.RecordLine(model),
              U(Record("7", "2023/05/02 (Tue) 08:00:00", "Sun", "new text", "sea" + VT + "rain")));

    BatchRow sunny = Row(Record("8", "2023/05/02 (Tue) 09:00:00", "Sun"));
    sunny.SetCell(BatchRow::Weather, "");
    EXPECT_EQ(sunny.RecordLine(model), U(Record("8", "2023/05/02 (Tue) 09:00:00", "")));
}

// A year's rows are moved, not copied, as their list grows and as they are
// sorted: wxString has no move of its own, so a row swaps its strings.
TEST_F(BatchRowsTest, ARowMovesWithoutCopyingItsText)
{
    // A growing std::vector moves its elements only if their move constructor cannot throw;
    // otherwise it copies those that can be copied. Losing noexcept would thus bring the copies
    // back without any compile error.
    EXPECT_TRUE(std::is_nothrow_move_constructible_v<BatchRow>);
    EXPECT_TRUE(std::is_nothrow_move_assignable_v<BatchRow>);
    // The texts must be too long for a string's internal buffer. A short text lives inside the
    // string object, so its address would change even in a proper move and the check below would
    // fail.
    BatchRow row = Row(Record("3", "2023/05/03 (Wed) 09:00:00", "Sun", "a diary text long enough for the heap"));
    row.SetCell(BatchRow::Theme, U("a theme typed anew, long enough for the heap"));
    // Kept for comparison, because the contents of row are not to be relied on once it has been
    // moved from.
    const BatchRow copy = row;
    // The address of the text itself. Finding the same address after the moves shows that the
    // buffer was handed over and not copied.
    const wxChar* diary = row.Cell(BatchRow::Diary).wx_str();
    std::vector<BatchRow> rows;
    rows.push_back(std::move(row));
    // Asking for more than the present capacity forces a reallocation, so the row is moved a
    // second time, now by the vector.
    rows.reserve(rows.capacity() + 10);
    EXPECT_EQ(rows[0].Cell(BatchRow::Diary).wx_str(), diary);
    EXPECT_EQ(rows[0].AllCells(), copy.AllCells());
    EXPECT_EQ(rows[0].RecordLine(model), copy.RecordLine(model));
    EXPECT_EQ(rows[0].MonthFile(), copy.MonthFile());
    EXPECT_TRUE(rows[0].IsChanged());
    // Move assignment is separate code from move construction, so it is checked too, including the
    // original record that an unchanged field is taken from.
    BatchRow assigned;
    assigned = std::move(rows[0]);
    EXPECT_EQ(assigned.RecordLine(model), copy.RecordLine(model));
    EXPECT_EQ(assigned.OriginalRecord(), copy.OriginalRecord());
}

TEST_F(BatchRowsTest, EntryLinesCarryTheTenFields)
{
    BatchRow row = Row(Record("3", "2023/05/03 (Wed) 09:00:00", "Sun"));
    // No cell was edited, yet the row now counts as changed. The entry lines must still lead back
    // to the very same record, which the last check shows by building it through Index.
    row.MarkChanged();
    const wxArrayString lines = row.EntryFieldLines(model);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Quenvar_Id=3");
    // The entry line carries the weather code, not the name shown in the cell.
    EXPECT_EQ(lines[2], "Quenvar_Weather=Sun");
    EXPECT_EQ(lines[9], "Quenvar_Hyperlink=");
    EXPECT_EQ(index.BuildRecordLine(lines), U(Record("3", "2023/05/03 (Wed) 09:00:00", "Sun") + "\n"));
}

// BatchSort::Order returns positions in rows and leaves the rows where they are. Writing
// "id@position" shows both the order and which row each entry came from.
std::vector<std::string> IdsInOrder(const std::vector<BatchRow>& rows, BatchSort::By by)
{
    std::vector<std::string> ids;
    for (const size_t at : BatchSort::Order(rows, by))
        ids.push_back(rows[at].Cell(BatchRow::Id).utf8_string() + "@" + std::to_string(at));
    return ids;
}

TEST_F(BatchRowsTest, SortOrdersIdsAsNumbersAndEqualKeysByPositionText)
{
    std::vector<BatchRow> rows;
    for (const char* id : {"20000", "999", "1000"})
        rows.push_back(Row(Record(id, "2023/05/01 (Mon) 10:00:00")));
    // Compared as text the order would be 1000, 20000, 999.
    EXPECT_EQ(IdsInOrder(rows, BatchSort::By::Id), (std::vector<std::string>{"999@1", "1000@2", "20000@0"}));

    // Eleven rows of one time: positions compare as text, "10" before "2".
    std::vector<BatchRow> same;
    for (int i = 0; i < 11; ++i)
        same.push_back(Row(Record(std::to_string(i), "2023/05/01 (Mon) 10:00:00")));
    same[4].SetCell(BatchRow::Id, "");  // no record: it goes last
    // Row 4 has the same time as the others, so its empty id alone sends it to the end. The rest
    // fall back to their positions as text: 0, 1, 10, 2, 3, 5 and so on.
    const std::vector<size_t> order = BatchSort::Order(same, BatchSort::By::Date);
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 10, 2, 3, 5, 6, 7, 8, 9, 4}));
}

TEST_F(BatchRowsTest, SortByDateOrdersByTheTimeText)
{
    std::vector<BatchRow> rows;
    for (const char* time : {"2023/05/09 (Tue) 10:00:00", "2023/05/01 (Mon) 23:00:00", "2023/05/01 (Mon) 07:00:00"})
        rows.push_back(Row(Record("1", time)));
    // The time text runs from year to second with fixed widths, so text order is time order: 07:00
    // on the 1st, 23:00 on the 1st, then the 9th.
    EXPECT_EQ(BatchSort::Order(rows, BatchSort::By::Date), (std::vector<size_t>{2, 1, 0}));
}

TEST(BatchMonthListsTest, EntriesShowEachMonthAndEveryYearWithTheirCounts)
{
    BatchMonthLists lists(ToArray({"202211.txt", "202301.txt", "202305.txt"}));
    // Counts are set by position in the list of month files. A year's count is the sum over its
    // months: 1 + 2 = 3 for 2023.
    lists.SetRecordCount(0, 4);
    lists.SetRecordCount(1, 1);
    lists.SetRecordCount(2, 2);
    EXPECT_EQ(ToLines(lists.MonthEntries("en_GB")), (Lines{"  2022/11  (4) ", "  2023/01  (1) ", "  2023/05  (2) "}));
    EXPECT_EQ(ToLines(lists.YearEntries("en_GB")), (Lines{"  2022  (4) ", "  2023  (3) "}));
    EXPECT_EQ(ToLines(lists.MonthEntries("ja_JP"))[2], "  2023年05月  (2) ");
    EXPECT_EQ(ToLines(lists.YearEntries("ja_JP"))[1], "  2023年  (3) ");
    EXPECT_EQ(ToLines(lists.FilesOfYear("2023")), (Lines{"202301.txt", "202305.txt"}));
}

TEST(BatchMonthListsTest, ListsAreSizedFromTheDataAndSkipWhatIsNoMonthFile)
{
    // Years without a file between the first and the last are listed as well: 2019 to 2023 makes
    // five entries from two files.
    EXPECT_EQ(BatchMonthLists(ToArray({"201903.txt", "202302.txt"})).YearEntries("en_GB").size(), 5u);

    // Twelve years of month files: more than a hundred entries.
    Lines names;
    for (int year = 2010; year < 2022; ++year)
        for (int month = 1; month <= 12; ++month)
            names.push_back(wxString::Format("%d%02d.txt", year, month).utf8_string());
    // None of these five may add an entry: no month, month 13, a path in front, no digits, and a
    // second 201001.txt. The 12 x 12 = 144 months of the loop remain.
    names.insert(names.begin() + 5, {"2015.txt", "201513.txt", "../202001.txt", "abcdef.txt", "201001.txt"});
    const BatchMonthLists lists(ToArray(names));
    EXPECT_EQ(lists.MonthFiles().size(), 144u);
    EXPECT_EQ(lists.Years().size(), 12u);
    EXPECT_EQ(lists.MonthEntries("en_GB").Last(), "  2021/12  (0) ");
}

TEST_F(BatchRowsTest, ThePlanRewritesEveryLoadedFileAndMovesRowsToTheMonthOfTheirTime)
{
    std::vector<BatchRow> rows;
    rows.push_back(Row(Record("1", "2023/05/01 (Mon) 10:00:00")));
    rows.push_back(Row(Record("2", "2023/05/02 (Tue) 10:00:00")));
    rows.push_back(Row(Record("3", "2023/05/03 (Wed) 10:00:00")));
    rows.push_back(Row(Record("4", "2022/12/24 (Sat) 10:00:00")));  // misfiled, left alone: stays
    rows[1].SetCell(BatchRow::Time, "2023/06/02 (Fri) 10:00:00");
    // A row with an empty id is no record any more. It is left out of every target and is not
    // reported as unplaced either.
    rows[2].SetCell(BatchRow::Id, "");
    const BatchSavePlan plan(model, ToArray({"202305.txt", "202304.txt"}), rows);
    ASSERT_TRUE(plan.Unplaced().empty());
    ASSERT_EQ(plan.Targets().size(), 3u);
    // Loaded files first, then the files rows move to.
    EXPECT_EQ(plan.Targets()[0].monthFile, "202305.txt");
    // The rows are positions in the list given to the plan, and lines runs parallel to them:
    // lines[1] belongs to row 3, whose unchanged record stays in 202305.txt despite its time in
    // 2022.
    EXPECT_EQ(plan.Targets()[0].rows, (std::vector<size_t>{0, 3}));
    EXPECT_EQ(plan.Targets()[0].lines[1], U(Record("4", "2022/12/24 (Sat) 10:00:00")));
    // A loaded file whose rows are all gone is emptied.
    EXPECT_EQ(plan.Targets()[1].monthFile, "202304.txt");
    EXPECT_TRUE(plan.Targets()[1].loaded);
    EXPECT_TRUE(plan.Targets()[1].lines.empty());
    EXPECT_EQ(plan.Targets()[2].monthFile, "202306.txt");
    EXPECT_FALSE(plan.Targets()[2].loaded);
    EXPECT_EQ(plan.Targets()[2].rows, (std::vector<size_t>{1}));

    // The road learns where each line came from, so a moved entry's
    // pictures go with it.
    const RecordsSave save = plan.ToSave(rows, {{"202305.txt", ToArray({"read"})}}, "diary");
    ASSERT_EQ(save.months.size(), 3u);
    EXPECT_EQ(save.months[0].readLines, ToArray({"read"}));
    EXPECT_EQ(save.months[2].cameFrom, ToArray({"202305.txt"}));
    EXPECT_TRUE(save.months[2].readLines.empty());
}

TEST_F(BatchRowsTest, AChangedRowWhoseDateNamesNoMonthStaysInItsFile)
{
    std::vector<BatchRow> rows;
    rows.push_back(Row(Record("1", "2023/05/01 (Mon) 10:00:00")));
    rows[0].SetCell(BatchRow::Time, "someday");
    BatchRow made;
    made.SetCell(BatchRow::Id, "9");
    made.SetCell(BatchRow::Time, "2023/02/30 (Thu) 10:00:00");
    rows.push_back(made);
    const BatchSavePlan plan(model, ToArray({"202305.txt"}), rows);
    // A changed time that is no real date moves nothing. Row 0 falls back to the file it was
    // loaded from; the new row has no such file, so it is reported as unplaced, and its "2023/02"
    // does not create a target for 202302.txt.
    ASSERT_EQ(plan.Targets().size(), 1u);
    EXPECT_EQ(plan.Targets()[0].rows, (std::vector<size_t>{0}));
    EXPECT_EQ(plan.Unplaced(), (std::vector<size_t>{1}));
}

}  // namespace
