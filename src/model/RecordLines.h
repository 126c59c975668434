#ifndef QUENVAR_MODEL_RECORDLINES_H
#define QUENVAR_MODEL_RECORDLINES_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The record lines of a whole diary (or a search's share of them), held as
// their UTF-8 bytes in one block. A wxString takes four bytes a character
// and a heap block a line; held so, a diary takes little more room than its
// files and is read into memory at about the speed of the disk. A line is
// made text when it is asked for; whole-diary passes read the bytes.
//
// The bytes are plain UTF-8: a line read with bad bytes is held as the UTF-8
// of the text it reads as, so that it turns into that same text.
//
// Copies share the block until one of them is changed: the windows that
// open together at the start hold one diary's lines once, and a copy costs
// no more than a pointer.
class RecordLines {
public:
    RecordLines() = default;
    // The lines, each held as its UTF-8: a list of lines made in memory
    // stands wherever record lines are wanted.
    RecordLines(const wxArrayString& lines);

    size_t size() const { return block_ ? block_->ends.size() : 0; }
    bool empty() const { return size() == 0; }

    // Line i's bytes, valid while the list is unchanged.
    std::string_view Bytes(size_t i) const
    {
        const std::vector<size_t>& ends = block_->ends;
        const size_t start = i == 0 ? 0 : ends[i - 1];
        return std::string_view(block_->bytes.data() + start, ends[i] - start);
    }
    // Line i as text.
    wxString operator[](size_t i) const;
    // Line i as text, into a string whose room is used again.
    void Read(size_t i, wxString& line) const;

    // Adds a line of plain UTF-8, as TextCodec::ForEachNonEmptyUtf8Line
    // hands lines out.
    void AddBytes(std::string_view utf8)
    {
        Block& block = Own();
        block.bytes.append(utf8);
        block.ends.push_back(block.bytes.size());
    }
    void Add(const wxString& line);
    // Takes over lines of plain UTF-8 laid end to end in `bytes`, line i
    // ending at ends[i]: a large file's lines held without a second copy.
    void Adopt(std::string&& bytes, std::vector<size_t>&& ends)
    {
        block_ = std::make_shared<Block>(Block{std::move(bytes), std::move(ends)});
    }
    // Empties the list; its room stays, so a reload needs no new memory
    // (unless a copy shares it).
    void Clear();
    // Room for this many lines and bytes in all.
    void Reserve(size_t lines, size_t bytes);

    // `count` lines from `first` on, as text.
    wxArrayString Slice(size_t first, size_t count) const;
    wxArrayString ToArray() const { return Slice(0, size()); }

    bool operator==(const RecordLines& other) const;

    // Walks the lines as text: `for (const wxString& line : lines)`.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = wxString;
        using difference_type = std::ptrdiff_t;
        using pointer = const wxString*;
        using reference = wxString;

        Iterator(const RecordLines& lines, size_t at) : lines_(&lines), at_(at) {}
        wxString operator*() const { return (*lines_)[at_]; }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const RecordLines* lines_;
        size_t at_;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, size()); }

private:
    struct Block {
        std::string bytes;
        std::vector<size_t> ends;
    };
    // The block, made this list's own: a shared one is left to the others.
    Block& Own();

    std::shared_ptr<Block> block_;
};

#endif
