#include "model/MonthFileName.h"

wxString MonthFileName::Of(const wxString& recordTime)
{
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
