#ifndef QUENVAR_EDITOR_MEMOOPENTEXT_H
#define QUENVAR_EDITOR_MEMOOPENTEXT_H

#include <wx/arrstr.h>
#include <wx/string.h>

// How the editor's "Open Text" reads a text file into the diary text.
namespace MemoOpenText {

// The reader's encoding for the MEMO_TEXT_ENCORD value: "CP932" is
// Shift-JIS and "UTF8" UTF-8; for any other value the empty name, with
// which the reader chooses by the text (a byte-order mark, else UTF-8,
// else Latin-1).
wxString EncodingOf(const wxString& settingValue);
// The file's lines as one text with its line breaks (run together, the
// last word of a line and the first of the next would become one); the
// empty line after a final line end adds none.
wxString Join(const wxArrayString& lines);

}  // namespace MemoOpenText

#endif
