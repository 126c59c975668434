#ifndef QUENVAR_MODEL_UTF8BLOCKS_H
#define QUENVAR_MODEL_UTF8BLOCKS_H

#include <string_view>

// Checks UTF-8 sixteen bytes at a time with table look-ups (SSSE3), after
// the method of Keiser and Lemire ("Validating UTF-8 in less than one
// instruction per byte", 2021). A diary's text of Japanese, English and
// emoji changes between one-, three- and four-byte characters every few
// bytes, which a byte-by-byte check cannot run through quickly.
namespace Utf8Blocks {

// Whether this processor can run the check.
bool Available();

// Whether the bytes are valid UTF-8 of Unicode scalar values (no overlong
// form, no surrogate, nothing past U+10FFFF, no sequence cut short) and hold
// no NUL byte. Only where Available().
bool IsPlain(std::string_view bytes);

}  // namespace Utf8Blocks

#endif
