#include "services/Search.h"

#include "services/SearchCriteria.h"

#include "model/DiaryLock.h"
#include "model/KeywordField.h"

#include <wx/datetime.h>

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

    template <class Test>
    void Keep(Test test)
    {
        picks_.erase(std::remove_if(picks_.begin(), picks_.end(), [&](size_t i) { return !test(lines_[i]); }),
                     picks_.end());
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
    const wxArrayString& lines_;
    std::vector<size_t> picks_;
};

// The field read in place, not copied: searches read it for every entry.
bool FieldHoldsAnyWord(const Config& model, const wxString& line, const wxString& field, const wxArrayString& words)
{
    wxString computed;
    const std::wstring_view text = model.ViewRecordField(line, field, computed);
    for (const wxString& word : words)
        if (text.find(std::wstring_view(word.wc_str(), word.length())) != std::wstring_view::npos)
            return true;
    return false;
}

void KeepWords(Narrowing& lines, const Config& model, const wxArrayString& words, bool wanted)
{
    if (words.empty())
        return;
    const wxString diary(DiaryField);
    lines.Keep([&](const wxString& line) { return FieldHoldsAnyWord(model, line, diary, words) == wanted; });
}

// Dates between two bounds, both included; a line whose time does not
// parse is dropped. Both bounds go in one pass, as reading a date costs more
// than any substring test.
void KeepDates(Narrowing& lines, const Config& model, long from, long to)
{
    const wxString time(TimeField);
    wxString computed;
    lines.Keep([&](const wxString& line) {
        long date = 0;
        return Function::DateNumberOf(model.ViewRecordField(line, time, computed), date) && date >= from &&
               date <= to;
    });
}

// A date part applies only when it has three "/"-separated fields and is a
// real date.
bool ReadDatePart(const Config& model, const wxString& datePart, long& dateNumber)
{
    return datePart.Freq('/') == 2 && model.ParseDateNumber(datePart, dateNumber);
}

void KeepWeather(Narrowing& lines, const Config& model, const SearchCriteria& criteria)
{
    wxArrayString weather;
    for (int i = 0; i < SearchCriteria::WeatherCount; ++i)
        if (criteria.weather[i])
            weather.Add(SearchCriteria::WeatherWord(i));
    if (weather.empty())
        return;
    const wxString field(WeatherField);
    lines.Keep([&](const wxString& line) { return FieldHoldsAnyWord(model, line, field, weather); });
}

// Weekday and hour come from the record's time itself, not from the
// translated weekday text stored in it; a time that does not parse matches
// neither. Both are tested in one pass.
void KeepMoments(Narrowing& lines, const Config& model, const SearchCriteria& criteria)
{
    const bool* const days = criteria.weekdays;
    const bool* const blocks = criteria.hourBlocks;
    const auto on = [](bool chosen) { return chosen; };
    const bool byDay = std::any_of(days, days + SearchCriteria::WeekdayCount, on);
    const bool byHour = std::any_of(blocks, blocks + SearchCriteria::HourBlockCount, on);
    if (!byDay && !byHour)
        return;
    const wxString time(TimeField);
    lines.Keep([&](const wxString& line) {
        const wxDateTime moment = model.ToDateTime(model.GetRecordField(line, time));
        if (!moment.IsValid())
            return false;
        const int block = SearchCriteria::HourBlockOf(moment.GetHour());
        return (!byDay || days[moment.GetWeekDay()]) && (!byHour || (block >= 0 && blocks[block]));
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
    // substring tests go first, reading dates and times last.
    Narrowing kept(lines);
    KeepWeather(kept, *this, criteria);
    KeepKeywords(kept, *this, criteria);
    wxArrayString words;
    if (SplitQueryWords(criteria.allWords, words))
        for (const wxString& word : words)
            KeepWords(kept, *this, wxArrayString(1, &word), true);
    if (SplitQueryWords(criteria.anyWords, words))
        KeepWords(kept, *this, words, true);
    if (SplitQueryWords(criteria.noWords, words))
        KeepWords(kept, *this, words, false);

    long from = LONG_MIN;
    long to = LONG_MAX;
    const bool hasStart = ReadDatePart(*this, criteria.startDate, from);
    const bool hasEnd = ReadDatePart(*this, criteria.endDate, to);
    if (hasStart || hasEnd)
        KeepDates(kept, *this, hasStart ? from : LONG_MIN, hasEnd ? to : LONG_MAX);
    KeepMoments(kept, *this, criteria);
    return kept.Result();
}
