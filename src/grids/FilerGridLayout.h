#ifndef QUENVAR_GRIDS_FILERGRIDLAYOUT_H
#define QUENVAR_GRIDS_FILERGRIDLAYOUT_H

#include "common/CellLineWrap.h"
#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class Config;

// The per-year grid without its window: one column for each year that has
// entries, ascending, and in each column that year's entries from the top
// in list order. Every cell keeps the list position of its entry, so the
// list need not be in year order. A record whose date is not a real day
// is left out.
class FilerGridLayout {
public:
    void Build(const RecordLines& records);

    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // "2019年".
    wxString ColumnLabel(int column) const;
    // The list position of the cell's entry; -1 for an empty cell.
    int RecordIndexOfCell(int row, int column) const;
    // "9/5", a space and the contents chosen by `contents` (see
    // GridRecordText::FilerContents), wrapped into `lines` lines as `fit`
    // allows (Western text at the spaces between words); empty for an
    // empty cell.
    wxString CellText(const Config& model, const RecordLines& records, int row, int column,
                      const wxString& contents, int lines, const CellLineWrap::LineFit& fit) const;

private:
    struct Column {
        int year;
        std::vector<int> positions;
    };
    std::vector<Column> columns_;
    int rowCount_ = 0;
};

#endif
