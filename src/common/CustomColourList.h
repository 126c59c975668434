#ifndef QUENVAR_COMMON_CUSTOMCOLOURLIST_H
#define QUENVAR_COMMON_CUSTOMCOLOURLIST_H

#include <wx/string.h>

#include <array>

class wxColour;

// The custom colours that the colour choices of the settings dialogs
// share, kept in VIEW_CUSTOM_BGCOLOR as sixteen "#RRGGBB" texts, each
// followed by ",".
class CustomColourList {
public:
    static const int SlotCount = 16;
    using Slots = std::array<wxString, SlotCount>;

    // The colour texts of the sixteen slots. An empty list (a new diary)
    // offers "#40BFBF" in each; a shorter list fills its first slots only.
    static Slots Read(const wxString& list);
    // The value to store: each slot's text followed by ",".
    static wxString Compose(const Slots& slots);
    // "#RRGGBB" in upper case; empty for a colour that is not valid.
    static wxString ColourText(const wxColour& colour);
};

#endif
