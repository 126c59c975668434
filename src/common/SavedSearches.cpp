#include "common/SavedSearches.h"

#include "model/FieldMarks.h"

namespace {

const wxChar ColumnEnd = FieldMarks::FieldEnd;

wxString Field(const wxString& text)
{
    wxString field(text);
    for (auto it = field.begin(); it != field.end(); ++it)
        if (*it == ColumnEnd || *it == '\n' || *it == '\r')
            *it = ' ';
    return field;
}

}  // namespace

std::vector<SavedSearches::Row> SavedSearches::Read(const wxArrayString& lines)
{
    std::vector<Row> rows;
    for (const wxString& line : lines) {
        const size_t nameEnd = line.find(ColumnEnd);
        Row row;
        row.name = line.substr(0, nameEnd);
        if (nameEnd != wxString::npos) {
            const size_t criteriaEnd = line.find(ColumnEnd, nameEnd + 1);
            row.criteria = line.substr(nameEnd + 1, criteriaEnd == wxString::npos ? wxString::npos
                                                                                   : criteriaEnd - nameEnd - 1);
        }
        if (!row.name.empty() || !row.criteria.empty())
            rows.push_back(row);
    }
    return rows;
}

wxString SavedSearches::Compose(const std::vector<Row>& rows)
{
    wxString text;
    for (const Row& row : rows)
        text << Field(row.name) << ColumnEnd << Field(row.criteria) << ColumnEnd << '\n';
    return text;
}
