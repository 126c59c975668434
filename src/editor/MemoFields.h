#ifndef QUENVAR_EDITOR_MEMOFIELDS_H
#define QUENVAR_EDITOR_MEMOFIELDS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// Which keywords of the editor's list an entry or the start settings choose.
namespace MemoFields {

// For each keyword of the list, whether the keyword field holds it as a
// whole keyword ("sea" is not in "seaside"), older fields included.
std::vector<bool> SelectKeywords(const wxArrayString& keywords, const wxString& field);
// For each keyword of the list, whether the start keywords name it as a
// whole item; the settings store each start keyword followed by ",".
std::vector<bool> SelectStartKeywords(const wxArrayString& keywords, const wxString& startValue);

}  // namespace MemoFields

#endif
