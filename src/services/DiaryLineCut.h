#ifndef QUENVAR_SERVICES_DIARYLINECUT_H
#define QUENVAR_SERVICES_DIARYLINECUT_H

#include <wx/string.h>

#include <vector>

// Cuts an entry's diary text into the lines a page shows. A character below
// U+0080 is one unit wide, any other two; an emoji token "_[vNNN]_" stays
// whole and counts one unit. A line ends after the character that takes
// its width past the limit, or after a U+0008. The first `leadLines` lines
// use `leadWidth`, the rest `fullWidth`. A text that ends with a break gets
// an empty last line.
std::vector<wxString> CutDiaryLines(const wxString& text, size_t leadLines, unsigned leadWidth, unsigned fullWidth);

#endif
