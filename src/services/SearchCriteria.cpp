/*
 * Turns search criteria into one stored text and back. The text is nine parts, each followed by
 * PartEnd, and a part is known only by its position, so Format must write them in the order in
 * which Parse reads them. Both take the weather, weekday and hour marks from the same helpers;
 * changing a mark therefore changes how texts already stored are read.
 */
#include "services/SearchCriteria.h"

#include "model/FieldMarks.h"
#include "model/KeywordField.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const wxChar PartEnd = FieldMarks::LineBreak;
const int PartCount = 9;

// Parse looks for these as plain substrings with case counting, so none may contain another:
// "Bigsnow" does not set "Snow" only because its s is small.
const char* const WeatherWords[SearchCriteria::WeatherCount] = {"Sun", "Cloud", "Rain", "Snow", "Bigsnow", "Bigrain"};
const char* const WeekdayMarks[SearchCriteria::WeekdayCount] = {
    " (\xE6\x97\xA5) ", " (\xE6\x9C\x88) ", " (\xE7\x81\xAB) ", " (\xE6\xB0\xB4) ",
    " (\xE6\x9C\xA8) ", " (\xE9\x87\x91) ", " (\xE5\x9C\x9F) ",
};

// Where `item` stands in `part` as a whole item of a list where each item
// is followed by one space; npos when it does not.
size_t FindItem(const wxString& part, const wxString& item)
{
    if (item.empty())
        return wxString::npos;
    // A hit inside a longer word is passed over and the search resumes one character on: for "art"
    // in "party art " the hit at 1 fails, as "p" stands before it, and the one at 6 is returned.
    for (size_t at = part.find(item); at != wxString::npos; at = part.find(item, at + 1)) {
        const size_t end = at + item.length();
        if ((at == 0 || part[at - 1] == ' ') && (end == part.length() || part[end] == ' '))
            return at;
    }
    return wxString::npos;
}

// A keyword may hold a space ("Tokyo Tower"), so the part is read with the
// longest keywords first, each match blanking its text: "Tokyo Tower "
// chooses "Tokyo Tower" alone, not "Tokyo" and "Tower" too. A blank keyword
// is skipped: it would match the blanks a match left, for ever. The result
// keeps the order of the list.
wxArrayString ChosenKeywords(const wxString& part, const wxArrayString& keywordList)
{
    std::vector<size_t> longestFirst(keywordList.size());
    std::iota(longestFirst.begin(), longestFirst.end(), size_t{0});
    // The sort is stable, so of two equal keywords the earlier one in the list takes the match and
    // the later finds its text already blanked.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [&](size_t a, size_t b) { return keywordList[a].length() > keywordList[b].length(); });
    wxString rest = part;
    std::vector<bool> chosen(keywordList.size(), false);
    for (const size_t index : longestFirst) {
        const wxString& keyword = keywordList[index];
        if (KeywordField::IsBlank(keyword))
            continue;
        for (size_t at = FindItem(rest, keyword); at != wxString::npos; at = FindItem(rest, keyword)) {
            chosen[index] = true;
            // As many blanks go in as characters come out, so the neighbours keep their places and
            // their spaces: in "Tokyo Tower Tokyo " the first 11 characters are blanked, and
            // "Tokyo" is still found at 12.
            rest.replace(at, keyword.length(), wxString(' ', keyword.length()));
        }
    }
    wxArrayString result;
    for (size_t i = 0; i < keywordList.size(); ++i)
        if (chosen[i])
            result.Add(keywordList[i]);
    return result;
}

wxString DatePart(const wxString& date)
{
    // Only a date with exactly two slashes is stored: "1997/03/05" stays, while "1997/03" becomes
    // an empty part, which sets no bound.
    return date.Freq('/') == 2 ? date : wxString();
}

wxString JoinItems(const wxArrayString& items)
{
    wxString joined;
    for (const wxString& item : items)
        joined << item << ' ';
    return joined;
}

}  // namespace

wxString SearchCriteria::WeatherWord(int index)
{
    return index >= 0 && index < WeatherCount ? wxString(WeatherWords[index]) : wxString();
}

wxString SearchCriteria::WeekdayMark(int day)
{
    return day >= 0 && day < WeekdayCount ? wxString::FromUTF8(WeekdayMarks[day]) : wxString();
}

wxArrayString SearchCriteria::HourMarks(int block)
{
    wxArrayString marks;
    if (block < 0 || block >= HourBlockCount)
        return marks;
    // Blocks count from hour 1, so block 1 gives the marks " 05:" to " 08:".
    for (int hour = block * 4 + 1; hour <= block * 4 + 4; ++hour)
        marks.Add(wxString::Format(" %02d:", hour));
    return marks;
}

int SearchCriteria::HourBlockOf(int hour)
{
    if (hour < 0 || hour > 23)
        return -1;
    // Hours 1 to 4 give block 0, 5 gives 1 and 23 gives 5. Hour 0 needs its own case: (0 - 1) / 4
    // truncates to 0 and would put midnight in the first block instead of the last.
    return hour == 0 ? HourBlockCount - 1 : (hour - 1) / 4;
}

SearchCriteria SearchCriteria::Parse(const wxString& text, const wxArrayString& keywordList)
{
    wxString parts[PartCount];
    size_t start = 0;
    // Parts the text lacks stay empty, and whatever follows the ninth mark is ignored.
    for (int i = 0; i < PartCount && start <= text.length(); ++i) {
        const size_t end = text.find(PartEnd, start);
        parts[i] = text.substr(start, end == wxString::npos ? wxString::npos : end - start);
        if (end == wxString::npos)
            break;
        start = end + 1;
    }

    SearchCriteria criteria;
    const wxString& marks = parts[0];
    for (int i = 0; i < WeatherCount; ++i)
        criteria.weather[i] = marks.Contains(WeatherWord(i));
    for (int i = 0; i < WeekdayCount; ++i)
        criteria.weekdays[i] = marks.Contains(WeekdayMark(i));
    // A block is known by its first mark.
    for (int i = 0; i < HourBlockCount; ++i)
        criteria.hourBlocks[i] = marks.Contains(HourMarks(i)[0]);
    criteria.startDate = parts[1];
    criteria.endDate = parts[2];
    // Keywords are matched against the list passed in, so a stored keyword that is no longer in it
    // drops out of the criteria.
    criteria.allKeywords = ChosenKeywords(parts[3], keywordList);
    criteria.anyKeywords = ChosenKeywords(parts[4], keywordList);
    criteria.noKeywords = ChosenKeywords(parts[5], keywordList);
    criteria.allWords = parts[6];
    criteria.anyWords = parts[7];
    criteria.noWords = parts[8];
    return criteria;
}

wxString SearchCriteria::Format() const
{
    wxString marks;
    for (int i = 0; i < WeatherCount; ++i)
        if (weather[i])
            marks << WeatherWord(i) << ' ';
    for (int i = 0; i < WeekdayCount; ++i)
        if (weekdays[i])
            marks << WeekdayMark(i) << ' ';
    for (int i = 0; i < HourBlockCount; ++i)
        if (hourBlocks[i])
            marks << JoinItems(HourMarks(i));

    const wxString parts[PartCount] = {
        marks,       DatePart(startDate),    DatePart(endDate),     JoinItems(allKeywords), JoinItems(anyKeywords),
        JoinItems(noKeywords), allWords, anyWords, noWords,
    };
    wxString text;
    // The last part gets its mark too, so criteria with nothing chosen give nine marks and not an
    // empty text, which a search answers with no lines at all.
    for (const wxString& part : parts)
        text << part << PartEnd;
    return text;
}
