#ifndef QUENVAR_COMMON_TEXTLISTMODEL_H
#define QUENVAR_COMMON_TEXTLISTMODEL_H

#include <wx/string.h>

#include <vector>

// Rows of texts under a fixed number of columns: what a list grid shows
// (the fixed phrases, the saved searches, the almanac's months by years).
// A plain container, so the windows' list logic is testable without a
// display. Positions outside the table read as empty and are not written.
class TextListModel {
public:
    explicit TextListModel(int columns = 0);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columns_; }

    const wxString& Cell(int row, int column) const;
    void SetCell(int row, int column, const wxString& text);
    bool Contains(int row, int column) const;

    // The counts actually inserted or deleted: positions and counts are
    // clipped to the table.
    int InsertRows(int at, int count);
    int DeleteRows(int at, int count);
    int InsertColumns(int at, int count);
    int DeleteColumns(int at, int count);

    // Empties every cell; the rows and columns stay.
    void ClearCells();

private:
    int columns_;
    std::vector<std::vector<wxString>> rows_;
};

#endif
