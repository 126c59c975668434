#include "services/Search.h"

#include "services/SearchCriteria.h"

#include "model/DiaryLock.h"
#include "model/KeywordField.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

const wxUniChar IdeographicSpace(0x3000);

// Field names as wide strings made once per filter, not once per line.
const wchar_t* const TimeField = L"time";
const wchar_t* const WeatherField = L"weather";
const wchar_t* const DiaryField = L"diary";
const wchar_t* const KeyField = L"key";

// The lines that are still in, by position: each filter narrows the
// positions, and the surviving lines are copied once at the end.
class Narrowing {
public:
    explicit Narrowing(const wxArrayString& lines) : lines_(lines), picks_(lines.size())
    {
        std::iota(picks_.begin(), picks_.end(), size_t{0});
    }

    // Each line is its own block on the heap, and waiting for it to arrive
    // from memory costs more than testing it: the line a few places ahead is
    // asked for while this one is tested.
    template <class Test>
    void Keep(Test test)
    {
        const size_t count = picks_.size();
        size_t kept = 0;
        for (size_t k = 0; k < count; ++k) {
            if (k + PrefetchDistance < count)
                Prefetch(lines_[picks_[k + PrefetchDistance]]);
            if (test(lines_[picks_[k]]))
                picks_[kept++] = picks_[k];
        }
        picks_.resize(kept);
    }

    wxArrayString Result() const
    {
        wxArrayString kept;
        kept.reserve(picks_.size());
        for (size_t i : picks_)
            kept.Add(lines_[i]);
        return kept;
    }

private:
    static const size_t PrefetchDistance = 8;

    static void Prefetch(const wxString& line)
    {
#if defined(__GNUC__)
        const char* const start = reinterpret_cast<const char*>(line.wc_str());
        __builtin_prefetch(start);
        __builtin_prefetch(start + 64);
        __builtin_prefetch(start + 128);
#else
        (void)line;
#endif
    }

    const wxArrayString& lines_;
    std::vector<size_t> picks_;
};

// Whether the text holds one of the words as written (case counts).
bool HoldsAnyWord(std::wstring_view text, const wxArrayString& words)
{
    for (const wxString& word : words)
        if (text.find(std::wstring_view(word.wc_str(), word.length())) != std::wstring_view::npos)
            return true;
    return false;
}

// A line that holds none of the words anywhere cannot hold one in its diary
// text, and one pass over the whole line tells so for most lines; only the
// others have their diary field looked up.
void KeepWords(Narrowing& lines, const Config& model, const wxArrayString& words, bool wanted)
{
    if (words.empty())
        return;
    const wxString diary(DiaryField);
    wxString computed;
    lines.Keep([&](const wxString& line) {
        if (!HoldsAnyWord(std::wstring_view(line.wc_str(), line.length()), words))
            return !wanted;
        return HoldsAnyWord(model.ViewRecordField(line, diary, computed), words) == wanted;
    });
}

// Dates between two bounds, both included; a line whose date does not
// parse is dropped.
bool DateWithin(std::wstring_view time, long from, long to)
{
    long date = 0;
    return Function::DateNumberOf(time, date) && date >= from && date <= to;
}

void KeepDates(Narrowing& lines, const Config& model, long from, long to)
{
    const wxString time(TimeField);
    wxString computed;
    lines.Keep([&](const wxString& line) { return DateWithin(model.ViewRecordField(line, time, computed), from, to); });
}

// A date part applies only when it has three "/"-separated fields and is a
// real date.
bool ReadDatePart(const Config& model, const wxString& datePart, long& dateNumber)
{
    return datePart.Freq('/') == 2 && model.ParseDateNumber(datePart, dateNumber);
}

// The marks (weather, weekdays, hours) and the date range, all read from the
// short fields before the diary text in one pass, so that each line is
// fetched from memory once for them. Weather codes are looked for in the
// weather field. Weekday and hour come from the record's date and time
// themselves, not from the translated weekday text stored in it; a time that
// does not parse matches neither.
void KeepMarksAndDates(Narrowing& lines, const Config& model, const SearchCriteria& criteria, long from, long to)
{
    wxArrayString weather;
    for (int i = 0; i < SearchCriteria::WeatherCount; ++i)
        if (criteria.weather[i])
            weather.Add(SearchCriteria::WeatherWord(i));
    const bool* const days = criteria.weekdays;
    const bool* const blocks = criteria.hourBlocks;
    const auto on = [](bool chosen) { return chosen; };
    const bool byDate = from != LONG_MIN || to != LONG_MAX;
    const bool byDay = std::any_of(days, days + SearchCriteria::WeekdayCount, on);
    const bool byHour = std::any_of(blocks, blocks + SearchCriteria::HourBlockCount, on);
    if (weather.empty() && !byDate && !byDay && !byHour)
        return;
    const wxString weatherName(WeatherField);
    const wxString timeName(TimeField);
    wxString computed;
    lines.Keep([&](const wxString& line) {
        if (!weather.empty() && !HoldsAnyWord(model.ViewRecordField(line, weatherName, computed), weather))
            return false;
        const std::wstring_view time = model.ViewRecordField(line, timeName, computed);
        if (byDate && !DateWithin(time, from, to))
            return false;
        if (!byDay && !byHour)
            return true;
        int weekday = 0;
        int hour = 0;
        if (!Function::ReadWeekdayAndHour(time, weekday, hour))
            return false;
        const int block = SearchCriteria::HourBlockOf(hour);
        return (!byDay || days[weekday]) && (!byHour || (block >= 0 && blocks[block]));
    });
}

