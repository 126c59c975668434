#ifndef QUENVAR_MODEL_MONTHFILENAME_H
#define QUENVAR_MODEL_MONTHFILENAME_H

#include <wx/string.h>

// The month file that holds an entry: <YYYYMM>.txt.
namespace MonthFileName {

// The name for a record time "2019/09/05 (Thu) 07:05:00": year and month
// are the first two "/"-fields, as they stand ("201909.txt").
wxString Of(const wxString& recordTime);

// Whether the record time names a month file: it begins with the year in
// four digits, "/", the month in two (01 to 12) and "/". A time read as a
// day by its numbers alone ("1500/1/01", "01500/01/01") names none.
bool IsNamedBy(const wxString& recordTime);

// Whether the name is a month file's: six digits (year, month 01 to 12)
// and ".txt".
bool IsValid(const wxString& name);

}  // namespace MonthFileName

#endif
