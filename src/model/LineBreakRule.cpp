#include "model/LineBreakRule.h"

#include <array>

namespace {

// East Asian scripts and signs begin at U+2E80; emoji lie above them.
bool BreaksAnywhere(wxUniChar c)
{
    return c.GetValue() >= 0x2E80;
}

// Marks that close what stands before them: a break before one would leave
// it alone at the start of a line. Asked of every character a page shows,
// so they are looked up by code: the ASCII ones, and those of the block of
// CJK symbols and punctuation (U+3000 to U+303F).
constexpr char32_t AsciiClosingMarks[] = U".,;:!?)]}";
constexpr char32_t CjkClosingMarks[] = U"、。〉》」』】〕";
constexpr char32_t CjkBlock = 0x3000;

template <size_t Size>
constexpr std::array<bool, Size> MarkTable(const char32_t* marks, char32_t first)
{
    std::array<bool, Size> table{};
    for (; *marks; ++marks)
        table.at(*marks - first) = true;
    return table;
}

bool ClosesPhrase(wxUniChar c)
{
    static constexpr auto ascii = MarkTable<0x80>(AsciiClosingMarks, 0);
    static constexpr auto cjk = MarkTable<0x40>(CjkClosingMarks, CjkBlock);
    // The full-width forms of the ASCII signs, U+FF01 to U+FF5E, close as
    // their ASCII forms do.
    const char32_t fullWidthFirst = 0xFF01, fullWidthShift = 0xFEE0;
    const char32_t code = c.GetValue();
    if (code < ascii.size())
        return ascii[code];
    if (code - CjkBlock < cjk.size())
        return cjk[code - CjkBlock];
    if (code - fullWidthFirst < 0x5E)
        return ascii[code - fullWidthShift];
    return false;
}

}  // namespace

namespace LineBreakRule {

bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool MayBreakBetween(wxUniChar before, wxUniChar after)
{
    const bool between = IsSpace(before) || IsSpace(after) || BreaksAnywhere(before) || BreaksAnywhere(after);
    return between && !ClosesPhrase(after);
}

}  // namespace LineBreakRule
