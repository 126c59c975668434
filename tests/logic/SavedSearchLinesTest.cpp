/*
 * Composes saved searches into lines of two BEL-ended fields and reads them back.
 */
#include "common/SavedSearches.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SavedSearchLines, ComposeKeepsEachRowOneLineOfTwoFields)
{
    const std::vector<SavedSearches::Row> rows = {{"a\nb", "c\x07" "d"}, {"", ""}};
    const wxString text = SavedSearches::Compose(rows);
    EXPECT_EQ(text, "a b\x07" "c d\x07\n\x07\x07\n");
    wxArrayString lines = wxSplit(text, '\n', 0);
    const std::vector<SavedSearches::Row> read = SavedSearches::Read(lines);
    // Neither the row of two empty fields nor the empty piece after the last line break is read
    // back.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "a b");
    EXPECT_EQ(read[0].criteria, "c d");
}

}  // namespace
