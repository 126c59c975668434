#ifndef QUENVAR_COMMON_TWOCOLUMNLISTGRID_H
#define QUENVAR_COMMON_TWOCOLUMNLISTGRID_H

#include "common/TextListGrid.h"
#include "model/TwoColumnList.h"

#include <vector>

// A grid of named texts, one row each (the fixed phrases, the saved
// searches): the name in column 0, the content in column 1.
class TwoColumnListGrid : public TextListGrid {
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
};

#endif
