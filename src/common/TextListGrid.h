#ifndef QUENVAR_COMMON_TEXTLISTGRID_H
#define QUENVAR_COMMON_TEXTLISTGRID_H

#include <wx/grid.h>

class TextListModel;
class TextListTable;

// A grid over a TextListTable of a fixed number of columns, the rows
// numbered from 1, cells editable in place (the fixed phrases, the saved
// searches, the page designs). Readers first commit a cell still being
// edited, so nothing typed is lost on a save.
class TextListGrid : public wxGrid {
public:
    TextListGrid(wxWindow* parent, const wxSize& size, int columns);

    // The cells as they stand, a cell still being edited included.
    const TextListModel& Cells();

    // Whether `row` exists and is still selected, as the row buttons need.
    bool IsChosen(int row) const;
    void DeleteRow(int row);
    // Deletes every row.
    void DeleteAllRows();

    // Ends the editing of a cell, keeping what was typed.
    void CommitEdit();
    // The row labels hold the widest row number.
    void FitRowLabels();

private:
    TextListTable* table_;
};

#endif
