#include "viewers/DiaryDays.h"

#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <functional>

const wxString DiaryDays::NoDate = "NO";

std::vector<DiaryDays::Dated> DiaryDays::DatedRecords(const RecordLines& records)
{
    // Read in place: a date's text is made only by those who keep it.
    std::string computed;
    std::vector<Dated> dated;
    dated.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string_view date = Function::DatePartOf(Config::ViewRecordField(records.Bytes(i), EntryFieldKeys::Time, computed));
        long number = 0;
        if (Function::DateNumberOf(date, number))
            dated.push_back(Dated{date, number, i});
    }
    return dated;
}

wxString DiaryDays::DateText(const Dated& dated)
{
    return TextCodec::DecodeUtf8(dated.date);
}

size_t DiaryDays::CountRuns(const std::vector<Dated>& dated)
{
    size_t runs = 0;
    for (size_t k = 0; k < dated.size(); ++k)
        runs += StartsRun(dated, k);
    return runs;
}

void DiaryDays::Build(const RecordLines& records)
{
    // A date's text is made once for each run of records on that date.
    const std::vector<Dated> dated = DatedRecords(records);
    if (!records.empty()) {
        dates_.clear();
        dates_.reserve(CountRuns(dated));
    }
    byDate_.clear();
    std::vector<size_t>* entries = nullptr;
    for (size_t k = 0; k < dated.size(); ++k) {
        if (StartsRun(dated, k)) {
            dates_.push_back(DateText(dated[k]));
            entries = &byDate_[dates_.Last()];
        }
        entries->push_back(dated[k].index);
    }
}

wxArrayString DiaryDays::NewestFirst() const
{
    wxArrayString sorted = dates_;
    std::sort(sorted.begin(), sorted.end(), std::greater<wxString>());
    return sorted;
}

wxArrayString DiaryDays::EntriesOf(const wxString& date, const RecordLines& records) const
{
    wxArrayString entries;
    const auto found = byDate_.find(date);
    if (found != byDate_.end())
        for (size_t i : found->second)
            if (i < records.size())
                entries.push_back(records[i]);
    return entries;
}

wxString DiaryDays::DateAfter(int p) const
{
    return p + 1 < static_cast<int>(dates_.size()) ? dates_[p + 1] : NoDate;
}

int DiaryDays::Position(const wxString& date) const
{
    const int i = dates_.Index(date);
    return i == wxNOT_FOUND ? -1 : i;
}

long DiaryDays::Number(const wxString& date)
{
    wxString digits = date;
    digits.Replace("/", "");
    return Function::ReadNumber(digits);
}

DiaryDays::Pair DiaryDays::ShowPicked(const wxString& shown, bool twoScreens) const
{
    for (size_t i = 0; i < dates_.size(); ++i)
        if (shown.Contains(dates_[i]))
            return Pair{shown, DateAfter(static_cast<int>(i)), false};
    const Function f;
    long n = 0;
    if (dates_.empty() || !f.ParseDateNumber(shown, n))
        return Pair{shown, NoDate, false};
    // The nearest listed date before the shown one; on two screens the pair
    // that ends with it.
    int j = static_cast<int>(dates_.size()) - 1;
    for (; j >= 0; --j) {
        long listed = 0;
        f.ParseDateNumber(dates_[j], listed);
        if (listed < n)
            break;
    }
    const int p = j <= 0 ? 0 : (twoScreens ? j - 1 : j);
    return Pair{dates_[p], DateAfter(p), true};
}

int DiaryDays::StepBack(const wxString& shown, bool twoScreens) const
{
    const int last = static_cast<int>(dates_.size()) - 1;
    if (last < 0)
        return -1;
    const int step = twoScreens ? 2 : 1;
    const int i = Position(shown);
    if (i >= 0)
        return std::max(i - step, 0);
    if (last == 0)
        return 0;
    const long n = Number(shown);
    for (int k = last; k >= 0; --k)
        if (Number(dates_[k]) < n)
            return std::max(k + 1 - step, 0);
    // Before the first date: round to the latest.
    return last;
}

int DiaryDays::StepForward(const wxString& shown, bool twoScreens) const
{
    const int last = static_cast<int>(dates_.size()) - 1;
    if (last < 0)
        return -1;
    const int step = twoScreens ? 2 : 1;
    const int i = Position(shown);
    if (i >= 0)
        return std::min(i + step, last);
    const long n = Number(shown);
    for (int m = 0; m <= last; ++m)
        if (Number(dates_[m]) > n)
            return m == 0 ? 0 : std::min(m - 1 + step, last);
    // After the last date: round to the first.
    return 0;
}
