#ifndef QUENVAR_MODEL_TWOCOLUMNLIST_H
#define QUENVAR_MODEL_TWOCOLUMNLIST_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The lists of named texts, the fixed phrases (finite_list.cfg) and the
// saved searches (search_list.cfg): one row a line, the name and the
// content each followed by U+0007.
namespace TwoColumnList {

struct Row {
    wxString name;
    wxString content;
};

// The rows of the file's lines in order; a line whose name and content are
// both empty is left out, further fields are ignored.
std::vector<Row> Read(const wxArrayString& lines);
// One row's line without its "\n". A U+0007 or line break left in a cell
// becomes a space, so that the row stays one line of two fields.
wxString Line(const wxString& name, const wxString& content);
// The whole file text: each row's line and "\n", every row included.
wxString Compose(const std::vector<Row>& rows);

}  // namespace TwoColumnList

#endif
