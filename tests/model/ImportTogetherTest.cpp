// Imports of one file that run at the same time into one diary, from two
// processes (two programs on one diary), while a third saves entries into
// the same months: every entry is stored once.
#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "services/EntryDraft.h"
#include "services/ImportPass.h"
#include "services/Index.h"

#include "support/TestWorkDir.h"

#include <wx/filename.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Three years of entries, one a day, over 36 month files.
wxArrayString ThreeYears()
{
    wxArrayString lines;
    const wxDateTime first(1, wxDateTime::Jan, 2001, 8, 0, 0);
    for (int day = 0; day < 3 * 365 + 1; ++day)
        lines.Add((first + wxDateSpan::Days(day)).Format("%Y/%m/%d %H:%M:%S") +
                  wxString::Format(";;;;day %d;", day));
    return lines;
}

// Runs `work` in a process of its own, which waits until `start` is written
// to; its exit status says whether the work went well.
pid_t InChild(const std::function<bool()>& work, int start)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    char go = 0;
    const bool started = ::read(start, &go, 1) == 1;
    ::_exit(started && work() ? 0 : 1);
}

bool Import(const wxArrayString& lines)
{
    ImportOptions options;
    options.format = "List-semicolon";
    return ImportPass(lines, options).Save().ok;
}

const int SavedOneByOne = 12;

// New entries saved one at a time, as the editor saves them, into the
// months the imports fill.
bool SaveOneByOne()
{
    for (int n = 0; n < SavedOneByOne; ++n) {
        EntryDraft draft;
        draft.kind = EntryDraft::Kind::NewAtTime;
        draft.time = wxString::Format("2001/%02d/15 (Mon) 21:00:00", n % 12 + 1);
        draft.fieldLines.Add(wxString::Format("Quenvar_Diary=saved %d", n));
        if (!Index().SaveEntry(draft).stored)
            return false;
    }
    return true;
}

bool Succeeded(pid_t child)
{
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ImportTogetherTest : public WorkDirTest {};

TEST_F(ImportTogetherTest, TwoImportsOfOneFileAndSavesAtOnceStoreEachEntryOnce)
{
    const wxArrayString lines = ThreeYears();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            ASSERT_TRUE(wxFileName::Rmdir(wxString::FromUTF8(work.Path("velmora")), wxPATH_RMDIR_RECURSIVE));
        }
        ASSERT_TRUE(Config().CreateDiary(wxString::FromUTF8(work.Root())));
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        const pid_t children[] = {InChild([&] { return Import(lines); }, start[0]),
                                  InChild([&] { return Import(lines); }, start[0]), InChild(SaveOneByOne, start[0])};
        // All begin together: one byte each.
        EXPECT_EQ(::write(start[1], "ggg", 3), 3);
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t child : children)
            EXPECT_TRUE(Succeeded(child));

        Index index;
        std::map<wxString, int> copies;
        for (const wxString& line : index.ReadAllRecordLines(index.ListDataFiles(index.ReadSettingLines())).ToArray())
            ++copies[index.GetRecordField(line, EntryFieldKeys::Diary)];
        ASSERT_EQ(copies.size(), lines.size() + SavedOneByOne);
        for (const auto& entry : copies)
            ASSERT_EQ(entry.second, 1) << entry.first;
    }
}

}  // namespace
