/*
 * Filters the registered names into monthFiles_ and builds the range of years once, then formats
 * both lists on demand. fileCounts_ runs parallel to monthFiles_ and starts at zero, so
 * SetRecordCount must come before the entries are asked for, or they show 0.
 */
#include "batch/BatchMonthLists.h"

#include "model/MonthFileName.h"

#include <algorithm>

namespace {

const size_t YearLength = 4;

wxString CountText(int count)
{
    return wxString::Format("  (%d) ", count);
}

bool IsJapanese(const wxString& language)
{
    return language == "ja_JP";
}

}  // namespace

BatchMonthLists::BatchMonthLists(const wxArrayString& registeredFiles)
{
    for (const wxString& name : registeredFiles)
        if (MonthFileName::IsValid(name) && monthFiles_.Index(name) == wxNOT_FOUND)
            monthFiles_.Add(name);
    fileCounts_.assign(monthFiles_.size(), 0);
    // Without a month file there is no first year, and front() may not be called on an empty
    // array.
    if (monthFiles_.empty())
        return;
    long first = 0;
    long last = 0;
    monthFiles_.front().Left(YearLength).ToLong(&first);
    last = first;
    for (const wxString& name : monthFiles_) {
        long year = 0;
        name.Left(YearLength).ToLong(&year);
        first = std::min(first, year);
        last = std::max(last, year);
    }
    // Files from 2021 and 2023 list 2021, 2022 and 2023.
    for (long year = first; year <= last; ++year)
        years_.Add(wxString::Format("%04ld", year));
}

wxArrayString BatchMonthLists::MonthEntries(const wxString& language) const
{
    wxArrayString entries;
    for (size_t i = 0; i < monthFiles_.size(); ++i) {
        const wxString year = monthFiles_[i].Left(YearLength);
        const wxString month = monthFiles_[i].Mid(YearLength, 2);
        const wxString label = IsJapanese(language)
                                   ? year + wxString::FromUTF8("年") + month + wxString::FromUTF8("月")
                                   : year + "/" + month;
        entries.Add("  " + label + CountText(fileCounts_[i]));
    }
    return entries;
}

// The counts are summed on each call: months with 3 and 9 records in 2023 give "  2023  (12) ". A
// year without files shows 0.
wxArrayString BatchMonthLists::YearEntries(const wxString& language) const
{
    wxArrayString entries;
    for (const wxString& year : years_) {
        int count = 0;
        for (size_t i = 0; i < monthFiles_.size(); ++i)
            if (monthFiles_[i].StartsWith(year))
                count += fileCounts_[i];
        entries.Add("  " + year + (IsJapanese(language) ? wxString::FromUTF8("年") : wxString()) + CountText(count));
    }
    return entries;
}

// Matches by the leading digits, so the year must be the full four-digit text; an empty text would
// match every file.
wxArrayString BatchMonthLists::FilesOfYear(const wxString& year) const
{
    wxArrayString files;
    for (const wxString& name : monthFiles_)
        if (name.StartsWith(year))
            files.Add(name);
    return files;
}
