// A grid cell's lines show whole: Japanese breaks between whole characters
// that fit the cell's width, Western text at the spaces between words.
#include "common/CellLineWrap.h"

#include <gtest/gtest.h>

namespace {

wxString U(const char* text) { return wxString::FromUTF8(text); }

// East Asian characters twice as wide as the others.
int Width(wxUniChar c) { return c.GetValue() >= 0x2E80 ? 2 : 1; }

TEST(CellLineWrap, BreaksWesternTextBetweenWordsAndJapaneseWhereTheCellEnds)
{
    const struct {
        wxString text;
        int characters;
        int lines;
        int width;
        wxString expected;
    } cases[] = {
        {"Sunny walk in the park today", 17, 2, 0, "Sunny walk in the\npark today\n"},
        {"A long sentence of words", 10, 3, 0, "A long\nsentence\nof words\n"},
        {"Supercalifragilistic", 10, 2, 0, "Supercalif\nragilistic\n"},
        {"ab  cd", 3, 3, 0, "ab\ncd\n\n"},
        {"abc", 17, 3, 0, "abc\n\n\n"},
        {"abc", 0, 2, 0, "\n\n"},
        {"abc", 5, 0, 0, ""},
        // Twenty characters of two pixels into lines of twenty pixels.
        {U("あいうえおかきくけこさしすせそたちつてと"), 17, 2, 20, U("あいうえおかきくけこ\nさしすせそたちつてと\n")},
        {U("あいうえお"), 17, 1, 9, U("あいうえ\n")},
        {U("朝 walk in 公園"), 17, 2, 9, U("朝 walk\nin 公園\n")},
        {U("・Sunny day"), 17, 2, 6, U("・\nSunny\n")},
        {U("あ"), 17, 1, 1, U("あ\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellLineWrap::Wrap(c.text, c.lines, {c.characters, c.width, Width}), c.expected)
            << c.text << " " << c.characters << "x" << c.lines << " in " << c.width;
}

}  // namespace
