/*
 * Chooses a size limit from the file's name, with process-wide overrides that tests can set. The
 * two overrides are stored one after the other, so a concurrent reader may briefly see only the
 * first changed.
 */
#include "model/FileLimits.h"

#include "model/MonthFileName.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> monthLimitForTesting{0};
std::atomic<std::uint64_t> settingsLimitForTesting{0};

}  // namespace

std::uint64_t FileLimits::MonthFile()
{
    // Read once, so the test for zero and the returned value agree.
    const std::uint64_t testing = monthLimitForTesting;
    return testing != 0 ? testing : std::uint64_t{256} << 20;
}

std::uint64_t FileLimits::SettingsFile()
{
    const std::uint64_t testing = settingsLimitForTesting;
    return testing != 0 ? testing : std::uint64_t{64} << 20;
}

std::uint64_t FileLimits::ForTextFile(const wxString& path)
{
    return MonthFileName::IsValid(path.AfterLast('/')) ? MonthFile() : SettingsFile();
}

void FileLimits::SetForTesting(std::uint64_t monthFile, std::uint64_t settingsFile)
{
    monthLimitForTesting = monthFile;
    settingsLimitForTesting = settingsFile;
}
