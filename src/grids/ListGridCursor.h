#ifndef QUENVAR_GRIDS_LISTGRIDCURSOR_H
#define QUENVAR_GRIDS_LISTGRIDCURSOR_H

#include <vector>

// The list grid's marked row without its window: set by a click, moved a
// row a wheel notch, never outside the list. GTK's smooth scrolling sends
// parts of a notch; they add up, so one notch moves and refreshes once.
class ListGridCursor {
public:
    // After every fill: row 0, not marked, no wheel turn pending.
    void Reset(int rowCount);

    int Row() const { return row_; }
    bool Marked() const { return marked_; }
    bool HasRow() const { return rowCount_ > 0; }

    // Marks a clicked row; false, with nothing changed, for a row outside
    // the list.
    bool Click(int row);
    // Adds a wheel turn (positive away from the user, `delta` to a notch)
    // and moves one row up for each whole notch away and one down for each
    // towards the user, and marks the row. False while no whole notch has
    // added up, or when the list is empty: nothing is to be refreshed.
    bool Turn(int rotation, int delta);

    // The list positions from the marked row on, at most `count` of them.
    std::vector<int> Following(int count) const;

private:
    int rowCount_ = 0;
    int row_ = 0;
    bool marked_ = false;
    int rotation_ = 0;
};

#endif
