/*
 * Turns the date, time and weather text of an import file into values, returning false for text it
 * cannot use. Parse picks the date and time words out of a line, has ReadFields turn them into
 * numbers and only then builds the moment. AfterSameSecond spaces entries out within one day.
 * SplitDateWeather works on text alone and does not check that the date is real.
 */
#include "services/ImportTime.h"

#include "model/Function.h"

#include <wx/arrstr.h>

#include <algorithm>
#include <string_view>

namespace ImportTime {

namespace {

using Text = std::wstring_view;

// Up to three fields of digits, each of one to nine digits, split at
// `separator`; at least `minimum` of them. Missing fields read 0.
bool ReadFields(Text text, wchar_t separator, size_t minimum, long values[3])
{
    values[0] = values[1] = values[2] = 0;
    size_t count = 0;
    size_t digits = 0;
    for (const wchar_t c : text) {
        if (c == separator) {
            // A separator needs a digit before it, so "2010//1" fails; a third one would lead past
            // the end of `values`.
            if (digits == 0 || ++count == 3)
                return false;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 9) {
            // Nine digits at most keep the value within 999999999, which a 32-bit long holds.
            values[count] = values[count] * 10 + (c - '0');
            ++digits;
        } else {
            return false;
        }
    }
    // `digits` is 0 for empty text and after a trailing separator, so both fail; "12:30" ends with
    // `count` 1 and meets a minimum of 2.
    return digits > 0 && count + 1 >= minimum;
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
    bool diaryDay = false;
    return Parse(text, hour, moment, diaryDay);
}

bool Parse(const wxString& text, int hour, wxDateTime& moment, bool& diaryDay)
{
    // Of the words between single blanks, the last with a "/" is the date
    // and the last other with a ":" the time.
    const Text whole(text.wc_str(), text.length());
    Text dateToken;
    Text timeToken;
    for (size_t start = 0; start <= whole.size();) {
        const size_t blank = std::min(whole.find(L' ', start), whole.size());
        const Text part = whole.substr(start, blank - start);
        if (part.find(L'/') != Text::npos)
            dateToken = part;
        else if (part.find(L':') != Text::npos)
            timeToken = part;
        start = blank + 1;
    }
    long date[3];
    long time[3] = {0, 0, 0};
    if (!ReadFields(dateToken, L'/', 3, date))
        return false;
    // A given hour wins before the time word is looked at, so a malformed time then does not
    // matter.
    if (hour >= 0 && hour <= 23)
        time[0] = hour;
    else if (!timeToken.empty() && !ReadFields(timeToken, L':', 2, time))
        return false;
    if (time[2] > 59)
        return false;
    moment = Function::MakeDateTime(date[0], date[1], date[2], time[0], time[1], time[2]);
    diaryDay = Function::IsDiaryDay(date[0], date[1], date[2]);
    return moment.IsValid();
}

wxDateTime AfterSameSecond(const wxDateTime& previous)
{
    // From 23:59:45 the first step gives 23:59:55; from 23:59:55 only the second stays within the
    // day, giving 23:59:56.
    for (const long step : {10, 1}) {
        const wxDateTime next = previous + wxTimeSpan::Seconds(step);
        if (next.IsSameDate(previous))
            return next;
    }
    return previous;
}

bool SplitDateWeather(const wxString& line, const wxArrayString& weatherNames, wxString& date, wxString& weather)
{
    date.clear();
    weather.clear();
    // The 0 turns off wxSplit's escape character, so a backslash stays in its word.
    const wxArrayString parts = wxSplit(line, ' ', 0);
    size_t afterTime = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].Contains("/") || parts[i].Contains(":") || parts[i].StartsWith("(")) {
            if (!date.empty())
                date += " ";
            date += parts[i];
            afterTime = i + 1;
        }
        // Stop at the time: a later word with "/" or "(" belongs to the weather.
        if (parts[i].Contains(":"))
            break;
    }
    if (!date.Contains("/"))
        return false;
    // Joined again with its blanks, so that a weather name of several words can match as a whole.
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
