#ifndef QUENVAR_MODEL_GRID_H
#define QUENVAR_MODEL_GRID_H

#include <wx/string.h>

// Cuts the texts of grid cells into lines of a fixed number of characters.
class Grid {
public:
    Grid();
    virtual ~Grid();

    // Exactly `lineCount` lines of at most `width` characters, each ended by
    // "\n"; U+0008 line marks are dropped first, text past the last line is
    // cut off. A line count below 1 gives the empty text.
    wxString WrapCellText(const wxString& text, int width, int lineCount) const;
    // The text without its U+0008 line marks.
    wxString WithoutLineMarks(const wxString& text) const;
    // The date "2019/09/05" as "9/5".
    wxString ShortDate(const wxString& dateText) const;
    // The short date, the separator and the text, cut as above.
    wxString WrapDatedCellText(const wxString& dateText, const wxString& text, int width, int lineCount,
                               const wxString& separator) const;
};

#endif
