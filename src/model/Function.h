#ifndef QUENVAR_MODEL_FUNCTION_H
#define QUENVAR_MODEL_FUNCTION_H

#include <wx/datetime.h>
#include <wx/string.h>

#include <string_view>

// Root of the model classes: field splitting and the parsing and formatting
// of dates and times. Holds nothing but the platform's path separator.
class Function {
public:
    Function();
    virtual ~Function();

    int CountFields(const wxString& text, const wxString& separator) const;
    wxString GetField(const wxString& text, const wxString& separator, int index) const;

    wxString GetDatePart(const wxString& timeText) const;
    // Date only, at midnight. An impossible date (2019/02/31, month 13) or a
    // year outside 1500..3000 is refused and leaves `date` untouched.
    bool ParseDate(const wxString& text, wxDateTime& date) const;
    bool ParseDateNumber(const wxString& text, long& number) const;
    // The same on texts read in place: record fields seen in their UTF-8
    // bytes.
    static std::string_view DatePartOf(std::string_view timeText);
    static bool DateNumberOf(std::string_view text, long& number);
    // A date box that bounds a search or an export: a text of three
    // "/"-separated fields whose date part is three whole numbers, a year
    // of the diary, a month up to 12 and a day up to 31. `number` is YYYYMMDD made of those
    // numbers, also for a day that no month has (2025/02/30 bounds the days
    // from March on); 0 and false for any other text, which bounds nothing.
    static bool ReadDateBound(const wxString& text, long& number);
    // Date and optional time. A text of the wrong shape gives false and the
    // current time; an impossible date or time gives false and the invalid date.
    bool ParseDateTime(const wxString& text, wxDateTime& date) const;
    bool TryParseDateTime(const wxString& text, wxDateTime& date) const;
    // The parsed date, or the invalid date for any text that does not parse:
    // callers test IsValid() rather than mistake "now" for a stored time.
    wxDateTime ToDateTime(const wxString& text) const;
    // Whether ToDateTime gives a valid moment for the text, found without
    // making it: a save checks the time of every entry it stores.
    bool IsMomentText(const wxString& text) const;

    wxString GetWeekdayName(const wxString& digit) const;
    wxString GetMonthName(const wxString& month) const;

    // The time field of a record: "2019/09/05 (Thu) 07:05:00".
    wxString FormatRecordTime(const wxDateTime& date) const;
    wxString NormaliseRecordTime(const wxString& text) const;
    wxString FormatLocalDate(const wxDateTime& date, const wxString& language) const;
    wxString FormatLocalDateTime(const wxDateTime& date, const wxString& language) const;

    // Numbers as atol reads them: blanks, a sign, digits up to the first
    // other character; no digits gives 0.
    static long ReadNumber(const wxString& text);
    // The years the diary's dates may name: no view shows another.
    static constexpr long FirstDiaryYear = 1500;
    static constexpr long LastDiaryYear = 3000;
    // Whether the parts name a real day of those years, a day the diary's
    // dates may name.
    static bool IsDiaryDay(long year, long month, long day);
    // The local date and time for these parts, or the invalid date when they
    // name no real moment (checked here, so wxDateTime never asserts).
    static wxDateTime MakeDateTime(long year, long month, long day, long hour = 0, long minute = 0,
                                   long second = 0);
    // The weekday (0 Sunday .. 6 Saturday) and the hour of a date and time
    // text, read as ParseDateTime reads it but by calendar arithmetic, with no
    // wxDateTime and no time zone: whole-diary searches read every entry's.
    // False where ParseDateTime fails. A leap second (":60") stays in its
    // own minute.
    static bool ReadWeekdayAndHour(std::string_view text, int& weekday, int& hour);

    const wxString pathSeparator;
    const wxChar pathSeparatorChar;

private:
    template <class Char>
    static bool WeekdayAndHourIn(std::basic_string_view<Char> text, int& weekday, int& hour);
    static bool IsMoment(long year, long month, long day, long hour, long minute, long second);
    wxString WeekdayOf(const wxDateTime& date) const;
    wxString MonthOf(const wxDateTime& date) const;
};

#endif
