#include "model/RecordLines.h"

#include "model/TextCodec.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// A whole diary's block is megabytes, and a fresh process spends more time
// having the system hand it the memory page by page than reading the files:
// in 2 MB pages it is handed over a few hundred times less often. Only a
// hint; where the system has no such pages nothing changes.
void AskForLargePages(const char* data, size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::uintptr_t large = std::uintptr_t{2} << 20;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + large - 1) & ~(large - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(large - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace

RecordLines::RecordLines(const wxArrayString& lines)
{
    ends_.reserve(lines.size());
    for (const wxString& line : lines)
        Add(line);
}

wxString RecordLines::operator[](size_t i) const
{
    wxString line;
    Read(i, line);
    return line;
}

void RecordLines::Read(size_t i, wxString& line) const
{
    TextCodec::DecodeUtf8(Bytes(i), line);
}

void RecordLines::Add(const wxString& line)
{
    TextCodec::AppendUtf8(line, bytes_);
    ends_.push_back(bytes_.size());
}

void RecordLines::Clear()
{
    bytes_.clear();
    ends_.clear();
}

void RecordLines::Reserve(size_t lines, size_t bytes)
{
    ends_.reserve(lines);
    if (bytes <= bytes_.capacity())
        return;
    bytes_.reserve(bytes);
    AskForLargePages(bytes_.data(), bytes_.capacity());
}

wxArrayString RecordLines::Slice(size_t first, size_t count) const
{
    wxArrayString lines;
    lines.reserve(count);
    for (size_t i = first; i < first + count && i < size(); ++i) {
        lines.Add(wxString());
        Read(i, lines.Last());
    }
    return lines;
}
