/*
 * Converts a stored record line into display cells and back again. FromRecord fills loaded_ and
 * cells_ alike, edits then touch cells_ alone, and the difference between the two arrays decides,
 * column by column, whether a rebuilt line takes the cell or the field still held in original_.
 * CellText and FieldText are the two directions of the conversion, and FieldOf chooses which
 * source goes through them. After a write, MarkSaved makes the present cells the new point of
 * comparison.
 */
#include "batch/BatchRow.h"

#include "model/EntryFieldKeys.h"
#include "model/KeywordField.h"
#include "services/View.h"

#include <utility>

namespace {

// The entry field each column holds.
const EntryFieldKeys::Field FieldOfColumn[BatchRow::ColumnCount] = {
    EntryFieldKeys::Id,      EntryFieldKeys::Time,      EntryFieldKeys::Weather,  EntryFieldKeys::Theme,
    EntryFieldKeys::Diary,   EntryFieldKeys::Keyword,   EntryFieldKeys::Hyperlink, EntryFieldKeys::Position,
    EntryFieldKeys::Image,   EntryFieldKeys::ImageOrg,
};

}  // namespace

// Exchanges each member, because both move operations rest on it: a member left out would stay
// behind when rows change places.
void BatchRow::Swap(BatchRow& other) noexcept
{
    original_.swap(other.original_);
    monthFile_.swap(other.monthFile_);
    for (int column = 0; column < ColumnCount; ++column) {
        loaded_[column].swap(other.loaded_[column]);
        cells_[column].swap(other.cells_[column]);
    }
    picture_.source.swap(other.picture_.source);
    std::swap(picture_.displaySize, other.picture_.displaySize);
    std::swap(picture_.withOrg, other.picture_.withOrg);
    picture_.image.swap(other.picture_.image);
    picture_.imageOrg.swap(other.picture_.imageOrg);
    std::swap(rebuildAll_, other.rebuildAll_);
}

wxString BatchRow::CellText(const View& model, Column column, const wxString& field)
{
    wxString text = field;
    switch (column) {
    // "ID:12:" becomes "12:" after the first colon and "12" before the next one; a plain "12"
    // passes through as it is.
    case Id:
        // Older records wrote the identifier as "ID:<number>:".
        if (text.Contains("ID:"))
            text = text.AfterFirst(':').BeforeFirst(':');
        break;
    case Keyword:
        text = KeywordField::ToCellText(text);
        break;
    case Weather:
        text = model.GetWeatherName(text);
        break;
    default:
        break;
    }
    return text;
}

wxString BatchRow::FieldText(const View& model, Column column, const wxString& cell)
{
    wxString text = cell;
    if (column == Keyword)
        text = KeywordField::FromCellText(text);
    else if (column == Weather)
        text = model.GetWeatherCode(text);
    return text;
}

BatchRow BatchRow::FromRecord(const View& model, const wxString& recordLine, const wxString& monthFile)
{
    BatchRow row;
    row.original_ = recordLine;
    if (row.original_.EndsWith("\n"))
        row.original_.RemoveLast();
    row.monthFile_ = monthFile;
    for (int column = 0; column < ColumnCount; ++column)
        row.loaded_[column] = CellText(model, Column(column), model.GetRecordField(row.original_, FieldOfColumn[column]));
    // Equal arrays mean "unchanged". Typing the loaded text back into a cell therefore makes the
    // row unchanged again.
    row.cells_ = row.loaded_;
    return row;
}

bool BatchRow::IsChanged() const
{
    return rebuildAll_ || cells_ != loaded_;
}

wxString BatchRow::FieldOf(const View& model, Column column) const
{
    // A row without a record line has no stored field to fall back on, so it goes by its cells
    // even where they equal loaded_.
    if (rebuildAll_ || original_.empty() || cells_[column] != loaded_[column])
        return FieldText(model, column, cells_[column]);
    wxString stored = model.GetRecordField(original_, FieldOfColumn[column]);
    // A rebuilt line carries the plain number even if the ID cell was left alone, so the older
    // "ID:12:" form goes away with any rebuild.
    if (column == Id)
        stored = CellText(model, Id, stored);
    return stored;
}

wxArrayString BatchRow::EntryFieldLines(const View& model) const
{
    // The lines go in the record's order, which is not the columns' order.
    wxString lines[EntryFieldKeys::FieldCount];
    for (int column = 0; column < ColumnCount; ++column)
        lines[FieldOfColumn[column]] = EntryFieldKeys::Line(FieldOfColumn[column], FieldOf(model, Column(column)));
    return wxArrayString(EntryFieldKeys::FieldCount, lines);
}

wxString BatchRow::RecordLine(const View& model) const
{
    // A row made in the grid has an empty original_, so it is built even when no cell differs.
    if (!IsChanged() && !original_.empty())
        return original_;
    wxString line = model.BuildRecordLine(EntryFieldLines(model));
    if (line.EndsWith("\n"))
        line.RemoveLast();
    return line;
}

// The line is kept as given: unlike FromRecord, nothing here takes off a line end. Dropping the
// picture keeps the next save from bringing it again.
void BatchRow::MarkSaved(const wxString& recordLine, const wxString& monthFile)
{
    original_ = recordLine;
    monthFile_ = monthFile;
    loaded_ = cells_;
    picture_ = PendingPicture();
    rebuildAll_ = false;
}
