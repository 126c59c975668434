#ifndef QUENVAR_GRIDS_GRIDVIEWSETTINGS_H
#define QUENVAR_GRIDS_GRIDVIEWSETTINGS_H

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

// A grid view's settings: the texts of its keys as the settings lines hold
// them, and the numbers read from them kept in sane ranges, so a typed
// size or count can neither hide the window nor build millions of cells.
class GridViewSettings {
public:
    explicit GridViewSettings(std::vector<const char*> keys);

    // Each key that a line names takes its value; the others keep theirs.
    void Apply(const wxArrayString& lines);

    const wxString& Text(int key) const { return texts_[key]; }
    // The number the text starts with (0 when none), clamped to low..high.
    int Number(int key, int low, int high) const;
    // A cell side or column width in pixels: 20 to 2000, so a cell can be
    // seen and clicked.
    static constexpr int MinCellSide = 20;
    static constexpr int MaxCellSide = 2000;
    int CellSide(int key) const { return Number(key, MinCellSide, MaxCellSide); }
    // Characters a line of cell text: 0 to 1000.
    int Characters(int key) const { return Number(key, 0, 1000); }
    // Lines of cell text: 0 to 100.
    int Lines(int key) const { return Number(key, 0, 100); }
    // The frame size the two keys ask for (FrameSizeRule::Read).
    wxSize FrameSize(int widthKey, int heightKey) const;

private:
    std::vector<const char*> keys_;
    std::vector<wxString> texts_;
};

#endif
