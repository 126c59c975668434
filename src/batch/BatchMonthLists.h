#ifndef QUENVAR_BATCH_BATCHMONTHLISTS_H
#define QUENVAR_BATCH_BATCHMONTHLISTS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The batch editor's year and month lists, sized from the diary: one month
// entry per registered month file (names that are no month file's, and
// repeats, left out), one year entry per year from the first registered
// year to the last, years without files included, each with its number of
// records.
class BatchMonthLists {
public:
    // The month files as the settings register them.
    explicit BatchMonthLists(const wxArrayString& registeredFiles);

    // The month files listed, in registered order.
    const wxArrayString& MonthFiles() const { return monthFiles_; }
    // The years listed ("2023"), first to last.
    const wxArrayString& Years() const { return years_; }

    // Counts the records of each month file (its position in MonthFiles()).
    void SetRecordCount(size_t file, int count) { fileCounts_[file] = count; }

    // "  2023/05  (3) ", or "  2023年05月  (3) " in Japanese ("ja_JP").
    wxArrayString MonthEntries(const wxString& language) const;
    // "  2023  (12) ", or "  2023年  (12) " in Japanese.
    wxArrayString YearEntries(const wxString& language) const;

    // The month files of a listed year, in registered order.
    wxArrayString FilesOfYear(const wxString& year) const;

private:
    wxArrayString monthFiles_;
    wxArrayString years_;
    std::vector<int> fileCounts_;
};

#endif
