#ifndef QUENVAR_EDITOR_KEYWORDLISTS_H
#define QUENVAR_EDITOR_KEYWORDLISTS_H

#include <wx/arrstr.h>
#include <wx/string.h>

// The keyword editor's lists: the keywords in use by the entries, and the
// keywords of the text the user edits.
namespace KeywordLists {

// Every keyword of the entries' keyword fields (each keyword ended by
// U+000B; an old field without one is one keyword), in entry order and
// then field order, each text once (case counts, no trimming).
wxArrayString Harvest(const wxArrayString& keywordFields);
// The lines of the text that are not blank, in order, otherwise as typed.
wxArrayString LinesOf(const wxString& text);

}  // namespace KeywordLists

#endif
