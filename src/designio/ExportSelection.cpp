/*
 * Narrows a list of entry lines for export, by date range or to the last entries, without changing
 * the list passed in.
 */
#include "designio/ExportSelection.h"

#include "services/Index.h"

namespace ExportSelection {

namespace {

bool ReadBound(Index& index, const wxString& text, long& dateNumber)
{
    // Anything but three "/" parts that parse is no bound, so that side of the range stays open.
    return index.CountFields(text, "/") == 3 && index.ParseDateNumber(text, dateNumber);
}

}  // namespace

wxArrayString InDateRange(Index& index, const wxArrayString& lines, const wxString& start, const wxString& end)
{
    wxArrayString kept = lines;
    long dateNumber = 0;
    if (ReadBound(index, start, dateNumber))
        kept = index.FilterByDate(dateNumber, "<", kept);
    if (ReadBound(index, end, dateNumber))
        kept = index.FilterByDate(dateNumber, ">", kept);
    return kept;
}

wxArrayString LastEntries(const wxArrayString& lines, size_t count)
{
    // This also guards the subtraction below, which is unsigned; 5 lines and count 2 start at
    // index 3.
    if (lines.size() <= count)
        return lines;
    wxArrayString last;
    last.reserve(count);
    for (size_t i = lines.size() - count; i < lines.size(); ++i)
        last.Add(lines[i]);
    return last;
}

}  // namespace ExportSelection
