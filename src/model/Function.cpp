#include "model/Function.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

wxString NativeSeparator()
{
    return wxString(wxFileName::GetPathSeparators()[0]);
}

}  // namespace

Function::Function()
    : pathSeparator(NativeSeparator()), pathSeparatorChar(pathSeparator[0])
{
}

Function::~Function() = default;

int Function::CountFields(const wxString& text, const wxString& separator) const
{
    if (separator.length() != 1)
        return 1;
    return static_cast<int>(text.Freq(separator[0])) + 1;
}

wxString Function::GetField(const wxString& text, const wxString& separator, int index) const
{
    if (index < 0)
        return wxString();
    if (separator.length() != 1)
        return index == 0 ? text : wxString();
    const wxUniChar sep = separator[0];
    size_t start = 0;
    for (int field = 0; field < index; ++field) {
        const size_t next = text.find(sep, start);
        if (next == wxString::npos)
            return wxString();
        start = next + 1;
    }
    const size_t end = text.find(sep, start);
    return text.substr(start, end == wxString::npos ? wxString::npos : end - start);
}

namespace {

std::wstring_view ViewOf(const wxString& text)
{
    return std::wstring_view(text.wc_str(), text.length());
}

// Where `c` stands in `text` from `start` on, or npos. The texts are dates
// and times, a few characters long, where a plain loop costs less than the
// library call behind std::wstring_view::find.
template <class Char>
size_t FindChar(std::basic_string_view<Char> text, Char c, size_t start = 0)
{
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] == c)
            return i;
    return text.npos;
}

// Field `index` of a text split at `separator`; empty when there is none.
template <class Char>
std::basic_string_view<Char> FieldOf(std::basic_string_view<Char> text, Char separator, int index)
{
    size_t start = 0;
    for (int field = 0; field < index; ++field) {
        const size_t next = FindChar(text, separator, start);
        if (next == text.npos)
            return std::basic_string_view<Char>();
        start = next + 1;
    }
    const size_t end = FindChar(text, separator, start);
    return text.substr(start, end == text.npos ? text.npos : end - start);
}

