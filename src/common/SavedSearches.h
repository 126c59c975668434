#ifndef QUENVAR_COMMON_SAVEDSEARCHES_H
#define QUENVAR_COMMON_SAVEDSEARCHES_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The saved searches of search_list.cfg, a two-column list, as rows of a
// name and a criteria text.
class SavedSearches {
public:
    struct Row {
        wxString name;
        wxString criteria;
    };

    // The rows of the file's lines; a line whose name and criteria are both
    // empty is left out, further fields are ignored.
    static std::vector<Row> Read(const wxArrayString& lines);
    // The whole file text, every row included. Column ends and line breaks
    // typed into a cell become spaces so that a row stays one line of two
    // fields.
    static wxString Compose(const std::vector<Row>& rows);
};

#endif
