#include "services/Search.h"

#include "services/SearchCriteria.h"

#include "model/DiaryLock.h"
#include "model/EntryFieldKeys.h"
#include "model/KeywordField.h"
#include "model/SafeFile.h"
#include "model/Simd.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

const wxUniChar IdeographicSpace(0x3000);

// The lines that are still in, by position: each filter narrows the
// positions, and the surviving lines are copied once at the end. Lines are
// tested in their UTF-8 bytes: a word is found in a line's bytes exactly
// where it is found in its text.
class Narrowing {
public:
    explicit Narrowing(const RecordLines& lines) : lines_(lines), picks_(lines.size())
    {
        std::iota(picks_.begin(), picks_.end(), size_t{0});
    }

    template <class Test>
    void Keep(Test test)
    {
        size_t kept = 0;
        for (const size_t i : picks_)
            if (test(lines_.Bytes(i)))
                picks_[kept++] = i;
        picks_.resize(kept);
    }

    RecordLines Result() const
    {
        RecordLines kept;
        size_t bytes = 0;
        for (size_t i : picks_)
            bytes += lines_.Bytes(i).size();
        kept.Reserve(picks_.size(), bytes);
        for (size_t i : picks_)
            kept.AddBytes(lines_.Bytes(i));
        return kept;
    }

private:
    const RecordLines& lines_;
    std::vector<size_t> picks_;
};

// Words as UTF-8, to be looked for in lines' bytes. A word that no UTF-8
// can hold is in no line, so it is left out.
std::vector<std::string> Utf8Words(const wxArrayString& words)
{
    std::vector<std::string> bytes;
    std::string word;
    for (const wxString& text : words)
        if (TextCodec::Encode(text, TextCodec::Encoding::Utf8, word))
            bytes.push_back(word);
    return bytes;
}

// Whether the text holds the word. Candidates are the places where both the
// word's first and last bytes stand, sixteen places at a time: a Japanese
// text shares the first byte of a Japanese word at most of its characters,
// so looking for the first byte alone would stop nearly everywhere.
bool Holds(std::string_view text, std::string_view word)
{
    const size_t n = word.size();
    if (n < 2 || text.size() < n)
        return text.find(word) != std::string_view::npos;
    const char* const at = text.data();
    const size_t places = text.size() - n + 1;
    size_t i = 0;
#if defined(QUENVAR_SSE2)
    const __m128i first = _mm_set1_epi8(word.front());
    const __m128i last = _mm_set1_epi8(word.back());
    for (; i + 16 <= places; i += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + i));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + i + n - 1));
        unsigned both = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        for (; both != 0; both &= both - 1)
            if (std::memcmp(at + i + __builtin_ctz(both) + 1, word.data() + 1, n - 2) == 0)
                return true;
    }
#endif
    for (; i < places; ++i)
        if (at[i] == word.front() && std::memcmp(at + i, word.data(), n) == 0)
            return true;
    return false;
}

// Whether the text holds one of the words as written (case counts).
bool HoldsAnyWord(std::string_view text, const std::vector<std::string>& words)
{
    for (const std::string& word : words)
        if (Holds(text, word))
            return true;
    return false;
}

// A line that holds none of the words anywhere cannot hold one in its diary
// text, and one pass over the whole line tells so for most lines; only the
// others have their diary field looked up. No words keep every line.
void KeepWords(Narrowing& lines, const wxArrayString& words, bool wanted)
{
    if (words.empty())
        return;
    const std::vector<std::string> bytes = Utf8Words(words);
    std::string computed;
    lines.Keep([&](std::string_view line) {
        if (!HoldsAnyWord(line, bytes))
            return !wanted;
        return HoldsAnyWord(Config::ViewRecordField(line, EntryFieldKeys::Diary, computed), bytes) == wanted;
    });
}

// Dates between two bounds, both included; a line whose date does not
// parse is dropped.
bool DateWithin(std::string_view time, long from, long to)
{
    long date = 0;
    return Function::DateNumberOf(time, date) && date >= from && date <= to;
}

void KeepDates(Narrowing& lines, long from, long to)
{
    std::string computed;
    lines.Keep([&](std::string_view line) {
        return DateWithin(Config::ViewRecordField(line, EntryFieldKeys::Time, computed), from, to);
    });
}

