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
    Own().ends.reserve(lines.size());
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

RecordLines::Block& RecordLines::Own()
{
    if (!block_)
        block_ = std::make_shared<Block>();
    else if (block_.use_count() > 1)
        block_ = std::make_shared<Block>(*block_);
    return *block_;
}

bool RecordLines::operator==(const RecordLines& other) const
{
    if (empty() || other.empty())
        return empty() && other.empty();
    return block_ == other.block_ || (block_->ends == other.block_->ends && block_->bytes == other.block_->bytes);
}

void RecordLines::Add(const wxString& line)
{
    Block& block = Own();
    TextCodec::AppendUtf8(line, block.bytes);
    block.ends.push_back(block.bytes.size());
}

void RecordLines::Clear()
{
    if (block_ && block_.use_count() > 1) {
        block_.reset();
        return;
    }
    if (block_) {
        block_->bytes.clear();
        block_->ends.clear();
    }
}

void RecordLines::Reserve(size_t lines, size_t bytes)
{
    Block& block = Own();
    block.ends.reserve(lines);
    if (bytes <= block.bytes.capacity())
        return;
    block.bytes.reserve(bytes);
    AskForLargePages(block.bytes.data(), block.bytes.capacity());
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
