#include "model/MonthFileName.h"

wxString MonthFileName::Of(const wxString& recordTime)
{
    return recordTime.BeforeFirst('/') + recordTime.AfterFirst('/').BeforeFirst('/') + ".txt";
}
