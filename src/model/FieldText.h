#ifndef QUENVAR_MODEL_FIELDTEXT_H
#define QUENVAR_MODEL_FIELDTEXT_H

#include <wx/string.h>

// What the user typed, made fit for a field: the formats have no escape, so
// every character that would end a field or a line is taken out.
namespace FieldText {

// One-line text (theme, link name and target, a keyword): every control
// character but the tab removed, line breaks and the field marks included.
wxString CleanOneLine(const wxString& text);
// The diary text or a phrase's content as the files hold it: every line
// break (\n, \r\n, \r) becomes U+0008; the other marks are removed.
wxString EncodeLineBreaks(const wxString& text);
// The stored line breaks (U+0008) as "\n".
wxString DecodeLineBreaks(const wxString& field);

}  // namespace FieldText

#endif
