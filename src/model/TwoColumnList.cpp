/*
 * Turns rows into lines of two marked fields and back. Compose relies on Line, which blanks marks
 * and line breaks inside cells; Read doesn't restore those, and a row with two empty cells is
 * written but not read back.
 */
#include "model/TwoColumnList.h"

#include "model/FieldMarks.h"

using FieldMarks::FieldEnd;

namespace {

wxString Cell(const wxString& text)
{
    wxString cell(text);
    for (auto it = cell.begin(); it != cell.end(); ++it)
        if (*it == FieldEnd || *it == '\n' || *it == '\r')
            *it = ' ';
    return cell;
}

}  // namespace

std::vector<TwoColumnList::Row> TwoColumnList::Read(const wxArrayString& lines)
{
    std::vector<Row> rows;
    for (const wxString& line : lines) {
        const size_t nameEnd = line.find(FieldEnd);
        Row row;
        // Without a mark, nameEnd is npos and the whole line becomes the name.
        row.name = line.substr(0, nameEnd);
        if (nameEnd != wxString::npos) {
            const size_t contentEnd = line.find(FieldEnd, nameEnd + 1);
            // With marks at 1 and 4, the content is the 2 characters from 2; without a second mark
            // it runs to the line's end.
            row.content =
                line.substr(nameEnd + 1, contentEnd == wxString::npos ? wxString::npos : contentEnd - nameEnd - 1);
        }
        if (!row.name.empty() || !row.content.empty())
            rows.push_back(row);
    }
    return rows;
}

wxString TwoColumnList::Line(const wxString& name, const wxString& content)
{
    wxString line;
    line << Cell(name) << FieldEnd << Cell(content) << FieldEnd;
    return line;
}

wxString TwoColumnList::Compose(const std::vector<Row>& rows)
{
    wxString text;
    for (const Row& row : rows)
        text << Line(row.name, row.content) << '\n';
    return text;
}