// Numbers as atol reads them (see Function::ReadNumber).
template <class Char>
long ReadNumberOf(std::basic_string_view<Char> text)
{
    size_t i = 0;
    const size_t n = text.length();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                     text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        const long digit = static_cast<long>(text[i] - '0');
        if (value > (LONG_MAX - digit) / 10)
            return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// Whether a field is a whole number: digits after an optional sign.
bool IsWholeNumber(std::wstring_view text)
{
    const size_t first = !text.empty() && (text[0] == L'+' || text[0] == L'-') ? 1 : 0;
    return text.size() > first &&
           std::all_of(text.begin() + first, text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Days of a month 1..12 in the Gregorian calendar.
long DaysInMonth(long year, long month)
{
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return monthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Days from 1970/01/01 to a Gregorian date, counted back beyond 1582 as
// wxDateTime counts (H. Hinnant's days_from_civil).
long DaysFromCivil(long year, long month, long day)
{
    year -= month <= 2 ? 1 : 0;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

const long NoOffset = LONG_MIN;

// The local time's offset from UTC at a moment; localtime_r, unlike
// mktime, does not read the time zone file's state again.
long UtcOffsetAt(time_t moment)
{
    struct tm local;
    return localtime_r(&moment, &local) ? local.tm_gmtoff : NoOffset;
}

// The first three fields of a text split at `separator` as numbers, each as
// ReadNumber reads FieldOf's piece (a missing field reads 0), in one pass.
template <class Char>
void ReadThreeNumbers(std::basic_string_view<Char> text, Char separator, long numbers[3])
{
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        if (start == text.npos) {
            numbers[i] = 0;
            continue;
        }
        const size_t end = FindChar(text, separator, start);
        numbers[i] = ReadNumberOf(text.substr(start, end == text.npos ? end : end - start));
        start = end == text.npos ? end : end + 1;
    }
}

// Year, month and day; hour, minute and second.
struct MomentParts {
    long date[3] = {};
    long time[3] = {};
};

// The six numbers of a date with an optional time: "Y/M/D", then either
// nothing with a colon (midnight) or the time as the last of two or three
// blank-separated tokens. False for a text of any other shape.
template <class Char>
bool ReadMomentParts(std::basic_string_view<Char> whole, MomentParts& parts)
{
    const Char space = ' ';
    std::basic_string_view<Char> dateText;
    const size_t colon = FindChar(whole, Char(':'));
    if (colon == whole.npos || colon == 0) {
        dateText = FieldOf(whole, space, 0);
        parts.time[0] = parts.time[1] = parts.time[2] = 0;
    } else {
        const size_t first = FindChar(whole, space);
        int spaces = 0;
        size_t lastSpace = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (whole[i] == space) {
                ++spaces;
                lastSpace = i;
            }
        }
        if (first == whole.npos || first == 0 || (spaces != 1 && spaces != 2))
            return false;
        dateText = whole.substr(0, first);
        ReadThreeNumbers(whole.substr(lastSpace + 1), Char(':'), parts.time);
    }
    ReadThreeNumbers(dateText, Char('/'), parts.date);
    return true;
}

template <class Char>
std::basic_string_view<Char> DatePartIn(std::basic_string_view<Char> timeText)
{
    const size_t colon = FindChar(timeText, Char(':'));
    const size_t space = FindChar(timeText, Char(' '));
    const bool colonAfterStart = colon != timeText.npos && colon > 0;
    const bool spaceAfterStart = space != timeText.npos && space > 0;
    if (colonAfterStart && !spaceAfterStart)
        return std::basic_string_view<Char>();
    return FieldOf(timeText, Char(' '), 0);
}

// The date part as year, month and day of a real day between 1500 and
// 3000; whole-diary date filters call this once a line, so no wxDateTime is
// built here.
template <class Char>
bool ReadDateParts(std::basic_string_view<Char> text, long& year, long& month, long& day)
{
    const std::basic_string_view<Char> datePart = DatePartIn(text);
    if (datePart.empty() || std::count(datePart.begin(), datePart.end(), Char('/')) != 2)
        return false;
    long numbers[3];
    ReadThreeNumbers(datePart, Char('/'), numbers);
    year = numbers[0];
    month = numbers[1];
    day = numbers[2];
    return Function::IsDiaryDay(year, month, day);
}

template <class Char>
bool DateNumberIn(std::basic_string_view<Char> text, long& number)
{
    long year = 0, month = 0, day = 0;
    number = 0;
    if (!ReadDateParts(text, year, month, day))
        return false;
    number = year * 10000L + month * 100L + day;
    return true;
}

}  // namespace

std::string_view Function::DatePartOf(std::string_view timeText)
{
    return DatePartIn(timeText);
}

wxString Function::GetDatePart(const wxString& timeText) const
{
    const std::wstring_view part = DatePartIn(ViewOf(timeText));
    return wxString(part.data(), part.size());
}

long Function::ReadNumber(const wxString& text)
{
    return ReadNumberOf(ViewOf(text));
}

wxDateTime Function::MakeDateTime(long year, long month, long day, long hour, long minute, long second)
{
    if (!IsMoment(year, month, day, hour, minute, second))
        return wxInvalidDateTime;
    // wxDateTime asks mktime, and glibc's mktime reads the time zone file's
    // state again on every call: an import of a whole diary spent a third of
    // its time there. Where the zone's offset stays the same for a day on
    // either side, the local time names exactly one moment, which is the
    // one mktime gives; near a change of the clocks, for a leap second
    // (which wxDateTime moves on its own terms) and outside the years where
    // wxDateTime uses mktime at all, wxDateTime decides as before.
    if (year > 1970 && year < 2037 && second < 60) {
        const time_t asUtc = static_cast<time_t>(DaysFromCivil(year, month, day)) * 86400 + hour * 3600 +
                             minute * 60 + second;
        const long offset = UtcOffsetAt(asUtc);
        const time_t moment = asUtc - offset;
        if (offset != NoOffset && UtcOffsetAt(moment) == offset && UtcOffsetAt(moment - 86400) == offset &&
            UtcOffsetAt(moment + 86400) == offset)
            return wxDateTime(moment);
    }
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                      static_cast<int>(year), static_cast<wxDateTime::wxDateTime_t>(hour),
                      static_cast<wxDateTime::wxDateTime_t>(minute), static_cast<wxDateTime::wxDateTime_t>(second));
}

// The moments wxDateTime takes without asserting: years 1 to 9999 of the
// Gregorian calendar, seconds up to 61.
bool Function::IsMoment(long year, long month, long day, long hour, long minute, long second)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 61;
}

