/*
 * Gathers views of the non-empty lines that ForEach cuts, copying no text.
 */
#include "model/ByteLines.h"


namespace ByteLines {

std::vector<std::string_view> NonEmpty(const std::string& bytes)
{
    std::vector<std::string_view> lines;
    // A lone "\r" also ends a line, so the vector may still grow.
    lines.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    ForEach(bytes, true, [&](const char* data, size_t length, size_t) {
        if (length != 0)
            lines.emplace_back(data, length);
    });
    return lines;
}

}  // namespace ByteLines
