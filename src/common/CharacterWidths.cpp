/*
 * Measures a character through the window at its first request and answers later ones from a map
 * keyed by code point, which keeps every entry.
 */
#include "common/CharacterWidths.h"

#include <wx/window.h>

CharacterWidths::CharacterWidths(wxWindow* window, const wxFont& font) : window_(window), font_(font) {}

int CharacterWidths::Of(wxUniChar c)
{
    const auto found = widths_.find(c.GetValue());
    if (found != widths_.end())
        return found->second;
    int width = 0;
    window_->GetTextExtent(wxString(c), &width, nullptr, nullptr, nullptr, &font_);
    widths_.emplace(c.GetValue(), width);
    return width;
}
