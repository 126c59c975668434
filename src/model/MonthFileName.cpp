/*
 * Joins a record time's year and month into a file name, and checks times and names character by
 * character; Of itself checks nothing, so a caller needs IsNamedBy to vet the time.
 */
#include "model/MonthFileName.h"

wxString MonthFileName::Of(const wxString& recordTime)
{
    // "15001/1/02" gives "150011.txt", which IsValid accepts as month 11.
    return recordTime.BeforeFirst('/') + recordTime.AfterFirst('/').BeforeFirst('/') + ".txt";
}

bool MonthFileName::IsValid(const wxString& name)
{
    if (name.length() != 10 || !name.EndsWith(".txt"))
        return false;
    for (size_t i = 0; i < 6; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    const int month = (name[4] - '0') * 10 + (name[5] - '0');
    return month >= 1 && month <= 12;
}

bool MonthFileName::IsNamedBy(const wxString& recordTime)
{
    // In place: an import asks it of every entry.
    if (recordTime.length() < 8 || recordTime[4] != '/' || recordTime[7] != '/')
        return false;
    for (const size_t i : {0, 1, 2, 3, 5, 6})
        if (recordTime[i] < '0' || recordTime[i] > '9')
            return false;
    const int month = (recordTime[5] - '0') * 10 + (recordTime[6] - '0');
    return month >= 1 && month <= 12;
}
