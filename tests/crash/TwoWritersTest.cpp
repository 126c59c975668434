// Two processes write one diary at the same time (DiaryWriter.cpp): every
// entry each of them stored is there exactly once, and every month file is
// registered in velmora.cfg.
#include "model/Start.h"

#include "support/TestWorkDir.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Returns without waiting for the child, so a second writer can start while the first runs; gives
// -1 when the spawn fails.
pid_t StartWriter(const std::string& workFolder, long firstId, int firstNewYear)
{
    const std::string id = std::to_string(firstId);
    const std::string year = std::to_string(firstNewYear);
    char* args[] = {const_cast<char*>(QUENVAR_DIARY_WRITER), const_cast<char*>(workFolder.c_str()),
                    const_cast<char*>(id.c_str()), const_cast<char*>(year.c_str()), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, QUENVAR_DIARY_WRITER, nullptr, nullptr, args, environ) == 0 ? child : -1;
}

// A writer ended by a signal yields -1, which differs from the writer's own statuses: 0 for
// success, 2 for a bad start, 3 for a refused entry.
int WaitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TwoWritersTest : public WorkDirTest {};

TEST_F(TwoWritersTest, EveryEntryStaysOnceAndEveryMonthIsRegistered)
{
    ASSERT_TRUE(Start().CreateDiary(wxString::FromUTF8(work.Root())));
    // Each writer takes 1120 identifiers, 1000 in the shared months and 120 in its new ones. The
    // first uses 100000 to 101119 and the years 2101 to 2110, the second starts at 200000 and
    // 2111, so only the three shared months overlap.
    const pid_t first = StartWriter(work.Root(), 100000, 2101);
    const pid_t second = StartWriter(work.Root(), 200000, 2111);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_EQ(WaitFor(first), 0);
    ASSERT_EQ(WaitFor(second), 0);

    const Start start;
    const wxArrayString months = start.ListDataFiles(start.ReadSettingLines());
    const std::set<wxString> registered(months.begin(), months.end());
    // Three shared months of 2019, plus 120 new months from each of the two writers.
    EXPECT_EQ(registered.size(), 3u + 240u);

    std::map<long, int> copies;
    for (const auto& year : fs::directory_iterator(start.Paths().dataFolder.utf8_string())) {
        for (const auto& file : fs::directory_iterator(year.path())) {
            const wxString name = wxString::FromUTF8(file.path().filename().string());
            if (file.is_directory() || name.StartsWith("."))
                continue;
            EXPECT_EQ(registered.count(name), 1u) << "month file " << name << " is not registered";
            for (const wxString& line : start.ReadRecordLines(name))
                ++copies[Function::ReadNumber(start.GetRecordField(line, EntryFieldKeys::Id))];
        }
    }
    // Indexing the map adds a zero for an identifier that was not found, so a lost entry shows as
    // 0 and a doubled one as 2.
    for (long base : {100000L, 200000L})
        for (long id = base; id < base + 1000 + 120; ++id)
            EXPECT_EQ(copies[id], 1) << "entry " << id;
    // The loop above has put every expected identifier into the map, so a larger size means a
    // record with an identifier neither writer was given.
    EXPECT_EQ(copies.size(), 2u * 1120u);
}

}  // namespace
