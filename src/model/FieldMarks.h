#ifndef QUENVAR_MODEL_FIELDMARKS_H
#define QUENVAR_MODEL_FIELDMARKS_H

#include <wx/chartype.h>

// The control characters that give the diary's text files their structure.
// The formats have no escape, so a field never holds the mark that ends it.
namespace FieldMarks {

// Ends every field of a record line and each column of a list line.
constexpr wxChar FieldEnd = 0x07;
// A line break inside the diary text or a fixed phrase; ends each part of a
// hyperlink field and of a search-criteria text.
constexpr wxChar LineBreak = 0x08;
// Ends each keyword of the keyword field; closes the hyperlink field.
constexpr wxChar KeywordEnd = 0x0B;

}  // namespace FieldMarks

#endif
