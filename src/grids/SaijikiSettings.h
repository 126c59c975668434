#ifndef QUENVAR_GRIDS_SAIJIKISETTINGS_H
#define QUENVAR_GRIDS_SAIJIKISETTINGS_H

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The almanac's layout from the settings lines: the texts as the settings
// hold them and the numbers read from them.
struct SaijikiSettings {
    // The texts, in the order of the keys.
    enum Text { FrameWidth, FrameHeight, CellWidth, CellHeight, LabelWidth, LabelHeight, Period, Eras, TextCount };
    wxString texts[TextCount];

    // Each key that a line names takes its value; the others keep theirs.
    void Apply(const wxArrayString& lines);

    // The frame's size the settings ask for (FrameSizeRule::Read).
    wxSize FrameSize() const;
    // The number a text starts with (after blanks); 0 when there is none.
    int Number(Text text) const;
    // A cell or label size in pixels, kept within what the grid views allow
    // so that every cell and label can be seen.
    int Side(Text text) const;
    // How many years are shown: 0 to 1000.
    int Years() const;
    // The texts that shape the grid's rows and columns; the grid is built
    // anew when they change.
    wxString GridShape() const;
};

#endif
