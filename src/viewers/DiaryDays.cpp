/*
 * Turns records into a list of dates and an array of small entries sorted by date, then answers
 * lookups and paging from those two. Build comes first, and since the entries hold record
 * positions rather than text, EntriesOf must be given the same records again. A listed date is
 * found by its bytes; one that is not listed is placed among the others by its YYYYMMDD number.
 */
#include "viewers/DiaryDays.h"

#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <functional>

const wxString DiaryDays::NoDate = "NO";

std::vector<DiaryDays::Dated> DiaryDays::DatedRecords(const RecordLines& records)
{
    // Read in place, a month file at a time; a date's bytes are copied, so
    // the files need not stay in memory.
    std::string computed;
    std::vector<Dated> dated;
    dated.reserve(records.size());
    records.ForEach([&](size_t i, std::string_view line) {
        const std::string_view date = Function::DatePartOf(Config::ViewRecordField(line, EntryFieldKeys::Time, computed));
        long number = 0;
        if (Function::DateNumberOf(date, number))
            dated.push_back(Dated{std::string(date), number, i});
    });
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
    const std::vector<Dated> dated = DatedRecords(records);
    // With no records the old dates stay listed while the entries are emptied, so EntriesOf finds
    // nothing for them. Records that are present but all undated do clear the list.
    if (!records.empty()) {
        dates_.clear();
        dates_.reserve(CountRuns(dated));
    }
    byDate_.clear();
    byDate_.reserve(dated.size());
    for (size_t k = 0; k < dated.size(); ++k) {
        if (StartsRun(dated, k))
            dates_.emplace_back(dated[k].date);
        // The first dated record starts a run, so dates_ is not empty when 1 is subtracted.
        byDate_.push_back(DatedEntry{static_cast<uint32_t>(dates_.size() - 1), static_cast<uint32_t>(dated[k].index)});
    }
    // Month files in order give records in order: then nothing moves.
    const auto before = [this](const DatedEntry& a, const DatedEntry& b) {
        // Out-of-order records can give one date several runs, so differing run numbers are not
        // enough and the texts are compared too. Dates 01/02, 01/01, 01/02 make runs 0, 1 and 2;
        // runs 0 and 2 then sort together by record index.
        return a.run != b.run && dates_[a.run] != dates_[b.run] ? dates_[a.run] < dates_[b.run] : a.index < b.index;
    };
    if (!std::is_sorted(byDate_.begin(), byDate_.end(), before))
        std::sort(byDate_.begin(), byDate_.end(), before);
}

wxString DiaryDays::DateAt(size_t p) const
{
    return TextCodec::DecodeUtf8(dates_[p]);
}

std::vector<std::string> DiaryDays::NewestFirst(std::vector<std::string> dates)
{
    // UTF-8 bytes sort as the characters they spell.
    std::sort(dates.begin(), dates.end(), std::greater<>());
    return dates;
}

wxArrayString DiaryDays::EntriesOf(const wxString& date, const RecordLines& records) const
{
    wxArrayString entries;
    const std::string bytes = date.utf8_string();
    const auto dateBefore = [this](const DatedEntry& entry, const std::string& text) { return dates_[entry.run] < text; };
    // The binary search relies on the order Build left. The walk compares date texts rather than
    // run numbers, so it passes through all runs of the date.
    for (auto it = std::lower_bound(byDate_.begin(), byDate_.end(), bytes, dateBefore);
         it != byDate_.end() && dates_[it->run] == bytes; ++it)
        if (it->index < records.size())
            entries.push_back(records[it->index]);
    return entries;
}

wxString DiaryDays::DateAfter(int p) const
{
    return p + 1 < static_cast<int>(dates_.size()) ? DateAt(p + 1) : NoDate;
}

int DiaryDays::Position(const wxString& date) const
{
    const auto found = std::find(dates_.begin(), dates_.end(), date.utf8_string());
    return found == dates_.end() ? -1 : static_cast<int>(found - dates_.begin());
}

long DiaryDays::NumberAt(size_t p) const
{
    return Number(DateAt(p));
}

long DiaryDays::Number(const wxString& date)
{
    // "2024/01/05" becomes "20240105", read as 20240105, so numeric order is date order.
    wxString digits = date;
    digits.Replace("/", "");
    return Function::ReadNumber(digits);
}

DiaryDays::Pair DiaryDays::ShowPicked(const wxString& shown, bool twoScreens) const
{
    const std::string shownBytes = shown.utf8_string();
    // A substring test: the shown text may hold more than the bare date and still count as listed.
    for (size_t i = 0; i < dates_.size(); ++i)
        if (shownBytes.find(dates_[i]) != std::string::npos)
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
        f.ParseDateNumber(DateAt(j), listed);
        if (listed < n)
            break;
    }
    // With 01, 03 and 05 listed and 04 shown, j stops at 1: one screen gets 03 and 05, two screens
    // get 01 and 03. When no earlier date exists j ends at -1, and the first listed date is used.
    const int p = j <= 0 ? 0 : (twoScreens ? j - 1 : j);
    return Pair{DateAt(p), DateAfter(p), true};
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
    // A missing date would stand at k + 1, just after the nearest earlier one. Stepping back from
    // there gives k on one screen and k - 1 on two, but not below 0.
    for (int k = last; k >= 0; --k)
        if (NumberAt(k) < n)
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
    // Counting starts from m - 1, the date before the first later one, so one screen moves to m
    // and two screens to m + 1, capped at the last position.
    for (int m = 0; m <= last; ++m)
        if (NumberAt(m) > n)
            return m == 0 ? 0 : std::min(m - 1 + step, last);
    // After the last date: round to the first.
    return 0;
}
