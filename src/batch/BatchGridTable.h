#ifndef QUENVAR_BATCH_BATCHGRIDTABLE_H
#define QUENVAR_BATCH_BATCHGRIDTABLE_H

#include "batch/BatchRow.h"

#include <wx/grid.h>

#include <vector>

// The table under the batch editor's grid: the rows themselves, so the
// grid shows and edits their cells on demand and a row keeps its record
// line. Rows are replaced or removed here and the grid told.
class BatchGridTable : public wxGridTableBase {
public:
    BatchGridTable();

    const std::vector<BatchRow>& Rows() const { return rows_; }
    BatchRow& Row(size_t row) { return rows_[row]; }
    // New rows; cell marks stay where they are.
    void ReplaceRows(std::vector<BatchRow> rows);
    // Takes every cell's mark (its background colour) away.
    void ClearMarks();
    void RemoveRow(size_t row);

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetColLabelValue(int col) override;
    void SetColLabelValue(int col, const wxString& label) override;

private:
    bool Holds(int row, int col) const;
    void Notify(int message, int position, int count);

    std::vector<BatchRow> rows_;
    std::vector<wxString> columnLabels_;
};

#endif
