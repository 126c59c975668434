#ifndef QUENVAR_GRIDS_GRIDCELLTABLE_H
#define QUENVAR_GRIDS_GRIDCELLTABLE_H

#include <wx/colour.h>
#include <wx/grid.h>

#include <map>
#include <utility>

// The table under a grid view: the grid asks it for the cells it draws and
// it asks its source, which computes them from the records, so thirty
// years of a diary cost no more than the cells on screen. Cells that
// stand for an entry get a word-wrapping editor; cells the source colours
// get the cell colour. What is typed into a cell is kept until the next
// Reshape and written nowhere.
class GridCellTable : public wxGridTableBase {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual int Rows() const = 0;
        virtual int Columns() const = 0;
        virtual wxString CellValue(int row, int column) const = 0;
        virtual wxString RowLabel(int row) const = 0;
        virtual wxString ColumnLabel(int column) const = 0;
        virtual bool HoldsEntry(int row, int column) const = 0;
        virtual bool Coloured(int row, int column) const = 0;
    };

    explicit GridCellTable(const Source& source);
    ~GridCellTable() override;

    // Tells the grid the source's new shape; typed texts go.
    void Reshape();
    // The colour of coloured cells; an invalid colour leaves the grid's own.
    void SetCellColour(const wxColour& colour);

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

private:
    void Notify(int message, int position, int count);
    void MakeAttrs();

    const Source& source_;
    int rows_ = 0;
    int columns_ = 0;
    std::map<std::pair<int, int>, wxString> typed_;
    wxColour colour_;
    wxGridCellAttr* entryAttr_ = nullptr;
    wxGridCellAttr* colouredAttr_ = nullptr;
};

#endif
