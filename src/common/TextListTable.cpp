/*
 * Stands between wxGrid and the text model. Cell reads and writes pass straight through, while a
 * row or column change runs in a fixed order: the model changes first and reports how many lines
 * it really changed, the labels set by hand shift by that number, and the grid is told last, so
 * that its own counts follow the model's. Labels live beside the model in two lists that may be
 * shorter than the table; a missing or empty entry means the default label.
 */
#include "common/TextListTable.h"

namespace {

void SetLabel(std::vector<wxString>& labels, int at, const wxString& label)
{
    if (at < 0)
        return;
    // Grows the list only as far as the label set: label 4 on an empty list makes five entries,
    // the first four empty and so still default.
    if (static_cast<size_t>(at) >= labels.size())
        labels.resize(at + 1);
    labels[at] = label;
}

const wxString* LabelAt(const std::vector<wxString>& labels, int at)
{
    return at >= 0 && static_cast<size_t>(at) < labels.size() && !labels[at].empty() ? &labels[at] : nullptr;
}

// Labels move with their rows or columns.
void InsertLabels(std::vector<wxString>& labels, size_t at, size_t count)
{
    // Past the last stored label nothing has to move; the new lines simply show the default.
    if (at < labels.size())
        labels.insert(labels.begin() + at, count, wxString());
}

void EraseLabels(std::vector<wxString>& labels, size_t at, size_t count)
{
    // The end is cut to the list: with 3 labels, at 2 and count 5, only the last one goes.
    if (at < labels.size())
        labels.erase(labels.begin() + at, labels.begin() + std::min(labels.size(), at + count));
}

}  // namespace

TextListTable::TextListTable(int columns) : model_(columns) {}

int TextListTable::GetNumberRows() { return model_.RowCount(); }
int TextListTable::GetNumberCols() { return model_.ColumnCount(); }
wxString TextListTable::GetValue(int row, int col) { return model_.Cell(row, col); }
void TextListTable::SetValue(int row, int col, const wxString& value) { model_.SetCell(row, col, value); }
bool TextListTable::IsEmptyCell(int row, int col) { return model_.Cell(row, col).empty(); }

// The row and column counts stay, so no table message is sent.
void TextListTable::Clear() { model_.ClearCells(); }

void TextListTable::Notify(int message, int position, int count)
{
    // A change of nothing is not reported, and without a view there is no grid to tell.
    if (count <= 0 || !GetView())
        return;
    wxGridTableMessage change(this, message, position, count);
    GetView()->ProcessTableMessage(change);
}

bool TextListTable::InsertRows(size_t pos, size_t numRows)
{
    const int inserted = model_.InsertRows(static_cast<int>(pos), static_cast<int>(numRows));
    InsertLabels(rowLabels_, pos, inserted);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(pos), inserted);
    return inserted > 0;
}

bool TextListTable::AppendRows(size_t numRows)
{
    const int appended = model_.InsertRows(model_.RowCount(), static_cast<int>(numRows));
    // For an append message wxGrid takes the count from the first number, so it is passed in the
    // position's place.
    Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, appended, appended);
    return appended > 0;
}

bool TextListTable::DeleteRows(size_t pos, size_t numRows)
{
    const int deleted = model_.DeleteRows(static_cast<int>(pos), static_cast<int>(numRows));
    EraseLabels(rowLabels_, pos, deleted);
    Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), deleted);
    return deleted > 0;
}

bool TextListTable::InsertCols(size_t pos, size_t numCols)
{
    const int inserted = model_.InsertColumns(static_cast<int>(pos), static_cast<int>(numCols));
    InsertLabels(columnLabels_, pos, inserted);
    Notify(wxGRIDTABLE_NOTIFY_COLS_INSERTED, static_cast<int>(pos), inserted);
    return inserted > 0;
}

bool TextListTable::AppendCols(size_t numCols)
{
    const int appended = model_.InsertColumns(model_.ColumnCount(), static_cast<int>(numCols));
    Notify(wxGRIDTABLE_NOTIFY_COLS_APPENDED, appended, appended);
    return appended > 0;
}

bool TextListTable::DeleteCols(size_t pos, size_t numCols)
{
    const int deleted = model_.DeleteColumns(static_cast<int>(pos), static_cast<int>(numCols));
    EraseLabels(columnLabels_, pos, deleted);
    Notify(wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(pos), deleted);
    return deleted > 0;
}

wxString TextListTable::GetRowLabelValue(int row)
{
    const wxString* label = LabelAt(rowLabels_, row);
    return label ? *label : wxString::Format("%d", row + 1);
}

wxString TextListTable::GetColLabelValue(int col)
{
    const wxString* label = LabelAt(columnLabels_, col);
    return label ? *label : wxGridTableBase::GetColLabelValue(col);
}

void TextListTable::SetRowLabelValue(int row, const wxString& label) { SetLabel(rowLabels_, row, label); }
void TextListTable::SetColLabelValue(int col, const wxString& label) { SetLabel(columnLabels_, col, label); }
