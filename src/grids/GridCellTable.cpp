/*
 * Serves a wxGrid with cells that a source computes on demand, and lays typed texts over them. The
 * table reports its own row and column counts, which change only in Reshape along with the
 * messages to the grid; a source that has changed earlier is not seen by the grid until then.
 * Entry cells share two attributes, one of them with the cell colour, and both are rebuilt when
 * that colour changes.
 */
#include "grids/GridCellTable.h"

GridCellTable::GridCellTable(const Source& source) : source_(source)
{
    MakeAttrs();
}

GridCellTable::~GridCellTable()
{
    // Only the table's own references are given up: the grid may still hold others, and the last
    // one released deletes the attribute.
    entryAttr_->DecRef();
    colouredAttr_->DecRef();
}

void GridCellTable::MakeAttrs()
{
    if (entryAttr_)
        entryAttr_->DecRef();
    if (colouredAttr_)
        colouredAttr_->DecRef();
    entryAttr_ = new wxGridCellAttr;
    entryAttr_->SetEditor(new wxGridCellAutoWrapStringEditor);
    // The clone shares the editor but has its own background, so the colour does not reach plain
    // entry cells.
    colouredAttr_ = entryAttr_->Clone();
    if (colour_.IsOk())
        colouredAttr_->SetBackgroundColour(colour_);
}

void GridCellTable::SetCellColour(const wxColour& colour)
{
    colour_ = colour;
    MakeAttrs();
}

void GridCellTable::Notify(int message, int position, int count)
{
    if (count <= 0 || !GetView())
        return;
    wxGridTableMessage change(this, message, position, count);
    GetView()->ProcessTableMessage(change);
}

void GridCellTable::Reshape()
{
    typed_.clear();
    const int rows = source_.Rows();
    const int columns = source_.Columns();
    // Going from 10 rows to 7 sends "deleted" at 7 with count 3. An unchanged shape gives count 0,
    // which Notify drops.
    if (rows < rows_)
        Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, rows_ - rows);
    else
        Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - rows_, rows - rows_);
    rows_ = rows;
    if (columns < columns_)
        Notify(wxGRIDTABLE_NOTIFY_COLS_DELETED, columns, columns_ - columns);
    else
        Notify(wxGRIDTABLE_NOTIFY_COLS_APPENDED, columns - columns_, columns - columns_);
    columns_ = columns;
}

int GridCellTable::GetNumberRows() { return rows_; }
int GridCellTable::GetNumberCols() { return columns_; }

wxString GridCellTable::GetValue(int row, int col)
{
    const auto typed = typed_.find({row, col});
    // A typed empty text counts too, so a cell the user cleared stays empty until Reshape.
    return typed != typed_.end() ? typed->second : source_.CellValue(row, col);
}

void GridCellTable::SetValue(int row, int col, const wxString& value)
{
    typed_[{row, col}] = value;
}

bool GridCellTable::IsEmptyCell(int row, int col)
{
    return GetValue(row, col).empty();
}

wxString GridCellTable::GetRowLabelValue(int row) { return source_.RowLabel(row); }
wxString GridCellTable::GetColLabelValue(int col) { return source_.ColumnLabel(col); }

wxGridCellAttr* GridCellTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind)
{
    if (kind == wxGridCellAttr::Cell || kind == wxGridCellAttr::Any) {
        if (row >= 0 && col >= 0 && row < rows_ && col < columns_ && source_.HoldsEntry(row, col)) {
            wxGridCellAttr* attr = source_.Coloured(row, col) ? colouredAttr_ : entryAttr_;
            // The grid releases the attribute it is given, so it gets a reference of its own and
            // the table's stays.
            attr->IncRef();
            return attr;
        }
    }
    return wxGridTableBase::GetAttr(row, col, kind);
}
