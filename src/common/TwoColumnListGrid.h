#ifndef QUENVAR_COMMON_TWOCOLUMNLISTGRID_H
#define QUENVAR_COMMON_TWOCOLUMNLISTGRID_H

#include "model/TwoColumnList.h"

#include <wx/grid.h>

#include <vector>

class TextListTable;

// A grid of named texts, one row each (the fixed phrases, the saved
// searches): the name in column 0, the content in column 1, the rows
// numbered from 1. Cells can be edited in place; Rows() first commits a
// cell still being edited, so nothing typed is lost on a save.
class TwoColumnListGrid : public wxGrid {
public:
    static const int NameColumn = 0;
    static const int ContentColumn = 1;

    TwoColumnListGrid(wxWindow* parent, const wxSize& size, const wxString& nameLabel, const wxString& contentLabel);

    // Replaces every row.
    void SetRows(const std::vector<TwoColumnList::Row>& rows);
    std::vector<TwoColumnList::Row> Rows();

    // The new row's number.
    int AppendRow(const wxString& name, const wxString& content);
    void SetRow(int row, const wxString& name, const wxString& content);
    void DeleteRow(int row);
    // Whether `row` exists and is still selected, as the row buttons need.
    bool IsChosen(int row) const;

    // Ends the editing of a cell, keeping what was typed.
    void CommitEdit();

private:
    void FitRowLabels();

    TextListTable* table_;
};

#endif
