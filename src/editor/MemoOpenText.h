#ifndef QUENVAR_EDITOR_MEMOOPENTEXT_H
#define QUENVAR_EDITOR_MEMOOPENTEXT_H

#include <wx/arrstr.h>
#include <wx/string.h>

// How the editor's "Open Text" reads a text file into the diary text.
namespace MemoOpenText {

// The reader's encoding for the MEMO_TEXT_ENCORD value: "CP932" is
// Shift-JIS, anything else UTF-8 (a byte-order mark is skipped).
wxString EncodingOf(const wxString& settingValue);
// The file's lines as one text with its line breaks; the empty line after
// a final line end adds none.
wxString Join(const wxArrayString& lines);

}  // namespace MemoOpenText

#endif
