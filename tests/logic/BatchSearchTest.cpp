// Finding and replacing in the batch editor's Diary and Keyword cells.
#include "batch/BatchSearch.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchSearch, DiaryTextIsFoundCaseSensitively)
{
    // The second argument selects keyword mode. Without it any part of the text counts, so "brain"
    // matches.
    const BatchSearch rain("rain", false);
    EXPECT_TRUE(rain.Matches("rain and rain"));
    EXPECT_TRUE(rain.Matches("brain"));
    EXPECT_FALSE(rain.Matches("Rain"));
    EXPECT_TRUE(BatchSearch("", false).IsEmpty());
    // An empty search matches nothing, although an empty text is formally part of any other.
    EXPECT_FALSE(BatchSearch("", false).Matches("anything"));
}

TEST(BatchSearch, AKeywordMatchesWhenItEqualsOrEndsWithTheSearchText)
{
    const BatchSearch day("day", true);
    // In keyword mode the search text has to stand right before a ",".
    EXPECT_TRUE(day.Matches("day,home,"));
    EXPECT_TRUE(day.Matches("Sunday,"));
    EXPECT_FALSE(day.Matches("days,"));
    EXPECT_FALSE(day.Matches("home,day"));  // a last keyword without its ","
    // A search text holding a "," cannot be a single keyword, so it does not match even where the
    // same characters stand in the cell.
    EXPECT_FALSE(BatchSearch("a,b", true).Matches("a,b,"));
}

TEST(BatchSearch, ReplacingChangesEveryOccurrence)
{
    const struct {
        const char* search;
        bool keywordMode;
        const char* cell;
        const char* replacement;
        const char* result;
        bool matched;
    } cases[] = {
        {"a", false, "banana", "b", "bbnbnb", true},
        {"aa", false, "aaa", "a", "aa", true},  // no overlap, inserted text not searched again
        {"x", false, "banana", "y", "banana", false},
        {"work", true, "work,home,", "job", "job,home,", true},
        {"work", true, "home,work,", "", "home,", true},
        {"day", true, "Sunday,", "night", "Sunnight,", true},
        {"day", true, "days,", "night", "days,", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so Replace has to set it both when it
        // finds something and when it does not.
        bool matched = !c.matched;
        EXPECT_EQ(BatchSearch(c.search, c.keywordMode).Replace(c.cell, c.replacement, matched), c.result) << c.cell;
        EXPECT_EQ(matched, c.matched) << c.cell;
    }
}

}  // namespace
