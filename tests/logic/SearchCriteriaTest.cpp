/*
 * Runs searches over a small diary and checks which records they select. A SearchSession takes a
 * SearchCriteria, selects the matching records and in the same Run writes the criteria as text.
 * That text can be run again through the Index or read back into a SearchCriteria. The tests hold
 * these routes together: the text must select the same records as the run that wrote it, and
 * reading it must bring back the same keywords.
 */
#include "common/SearchSession.h"
#include "services/Index.h"
#include "services/SearchCriteria.h"

#include "windows/SearchTestData.h"

#include <functional>

namespace {

using namespace searchdata;

class SearchCriteriaTest : public SearchDiaryTest {
protected:
    void SetUp() override
    {
        SearchDiaryTest::SetUp();
        // The session is built from the keyword list in the diary folder and from lines, so the
        // base set-up has to run before it.
        session = std::make_unique<SearchSession>(index.ReadKeywordList(index.diaryFolder), lines);
    }

    // Positions count from zero in the session's keyword list: Tokyo 0, West Tokyo 1, Tower 2,
    // Tokyo Tower 3, To 4, tea 5, teacup 6.
    static wxArrayInt Positions(std::initializer_list<int> positions)
    {
        wxArrayInt out;
        for (int position : positions)
            out.Add(position);
        return out;
    }

    wxArrayString Keywords(std::initializer_list<const char*> names)
    {
        wxArrayString chosen;
        for (const char* name : names)
            chosen.Add(name);
        return chosen;
    }

