#ifndef QUENVAR_SERVICES_IMPORTTIME_H
#define QUENVAR_SERVICES_IMPORTTIME_H

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

// Reading the date, time and weather that an import file gives an entry.
namespace ImportTime {

// The date and time of a text such as "2010/01/01 (Fri) 12:30:00" (the
// weekday part is ignored; a missing time is midnight). `hour`, when 0 to
// 23, replaces the time with that hour sharp. False for anything that is not
// a real date and time (empty, "2010/13/01", "2010/02/30", "25:00"): such a
// text never reaches wxDateTime.
bool Parse(const wxString& text, int hour, wxDateTime& moment);
// The same, and whether its day is a day of the diary
// (Function::IsDiaryDay), told by the numbers read: the moment's own year,
// month and day are each a conversion to local time.
bool Parse(const wxString& text, int hour, wxDateTime& moment, bool& diaryDay);

// The time of an entry that the file gives the same second as the entry
// before, stored at `previous`: ten seconds later, or one second when that
// would pass midnight, or at `previous` itself, the day's last second. So
// entries of one second keep the file's order and their own day.
wxDateTime AfterSameSecond(const wxDateTime& previous);

// The first line of "Simple-2" and "Simple-4": date, weekday and time, then
// the weather name. `weather` is what follows the time when that is one of
// `weatherNames`, else the last word that names a Japanese weather word
// ("晴", "曇", "雨", "雪", "風"). False when the line holds no date.
bool SplitDateWeather(const wxString& line, const wxArrayString& weatherNames, wxString& date, wxString& weather);

}  // namespace ImportTime

#endif
