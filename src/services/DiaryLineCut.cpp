#include "services/DiaryLineCut.h"

#include "model/FieldMarks.h"
#include "model/LineBreakRule.h"

#include <algorithm>

namespace {

const size_t EmojiTokenTail = 7;

bool EmojiTokenAt(const wxString& text, size_t at)
{
    return at + 1 < text.length() && text[at] == '_' && text[at + 1] == '[';
}

// The character a break before or after the unit at `at` is judged by: an
// emoji token counts as a picture.
wxUniChar BreakCharacter(const wxString& text, size_t at)
{
    return EmojiTokenAt(text, at) ? wxUniChar(LineBreakRule::Picture) : text[at];
}

}  // namespace

// The page shows each cut as a blank, so a cut inside a word of Latin
// letters or before a punctuation mark would split it: the line then ends
// at the last place inside it where a break is allowed. Only a word longer
// than the whole line is cut where the line is full.
std::vector<wxString> CutDiaryLines(const wxString& text, size_t leadLines, unsigned leadWidth, unsigned fullWidth)
{
    std::vector<wxString> lines;
    const size_t n = text.length();
    size_t start = 0;
    unsigned width = 0;
    // The latest place in the current line where it may end, and its width.
    size_t breakAt = 0;
    unsigned widthAtBreak = 0;
    const auto endLine = [&](size_t end) {
        lines.push_back(text.substr(start, end - start));
        start = end;
        breakAt = 0;
    };
    size_t i = 0;
    while (i < n) {
        const bool emoji = EmojiTokenAt(text, i);
        const size_t end = emoji ? std::min(i + EmojiTokenTail, n - 1) + 1 : i + 1;
        width += emoji || text[i].GetValue() < 0x80 ? 1 : 2;
        const unsigned limit = lines.size() < leadLines ? leadWidth : fullWidth;
        const bool mayBreak = end < n && LineBreakRule::MayBreakBetween(BreakCharacter(text, i), BreakCharacter(text, end));
        if (text[end - 1] == FieldMarks::LineBreak || (width > limit && (end == n || mayBreak || breakAt <= start))) {
            endLine(end);
            width = 0;
            if (end == n)
                lines.push_back(wxString());
        } else if (width > limit) {
            endLine(breakAt);
            width -= widthAtBreak;
        } else if (end == n) {
            endLine(end);
        } else if (mayBreak) {
            breakAt = end;
            widthAtBreak = width;
        }
        i = end;
    }
    return lines;
}