    Index index;
    // A pointer, because the session can be built only once the diary is set up.
    std::unique_ptr<SearchSession> session;
};

// Inside a group one match is enough, while the groups themselves must all match. Snow on a
// Saturday in block 0 or 5 therefore leaves mar16 alone, and mar31, a Sunday, drops out. Both date
// bounds are inclusive: 2024/3/1 to 2024/03/31 keeps mar1 and mar31. An end date of 2024/02/31
// still admits feb29, since 29 is below 31.
TEST_F(SearchCriteriaTest, EachFilterSelectsWhatAViewerReRunningTheTextSelects)
{
    const struct {
        const char* what;
        // A std::function, because the keyword cases capture the fixture to call Keywords, which a
        // plain function pointer could not hold.
        std::function<void(SearchCriteria&)> set;
        // The expected records, not in date order: feb29 stands after mar31. An empty text means
        // that nothing is selected.
        const char* ids;
    } cases[] = {
        {"nothing set", [](SearchCriteria&) {}, "mar1,mar5,mar16,mar31,feb29,apr1"},
        // Weather is sought in the weather field only, as part of a code.
        {"Sun", [](SearchCriteria& c) { c.weather[0] = true; }, "mar1"},
        {"Cloud", [](SearchCriteria& c) { c.weather[1] = true; }, "mar1,feb29"},
        {"Rain", [](SearchCriteria& c) { c.weather[2] = true; }, "mar5"},
        {"Snow or Bigrain", [](SearchCriteria& c) { c.weather[3] = c.weather[5] = true; }, "mar16,mar31"},
        // Weekdays come from the date, whatever language the record was saved in.
        {"Sunday", [](SearchCriteria& c) { c.weekdays[0] = true; }, "mar31"},
        {"Friday or Saturday", [](SearchCriteria& c) { c.weekdays[5] = c.weekdays[6] = true; }, "mar1,mar16"},
        // Hour 00 belongs to the block 21-24.
        {"21-24", [](SearchCriteria& c) { c.hourBlocks[5] = true; }, "mar1,mar16,mar31"},
        {"01-04", [](SearchCriteria& c) { c.hourBlocks[0] = true; }, ""},
        {"09-12", [](SearchCriteria& c) { c.hourBlocks[2] = true; }, "mar5,feb29"},
        {"groups must all match",
         [](SearchCriteria& c) { c.weather[3] = c.weekdays[6] = c.hourBlocks[5] = c.hourBlocks[0] = true; }, "mar16"},
        {"March", [](SearchCriteria& c) { c.startDate = "2024/3/1", c.endDate = "2024/03/31"; },
         "mar1,mar5,mar16,mar31"},
        {"a month is no date", [](SearchCriteria& c) { c.startDate = "2024/03"; }, "mar1,mar5,mar16,mar31,feb29,apr1"},
        {"a day no month has bounds by its number", [](SearchCriteria& c) { c.endDate = "2024/02/31"; }, "feb29"},
        {"a day past 31 is no date", [](SearchCriteria& c) { c.endDate = "2024/02/32"; },
         "mar1,mar5,mar16,mar31,feb29,apr1"},
        // Keywords are compared whole: Tokyo is not in West Tokyo.
        {"all: Tokyo", [&](SearchCriteria& c) { c.allKeywords = Keywords({"Tokyo"}); }, "mar1,apr1"},
        {"all: Tokyo, tea", [&](SearchCriteria& c) { c.allKeywords = Keywords({"Tokyo", "tea"}); }, "apr1"},
        {"any: Tower, teacup", [&](SearchCriteria& c) { c.anyKeywords = Keywords({"Tower", "teacup"}); }, "feb29"},
        {"none: Tokyo", [&](SearchCriteria& c) { c.noKeywords = Keywords({"Tokyo"}); }, "mar5,mar16,mar31,feb29"},
        // A keyword holding a space is not taken for its parts.
        {"all: Tokyo Tower", [&](SearchCriteria& c) { c.allKeywords = Keywords({"Tokyo Tower"}); }, "mar16"},
        {"any: Tokyo Tower", [&](SearchCriteria& c) { c.anyKeywords = Keywords({"Tokyo Tower"}); }, "mar16"},
        {"none: Tokyo Tower", [&](SearchCriteria& c) { c.noKeywords = Keywords({"Tokyo Tower"}); },
         "mar1,mar5,mar31,feb29,apr1"},
        {"words, all", [](SearchCriteria& c) { c.allWords = "rain  snow"; }, "mar5"},
        {"words, any", [](SearchCriteria& c) { c.anyWords = U8("wind\xE3\x80\x80snow"); }, "mar5,mar16,mar31"},
        {"words, none", [](SearchCriteria& c) { c.noWords = "rain"; }, "mar1,mar16,mar31,feb29"},
    };
    for (const auto& c : cases) {
        // New criteria for each case, so that no filter carries over; the session is shared, so
        // each Run has to replace the text of the one before.
        SearchCriteria criteria;
        c.set(criteria);
        EXPECT_EQ(Ids(session->Run(index, criteria)), c.ids) << c.what;
        // Must follow Run, which has just set the criteria text. Here the records are found from
        // that text alone.
        EXPECT_EQ(Ids(index.ApplySearchCriteria(index.diaryFolder, session->CriteriaText(), lines)), c.ids)
            << c.what << " re-run";
    }
}

// The parts are the marks, start date, end date, all, any and no keywords, then all, any and no
// words. Each is closed by BS, even when empty, so a part is known by its place.
TEST_F(SearchCriteriaTest, TheTextHasNinePartsAsTheDialogsWriteThem)
{
    SearchCriteria nothing;
    session->Run(index, nothing);
    EXPECT_EQ(session->CriteriaText(), wxString(BS[0], 9));
    // The BS after the ninth part closes it and opens no tenth.
    ASSERT_EQ(session->CriteriaParts().size(), 9u);

    SearchCriteria marks;
    // The three groups of marks share the first part: weather codes, the weekday in brackets, then
    // hour block 5 spelled out as its hours 21 to 24.
    marks.weather[0] = marks.weather[2] = marks.weekdays[6] = marks.hourBlocks[5] = true;
    session->Run(index, marks);
    EXPECT_EQ(session->CriteriaText(),
              U8("Sun Rain  (\xE5\x9C\x9F)   21:  22:  23:  24: ") + BS + BS + BS + BS + BS + BS + BS + BS + BS);

    SearchCriteria all;
    // A start date without a day is left out of the text, while 2024/02/31 is kept as typed.
    all.startDate = "2024/03";
    all.endDate = "2024/02/31";
    // Chosen as tea, Tokyo but written as "Tokyo tea ": the keywords come out in list order, each
    // followed by a blank.
    all.allKeywords = session->KeywordsAt(Positions({5, 0}));
    // 99 and -1 lie outside the list and are passed over, leaving Tokyo Tower.
    all.anyKeywords = session->KeywordsAt(Positions({3, 99, -1}));
    all.noKeywords = session->KeywordsAt(Positions({6}));
    // Words go into the text as typed, with their leading, double and trailing blanks.
    all.allWords = " rain  snow";
    all.anyWords = "wind";
    all.noWords = "hail ";
    session->Run(index, all);
    EXPECT_EQ(session->CriteriaText(),
              Criteria("||2024/02/31|Tokyo tea |Tokyo Tower |teacup | rain  snow|wind|hail "));
    EXPECT_EQ(wxJoin(session->CriteriaParts(), '|', 0), "||2024/02/31|Tokyo tea |Tokyo Tower |teacup | rain  snow|wind|hail ");
}

// Keywords are parted by blanks but may hold blanks themselves, so the text has to be matched
// against the list. In "West Tokyo teacup " the longer names take their text first, and neither
// Tokyo nor tea is chosen. A word that is not in the list, such as "gone", selects nothing.
TEST_F(SearchCriteriaTest, LoadingSelectsWholeKeywordsOnly)
{
    const struct {
        const char* part;
        std::vector<bool> chosen;  // Tokyo, West Tokyo, Tower, Tokyo Tower, To, tea, teacup
    } cases[] = {
        // Longest first, each match taking its text.
        {"Tokyo Tower ", {false, false, false, true, false, false, false}},
        {"West Tokyo teacup ", {false, true, false, false, false, false, true}},
        {"Tower Tokyo Tower Tokyo ", {true, false, true, true, false, false, false}},
        {"tea ", {false, false, false, false, false, true, false}},
        {"teacup gone ", {false, false, false, false, false, false, true}},
        {"", {false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        // Three empty parts come first, which puts the text in the fourth part, the one for
        // allKeywords.
        const SearchCriteria read = session->Read(Criteria(std::string("|||") + c.part));
        EXPECT_EQ(session->PositionsOf(read.allKeywords), c.chosen) << c.part;
    }
    // A text cut short by hand: the missing parts are empty.
    const SearchCriteria shortText = session->Read("Rain " + BS + "2024/03/01");
    EXPECT_TRUE(shortText.weather[2]);
    EXPECT_EQ(shortText.startDate, "2024/03/01");
    EXPECT_EQ(shortText.endDate, "");
    EXPECT_TRUE(shortText.allKeywords.empty());
}

}  // namespace
