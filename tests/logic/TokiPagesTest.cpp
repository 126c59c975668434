// The chronological view's paging and date table without its window.
#include "services/Index.h"
#include "viewers/TokiPages.h"

#include "windows/SearchTestData.h"
#include "support/TestWorkDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Where screen 1 and screen 2 begin, as positions counted from zero. A second start equal to the
// length means that screen 2 is empty.
std::string Starts(const TokiPages& pages)
{
    return std::to_string(pages.Start1()) + "," + std::to_string(pages.Start2());
}

// Twelve entries, five a page, opened on the latest page (7, 12).
TokiPages Twelve()
{
    // Length and step have to be set before LatestPage, which places screen 1 a page before the
    // end: 12 - 5 = 7.
    TokiPages pages;
    pages.SetLength(12);
    pages.SetStep(5);
    pages.LatestPage(12);
    return pages;
}

// Going back from 7 gives 2, then 0 instead of -3. ForwardOne walks through 8, 9 and 10 to 11,
// where screen 2 is held at 12; a fifth step would leave no entry on screen 1 and returns to the
// latest page. NextPage from 5 gives 10, with screen 2 held at 12 instead of 15.
TEST(TokiPagesTest, MovesClampAtBothEnds)
{
    const struct {
        // Passing true to NextPage or PreviousPage moves by two pages, from 0 to 10 or from 10 to
        // 0.
        std::function<void(TokiPages&)> move;
        long from1, from2;
        int times;
        const char* after;
    } cases[] = {
        {[](TokiPages& p) { p.NextPage(false); }, 7, 12, 1, "7,12"},
        {[](TokiPages& p) { p.PreviousPage(false); }, 7, 12, 1, "2,7"},
        {[](TokiPages& p) { p.PreviousPage(false); }, 7, 12, 2, "0,5"},
        {[](TokiPages& p) { p.PreviousPage(false); }, 7, 12, 3, "0,5"},
        {[](TokiPages& p) { p.ForwardOne(); }, 7, 12, 4, "11,12"},
        {[](TokiPages& p) { p.ForwardOne(); }, 7, 12, 5, "7,12"},
        {[](TokiPages& p) { p.NextPage(false); }, 5, 10, 1, "10,12"},
        {[](TokiPages& p) { p.BackOne(); }, 0, 5, 1, "0,5"},
        {[](TokiPages& p) { p.NextPage(true); }, 0, 5, 1, "10,12"},
        {[](TokiPages& p) { p.PreviousPage(true); }, 10, 15, 1, "0,5"},
        {[](TokiPages& p) { p.FirstPage(); }, 7, 12, 1, "0,5"},
    };
    for (const auto& c : cases) {
        TokiPages pages = Twelve();
        EXPECT_EQ(Starts(pages), "7,12");
        pages.SetStarts(c.from1, c.from2);
        for (int i = 0; i < c.times; ++i)
            c.move(pages);
        EXPECT_EQ(Starts(pages), c.after) << c.from1 << "," << c.from2 << " x" << c.times;
    }

    TokiPages three;
    // Three entries fill less than a page, so the latest page starts at 0 and not below it.
    three.SetLength(3);
    three.LatestPage(3);
    EXPECT_EQ(three.Start1(), 0);
    EXPECT_EQ(three.PageAt(0).count, 3u);
    EXPECT_EQ(three.PageAt(3).count, 0u);
    EXPECT_EQ(three.PageAt(-1).count, 0u) << "a start before the first counts as past the end";
}

TEST(TokiPagesTest, ThePageCountStaysFromOneToTenAndAStepBelowOneIsFive)
{
    TokiPages pages = Twelve();
    pages.SetStep(10);
    pages.AddOne();
    EXPECT_EQ(pages.Step(), 10);
    // SetStep takes more than ten, and AddOne then brings the count down to its own limit of 10.
    // Screen 1 stays at 7, so screen 2 starts at 7 + 10 = 17, here not held at the length.
    pages.SetStep(15);
    pages.AddOne();
    EXPECT_EQ(pages.Step(), 10);
    EXPECT_EQ(Starts(pages), "7,17") << "screen 2 follows screen 1";
    pages.SetStep(1);
    pages.SubtractOne();
    EXPECT_EQ(pages.Step(), 1);
    for (long unusable : {0L, -3L}) {
        pages.SetStep(unusable);
        EXPECT_EQ(pages.Step(), 5);
    }
    pages.SetStep(25);
    EXPECT_EQ(pages.Step(), 25);
    pages.SetStep(99999999999L);
    EXPECT_EQ(pages.Step(), TokiPages::MaxStep);
}

class TokiDateTableTest : public WorkDirTest {
protected:
    // A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root()))); }
};

TEST_F(TokiDateTableTest, HoldsTheFirstPositionOfEachDateWithinItsYears)
{
    using searchdata::Record;
    wxArrayString records;
    records.Add(Record("1", "2012/03/04 (Sun) 08:00:00"));
    records.Add(Record("2", "2012/03/04 (Sun) 09:00:00"));
    records.Add(Record("3", "2012/03/05 (Mon) 08:00:00"));
    records.Add(Record("4", "1850/01/01 (Tue) 08:00:00"));
    records.Add(Record("5", "2150/12/31 (Thu) 08:00:00"));
    // Month 13 and day 40 make no date, so this record appears neither in the table nor in
    // NewestFirst.
    records.Add(Record("6", "2012/13/40 (Sun) 08:00:00"));
    TokiPages pages;
    pages.BuildDateTable(records);
    // Records 1 and 2 share this date, and the first of them, position 0, is the one found.
    EXPECT_EQ(pages.FindDate(2012, 3, 4), 0);
    EXPECT_EQ(pages.FindDate(2012, 3, 5), 2);
    EXPECT_EQ(pages.FindDate(2012, 3, 6), -1);
    EXPECT_EQ(pages.FindDate(1850, 1, 1), -1) << "outside the table's years";
    EXPECT_EQ(pages.FindDate(2150, 12, 31), -1);
    EXPECT_EQ(pages.FindDate(2012, 13, 40), -1);
    // The list is not bound to the table's years, so 2150 and 1850 appear in it, and a date shared
    // by two records appears once.
    EXPECT_EQ(pages.NewestFirst(), (std::vector<std::string>{"2150/12/31", "2012/03/05", "2012/03/04", "1850/01/01"}));

    pages.BuildDateTable(wxArrayString());
    EXPECT_EQ(pages.FindDate(2012, 3, 5), 2) << "no records leave the table as it was";

    // Out of order, a date comes back in a later run: that run's first
    // position is the one found.
    records.Add(Record("7", "2012/03/04 (Sun) 10:00:00"));
    // Positions 6 and 7 form the second run of 2012/03/04. The table moves from 0 to 6, and 7 does
    // not replace it within the run.
    records.Add(Record("8", "2012/03/04 (Sun) 11:00:00"));
    pages.BuildDateTable(records);
    EXPECT_EQ(pages.FindDate(2012, 3, 4), 6);
    EXPECT_EQ(pages.FindDate(2012, 3, 5), 2);
}

}  // namespace
