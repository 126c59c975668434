#ifndef QUENVAR_VIEWERS_TOKIPAGES_H
#define QUENVAR_VIEWERS_TOKIPAGES_H

#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The chronological view's paging without its window: where each screen
// starts in the active list, how many entries a page holds, the moves with
// their clamps at the ends, and the table that finds a date's first entry.
class TokiPages {
public:
    // The first position and number of entries of one page.
    struct Range {
        size_t first;
        size_t count;
    };

    // Makes the active list `length` entries long; positions stay.
    void SetLength(size_t length) { length_ = static_cast<long>(length); }
    // Entries per page; anything below 1 counts as 5, anything above
    // MaxStep as MaxStep.
    void SetStep(long step) { step_ = step < 1 ? DefaultStep : std::min(step, MaxStep); }
    long Step() const { return step_; }
    long Start1() const { return s1_; }
    long Start2() const { return s2_; }
    void SetStarts(long s1, long s2);

    // The page from `start`: none when it starts at or past the end.
    Range PageAt(long start) const;

    // Moves. `all` is the number of all entries (also during a search).
    void FirstPage();
    void BackOne();
    void ForwardOne();
    void LatestPage(size_t all);
    void PreviousPage(bool twoScreens);
    void NextPage(bool twoScreens);
    // One more or one fewer entry a page (1 to 10); screen 2 follows
    // screen 1.
    void AddOne();
    void SubtractOne();

    // Rebuilds the distinct dates and the date table from `list`; nothing
    // changes when it is empty. A record whose time is no date is left out;
    // a date outside 1900 to 2099 is listed but has no place in the table.
    void BuildDateTable(const RecordLines& list);
    // Takes the dates and the table that `built` made of a list that was
    // not empty; the step and the positions stay.
    void TakeDateTable(TokiPages&& built);
    // The last date listed, or nothing.
    wxString LastDate() const;
    std::vector<std::string> NewestFirst() const;
    // The position of the date's first entry, or -1.
    int FindDate(long year, long month, long day) const;

    static const long DefaultStep = 5;
    // More entries than any diary holds; keeps the page arithmetic in range.
    static constexpr long MaxStep = 1000000;

private:
    void AdvanceScreen1(long by);
    void AdvanceScreen2(long by, long floor);

    long length_ = 0;
    long step_ = DefaultStep;
    long s1_ = 0;
    long s2_ = 0;
    // As their UTF-8 bytes: no text of its own for each of thousands.
    std::vector<std::string> dates_;
    // Each date's first entry by its number YYYYMMDD, in date order.
    struct DatePlace {
        long number;
        int place;
    };
    std::vector<DatePlace> table_;
};

#endif
