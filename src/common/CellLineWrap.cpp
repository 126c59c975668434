#include "common/CellLineWrap.h"

#include "model/LineBreakRule.h"

#include <algorithm>

using LineBreakRule::IsSpace;
using LineBreakRule::MayBreakBetween;

namespace CellLineWrap {

wxString Wrap(const wxString& text, int lineCount, const LineFit& fit)
{
    const int width = fit.width;
    const size_t most = static_cast<size_t>(std::max(fit.characters, 0));
    const size_t length = text.length();
    wxString cell;
    size_t start = 0;
    for (int line = 0; line < lineCount; ++line) {
        // A line that follows a break between words starts with the next word.
        if (line > 0)
            while (start < length && IsSpace(text[start]))
                ++start;
        size_t end = start;
        int used = 0;
        while (end < length && end - start < most) {
            const int next = width > 0 ? fit.measure(text[end]) : 0;
            if (width > 0 && end > start && used + next > width)
                break;
            used += next;
            ++end;
        }
        // Ends inside a word: back to the word's start, unless the word
        // fills the whole line.
        if (end < length && end > start && !MayBreakBetween(text[end - 1], text[end])) {
            size_t at = end - 1;
            while (at > start && !MayBreakBetween(text[at - 1], text[at]))
                --at;
            if (at > start)
                end = at;
        }
        wxString piece = text.substr(start, end - start);
        while (!piece.empty() && IsSpace(piece.Last()))
            piece.RemoveLast();
        cell << piece << '\n';
        start = end;
    }
    return cell;
}

}  // namespace CellLineWrap
