#ifndef QUENVAR_COMMON_CELLTEXTLINES_H
#define QUENVAR_COMMON_CELLTEXTLINES_H

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// Draws a grid cell's text without measuring it first. wx's own cell
// drawing lays out every line three or four times (for the cell's best
// size, the text block's size, each line's size, then the drawing), which
// was most of a grid's painting time; here a line is laid out only to be
// drawn (and measured once more where it is not left-aligned).
namespace CellTextLines {

// How far apart lines are drawn: always with room for a Japanese fallback
// font (a grid's cells, whose entries then keep one spacing), or by the
// text (labels, as wx spaces them): plain ASCII by the font's own letters,
// so labels without Japanese never load a Japanese face of their font.
enum class Spacing { Japanese, ByText };

// The height of one line in the DC's font: of the font's own letters for
// plain ASCII text, else with a Japanese fallback font included; measured
// once for each font.
int LineHeight(wxDC& dc, bool plainText);
// Draws the text's lines ("\n" between them) inside rect, clipped to it,
// one line height apart, as wx aligns a cell's text block; lines below the
// rectangle are not drawn, and a left-aligned line is cut to what the
// rectangle can show.
void Draw(wxDC& dc, const wxString& text, const wxRect& rect, int hAlign, int vAlign,
          Spacing spacing = Spacing::Japanese);

}  // namespace CellTextLines

#endif
