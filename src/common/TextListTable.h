#ifndef QUENVAR_COMMON_TEXTLISTTABLE_H
#define QUENVAR_COMMON_TEXTLISTTABLE_H

#include "common/TextListModel.h"

#include <wx/grid.h>

#include <vector>

// The table under a list grid: the grid reads and writes its cells in a
// TextListModel, and its row and column changes go to the model and back
// to the grid as the table messages wxGrid expects. Labels that were not
// set are the row numbers from 1 and the toolkit's column letters.
class TextListTable : public wxGridTableBase {
public:
    explicit TextListTable(int columns);

    const TextListModel& Model() const { return model_; }

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;

    void Clear() override;
    bool InsertRows(size_t pos, size_t numRows) override;
    bool AppendRows(size_t numRows) override;
    bool DeleteRows(size_t pos, size_t numRows) override;
    bool InsertCols(size_t pos, size_t numCols) override;
    bool AppendCols(size_t numCols) override;
    bool DeleteCols(size_t pos, size_t numCols) override;

    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;
    void SetRowLabelValue(int row, const wxString& label) override;
    void SetColLabelValue(int col, const wxString& label) override;

private:
    void Notify(int message, int position, int count);

    TextListModel model_;
    std::vector<wxString> rowLabels_;
    std::vector<wxString> columnLabels_;
};

#endif
