#include "batch/BatchRow.h"

#include "model/FieldMarks.h"
#include "services/View.h"

namespace {

const char* const RecordNames[BatchRow::ColumnCount] = {
    "id", "time", "weather", "theme", "diary", "key", "hyperlink", "position", "image", "imageorg",
};

// The EntryFieldLines keys, in the order the lines are built.
const struct {
    BatchRow::Column column;
    const char* key;
} EntryKeys[BatchRow::ColumnCount] = {
    {BatchRow::Id, "Quenvar_Id="},           {BatchRow::Time, "Quenvar_Time="},
    {BatchRow::Weather, "Quenvar_Weather="}, {BatchRow::Theme, "Quenvar_Theme="},
    {BatchRow::Diary, "Quenvar_Diary="},     {BatchRow::Keyword, "Quenvar_Keyword="},
    {BatchRow::Position, "Quenvar_Position="}, {BatchRow::Image, "Quenvar_Imagelin="},
    {BatchRow::ImageOrg, "Quenvar_Imageorg="}, {BatchRow::Hyperlink, "Quenvar_Hyperlink="},
};

const wxString KeywordSeparator = ",";

}  // namespace

wxString BatchRow::RecordName(Column column)
{
    return RecordNames[column];
}

wxString BatchRow::CellText(const View& model, Column column, const wxString& field)
{
    wxString text = field;
    switch (column) {
    case Id:
        // Older records wrote the identifier as "ID:<number>:".
        if (text.Contains("ID:"))
            text = text.AfterFirst(':').BeforeFirst(':');
        break;
    case Keyword:
        text.Replace(wxString(FieldMarks::KeywordEnd), KeywordSeparator);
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
        text.Replace(KeywordSeparator, wxString(FieldMarks::KeywordEnd));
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
        row.loaded_[column] = CellText(model, Column(column), model.GetRecordField(row.original_, RecordNames[column]));
    row.cells_ = row.loaded_;
    return row;
}

bool BatchRow::IsChanged() const
{
    return rebuildAll_ || cells_ != loaded_;
}

wxString BatchRow::FieldOf(const View& model, Column column) const
{
    if (rebuildAll_ || original_.empty() || cells_[column] != loaded_[column])
        return FieldText(model, column, cells_[column]);
    wxString stored = model.GetRecordField(original_, RecordNames[column]);
    if (column == Id)
        stored = CellText(model, Id, stored);
    return stored;
}

wxArrayString BatchRow::EntryFieldLines(const View& model) const
{
    wxArrayString lines;
    for (const auto& entry : EntryKeys)
        lines.Add(entry.key + FieldOf(model, entry.column));
    return lines;
}

wxString BatchRow::RecordLine(const View& model) const
{
    if (!IsChanged() && !original_.empty())
        return original_;
    wxString line = model.BuildRecordLine(EntryFieldLines(model));
    if (line.EndsWith("\n"))
        line.RemoveLast();
    return line;
}

void BatchRow::MarkSaved(const wxString& recordLine, const wxString& monthFile)
{
    original_ = recordLine;
    monthFile_ = monthFile;
    loaded_ = cells_;
    rebuildAll_ = false;
}
