#include "services/ExportSelection.h"

#include "services/Index.h"

namespace ExportSelection {

namespace {

bool ReadBound(Index& index, const wxString& text, long& dateNumber)
{
    return index.CountFields(text, "/") == 3 && index.ParseDateNumber(text, dateNumber);
}

}  // namespace

RecordLines InDateRange(Index& index, const RecordLines& lines, const wxString& start, const wxString& end)
{
    RecordLines kept = lines;
    long dateNumber = 0;
    if (ReadBound(index, start, dateNumber))
        kept = index.FilterByDate(dateNumber, "<", kept);
    if (ReadBound(index, end, dateNumber))
        kept = index.FilterByDate(dateNumber, ">", kept);
    return kept;
}

wxArrayString LastEntries(const RecordLines& lines, size_t count)
{
    const size_t first = lines.size() <= count ? 0 : lines.size() - count;
    return lines.Slice(first, lines.size() - first);
}

}  // namespace ExportSelection
