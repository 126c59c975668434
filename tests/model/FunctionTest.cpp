/*
 * Pins down how record lines are split into fields, how date and time texts are read, refused or
 * normalised, and how moments become record texts and labels by language. Tables of texts run
 * through one shared const object or static calls, and many results are held against what
 * wxDateTime gives for the same input. Parsing cases look at the out value as well as the returned
 * flag, because the parsers treat it differently on failure. The zone test changes TZ for the
 * whole process and sets the earlier value again at its end, so it must not run beside threads
 * that read local time.
 */
#include "model/Function.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

const Function f;

// A time as the record lines hold it, in its UTF-8 bytes.
std::string ViewOf(const wxString& text)
{
    return text.utf8_string();
}

TEST(FieldSplitting, CountsAndPicksFieldsLikeTheRecordParser)
{
    EXPECT_EQ(f.CountFields("", ","), 1);
    EXPECT_EQ(f.GetField("", ",", 0), "");
    EXPECT_EQ(f.CountFields("a,,b", ","), 3);
    EXPECT_EQ(f.GetField("a,,b", ",", 0), "a");
    EXPECT_EQ(f.GetField("a,,b", ",", 1), "");
    EXPECT_EQ(f.GetField("a,,b", ",", 2), "b");
    // An index past the last field, or a negative one, gives an empty text just as an empty field
    // does, so only CountFields can tell a missing field from an empty one.
    EXPECT_EQ(f.GetField("a,,b", ",", 3), "");
    EXPECT_EQ(f.GetField("a,,b", ",", -1), "");
    // A record line ends with its separator: one more, empty, field.
    const wxString record = wxString("5\a1000\a") ;
    EXPECT_EQ(f.CountFields(record, "\a"), 3);
    EXPECT_EQ(f.GetField(record, "\a", 2), "");
    // A separator of other than one character never splits.
    EXPECT_EQ(f.CountFields("a,b", ",,"), 1);
    EXPECT_EQ(f.GetField("a,b", "", 0), "a,b");
    EXPECT_EQ(f.GetField("a,b", "", 1), "");
}

TEST(DateParsing, DatePartTakesTheFirstToken)
{
    EXPECT_EQ(f.GetDatePart("2019/09/05 (Thu) 07:05:00"), "2019/09/05");
    EXPECT_EQ(f.GetDatePart("2019/09/05"), "2019/09/05");
    // A time with no date in front is not taken for the date, although it is the first token.
    EXPECT_EQ(f.GetDatePart("12:00:00"), "");
    EXPECT_EQ(f.GetDatePart("2019/09/05 12:00:00"), "2019/09/05");
}

struct DateCase {
    const char* text;
    bool parses;
    // Year * 10000 + month * 100 + day, so 2019/9/5 is 20190905 with or without leading zeros; 0
    // for a refused text.
    long number;
};

TEST(DateParsing, AcceptsRealDatesFrom1500To3000Only)
{
    const DateCase cases[] = {
        {"1500/1/1", true, 15000101},     {"3000/12/31", true, 30001231},  {"2019/9/5", true, 20190905},
        {"2019/09/05 (Thu) 07:05:00", true, 20190905}, {"2020/02/29", true, 20200229},
        {"1499/12/31", false, 0},         {"3001/1/1", false, 0},          {"2019/13/01", false, 0},
        {"2019/02/31", false, 0},         {"2019/02/29", false, 0},        {"2019/00/10", false, 0},
        {"2019/01/00", false, 0},         {"2019/09", false, 0},           {"2019/09/05/01", false, 0},
        {"12:00:00", false, 0},           {"", false, 0},                  {"abc", false, 0},
    };
    for (const DateCase& c : cases) {
        // Starting at -1 shows that a refusal writes 0 itself; a number left untouched would fail
        // the check below.
        long number = -1;
        EXPECT_EQ(f.ParseDateNumber(c.text, number), c.parses) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
}

TEST(DateParsing, RefusedDateLeavesTheOutValueUntouched)
{
    // A valid date unlike the refused one, so that both an overwritten and an invalidated out
    // value would show. ParseDateNumber differs here: it sets its number to 0.
    const wxDateTime marker(1, wxDateTime::Jan, 2001);
    wxDateTime date = marker;
    EXPECT_FALSE(f.ParseDate("2019/02/31", date));
    EXPECT_EQ(date, marker);
}

TEST(DateTimeParsing, AcceptedShapes)
{
    // A missing time means midnight and missing seconds mean 0. The bracketed weekday is passed
    // over without being checked, as (Xyz) shows.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"2019/09/05", "2019/09/05 00:00:00"},
        {"2019/09/05 07:05", "2019/09/05 07:05:00"},
        {"2019/9/5 7:5:0", "2019/09/05 07:05:00"},
        {"2019/09/05 (Thu) 07:05:00", "2019/09/05 07:05:00"},
        {"2019/09/05 (Xyz) 23:59:59", "2019/09/05 23:59:59"},
    };
    for (const auto& c : cases) {
        wxDateTime date;
        // Stops at a refusal, because formatting an invalid wxDateTime is an error in wx.
        ASSERT_TRUE(f.ParseDateTime(c.text, date)) << c.text;
        EXPECT_EQ(date.Format("%Y/%m/%d %H:%M:%S"), c.expected) << c.text;
    }
}

