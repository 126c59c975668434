// Where a diary file is a pipe or far larger than any diary's, a save into
// it is refused with words naming it and why, at once and in little
// memory, and the start lists every such file of the diary.
#include "services/EntrySaveFailureText.h"
#include "services/FileRefusalText.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileRefusalTest : public DiaryTest {
protected:
    void MakeSparse(const std::string& relative, off_t size) const
    {
        work.Write(relative, "");
        ASSERT_EQ(::truncate(work.Path(relative).c_str(), size), 0);
    }
};

EntryDraft NewEntry(const wxString& time)
{
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = time;
    draft.fieldLines = ToArray({"Quenvar_Weather=Sun", "Quenvar_Theme=new", "Quenvar_Position=L"});
    return draft;
}

TEST_F(FileRefusalTest, ASaveIntoAPipeOrAHugeMonthIsRefusedNamingIt)
{
    ::mkdir(work.Path("velmora/data/1997").c_str(), 0777);
    MakeSparse("velmora/data/1997/199701.txt", off_t{5} << 30);
    ASSERT_EQ(::mkfifo(work.Path("velmora/data/1997/199702.txt").c_str(), 0600), 0);
    const struct {
        const char* month;
        const char* why;
    } cases[] = {
        {"199701.txt", "larger than 256 MB"},
        {"199702.txt", "not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const wxString path = Abs(std::string("velmora/data/1997/") + c.month);
        const wxString time = wxString("1997/0") + c.month[5] + "/05 (Sun) 12:00:00";
        const EntrySaveResult saved = Index().SaveEntry(NewEntry(time));
        EXPECT_FALSE(saved.stored);
        const wxString text = EntrySaveFailureText(saved.failure, saved.file);
        EXPECT_TRUE(text.Contains(path)) << text;
        EXPECT_TRUE(text.Contains(c.why)) << text;

        std::vector<EntryDraft> drafts(1, NewEntry(time));
        const EntryBatchResult batch = Index().SaveEntries(drafts);
        EXPECT_EQ(batch.stored, 0u);
        EXPECT_TRUE(EntrySaveFailureText(batch.failure, batch.file).Contains(c.why));
    }
    struct stat info;
    ASSERT_EQ(::stat(work.Path("velmora/data/1997/199701.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, off_t{5} << 30);
    EXPECT_EQ(info.st_blocks, 0) << "nothing was written into it";
    ASSERT_EQ(::lstat(work.Path("velmora/data/1997/199702.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 512L << 10) << "kilobytes at most";
}

TEST_F(FileRefusalTest, TheDiarysRefusedFilesAreEachNamedOnce)
{
    Index().WriteSettingLines(ToArray({"NEW_GEN_DATA_FILE=199701.txt", "NEW_GEN_DATA_FILE=199702.txt"}));
    work.Write("velmora/data/1997/199701.txt", "");
    MakeSparse("velmora/data/1997/199702.txt", off_t{300} << 20);
    MakeSparse("velmora/saijiki.dat", off_t{65} << 20);
    ASSERT_EQ(::mkfifo(work.Path("velmora/search_list.cfg").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(work.Path("nowhere").c_str(), work.Path("velmora/keyword_list.cfg").c_str()), 0);

    const wxArrayString refusals = DiaryFileRefusals();
    EXPECT_EQ(refusals.size(), 4u) << wxJoin(refusals, '\n');
    const wxString all = wxJoin(refusals, '\n');
    for (const char* named : {"data/1997/199702.txt is larger than 256 MB", "saijiki.dat is larger than 64 MB",
                              "search_list.cfg is not a plain file", "keyword_list.cfg is not a plain file"})
        EXPECT_TRUE(all.Contains(named)) << named;
}

}  // namespace
