#include "app/DiaryArchiver.h"
#include "services/Index.h"

#include "ScriptedCommandPrompts.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"

#include <wx/dir.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <optional>

namespace {

// A diary in a folder whose path holds a blank, with one registered month
// file and one picture, and a backup folder with a blank too.
class DiaryArchiverTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.Write("my diary/.keep", "");
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("my diary"))));
        work.Write("my diary/velmora/data/2024/202401.txt", "first entry\n");
        work.Write("my diary/velmora/data/2024/img/20240101_1000_org.jpg", "picture");
        wxArrayString register202401;
        register202401.Add("NEW_GEN_DATA_FILE=202401.txt");
        ASSERT_TRUE(Index().WriteSettingLines(register202401));
        work.Write("back up/.keep", "");
    }

    wxString BackupFolder() const { return wxString::FromUTF8(work.Path("back up")); }

    // Runs one command to its end, as the event loop delivers it.
    template <typename Start>
    DiaryArchiver::Outcome RunToEnd(Start start)
    {
        std::optional<DiaryArchiver::Outcome> result;
        start([&result](const DiaryArchiver::Outcome& outcome) { result = outcome; });
        EXPECT_TRUE(WaitFor([&] { return result.has_value(); })) << "the archiver did not end";
        EXPECT_EQ(archiver.Running(), 0u);
        return result.value_or(DiaryArchiver::Outcome());
    }

    DiaryArchiver::Outcome Backup(const wxString& type)
    {
        return RunToEnd([&](DiaryArchiver::Done done) { archiver.StartBackup(BackupFolder(), type, done); });
    }
    DiaryArchiver::Outcome Restore(const wxString& archive)
    {
        return RunToEnd([&](DiaryArchiver::Done done) { archiver.StartRestore(archive, done); });
    }

    // No temporary copy is left in the base folder.
    bool BaseFolderIsClean() const
    {
        wxDir base(wxString::FromUTF8(work.Path("my diary")));
        wxString name;
        return !base.GetFirst(&name, ".velmora-restore-*", wxDIR_DIRS | wxDIR_HIDDEN);
    }

    DiaryArchiver archiver;
};

TEST(DiaryArchiverCommands, KeepPathsWithBlanksAsOneArgument)
{
    const wxArrayString backup = DiaryArchiver::BackupArguments("7z", "/a b/back up/20240101_120000", "/a b/velmora", "/");
    ASSERT_EQ(backup.size(), 5u);
    EXPECT_EQ(wxJoin(backup, '|'), "7z|a|-t7z|/a b/back up/20240101_120000|/a b/velmora/");
    const wxArrayString restore = DiaryArchiver::RestoreArguments("zip", "/a b/tmp", "/x y/ARC.ZIP", "/");
    EXPECT_EQ(wxJoin(restore, '|'), "7z|x|-y|-tzip|-o/a b/tmp/|/x y/ARC.ZIP");

    const struct {
        const char* path;
        const char* type;
    } types[] = {{"/b/20240101_120000.ZIP", "zip"}, {"/b.d/x.7z", "7z"}, {"/b/NOEXT", "/b/noext"}};
    for (const auto& t : types)
        EXPECT_EQ(DiaryArchiver::ArchiveTypeOf(t.path), t.type) << t.path;
}

TEST_F(DiaryArchiverTest, RestoreBringsBackTheDiaryAsItWasBackedUp)
{
    for (const char* type : {"7z", "zip"}) {
        SCOPED_TRACE(type);
        const DiaryArchiver::Outcome backup = Backup(type);
        ASSERT_TRUE(backup.ok) << backup.message;
        EXPECT_TRUE(backup.archivePath.StartsWith(BackupFolder() + "/"));
        EXPECT_TRUE(backup.archivePath.EndsWith(wxString(".") + type));
        ASSERT_TRUE(wxFileExists(backup.archivePath));

        // After the backup: an entry changed, a month and a picture added,
        // the old picture gone.
        work.Write("my diary/velmora/data/2024/202401.txt", "changed entry\n");
        work.Write("my diary/velmora/data/2024/202402.txt", "later entry\n");
        wxArrayString register202402;
        register202402.Add("NEW_GEN_DATA_FILE=202402.txt");
        ASSERT_TRUE(Index().WriteSettingLines(register202402));
        std::remove(work.Path("my diary/velmora/data/2024/img/20240101_1000_org.jpg").c_str());
        work.Write("my diary/velmora/data/2024/img/20240201_1001_org.jpg", "new picture");

        const DiaryArchiver::Outcome restore = Restore(backup.archivePath);
        ASSERT_TRUE(restore.ok) << restore.message;
        EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "first entry\n");
        EXPECT_FALSE(work.Exists("my diary/velmora/data/2024/202402.txt"));
        EXPECT_EQ(work.Read("my diary/velmora/data/2024/img/20240101_1000_org.jpg"), "picture");
        EXPECT_FALSE(work.Exists("my diary/velmora/data/2024/img/20240201_1001_org.jpg"));
        EXPECT_EQ(Index().ListDataFiles(Index().ReadSettingLines()), wxArrayString(1, "202401.txt"));
        EXPECT_TRUE(BaseFolderIsClean());
    }
}

