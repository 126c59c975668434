#ifndef QUENVAR_MODEL_BYTELINES_H
#define QUENVAR_MODEL_BYTELINES_H

#include <string>
#include <string_view>
#include <vector>

// The lines of a UTF-8 file as views into its bytes, for work on a whole
// file that need not decode it (a month file reordered): cut exactly where
// TextCodec cuts when it decodes, so each view decodes to the line it reads.
namespace ByteLines {

// The lines that are not empty, in file order: split at "\n", "\r\n" and a
// lone "\r", a leading UTF-8 byte-order mark left out. Valid while `bytes`
// is unchanged.
std::vector<std::string_view> NonEmpty(const std::string& bytes);

}  // namespace ByteLines

#endif
