// The start windows' read of the diary on a thread of its own: what each
// window takes is what it would have read itself.
#include "services/Index.h"
#include "viewers/DiaryDays.h"
#include "viewers/DiaryRead.h"
#include "viewers/DiaryReadAhead.h"
#include "viewers/TokiPages.h"

#include "windows/SearchTestData.h"

#include <gtest/gtest.h>

namespace {

using searchdata::Ids;
using searchdata::Record;

// The comma goes in only once the result holds text, so {"a", "b"} gives "a,b" and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& dates)
{
    std::string joined;
    for (const std::string& date : dates)
        joined += (joined.empty() ? "" : ",") + date;
    return joined;
}

class DiaryReadAheadTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so each test can rely on the
        // diary and both month files.
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
        // Two month files; the later one holds an unsorted date, so the
        // grouping by date has to sort.
        work.Write("velmora/data/2020/202001.txt", (Record("1", "2020/01/05 (Sun) 08:00:00") + "\n" +
                                                    Record("2", "2020/01/09 (Thu) 12:00:00") + "\n")
                                                       .utf8_string());
        work.Write("velmora/data/2020/202002.txt", (Record("3", "2020/02/01 (Sat) 07:30:00") + "\n" +
                                                    Record("4", "2020/01/05 (Sun) 21:00:00") + "\n")
                                                       .utf8_string());
        wxArrayString registered;
        registered.Add("NEW_GEN_DATA_FILE=202001.txt");
        registered.Add("NEW_GEN_DATA_FILE=202002.txt");
        ASSERT_TRUE(Index().WriteSettingLines(registered));
        // Listed only after both files are registered. The tests hand this same list to the read
        // ahead, and the list is what decides whether a taker gets its lines.
        monthFiles = index.ListDataFiles(index.ReadSettingLines());
        ASSERT_EQ(monthFiles.size(), 2u);
    }

    Index index;
    wxArrayString monthFiles;
};

TEST_F(DiaryReadAheadTest, EachTakerGetsWhatItWouldHaveReadItself)
{
    // The yardstick: a load given no read ahead (nullptr), which fills the days and the pages in
    // one go.
    DiaryRead own;
    DiaryDays ownDays;
    TokiPages ownPages;
    ASSERT_TRUE(own.Load(index, nullptr, &ownDays, &ownPages));
    ASSERT_EQ(Ids(own.records), "1,2,3,4");
    // There is one date for each record, not for each day: entries 1 and 4 share 2020/01/05, so it
    // stands twice.
    ASSERT_EQ(Joined(ownPages.NewestFirst()), "2020/02/01,2020/01/09,2020/01/05,2020/01/05");

    // Both ways of making the dates must give the same result, so the whole comparison runs once
    // for each.
    for (const bool onTheThread : {true, false}) {
        SCOPED_TRACE(onTheThread ? "dates made on the thread" : "dates made by the takers");
        // The 3 is the number of takers and matches the three loads below; a Take beyond that
        // number is refused, as the next test shows.
        DiaryReadAhead ahead(index, monthFiles, 3, onTheThread, onTheThread);
        DiaryRead day;
        DiaryDays days;
        ASSERT_TRUE(day.Load(index, &ahead, &days));
        DiaryRead toki;
        TokiPages pages;
        // Set before the load, so that the check of Step() below shows that filling the pages from
        // the read ahead leaves it alone.
        pages.SetStep(7);
        ASSERT_TRUE(toki.Load(index, &ahead, nullptr, &pages));
        DiaryRead grid;
        ASSERT_TRUE(grid.Load(index, &ahead));
        EXPECT_EQ(grid.records, own.records);
        EXPECT_EQ(Joined(pages.NewestFirst()), Joined(ownPages.NewestFirst()));
        EXPECT_EQ(pages.FindDate(2020, 1, 9), ownPages.FindDate(2020, 1, 9));
        // Entry 3 has this date and stands at index 2 of the records, although its date comes
        // first in NewestFirst.
        EXPECT_EQ(pages.FindDate(2020, 2, 1), 2);
        EXPECT_EQ(pages.Step(), 7) << "the step stays";
        EXPECT_EQ(day.records, own.records);
        EXPECT_EQ(toki.records, own.records);
        EXPECT_EQ(day.viewSettings, own.viewSettings);
        // This must stop the test on a difference, because the loop below uses one count to index
        // both objects.
        ASSERT_EQ(days.Count(), ownDays.Count());
        for (size_t p = 0; p < days.Count(); ++p) {
            EXPECT_EQ(days.DateAt(p), ownDays.DateAt(p));
            EXPECT_EQ(days.EntriesOf(days.DateAt(p), day.records),
                      ownDays.EntriesOf(ownDays.DateAt(p), own.records));
        }
    }
}

TEST_F(DiaryReadAheadTest, OtherMonthFilesOrNoTakerLeftReadTheDiaryAnew)
{
    // Room for a single taker, reading the two files known so far.
    DiaryReadAhead ahead(index, monthFiles, 1, false, false);
    // A month registered after the read began: the read is of other files.
    work.Write("velmora/data/2020/202003.txt", (Record("5", "2020/03/01 (Sun) 09:00:00") + "\n").utf8_string());
    // From here a load lists three month files while the read ahead was given two, so the two
    // lists no longer agree.
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=202003.txt")));
    DiaryRead later;
    ASSERT_TRUE(later.Load(index, &ahead));
    // Entry 5 can only come from a fresh read, since its file was not in the list the read ahead
    // got.
    EXPECT_EQ(Ids(later.records), "1,2,3,4,5");

    RecordLines taken;
    // Asking with the old list still works: the load that was turned away above did not use up the
    // one place.
    ASSERT_TRUE(ahead.Take(monthFiles, taken, nullptr, nullptr));
    EXPECT_EQ(Ids(taken), "1,2,3,4");
    EXPECT_FALSE(ahead.Take(monthFiles, taken, nullptr, nullptr)) << "its one taker has taken the lines";
}

}  // namespace