bool Function::IsDiaryDay(long year, long month, long day)
{
    return year >= FirstDiaryYear && year <= LastDiaryYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool Function::ParseDate(const wxString& text, wxDateTime& date) const
{
    long year = 0, month = 0, day = 0;
    if (!ReadDateParts(ViewOf(text), year, month, day))
        return false;
    date = MakeDateTime(year, month, day);
    return date.IsValid();
}

bool Function::ParseDateNumber(const wxString& text, long& number) const
{
    return DateNumberIn(ViewOf(text), number);
}

bool Function::DateNumberOf(std::string_view text, long& number)
{
    return DateNumberIn(text, number);
}

bool Function::ReadDateBound(const wxString& text, long& number)
{
    number = 0;
    const std::wstring_view whole = ViewOf(text);
    const std::wstring_view datePart = DatePartIn(whole);
    if (std::count(whole.begin(), whole.end(), L'/') != 2 || std::count(datePart.begin(), datePart.end(), L'/') != 2)
        return false;
    // A field that is no number is no month 0 or day 0: "1997/xx/01" bounds
    // nothing.
    for (int field = 0; field < 3; ++field)
        if (!IsWholeNumber(FieldOf(datePart, L'/', field)))
            return false;
    long numbers[3];
    ReadThreeNumbers(datePart, L'/', numbers);
    const long year = numbers[0];
    if (year < FirstDiaryYear || year > LastDiaryYear || numbers[1] > 12 || numbers[2] > 31)
        return false;
    // A month or a day below 1 bounds too (2025/00/15 lies before every day
    // of 2025); a hugely negative one is held at a floor far below, where
    // it bounds the same and the sum cannot overflow.
    const long floor = -1000000;
    number = year * 10000L + std::max(numbers[1], floor) * 100L + std::max(numbers[2], floor);
    return true;
}

bool Function::ParseDateTime(const wxString& text, wxDateTime& date) const
{
    // Read in place: searches parse the time of every entry.
    MomentParts parts;
    if (!ReadMomentParts(ViewOf(text), parts)) {
        const wxDateTime now = wxDateTime::Now();
        date = now.GetDateOnly() + wxTimeSpan(now.GetHour(), now.GetMinute(), now.GetSecond());
        return false;
    }
    date = MakeDateTime(parts.date[0], parts.date[1], parts.date[2], parts.time[0], parts.time[1], parts.time[2]);
    return date.IsValid();
}

template <class Char>
bool Function::WeekdayAndHourIn(std::basic_string_view<Char> text, int& weekday, int& hour)
{
    MomentParts parts;
    const long* const date = parts.date;
    const long* const time = parts.time;
    if (!ReadMomentParts(text, parts) || !IsMoment(date[0], date[1], date[2], time[0], time[1], time[2]))
        return false;
    // 1970/01/01 was a Thursday.
    const long days = DaysFromCivil(date[0], date[1], date[2]);
    weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
    hour = static_cast<int>(time[0]);
    return true;
}

bool Function::ReadWeekdayAndHour(std::string_view text, int& weekday, int& hour)
{
    return WeekdayAndHourIn(text, weekday, hour);
}

bool Function::TryParseDateTime(const wxString& text, wxDateTime& date) const
{
    return ParseDateTime(text, date);
}

wxDateTime Function::ToDateTime(const wxString& text) const
{
    wxDateTime date;
    return TryParseDateTime(text, date) ? date : wxInvalidDateTime;
}

bool Function::IsMomentText(const wxString& text) const
{
    // MakeDateTime makes a valid moment of exactly the parts IsMoment takes.
    int weekday = 0;
    int hour = 0;
    return WeekdayAndHourIn(ViewOf(text), weekday, hour);
}

namespace {

// The weekday's short name (0 is Sunday) in the user's language. The
// catalog's keys are made once: a narrow text becomes a wxString through the
// C library each time, and every record time written names its weekday.
const wxString& TranslatedWeekday(int day)
{
    static const wxString names[] = {wxTRANSLATE("Sun"), wxTRANSLATE("Mon"), wxTRANSLATE("Tue"),
                                     wxTRANSLATE("Wed"), wxTRANSLATE("Thu"), wxTRANSLATE("Fri"),
                                     wxTRANSLATE("Sat")};
    return wxGetTranslation(names[day]);
}

}  // namespace

wxString Function::GetWeekdayName(const wxString& digit) const
{
    if (digit.length() != 1 || digit[0] < '0' || digit[0] > '6')
        return wxString();
    return TranslatedWeekday(digit[0].GetValue() - '0');
}

wxString Function::GetMonthName(const wxString& month) const
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month.length() != 2 || month[0] < '0' || month[0] > '1' || month[1] < '0' || month[1] > '9')
        return wxString();
    const int number = (month[0].GetValue() - '0') * 10 + (month[1].GetValue() - '0');
    if (number < 1 || number > 12)
        return wxString();
    return names[number - 1];
}