TEST(DateTimeParsing, WrongShapeGivesNowAndImpossiblePartsGiveInvalid)
{
    for (const char* wrongShape : {"12:00:00", "2019/09/05 a b 07:05:00", "2019/09/05  (Sun day) 07:05:00"}) {
        // A new wxDateTime is invalid, so finding it valid below proves that the refusing call did
        // write the current time into it. ToDateTime hides this difference and gives an invalid
        // date for both kinds of failure.
        wxDateTime date;
        // Now() counts whole seconds and IsLaterThan is strict, so without the two seconds taken
        // off, a call within the same second would compare as equal and fail.
        const wxDateTime before = wxDateTime::Now() - wxTimeSpan::Seconds(2);
        EXPECT_FALSE(f.ParseDateTime(wrongShape, date)) << wrongShape;
        ASSERT_TRUE(date.IsValid()) << wrongShape;
        EXPECT_TRUE(date.IsLaterThan(before)) << wrongShape;
        EXPECT_FALSE(f.ToDateTime(wrongShape).IsValid()) << wrongShape;
    }
    for (const char* impossible : {"2019/09/05 (Thu) 25:00:00", "2019/02/31 10:00:00", "2019/13/01", "0/0/0"}) {
        wxDateTime date;
        EXPECT_FALSE(f.ParseDateTime(impossible, date)) << impossible;
        EXPECT_FALSE(date.IsValid()) << impossible;
        EXPECT_FALSE(f.ToDateTime(impossible).IsValid()) << impossible;
        EXPECT_EQ(f.NormaliseRecordTime(impossible), "") << impossible;
    }
}

// Searches read the weekday and hour of every entry by calendar arithmetic;
// they must agree with the clock's reading of the same text in every year
// the diary accepts, on both sides of the years the C library's clock covers.
TEST(DateTimeParsing, WeekdayAndHourAgreeWithTheClock)
{
    const auto agrees = [](long year, long month, long day, long hour) {
        // (Xyz) names no day, so the weekday has to come from the date. 59:59 is the last second
        // of the hour, where a small shift would already change the hour read.
        const wxString text = wxString::Format("%ld/%ld/%ld (Xyz) %ld:59:59", year, month, day, hour);
        const wxDateTime clock = f.ToDateTime(text);
        int weekday = -1;
        int readHour = -1;
        const bool read = Function::ReadWeekdayAndHour(ViewOf(text), weekday, readHour);
        return read && clock.IsValid() && weekday == clock.GetWeekDay() && readHour == clock.GetHour();
    };
    // The conditional as a whole is the step: seven years outside 1900 to 2100, one year within.
    // From 1 the steps reach 1898, then 1905, and from there each year up to 2101 is visited.
    // Seven shares no factor with four, so leap years still come up among the long steps.
    for (long year = 1; year <= 9999; year += year < 1900 || year > 2100 ? 7 : 1) {
        for (long month = 1; month <= 12; ++month) {
            // wxDateTime counts months from 0, the texts from 1.
            const long last = wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year);
            for (long day : {1L, 13L, last}) {
                // Deriving the hour from the date varies it without a further loop: 2019/9/5 gives
                // 2033 % 24 = 17.
                ASSERT_TRUE(agrees(year, month, day, (year + month + day) % 24)) << year << "/" << month << "/" << day;
            }
        }
    }
}

