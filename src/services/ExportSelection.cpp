/*
 * Narrows record lines to a date range or to the last few, and leaves the given lines unchanged.
 */
#include "services/ExportSelection.h"

#include "model/Function.h"
#include "services/Index.h"

namespace ExportSelection {

RecordLines InDateRange(Index& index, const RecordLines& lines, const wxString& start, const wxString& end)
{
    RecordLines kept = lines;
    long dateNumber = 0;
    // The operator names what is dropped: "<" removes the entries before the start, so the day
    // itself stays.
    if (Function::ReadDateBound(start, dateNumber))
        kept = index.FilterByDate(dateNumber, "<", kept);
    if (Function::ReadDateBound(end, dateNumber))
        kept = index.FilterByDate(dateNumber, ">", kept);
    return kept;
}

wxArrayString LastEntries(const RecordLines& lines, size_t count)
{
    // The test keeps the unsigned subtraction from wrapping: 3 lines with count 5 start at 0, 10
    // lines with count 3 at 7.
    const size_t first = lines.size() <= count ? 0 : lines.size() - count;
    return lines.Slice(first, lines.size() - first);
}

}  // namespace ExportSelection
