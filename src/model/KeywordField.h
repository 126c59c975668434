#ifndef QUENVAR_MODEL_KEYWORDFIELD_H
#define QUENVAR_MODEL_KEYWORDFIELD_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string_view>

// The keyword field of a record: each keyword followed by U+000B. Older
// records may hold one keyword without the mark.
namespace KeywordField {

// Whether a keyword is made of blanks only (spaces, tabs, ideographic
// spaces) or empty: it names nothing, so lists leave it out and searches
// ignore it.
bool IsBlank(const wxString& keyword);
// Each keyword cleaned to one line and followed by U+000B, in the given
// order; keywords that clean to nothing are left out.
wxString Join(const wxArrayString& keywords);
// The keywords of a field in order, a last one without its mark included;
// empty pieces are left out.
wxArrayString Split(const wxString& field);
// Whether the field holds the keyword whole ("sea" is not in "seaside"),
// both in their UTF-8 bytes: searches read every entry's field in place.
bool Holds(std::string_view field, std::string_view keyword);

// The field as a grid cell shows it: every U+000B as ",". A keyword that
// holds "," or starts (after blanks) with a double quote stands in double
// quotes, a quote inside it doubled, so that it reads back whole.
wxString ToCellText(const wxString& field);
// The field of a grid cell's text: "," ends a keyword, except inside
// double quotes; blanks around a quoted keyword are dropped. A text that
// IsCellText refuses is read as far as it goes.
wxString FromCellText(const wxString& cellText);
// Whether every quote of a cell's text is closed and followed by nothing
// but blanks up to the next "," or the end.
bool IsCellText(const wxString& cellText);

}  // namespace KeywordField

#endif
