#ifndef QUENVAR_COMMON_CHARACTERWIDTHS_H
#define QUENVAR_COMMON_CHARACTERWIDTHS_H

#include <wx/font.h>
#include <wx/string.h>

#include <unordered_map>

class wxWindow;

// The width of each character in one font as a window draws it, measured
// once a character: a grid fitting its cells' lines asks for the same few
// hundred characters again and again.
class CharacterWidths {
public:
    CharacterWidths(wxWindow* window, const wxFont& font);

    int Of(wxUniChar c);

private:
    wxWindow* window_;
    wxFont font_;
    std::unordered_map<wxUint32, int> widths_;
};

#endif
