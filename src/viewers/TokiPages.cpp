/*
 * Works out where two screens start in one list and finds dates by binary search. The moves change
 * only the two starts, and those going forward clamp against the length and the step, so both must
 * be set first. PageAt turns a start into a range that stays inside the list. The date table is
 * built separately from a list of records, and its places fit only that list.
 */
#include "viewers/TokiPages.h"

#include "model/TextCodec.h"
#include "viewers/DiaryDays.h"

#include <algorithm>

namespace {

const long MaxAddedStep = 10;
const long FirstTableYear = 1900;
const long LastTableYear = 2099;

}  // namespace

void TokiPages::SetStarts(long s1, long s2)
{
    s1_ = s1;
    s2_ = s2;
}

TokiPages::Range TokiPages::PageAt(long start) const
{
    // A negative start counts as the end and gives an empty page. With 12 entries and 5 a page,
    // start 10 gives 2 entries and start 12 gives none.
    const long first = start < 0 ? length_ : std::min(start, length_);
    return Range{static_cast<size_t>(first), static_cast<size_t>(std::min(step_, length_ - first))};
}

void TokiPages::AdvanceScreen1(long by)
{
    s1_ += by;
    // Past the end the screen goes back to the last full page: with 12 entries and 5 a page, 10 +
    // 5 = 15 becomes 7. A list shorter than a page starts at 0.
    if (s1_ > length_ - 1)
        s1_ = std::max(0L, length_ - step_);
}

void TokiPages::AdvanceScreen2(long by, long floor)
{
    s2_ += by;
    if (s2_ > length_ - 1) {
        // The callers pass the step as `floor`, so this comes to the list's length: screen 2
        // stands just past the end and is empty, while screen 1 holds the last page.
        const long end = floor + length_ - step_;
        s2_ = end < 0 ? floor : end;
    }
}

void TokiPages::FirstPage()
{
    SetStarts(0, step_);
}

void TokiPages::BackOne()
{
    SetStarts(std::max(0L, s1_ - 1), std::max(step_, s2_ - 1));
}

void TokiPages::ForwardOne()
{
    AdvanceScreen1(1);
    AdvanceScreen2(1, step_);
}

void TokiPages::LatestPage(size_t all)
{
    // A move by the number of all entries passes the end of the active list from any start, so the
    // clamps decide the places.
    AdvanceScreen1(static_cast<long>(all));
    AdvanceScreen2(static_cast<long>(all), step_);
}

void TokiPages::PreviousPage(bool twoScreens)
{
    // Two screens move by two pages, so neither repeats what the other just showed: with 5 a page,
    // 0 and 5 become 10 and 15.
    const long by = twoScreens ? 2 * step_ : step_;
    SetStarts(std::max(0L, s1_ - by), std::max(step_, s2_ - by));
}

void TokiPages::NextPage(bool twoScreens)
{
    const long by = twoScreens ? 2 * step_ : step_;
    AdvanceScreen1(by);
    AdvanceScreen2(by, step_);
}

void TokiPages::AddOne()
{
    step_ = std::min(step_ + 1, MaxAddedStep);
    s2_ = s1_ + step_;
}

void TokiPages::SubtractOne()
{
    step_ = std::max(step_ - 1, 1L);
    s2_ = s1_ + step_;
}

void TokiPages::BuildDateTable(const RecordLines& list)
{
    if (list.empty())
        return;
    dates_.clear();
    table_.clear();
    const std::vector<DiaryDays::Dated> dated = DiaryDays::DatedRecords(list);
    const size_t runs = DiaryDays::CountRuns(dated);
    dates_.reserve(runs);
    table_.reserve(runs);
    for (size_t k = 0; k < dated.size(); ++k) {
        if (!DiaryDays::StartsRun(dated, k))
            continue;
        dates_.emplace_back(dated[k].date);
        // The number is YYYYMMDD, so 20240315 / 10000 gives 2024.
        const long year = dated[k].number / 10000;
        if (year >= FirstTableYear && year <= LastTableYear)
            table_.push_back(DatePlace{dated[k].number, static_cast<int>(dated[k].index)});
    }
    // By date; of a date listed twice the later place is kept.
    std::stable_sort(table_.begin(), table_.end(),
                     [](const DatePlace& a, const DatePlace& b) { return a.number < b.number; });
    const auto nextIsSame = [this](size_t k) { return k + 1 < table_.size() && table_[k + 1].number == table_[k].number; };
    size_t kept = 0;
    // The stable sort leaves equal dates in list order, so the last of them has the later place.
    // Places 0 and 5 of one date and 3 of the next day are packed in place to 5 and 3.
    for (size_t k = 0; k < table_.size(); ++k)
        if (!nextIsSame(k))
            table_[kept++] = table_[k];
    table_.resize(kept);
}

void TokiPages::TakeDateTable(TokiPages&& built)
{
    // The length is not taken over; the caller sets it with SetLength.
    dates_ = std::move(built.dates_);
    table_ = std::move(built.table_);
}

wxString TokiPages::LastDate() const
{
    // The dates stand in list order, not sorted, so this is the date of the list's last run.
    return dates_.empty() ? wxString() : TextCodec::DecodeUtf8(dates_.back());
}

std::vector<std::string> TokiPages::NewestFirst() const
{
    return DiaryDays::NewestFirst(dates_);
}

int TokiPages::FindDate(long year, long month, long day) const
{
    const long number = year * 10000 + month * 100 + day;
    // The binary search relies on the order BuildDateTable leaves. It may stop at a later date,
    // hence the test for equality.
    const auto found = std::lower_bound(table_.begin(), table_.end(), number,
                                        [](const DatePlace& place, long n) { return place.number < n; });
    return found == table_.end() || found->number != number ? -1 : found->place;
}
