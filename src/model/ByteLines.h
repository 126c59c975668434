#ifndef QUENVAR_MODEL_BYTELINES_H
#define QUENVAR_MODEL_BYTELINES_H

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Where the lines of a file's bytes begin and end: the one rule that
// decoding (TextCodec) and work on a whole file without decoding it (a month
// file reordered) both cut by, so each line's bytes decode to the line read.
namespace ByteLines {

// Hands each line of `bytes` to take(data, length, number), its number
// counted from 1: lines end at "\n", "\r\n" and a lone "\r", a final line
// end is followed by one more, empty, line, and with `skipByteOrderMark` a
// leading UTF-8 byte-order mark is no part of the first line.
template <class Take>
void ForEach(std::string_view bytes, bool skipByteOrderMark, Take take)
{
    static const char bom[] = "\xEF\xBB\xBF";
    const char* const data = bytes.data();
    const char* const end = data + bytes.size();
    const char* line = data + (skipByteOrderMark && bytes.substr(0, 3) == bom ? 3 : 0);
    // The next "\n" and the next "\r" are found by memchr, which runs
    // through the bytes far faster than a loop of compares.
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* lf = next(line, '\n');
    const char* cr = next(line, '\r');
    size_t number = 0;
    for (;;) {
        const char* const stop = std::min(lf, cr);
        take(line, static_cast<size_t>(stop - line), ++number);
        if (stop == end)
            return;
        line = stop + 1;
        if (*stop == '\r' && line < end && *line == '\n')
            ++line;
        if (lf < line)
            lf = next(line, '\n');
        if (cr < line)
            cr = next(line, '\r');
    }
}

// The lines that are not empty, in file order: split at "\n", "\r\n" and a
// lone "\r", a leading UTF-8 byte-order mark left out. Valid while `bytes`
// is unchanged.
std::vector<std::string_view> NonEmpty(const std::string& bytes);

}  // namespace ByteLines

#endif
