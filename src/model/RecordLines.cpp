#include "model/RecordLines.h"

#include "model/SafeFile.h"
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
    spans_.reserve(lines.size());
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
    const size_t start = bytes_.size();
    TextCodec::AppendUtf8(line, bytes_);
    spans_.push_back(Span{start, static_cast<uint32_t>(bytes_.size() - start), false});
}

void RecordLines::AddFiles(const wxArrayString& paths, size_t bytes)
{
    // The lines of one list lie in one range of mapped files; a list that
    // has one already reads the new files into memory.
    auto files = std::make_shared<MappedFiles>(files_ ? 0 : paths.size(), bytes);
    size_t released = 0;
    size_t mappedTo = 0;
    // A file that cannot be mapped is read whole into one buffer that
    // serves them all.
    std::string read;
    for (const wxString& path : paths) {
        const std::string_view all = files->Add(path);
        if (all.empty()) {
            if (SafeFile::ReadAll(path, read))
                TextCodec::ForEachNonEmptyUtf8Line(read, [&](std::string_view line) { AddBytes(line); });
            continue;
        }
        TextCodec::ForEachNonEmptyUtf8Line(all, [&](std::string_view line) {
            // A line with bad bytes comes as the UTF-8 of its text, made apart.
            if (line.data() < all.data() || line.data() >= all.data() + all.size())
                AddBytes(line);
            else
                spans_.push_back(Span{static_cast<size_t>(line.data() - files->Base()),
                                      static_cast<uint32_t>(line.size()), true});
        });
        mappedTo = static_cast<size_t>(all.data() + all.size() - files->Base());
        if (mappedTo - released >= ReleaseStep) {
            files->Release(released, mappedTo);
            released = mappedTo;
        }
    }
    files->Release(released, mappedTo);
    if (mappedTo > 0 && !files_)
        files_ = std::move(files);
}

void RecordLines::Adopt(std::string&& bytes, const std::vector<size_t>& ends)
{
    Clear();
    bytes_ = std::move(bytes);
    spans_.reserve(ends.size());
    size_t start = 0;
    for (const size_t end : ends) {
        spans_.push_back(Span{start, static_cast<uint32_t>(end - start), false});
        start = end;
    }
}

bool RecordLines::operator==(const RecordLines& other) const
{
    if (size() != other.size())
        return false;
    for (size_t i = 0; i < size(); ++i)
        if (Bytes(i) != other.Bytes(i))
            return false;
    return true;
}

void RecordLines::Clear()
{
    bytes_.clear();
    spans_.clear();
    files_.reset();
}

void RecordLines::Reserve(size_t lines, size_t bytes)
{
    spans_.reserve(lines);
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
