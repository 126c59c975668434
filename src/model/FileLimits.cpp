#include "model/FileLimits.h"

#include "model/MonthFileName.h"

std::uint64_t FileLimits::ForTextFile(const wxString& path)
{
    return MonthFileName::IsValid(path.AfterLast('/')) ? MonthFile : SettingsFile;
}