wxString Function::WeekdayOf(const wxDateTime& date) const
{
    return GetWeekdayName(wxString::Format("%d", static_cast<int>(date.GetWeekDay())));
}

wxString Function::MonthOf(const wxDateTime& date) const
{
    return GetMonthName(date.Format("%m"));
}

wxString Function::FormatRecordTime(const wxDateTime& date) const
{
    if (!date.IsValid())
        return wxString();
    // The fields once, written by hand: wxDateTime::Format breaks the date
    // down again for each of its calls and parses its pattern.
    wxDateTime::Tm tm = date.GetTm();  // GetWeekDay() is not const
    wchar_t digits[] = L"0000/00/00 00:00:00";
    const auto put = [&digits](size_t at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[at + i] = static_cast<wchar_t>(L'0' + value % 10);
    };
    if (tm.year < 1 || tm.year > 9999)
        return date.Format("%Y/%m/%d") + wxString::Format(" (%s) ", WeekdayOf(date)) + date.Format("%H:%M:%S");
    put(0, tm.year, 4);
    put(5, tm.mon + 1, 2);
    put(8, tm.mday, 2);
    put(11, tm.hour, 2);
    put(14, tm.min, 2);
    put(17, tm.sec, 2);
    const wxString& weekday = TranslatedWeekday(tm.GetWeekDay());
    wxString text;
    text.reserve(22 + weekday.length());
    text.append(digits, 10);
    text.append(L" (");
    text.append(weekday);
    text.append(L") ");
    text.append(digits + 11, 8);
    return text;
}

wxString Function::NormaliseRecordTime(const wxString& text) const
{
    wxDateTime date;
    if (!ParseDateTime(text, date))
        return wxString();
    return FormatRecordTime(date);
}

wxString Function::FormatLocalDate(const wxDateTime& date, const wxString& language) const
{
    if (!date.IsValid())
        return wxString();
    if (language == "ja_JP")
        return date.Format(wxString::FromUTF8("%Y年%m月%d日")) + wxString::Format("(%s) ", WeekdayOf(date));
    if (language == "en_GB")
        return wxString::Format("(%s.) ", WeekdayOf(date)) + date.Format("%d. ") + MonthOf(date) + "., " +
               date.Format("%Y ");
    return wxString::Format("(%s.) ", WeekdayOf(date)) + MonthOf(date) + ". " + date.Format("%d, ") +
           date.Format("%Y ");
}

wxString Function::FormatLocalDateTime(const wxDateTime& date, const wxString& language) const
{
    if (!date.IsValid())
        return wxString();
    const bool morning = date.GetHour() < 12;
    const wxString time = date.Format("%I:%M:%S");
    if (language == "ja_JP") {
        const wxString word = wxString::FromUTF8(morning ? "午前" : "午後");
        return date.Format(wxString::FromUTF8("%Y年%m月%d日")) + wxString::Format("(%s) ", WeekdayOf(date)) + word +
               time;
    }
    const wxString word = morning ? "AM" : "PM";
    return time + " " + word + " " + FormatLocalDate(date, language);
}
