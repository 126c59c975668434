#ifndef QUENVAR_VIEWERS_DIARYDAYS_H
#define QUENVAR_VIEWERS_DIARYDAYS_H

#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The dates with entries that a day view pages through, and each date's
// entries. No window here: the view asks which dates to show and shows them.
//
// The date list keeps record order (oldest first when the month files are
// in order) with adjacent repeats dropped; a record whose time does not read
// as a date is left out, so no impossible date is ever listed.
class DiaryDays {
public:
    // A record whose time reads as a date: the "YYYY/MM/DD" part, its number
    // YYYYMMDD and the record's position.
    struct Dated {
        std::string date;
        long number;
        size_t index;
    };
    // The records whose time reads as a date, in record order.
    static std::vector<Dated> DatedRecords(const RecordLines& records);
    // Whether dated[k] starts a run of records on one date.
    static bool StartsRun(const std::vector<Dated>& dated, size_t k)
    {
        return k == 0 || dated[k].date != dated[k - 1].date;
    }
    // The date's text, made for those who keep it.
    static wxString DateText(const Dated& dated);
    // The runs of records on one date among `dated`.
    static size_t CountRuns(const std::vector<Dated>& dated);

    // "NO": the second date when there is none; it matches no entry.
    static const wxString NoDate;

    // Makes `records` the ones the view pages through: rebuilds the date
    // list (kept as it was when there are no records) and groups the
    // records' positions by date, so that a date's entries are found without
    // a scan of them all. The records are not copied: the caller keeps them.
    void Build(const RecordLines& records);

    // The number of listed dates, and the one at position `p`.
    size_t Count() const { return dates_.size(); }
    wxString DateAt(size_t p) const;
    // The date list newest first, as the list of dates shows it, as UTF-8.
    std::vector<std::string> NewestFirst() const { return NewestFirst(dates_); }
    // Dates held as their UTF-8 bytes, newest first.
    static std::vector<std::string> NewestFirst(std::vector<std::string> dates);
    // The entries of a "YYYY/MM/DD" date among `records`, the list last
    // given to Build, in record order.
    wxArrayString EntriesOf(const wxString& date, const RecordLines& records) const;

    // What to show for a date picked from the calendar or the list: the date
    // itself with the listed date after it, or, when it has no entries, the
    // nearest listed date before it (on two screens the pair that ends
    // there); `moved` says whether the picker must move to `first`.
    struct Pair {
        wxString first;
        wxString second;
        bool moved = false;
    };
    Pair ShowPicked(const wxString& shown, bool twoScreens) const;

    // The position "Previous page" and "Next page" move to from the shown
    // date, wrapping round at either end; -1 while no date is listed.
    int StepBack(const wxString& shown, bool twoScreens) const;
    int StepForward(const wxString& shown, bool twoScreens) const;

    // The listed date after position `p`, or NoDate after the last.
    wxString DateAfter(int p) const;

private:
    // A dated record: the run of dates_ it belongs to (its date) and its
    // position; a few bytes for each of tens of thousands of records.
    struct DatedEntry {
        uint32_t run;
        uint32_t index;
    };

    int Position(const wxString& date) const;
    long NumberAt(size_t p) const;
    static long Number(const wxString& date);

    // The listed dates and every dated record by date, kept as bytes: a
    // diary of decades has some 11,000 dates, and a text and a map node for
    // each took more time and memory than the rest of the grouping.
    std::vector<std::string> dates_;
    std::vector<DatedEntry> byDate_;
};

#endif