void KeepKeywords(Narrowing& lines, const Config& model, const SearchCriteria& criteria)
{
    const wxString key(KeyField);
    if (!criteria.allKeywords.empty())
        lines.Keep([&](const wxString& line) {
            const wxString field = model.GetRecordField(line, key);
            for (const wxString& keyword : criteria.allKeywords)
                if (!KeywordField::Holds(field, keyword))
                    return false;
            return true;
        });
    const auto holdsOneOf = [&](const wxString& line, const wxArrayString& keywords) {
        const wxString field = model.GetRecordField(line, key);
        for (const wxString& keyword : keywords)
            if (KeywordField::Holds(field, keyword))
                return true;
        return false;
    };
    if (!criteria.anyKeywords.empty())
        lines.Keep([&](const wxString& line) { return holdsOneOf(line, criteria.anyKeywords); });
    if (!criteria.noKeywords.empty())
        lines.Keep([&](const wxString& line) { return !holdsOneOf(line, criteria.noKeywords); });
}

}  // namespace

Search::Search() = default;
Search::~Search() = default;

wxArrayString Search::ReadSearchList(const wxString&) const
{
    return ReadOrCreateLines(paths_.searchListFile);
}

bool Search::WriteSearchList(const wxString&, const wxString& text) const
{
    const DiaryLock lock(paths_.diaryFolder);
    return WriteTextFile(paths_.searchListFile, text);
}

wxArrayString Search::FilterByDate(long dateNumber, const wxString& direction, const wxArrayString& lines) const
{
    Narrowing kept(lines);
    if (direction == "<")
        KeepDates(kept, *this, dateNumber, LONG_MAX);
    else
        KeepDates(kept, *this, LONG_MIN, dateNumber);
    return kept.Result();
}

wxArrayString Search::FilterAnyWordInDiary(const wxArrayString& words, const wxArrayString& lines) const
{
    Narrowing kept(lines);
    KeepWords(kept, *this, words, true);
    return kept.Result();
}

wxArrayString Search::FilterNoWordInDiary(const wxArrayString& words, const wxArrayString& lines) const
{
    Narrowing kept(lines);
    KeepWords(kept, *this, words, false);
    return kept.Result();
}

bool Search::SplitQueryWords(const wxString& query, wxArrayString& words) const
{
    if (query.empty())
        return false;
    words.clear();
    wxString word;
    for (const wxUniChar c : query) {
        if (c == ' ' || c == IdeographicSpace) {
            if (!word.empty())
                words.Add(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.Add(word);
    return true;
}

wxArrayString Search::ApplySearchCriteria(const wxString& unusedFolder, const wxString& criteria,
                                          const wxArrayString& lines) const
{
    const wxArrayString keywords = ReadKeywordList(unusedFolder);
    if (criteria.empty())
        return wxArrayString();
    return ApplySearchCriteria(SearchCriteria::Parse(criteria, keywords), lines);
}

wxArrayString Search::ApplySearchCriteria(const SearchCriteria& criteria, const wxArrayString& lines) const
{
    // Every filter keeps a subset, so the order changes only the cost: the
    // short fields before the diary text go first, then the keywords, which
    // lie beyond the text, and the words last.
    long from = LONG_MIN;
    long to = LONG_MAX;
    const bool hasStart = ReadDatePart(*this, criteria.startDate, from);
    const bool hasEnd = ReadDatePart(*this, criteria.endDate, to);
    Narrowing kept(lines);
    KeepMarksAndDates(kept, *this, criteria, hasStart ? from : LONG_MIN, hasEnd ? to : LONG_MAX);
    KeepKeywords(kept, *this, criteria);
    wxArrayString words;
    if (SplitQueryWords(criteria.allWords, words))
        for (const wxString& word : words)
            KeepWords(kept, *this, wxArrayString(1, &word), true);
    if (SplitQueryWords(criteria.anyWords, words))
        KeepWords(kept, *this, words, true);
    if (SplitQueryWords(criteria.noWords, words))
        KeepWords(kept, *this, words, false);
    return kept.Result();
}
