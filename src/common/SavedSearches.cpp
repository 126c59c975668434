/*
 * Converts between file lines and name/criteria rows by copying each row through TwoColumnList,
 * which does the parsing and writing, so cell rules belong there.
 */
#include "common/SavedSearches.h"

#include "model/TwoColumnList.h"

std::vector<SavedSearches::Row> SavedSearches::Read(const wxArrayString& lines)
{
    std::vector<Row> rows;
    for (const TwoColumnList::Row& row : TwoColumnList::Read(lines))
        rows.push_back({row.name, row.content});
    return rows;
}

wxString SavedSearches::Compose(const std::vector<Row>& rows)
{
    std::vector<TwoColumnList::Row> lines;
    for (const Row& row : rows)
        lines.push_back({row.name, row.criteria});
    return TwoColumnList::Compose(lines);
}
