#ifndef QUENVAR_EDITOR_MEMOFIELDS_H
#define QUENVAR_EDITOR_MEMOFIELDS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The structured fields of an entry as the editor writes and reads them:
// keywords (each ended by U+000B), the hyperlink (style, name, target, each
// ended by U+0008, closed by U+000B), the diary text (line breaks as U+0008)
// and emoji tokens. The formats have no escape, so what the user typed is
// cleaned of every character that would end a field or a line.
namespace MemoFields {

// One-line text (theme, link name and target, a keyword): every control
// character but the tab removed, line breaks and the format's markers
// included.
wxString CleanOneLine(const wxString& text);

// Each keyword cleaned and ended by U+000B, in the given order; empty
// keywords left out.
wxString BuildKeywordField(const wxArrayString& keywords);
// The keywords of a field: the pieces before each U+000B.
wxArrayString SplitKeywordField(const wxString& field);
// For each keyword of the list, whether the field holds it as a whole
// keyword ("sea" is not in "seaside"). A field without any U+000B (an old
// single keyword) counts as one keyword.
std::vector<bool> SelectKeywords(const wxArrayString& keywords, const wxString& field);
// The start keywords as the settings store them: each followed by ",".
std::vector<bool> SelectStartKeywords(const wxArrayString& keywords, const wxString& startValue);

// "0", name, target, each ended by U+0008, then U+000B; empty when the
// target is empty (a name alone is not stored). An empty name takes the
// target.
wxString BuildHyperlinkField(const wxString& name, const wxString& target);
// Name and target of a four-part field, or of the older two-part form.
void SplitHyperlinkField(const wxString& field, wxString& name, wxString& target);

// The diary text as the record holds it: every line break (\n, \r\n, \r)
// becomes U+0008; the other markers are removed.
wxString EncodeDiaryText(const wxString& text);

}  // namespace MemoFields

#endif
