#include "model/ByteLines.h"

#include <algorithm>
#include <cstring>

namespace ByteLines {

std::vector<std::string_view> NonEmpty(const std::string& bytes)
{
    const std::string_view bom("\xEF\xBB\xBF");
    std::string_view rest(bytes);
    if (rest.substr(0, bom.size()) == bom)
        rest.remove_prefix(bom.size());
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
    const char* at = rest.data();
    const char* const end = at + rest.size();
    while (at < end) {
        // Lines end mostly in "\n": find that first, then any "\r" before it.
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        if (!lineEnd)
            lineEnd = end;
        if (const void* cr = std::memchr(at, '\r', static_cast<size_t>(lineEnd - at)))
            lineEnd = static_cast<const char*>(cr);
        if (lineEnd != at)
            lines.emplace_back(at, static_cast<size_t>(lineEnd - at));
        // "\r\n" is one line end, but the empty line between the two is
        // left out anyway, so each line end character can be passed alone.
        at = lineEnd + 1;
    }
    return lines;
}

}  // namespace ByteLines
