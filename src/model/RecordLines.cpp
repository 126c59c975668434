#include "model/RecordLines.h"

#include "model/TextCodec.h"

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
    bytes_.reserve(bytes);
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
