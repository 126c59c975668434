// The multi viewer's page history without its window.
#include "viewers/PageHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Previous and Next return a null pointer while the history is empty; it reads here as "none".
std::string Step(const wxString* page)
{
    return page ? page->utf8_string() : "none";
}

TEST(PageHistoryTest, StepsBackAndForthStoppingAtBothEnds)
{
    PageHistory history;
    EXPECT_EQ(Step(history.Previous()), "none");
    EXPECT_EQ(Step(history.Next()), "none");

    for (const char* page : {"A", "B", "C"})
        history.Add(page);
    // Adding C makes it the current page, so the first step back gives B. The walk is B, A, A and
    // then B, C, C: a step at either end repeats the page there.
    std::string walked;
    for (int i = 0; i < 3; ++i)
        walked += Step(history.Previous());
    for (int i = 0; i < 3; ++i)
        walked += Step(history.Next());
    EXPECT_EQ(walked, "BAABCC");
}

TEST(PageHistoryTest, OnePageIsShownAgainBothWays)
{
    PageHistory history;
    history.Add("A");
    EXPECT_EQ(Step(history.Previous()), "A");
    EXPECT_EQ(Step(history.Next()), "A");
}

TEST(PageHistoryTest, AddingStandsAtTheNewPageAfterSteppingBack)
{
    PageHistory history;
    for (const char* page : {"A", "B", "C"})
        history.Add(page);
    history.Previous();
    history.Previous();
    history.Add("D");
    // D goes to the end, index 3, and the pages stepped back over are kept, so the page before it
    // is C.
    EXPECT_EQ(history.Position(), 3u);
    EXPECT_EQ(Step(history.Previous()), "C");
}

TEST(PageHistoryTest, KeepsOnlyTheNewestPagesUpToItsCapacity)
{
    PageHistory history;
    for (int i = 0; i < 1000; ++i)
        history.Add(wxString::Format("page %d", i));
    EXPECT_EQ(history.Size(), PageHistory::DefaultCapacity);
    EXPECT_EQ(Step(history.Next()), "page 999");
    const wxString* oldest = nullptr;
    // Five steps more than there are pages must stop at the oldest one; page 900 to page 999 are
    // left.
    for (std::size_t i = 0; i < PageHistory::DefaultCapacity + 5; ++i)
        oldest = history.Previous();
    EXPECT_EQ(Step(oldest), "page 900");
    EXPECT_EQ(history.Position(), 0u);
}

}  // namespace