// The marks (weather, weekdays, hours) and the date range, all read from the
// short fields before the diary text in one pass. Weather codes are looked
// for in the weather field. Weekday and hour come from the record's date and
// time themselves, not from the translated weekday text stored in it; a time
// that does not parse matches neither.
void KeepMarksAndDates(Narrowing& lines, const SearchCriteria& criteria, long from, long to)
{
    wxArrayString weatherWords;
    for (int i = 0; i < SearchCriteria::WeatherCount; ++i)
        if (criteria.weather[i])
            weatherWords.Add(SearchCriteria::WeatherWord(i));
    const std::vector<std::string> weather = Utf8Words(weatherWords);
    const bool* const days = criteria.weekdays;
    const bool* const blocks = criteria.hourBlocks;
    const auto on = [](bool chosen) { return chosen; };
    const bool byDate = from != LONG_MIN || to != LONG_MAX;
    const bool byDay = std::any_of(days, days + SearchCriteria::WeekdayCount, on);
    const bool byHour = std::any_of(blocks, blocks + SearchCriteria::HourBlockCount, on);
    if (weatherWords.empty() && !byDate && !byDay && !byHour)
        return;
    std::string computed;
    lines.Keep([&](std::string_view line) {
        if (!weatherWords.empty() && !HoldsAnyWord(Config::ViewRecordField(line, EntryFieldKeys::Weather, computed), weather))
            return false;
        const std::string_view time = Config::ViewRecordField(line, EntryFieldKeys::Time, computed);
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

void KeepKeywords(Narrowing& lines, const SearchCriteria& criteria)
{
    std::string computed;
    const auto holds = [&](std::string_view line, const std::vector<std::string>& keywords, bool all) {
        const std::string_view field = Config::ViewRecordField(line, EntryFieldKeys::Keyword, computed);
        for (const std::string& keyword : keywords)
            if (KeywordField::Holds(field, keyword) != all)
                return !all;
        return all;
    };
    // Utf8Words leaves out a keyword that no UTF-8 can hold: it is in no
    // entry, so all keywords with it keep nothing.
    const std::vector<std::string> all = Utf8Words(criteria.allKeywords);
    if (all.size() != criteria.allKeywords.size())
        lines.Keep([](std::string_view) { return false; });
    if (!all.empty())
        lines.Keep([&](std::string_view line) { return holds(line, all, true); });
    const std::vector<std::string> any = Utf8Words(criteria.anyKeywords);
    if (!criteria.anyKeywords.empty())
        lines.Keep([&](std::string_view line) { return holds(line, any, false); });
    const std::vector<std::string> none = Utf8Words(criteria.noKeywords);
    if (!none.empty())
        lines.Keep([&](std::string_view line) { return !holds(line, none, false); });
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
    // Each character takes a byte at least: a list too long for the file
    // is refused before the old one is read.
    const wxString& path = paths_.searchListFile;
    return SafeFile::Fits(path, text.length(), FileLimits::ForTextFile(path)) && CanRewrite(path) &&
           WriteTextFile(path, text);
}

RecordLines Search::FilterByDate(long dateNumber, const wxString& direction, const RecordLines& lines) const
{
    Narrowing kept(lines);
    if (direction == "<")
        KeepDates(kept, dateNumber, LONG_MAX);
    else
        KeepDates(kept, LONG_MIN, dateNumber);
    return kept.Result();
}

RecordLines Search::FilterAnyWordInDiary(const wxArrayString& words, const RecordLines& lines) const
{
    Narrowing kept(lines);
    KeepWords(kept, words, true);
    return kept.Result();
}

RecordLines Search::FilterNoWordInDiary(const wxArrayString& words, const RecordLines& lines) const
{
    Narrowing kept(lines);
    KeepWords(kept, words, false);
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

RecordLines Search::ApplySearchCriteria(const wxString& unusedFolder, const wxString& criteria,
                                        const RecordLines& lines) const
{
    const wxArrayString keywords = ReadKeywordList(unusedFolder);
    if (criteria.empty())
        return RecordLines();
    return ApplySearchCriteria(SearchCriteria::Parse(criteria, keywords), lines);
}

RecordLines Search::ApplySearchCriteria(const SearchCriteria& criteria, const RecordLines& lines) const
{
    // Every filter keeps a subset, so the order changes only the cost: the
    // short fields before the diary text go first, then the keywords, which
    // lie beyond the text, and the words last.
    long from = LONG_MIN;
    long to = LONG_MAX;
    const bool hasStart = ReadDateBound(criteria.startDate, from);
    const bool hasEnd = ReadDateBound(criteria.endDate, to);
    Narrowing kept(lines);
    KeepMarksAndDates(kept, criteria, hasStart ? from : LONG_MIN, hasEnd ? to : LONG_MAX);
    KeepKeywords(kept, criteria);
    wxArrayString words;
    if (SplitQueryWords(criteria.allWords, words))
        for (const wxString& word : words)
            KeepWords(kept, wxArrayString(1, &word), true);
    if (SplitQueryWords(criteria.anyWords, words))
        KeepWords(kept, words, true);
    if (SplitQueryWords(criteria.noWords, words))
        KeepWords(kept, words, false);
    return kept.Result();
}
