#include "services/SearchCriteria.h"

#include "model/FieldMarks.h"

namespace {

const wxChar PartEnd = FieldMarks::LineBreak;
const int PartCount = 9;

const char* const WeatherWords[SearchCriteria::WeatherCount] = {"Sun", "Cloud", "Rain", "Snow", "Bigsnow", "Bigrain"};
const char* const WeekdayMarks[SearchCriteria::WeekdayCount] = {
    " (\xE6\x97\xA5) ", " (\xE6\x9C\x88) ", " (\xE7\x81\xAB) ", " (\xE6\xB0\xB4) ",
    " (\xE6\x9C\xA8) ", " (\xE9\x87\x91) ", " (\xE5\x9C\x9F) ",
};

// True when `item` stands in `part` as a whole item of a list where each
// item is followed by one space.
bool HoldsItem(const wxString& part, const wxString& item)
{
    if (item.empty())
        return false;
    for (size_t at = part.find(item); at != wxString::npos; at = part.find(item, at + 1)) {
        const size_t end = at + item.length();
        if ((at == 0 || part[at - 1] == ' ') && (end == part.length() || part[end] == ' '))
            return true;
    }
    return false;
}

wxArrayString ChosenKeywords(const wxString& part, const wxArrayString& keywordList)
{
    wxArrayString chosen;
    for (const wxString& keyword : keywordList)
        if (HoldsItem(part, keyword))
            chosen.Add(keyword);
    return chosen;
}

wxString DatePart(const wxString& date)
{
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
    for (int hour = block * 4 + 1; hour <= block * 4 + 4; ++hour)
        marks.Add(wxString::Format(" %02d:", hour));
    return marks;
}

int SearchCriteria::HourBlockOf(int hour)
{
    if (hour < 0 || hour > 23)
        return -1;
    return hour == 0 ? HourBlockCount - 1 : (hour - 1) / 4;
}

SearchCriteria SearchCriteria::Parse(const wxString& text, const wxArrayString& keywordList)
{
    wxString parts[PartCount];
    size_t start = 0;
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
    for (const wxString& part : parts)
        text << part << PartEnd;
    return text;
}
