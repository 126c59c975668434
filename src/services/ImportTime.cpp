#include "services/ImportTime.h"

#include <wx/arrstr.h>

namespace ImportTime {

namespace {

// A whole field of digits, at most nine of them; false otherwise.
bool ReadNumber(const wxString& text, long& number)
{
    if (text.empty() || text.length() > 9)
        return false;
    number = 0;
    for (const wxUniChar c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c.GetValue() - '0');
    }
    return true;
}

bool ReadFields(const wxString& text, wxChar separator, size_t minimum, long values[3])
{
    const wxArrayString parts = wxSplit(text, separator, 0);
    if (parts.size() < minimum || parts.size() > 3)
        return false;
    for (size_t i = 0; i < 3; ++i) {
        values[i] = 0;
        if (i < parts.size() && !ReadNumber(parts[i], values[i]))
            return false;
    }
    return true;
}

bool HasWeatherWord(const wxString& word)
{
    static const wchar_t* const Words[] = {L"晴", L"曇", L"雨", L"雪", L"風"};
    for (const wchar_t* w : Words)
        if (word.Contains(w))
            return true;
    return false;
}

}  // namespace

bool Parse(const wxString& text, int hour, wxDateTime& moment)
{
    wxString dateToken;
    wxString timeToken;
    for (const wxString& part : wxSplit(text, ' ', 0)) {
        if (part.Contains("/"))
            dateToken = part;
        else if (part.Contains(":"))
            timeToken = part;
    }
    long date[3];
    long time[3] = {0, 0, 0};
    if (!ReadFields(dateToken, '/', 3, date))
        return false;
    if (hour >= 0 && hour <= 23)
        time[0] = hour;
    else if (!timeToken.empty() && !ReadFields(timeToken, ':', 2, time))
        return false;
    const long year = date[0], month = date[1], day = date[2];
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), static_cast<int>(year)))
        return false;
    if (time[0] > 23 || time[1] > 59 || time[2] > 59)
        return false;
    moment = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                        static_cast<int>(year), static_cast<wxDateTime::wxDateTime_t>(time[0]),
                        static_cast<wxDateTime::wxDateTime_t>(time[1]), static_cast<wxDateTime::wxDateTime_t>(time[2]));
    return moment.IsValid();
}

bool SplitDateWeather(const wxString& line, const wxArrayString& weatherNames, wxString& date, wxString& weather)
{
    date.clear();
    weather.clear();
    const wxArrayString parts = wxSplit(line, ' ', 0);
    size_t afterTime = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].Contains("/") || parts[i].Contains(":") || parts[i].StartsWith("(")) {
            if (!date.empty())
                date += " ";
            date += parts[i];
            afterTime = i + 1;
        }
        if (parts[i].Contains(":"))
            break;
    }
    if (!date.Contains("/"))
        return false;
    wxString rest;
    for (size_t i = afterTime; i < parts.size(); ++i)
        rest += (i > afterTime ? " " : "") + parts[i];
    if (weatherNames.Index(rest) != wxNOT_FOUND) {
        weather = rest;
        return true;
    }
    for (size_t i = afterTime; i < parts.size(); ++i)
        if (HasWeatherWord(parts[i]))
            weather = parts[i];
    return true;
}

}  // namespace ImportTime
