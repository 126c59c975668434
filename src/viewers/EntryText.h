#ifndef QUENVAR_VIEWERS_ENTRYTEXT_H
#define QUENVAR_VIEWERS_ENTRYTEXT_H

#include <wx/arrstr.h>
#include <wx/string.h>

class Index;

// Entries as the text viewer shows them. For each record line: its time and
// weather code, a line break, its theme, a line break, its diary text with
// its line breaks, then a line break, a rule of 59 hyphens and a line break.
namespace EntryText {

wxString Of(Index& index, const wxArrayString& recordLines);

}  // namespace EntryText

#endif
