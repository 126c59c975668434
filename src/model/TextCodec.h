#ifndef QUENVAR_MODEL_TEXTCODEC_H
#define QUENVAR_MODEL_TEXTCODEC_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <string_view>

// The one place where bytes on disk become wxString and back.
namespace TextCodec {

enum class Encoding { Utf8, ShiftJis, Local };

// "UTF8" is UTF-8, "CP932" real Shift-JIS, anything else the C locale's
// character set.
Encoding FromName(const wxString& name);

// UTF-8; a character that no UTF-8 can hold (a surrogate, a value past
// U+10FFFF) becomes U+FFFD.
std::string ToUtf8(const wxString& text);
void AppendUtf8(const wxString& text, std::string& bytes);
// The bytes of the text in UTF-8, as ToUtf8 writes it.
size_t Utf8Length(std::wstring_view text);
// Writes the UTF-8 of one character to `out` (room for 4 bytes); its length,
// 0 for a character that no UTF-8 can hold.
size_t PutUtf8(wxUint32 c, char* out);

// The text in the encoding ("CP932" is real Shift-JIS through the system's
// iconv). False, with `bytes` empty, when the encoding cannot hold some
// character of the text: nothing is dropped or replaced silently.
bool Encode(const wxString& text, Encoding encoding, std::string& bytes);

struct DecodedLines {
    wxArrayString lines;
    bool clean = true;  // false when some line held bytes invalid in the encoding
    size_t firstBadLine = 0;  // the first such line, counted from 1; 0 when clean
};

// Splits at "\n", "\r\n" and a lone "\r" and decodes line by line, so one
// bad byte spoils only its own line (whose bad bytes then read as private
// use characters). A final line end is followed by one more, empty, line;
// empty input gives one empty line. A UTF-8 byte-order mark is skipped.
DecodedLines DecodeLines(const std::string& bytes, Encoding encoding);

// As DecodeLines, in the encoding the bytes show, as the toolkit's
// automatic conversion chooses it: a UTF-32 or UTF-16 byte-order mark
// decides; otherwise UTF-8 (a byte-order mark skipped) when the bytes are
// valid UTF-8, else Latin-1, which reads any byte. What a UTF-32 or UTF-16
// text does not hold whole reads as U+FFFD.
DecodedLines DecodeAnyLines(const std::string& bytes);

// Whether the bytes are plain UTF-8: valid UTF-8 of Unicode scalar values
// without NUL bytes, which every path decodes alike.
bool IsPlain(std::string_view bytes);

// Whether DecodeLines would find every line clean.
bool IsClean(const std::string& bytes, Encoding encoding);

// As DecodeLines, the lines that are not empty appended to `lines`; false
// when some line held bytes invalid in the encoding.
bool AppendNonEmptyLines(const std::string& bytes, Encoding encoding, wxArrayString& lines);

// As AppendNonEmptyLines for UTF-8 bytes, each line that is not empty handed
// to `take` as plain UTF-8: a clean line's own bytes, a line with bad bytes
// the UTF-8 of the text DecodeLines makes of it. False when some line held
// bad bytes.
bool ForEachNonEmptyUtf8Line(std::string_view bytes, const std::function<void(std::string_view)>& take);
// The text of a line as ForEachNonEmptyUtf8Line hands it out, into `out`.
void DecodeUtf8(std::string_view bytes, wxString& out);
wxString DecodeUtf8(std::string_view bytes);

// The most lines DecodeLines can make of the bytes, to reserve room first.
size_t CountLines(const std::string& bytes);

}  // namespace TextCodec

#endif