TEST_F(DiaryArchiverTest, FailedRestoreLeavesTheDiaryAsItWas)
{
    work.Write("back up/corrupt.7z", "not an archive at all");
    // A good archive of something that is not a diary.
    work.Write("other/notes.txt", "notes");
    const std::string pack = "cd '" + work.Root() + "' && 7z a -tzip 'back up/other.zip' other >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    const std::string settings = work.Read("my diary/velmora/velmora.cfg");

    const struct {
        const char* archive;
        const char* says;
    } cases[] = {
        {"back up/corrupt.7z", "status"},
        {"back up/other.zip", "velmora/velmora.cfg"},
        {"back up/missing.zip", "not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        const DiaryArchiver::Outcome restore = Restore(wxString::FromUTF8(work.Path(c.archive)));
        EXPECT_FALSE(restore.ok);
        EXPECT_TRUE(restore.message.Contains(c.says)) << restore.message;
        EXPECT_TRUE(restore.message.Contains("The diary was not changed.")) << restore.message;
        EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "first entry\n");
        EXPECT_EQ(work.Read("my diary/velmora/data/2024/img/20240101_1000_org.jpg"), "picture");
        EXPECT_EQ(work.Read("my diary/velmora/velmora.cfg"), settings);
        EXPECT_TRUE(BaseFolderIsClean());
    }
}

TEST_F(DiaryArchiverTest, BackupSaysWhatFailed)
{
    // An archive type the archiver does not know: it ends with an error.
    DiaryArchiver::Outcome outcome = Backup("nosuchtype");
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.StartsWith("The backup failed")) << outcome.message;

    outcome = RunToEnd([&](DiaryArchiver::Done done) { EXPECT_FALSE(archiver.StartBackup("", "7z", done)); });
    EXPECT_TRUE(outcome.message.StartsWith("The backup folder is not set.")) << outcome.message;
    outcome = RunToEnd([&](DiaryArchiver::Done done) {
        EXPECT_FALSE(archiver.StartBackup(BackupFolder() + "/gone", "7z", done));
    });
    EXPECT_TRUE(outcome.message.StartsWith("It was not possible to confirm the backup folder.")) << outcome.message;
}

TEST_F(DiaryArchiverTest, MissingArchiverIsAFailure)
{
    DiaryArchiver::Outcome backup, restore;
    {
        const ScopedEnvironment path("PATH", work.Path("no programs here"));
        backup = Backup("7z");
        work.Write("back up/any.7z", "x");
        restore = Restore(wxString::FromUTF8(work.Path("back up/any.7z")));
    }
    EXPECT_FALSE(backup.ok);
    EXPECT_FALSE(restore.ok);
    EXPECT_TRUE(restore.message.Contains("The diary was not changed.")) << restore.message;
    EXPECT_TRUE(BaseFolderIsClean());
    EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "first entry\n");
}

TEST_F(DiaryArchiverTest, RestoreStaysWithTheDiaryItStartedOn)
{
    const DiaryArchiver::Outcome backup = Backup("7z");
    ASSERT_TRUE(backup.ok) << backup.message;
    work.Write("my diary/velmora/data/2024/202401.txt", "changed entry\n");

    std::optional<DiaryArchiver::Outcome> result;
    ASSERT_TRUE(archiver.StartRestore(backup.archivePath,
                                      [&result](const DiaryArchiver::Outcome& outcome) { result = outcome; }));
    // Another diary becomes current while the archiver runs.
    work.Write("second/.keep", "");
    ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("second"))));
    ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "changed entry\n");
    EXPECT_TRUE(BaseFolderIsClean());
}

}  // namespace