TEST(DateTimeParsing, WeekdayAndHourOfOddTimes)
{
    const struct {
        const char* text;
        int weekday;  // -1: does not parse
        int hour;
    } cases[] = {
        {"2019/09/05 (Thu) 07:05:00", 4, 7},
        {"2019/9/5 7:5", 4, 7},
        {"2019/09/03", 2, 0},                    // a date alone is midnight
        {"2024/02/29 (Thu) 00:00:00", 4, 0},
        {"2019/12/31 (Wed) 23:59:59", 2, 23},   // the date counts, not the stored weekday
        {"2019/12/31 (Tue) 23:59:60", 2, 23},   // a leap second stays in its minute
        {"0001/01/01 12:00:00", 1, 12},
        {"9999/12/31 23:00:00", 5, 23},
        {"2019/02/29 (Fri) 10:00:00", -1, 0},
        {"2019/09/07 (Sat) 24:00:00", -1, 0},
        {"2019/09/07 (Sat) 10:60:00", -1, 0},
        {"2019/09/05  (Thu)  07:05:00", -1, 0},  // too many blanks
        {"12:00:00", -1, 0},
        {"not a time", -1, 0},
        {"", -1, 0},
        {"10000/01/01 10:00:00", -1, 0},
    };
    for (const auto& c : cases) {
        int weekday = -1;
        int hour = -1;
        const wxString text(c.text);
        // The table's -1 doubles as the expected refusal, so a weekday of 0, Sunday, still counts
        // as parsed.
        EXPECT_EQ(Function::ReadWeekdayAndHour(ViewOf(text), weekday, hour), c.weekday >= 0) << c.text;
        // A save checks its times so, without making the moment.
        EXPECT_EQ(f.IsMomentText(text), c.weekday >= 0) << c.text;
        // The check without a moment must accept exactly what ToDateTime accepts, or a save could
        // pass a time that later reads as invalid.
        EXPECT_EQ(f.IsMomentText(text), f.ToDateTime(text).IsValid()) << c.text;
        if (c.weekday >= 0) {
            EXPECT_EQ(weekday, c.weekday) << c.text;
            EXPECT_EQ(hour, c.hour) << c.text;
        }
    }
}

TEST(RecordTime, FormatsAndNormalises)
{
    EXPECT_EQ(f.NormaliseRecordTime("2019/9/5 7:5"), "2019/09/05 (Thu) 07:05:00");
    // 2019/09/08 was a Sunday: the weekday is worked out anew from the date and replaces the
    // stored one.
    EXPECT_EQ(f.NormaliseRecordTime("2019/09/08 (Mon) 23:00:01"), "2019/09/08 (Sun) 23:00:01");
    EXPECT_EQ(f.FormatRecordTime(wxDateTime(1, wxDateTime::Jan, 1500, 0, 0, 0)), "1500/01/01 (Mon) 00:00:00");
    EXPECT_EQ(f.FormatRecordTime(wxInvalidDateTime), "");
}

