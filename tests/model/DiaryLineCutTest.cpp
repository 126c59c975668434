// The lines a page cuts an entry's text into: Japanese wraps between any
// two characters, but no cut falls inside a word of Latin letters or before
// a punctuation mark, since the page shows each cut as a blank.
#include "services/DiaryLineCut.h"

#include <gtest/gtest.h>

namespace {

wxString U(const char* text) { return wxString::FromUTF8(text); }

// The lines joined by "|", to read a case's answer at a glance.
std::string Joined(const std::vector<wxString>& lines)
{
    wxString out;
    for (size_t i = 0; i < lines.size(); ++i)
        out << (i ? "|" : "") << lines[i];
    return out.utf8_string();
}

TEST(DiaryLineCut, CutsJapaneseAnywhereAndWesternTextBetweenWords)
{
    const struct {
        wxString text;
        size_t leadLines;
        unsigned leadWidth;
        wxString expected;
    } cases[] = {
        // Lines of ten units: the cut moves back to the space before the word.
        {"the man is standing here", 0, 10, "the man is |standing |here"},
        {"A cat and he is gone", 0, 10, "A cat and |he is gone"},
        // Never before a punctuation mark.
        {"It was time.", 0, 10, "It was |time."},
        {U("あいうえおか。き"), 0, 10, U("あいうえお|か。き")},
        {U("あいうえおか.き"), 0, 10, U("あいうえお|か.き")},
        // Japanese cuts after the character that passes the limit.
        {U("あいうえおかきくけこ"), 0, 10, U("あいうえおか|きくけこ")},
        {U("今日はwalking"), 0, 10, U("今日は|walking")},
        // A blank at the cut is cut as before.
        {"abcdefghij klm", 0, 10, "abcdefghij |klm"},
        {"abcdefghijk lm", 0, 10, "abcdefghijk| lm"},
        // A word longer than a whole line is cut where the line is full.
        {"abcdefghijklmn", 0, 10, "abcdefghijk|lmn"},
        // An emoji stands whole; a cut may fall on either side of it.
        {"abcdefghi_[v401]_xy", 0, 10, "abcdefghi_[v401]_|xy"},
        // The lead lines take their own width, the rest the full one.
        {"ab cdefg hij", 1, 5, "ab |cdefg hij"},
        // A break ends its line wherever it stands.
        {"ab\bcd", 0, 10, "ab\b|cd"},
        {"", 0, 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Joined(CutDiaryLines(c.text, c.leadLines, c.leadWidth, 10)), c.expected.utf8_string())
            << " lead " << c.leadLines << "x" << c.leadWidth;
}

}  // namespace
