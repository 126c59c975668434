#ifndef QUENVAR_MODEL_TEXTCODEC_H
#define QUENVAR_MODEL_TEXTCODEC_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

// The one place where bytes on disk become wxString and back.
namespace TextCodec {

enum class Encoding { Utf8, ShiftJis, Local };

// "UTF8" is UTF-8, "CP932" real Shift-JIS, anything else the C locale's
// character set.
Encoding FromName(const wxString& name);

std::string ToUtf8(const wxString& text);

struct DecodedLines {
    wxArrayString lines;
    bool clean = true;  // false when some line held bytes invalid in the encoding
};

// Splits at "\n", "\r\n" and a lone "\r" and decodes line by line, so one
// bad byte spoils only its own line (whose bad bytes then read as private
// use characters). A final line end is followed by one more, empty, line;
// empty input gives one empty line. A UTF-8 byte-order mark is skipped.
DecodedLines DecodeLines(const std::string& bytes, Encoding encoding);

}  // namespace TextCodec

#endif