// Local times become moments and record texts without wxDateTime's mktime
// where the answer is sure; both must be exactly what wxDateTime gives, in
// zones whose clocks change at odd hours or by half an hour, skip a whole
// day, or never change, and for every day of two years.
TEST(RecordTime, LocalMomentsAgreeWithTheClock)
{
    const char* const oldZone = std::getenv("TZ");
    // Copied before the first setenv, which may change or free the text getenv points to. After
    // that oldZone serves only to tell whether TZ was set.
    const std::string restore = oldZone ? oldZone : "";
    const auto agrees = [](long year, long month, long day, long hour, long minute, long second) {
        // The same local parts go through MakeDateTime and through wxDateTime's own constructor;
        // both the moment in milliseconds and the record text must match, also where the clock
        // skips or repeats an hour.
        const wxDateTime made = Function::MakeDateTime(year, month, day, hour, minute, second);
        const wxDateTime clock(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                               static_cast<int>(year), static_cast<wxDateTime::wxDateTime_t>(hour),
                               static_cast<wxDateTime::wxDateTime_t>(minute),
                               static_cast<wxDateTime::wxDateTime_t>(second));
        // The weekday goes through GetWeekdayName because Format's %a would follow the current
        // locale.
        const wxString clockText = clock.Format("%Y/%m/%d") + " (" +
                                   f.GetWeekdayName(wxString::Format("%d", static_cast<int>(clock.GetWeekDay()))) +
                                   ") " + clock.Format("%H:%M:%S");
        // Validity is tested first, so that GetValue is not asked of an invalid moment.
        return made.IsValid() && made.GetValue() == clock.GetValue() && f.FormatRecordTime(made) == clockText;
    };
    for (const char* zone : {"UTC", "Asia/Tokyo", "Europe/London", "America/New_York", "America/Sao_Paulo",
                             "Australia/Lord_Howe", "Pacific/Apia"}) {
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ; setting the variable alone need not reach its
        // conversions.
        tzset();
        // 2011 holds the day Pacific/Apia left out, 30 December, and 2024 is a leap year. With
        // three minutes in each hour that makes 731 * 24 * 3 = 52632 times for a zone.
        for (const int year : {2011, 2024}) {
            for (long month = 1; month <= 12; ++month) {
                const long last = wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year);
                for (long day = 1; day <= last; ++day)
                    for (long hour = 0; hour < 24; ++hour)
                        for (const long minute : {0L, 30L, 59L})
                            ASSERT_TRUE(agrees(year, month, day, hour, minute, minute % 60))
                                << zone << " " << year << "/" << month << "/" << day << " " << hour << ":" << minute;
            }
        }
        // Times at the edges: the first and last years, both sides of 1970, a leap second, the
        // turn from 2036 to 2037, and 2038/1/19 03:14:08, in UTC one second more than a signed
        // 32-bit time can hold.
        const struct {
            long year, month, day, hour, minute, second;
        } odd[] = {
            {1, 1, 1, 0, 0, 0},          {999, 12, 31, 23, 59, 59}, {1500, 1, 1, 12, 0, 0},
            {1969, 12, 31, 23, 59, 59},  {1970, 1, 1, 0, 0, 0},     {1971, 1, 1, 0, 0, 0},
            {2000, 2, 29, 12, 0, 0},     {2016, 12, 31, 23, 59, 60}, {2036, 12, 31, 23, 59, 59},
            {2037, 1, 1, 0, 0, 0},       {2038, 1, 19, 3, 14, 8},   {3000, 2, 28, 6, 30, 0},
            {9999, 12, 31, 23, 59, 59},
        };
        for (const auto& c : odd)
            EXPECT_TRUE(agrees(c.year, c.month, c.day, c.hour, c.minute, c.second))
                << zone << " " << c.year << "/" << c.month << "/" << c.day;
    }
    // An unset TZ means the system's zone while an empty one does not, so a variable that was not
    // there is removed rather than set to an empty text.
    if (oldZone)
        setenv("TZ", restore.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(RecordTime, WeekdayAndMonthNames)
{
    EXPECT_EQ(f.GetWeekdayName("0"), "Sun");
    EXPECT_EQ(f.GetWeekdayName("6"), "Sat");
    EXPECT_EQ(f.GetWeekdayName("7"), "");
    EXPECT_EQ(f.GetMonthName("01"), "Jan");
    EXPECT_EQ(f.GetMonthName("12"), "Dec");
    // Months are looked up by their two-digit text, so "1" finds nothing, while weekdays take a
    // single digit from 0 for Sunday.
    EXPECT_EQ(f.GetMonthName("1"), "");
    EXPECT_EQ(f.GetMonthName("13"), "");
}

TEST(DateLabels, ByLanguage)
{
    const wxDateTime afternoon(5, wxDateTime::Sep, 2019, 13, 30, 0);
    const wxDateTime morning(5, wxDateTime::Sep, 2019, 7, 5, 0);
    const wxDateTime afterMidnight(5, wxDateTime::Sep, 2019, 0, 30, 0);
    const wxDateTime noon(5, wxDateTime::Sep, 2019, 12, 0, 0);
    // The weekday stays English in the Japanese label, and the closing blank divides the date from
    // the time that follows it.
    const wxString ja = wxString::FromUTF8("2019年09月05日(Thu) ");

    EXPECT_EQ(f.FormatLocalDate(morning, "ja_JP"), ja);
    EXPECT_EQ(f.FormatLocalDate(morning, "en_GB"), "(Thu.) 05. Sep., 2019 ");
    EXPECT_EQ(f.FormatLocalDate(morning, "en_US"), "(Thu.) Sep. 05, 2019 ");
    // An empty language falls back to the American order, month before day.
    EXPECT_EQ(f.FormatLocalDate(morning, ""), "(Thu.) Sep. 05, 2019 ");

    EXPECT_EQ(f.FormatLocalDateTime(afternoon, "ja_JP"), ja + wxString::FromUTF8("午後01:30:00"));
    // English labels put the time before the date, Japanese ones after it. On the 12-hour clock
    // 13:30 becomes 01:30 PM, while 00:30 and 12:00 both show 12, told apart by AM and PM.
    EXPECT_EQ(f.FormatLocalDateTime(afternoon, "en_GB"), "01:30:00 PM (Thu.) 05. Sep., 2019 ");
    EXPECT_EQ(f.FormatLocalDateTime(morning, "en_US"), "07:05:00 AM (Thu.) Sep. 05, 2019 ");
    EXPECT_EQ(f.FormatLocalDateTime(afterMidnight, "ja_JP"), ja + wxString::FromUTF8("午前12:30:00"));
    EXPECT_EQ(f.FormatLocalDateTime(afterMidnight, "en_US"), "12:30:00 AM (Thu.) Sep. 05, 2019 ");
    EXPECT_EQ(f.FormatLocalDateTime(noon, "en_US"), "12:00:00 PM (Thu.) Sep. 05, 2019 ");
}

TEST(Numbers, ReadLikeAtol)
{
    EXPECT_EQ(Function::ReadNumber("  42abc"), 42);
    EXPECT_EQ(Function::ReadNumber("-7"), -7);
    EXPECT_EQ(Function::ReadNumber("+09"), 9);
    // A text without leading digits reads as 0, so the result alone cannot tell it from a real
    // zero.
    EXPECT_EQ(Function::ReadNumber("x1"), 0);
    EXPECT_EQ(Function::ReadNumber(""), 0);
}

}  // namespace
