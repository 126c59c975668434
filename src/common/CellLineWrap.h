#ifndef QUENVAR_COMMON_CELLLINEWRAP_H
#define QUENVAR_COMMON_CELLLINEWRAP_H

#include <wx/string.h>

#include <functional>

// Cuts a grid cell's text into lines that show whole in the cell: a line
// holds no more than the set number of characters and no more than fits
// the cell's width in pixels. Japanese (and other East Asian text) breaks
// between any two whole characters; Western text breaks at the spaces
// between its words, and only a word longer than a line is cut inside.
namespace CellLineWrap {

// Tells the width in pixels of one character as the cell draws it.
using CharacterWidth = std::function<int(wxUniChar)>;

// How long a cell's line may be: at most `characters` characters and, with
// a `width` above 0, no wider than `width` pixels as `measure` adds them up.
struct LineFit {
    int characters = 17;
    int width = 0;
    CharacterWidth measure;
};

// Exactly `lineCount` lines of `text`, each followed by "\n" (empty ones
// where the text ends first), each as long as `fit` allows (a line holds at
// least one character, however wide). What does not fit the lines is cut
// off.
wxString Wrap(const wxString& text, int lineCount, const LineFit& fit);

}  // namespace CellLineWrap

#endif
