#ifndef QUENVAR_MODEL_RECORDLINES_H
#define QUENVAR_MODEL_RECORDLINES_H

#include "model/MappedFiles.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The record lines of a whole diary (or a search's share of them), held as
// their UTF-8 bytes: in one block, or where they stand in the month files
// themselves. A wxString takes four bytes a character and a heap block a
// line; held so, a diary takes little more room than its files, and a
// diary's lines read from its month files take only room to say where each
// line is: the files stay mapped, their pages shared with the system's file
// cache. A line is made text when it is asked for; whole-diary passes read
// the bytes.
//
// The bytes are plain UTF-8: a line read with bad bytes is held as the UTF-8
// of the text it reads as, so that it turns into that same text.
class RecordLines {
public:
    RecordLines() = default;
    // The lines, each held as its UTF-8: a list of lines made in memory
    // stands wherever record lines are wanted.
    RecordLines(const wxArrayString& lines);

    size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }

    // Line i's bytes, valid while the list is unchanged.
    std::string_view Bytes(size_t i) const
    {
        const Span& span = spans_[i];
        const char* const base = span.mapped ? files_->Base() : bytes_.data();
        return std::string_view(base + span.start, span.length);
    }
    // Hands each line's position and bytes to take(i, bytes), in order, and
    // lets go of the month files' pages as it passes them, so a pass over a
    // whole diary holds little more than a step of it.
    template <class Take>
    void ForEach(Take take) const
    {
        size_t released = 0;
        for (size_t i = 0; i < spans_.size(); ++i) {
            take(i, Bytes(i));
            if (spans_[i].mapped && spans_[i].start - released >= ReleaseStep) {
                files_->Release(released, spans_[i].start);
                released = spans_[i].start;
            }
        }
        if (files_)
            files_->Release(released, std::string_view::npos);
    }
    // Line i as text.
    wxString operator[](size_t i) const;
    // Line i as text, into a string whose room is used again.
    void Read(size_t i, wxString& line) const;

    // Adds a line of plain UTF-8, as TextCodec::ForEachNonEmptyUtf8Line
    // hands lines out.
    void AddBytes(std::string_view utf8)
    {
        spans_.push_back(Span{bytes_.size(), static_cast<uint32_t>(utf8.size()), false});
        bytes_.append(utf8);
    }
    void Add(const wxString& line);
    // Adds the record lines of the month files (those
    // TextCodec::ForEachNonEmptyUtf8Line hands out), file after file; a
    // missing file adds nothing. The files are mapped and their plain lines
    // read where they stand; `bytes` is about the files' size in all.
    void AddFiles(const wxArrayString& paths, size_t bytes);
    // Takes over lines of plain UTF-8 laid end to end in `bytes`, line i
    // ending at ends[i]: a large file's lines held without a second copy.
    void Adopt(std::string&& bytes, const std::vector<size_t>& ends);
    // Empties the list and lets go of its mapped files; its room for lines
    // stays, so a reload needs no new memory for them.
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
    // Where a line's bytes are: from `start` on in `bytes_`, or in the
    // mapped files.
    struct Span {
        size_t start;
        uint32_t length;
        bool mapped;
    };
    // How much of the mapped files a pass reads before it lets go of them.
    static constexpr size_t ReleaseStep = size_t{1} << 20;

    std::string bytes_;
    std::shared_ptr<const MappedFiles> files_;
    std::vector<Span> spans_;
};

#endif
