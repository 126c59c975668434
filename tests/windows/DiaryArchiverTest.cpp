#include "app/DiaryArchiver.h"
#include "model/DiaryLock.h"
#include "model/SafeFile.h"
#include "services/DiaryCopyPlacement.h"
#include "services/Index.h"

#include "ScriptedCommandPrompts.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"

#include <wx/dir.h>
#include <wx/filefn.h>

#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;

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

    // No temporary copy is left in the diary folder.
    bool BaseFolderIsClean() const
    {
        wxDir diary(wxString::FromUTF8(work.Path("my diary/velmora")));
        wxString name;
        return !diary.GetFirst(&name, ".velmora-restore-*", wxDIR_DIRS | wxDIR_HIDDEN);
    }

    // Every file of the diary folder with its bytes and mode (the program's
    // lock files aside, which belong to the running process).
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> files;
        const fs::path root = work.Path("my diary/velmora");
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string relative = fs::relative(entry.path(), root).string();
            if (entry.is_directory() || relative.rfind(".quenvar-", 0) == 0)
                continue;
            struct stat info;
            ::lstat(entry.path().c_str(), &info);
            files[relative] = std::to_string(info.st_mode) + ":" + work.Read("my diary/velmora/" + relative);
        }
        return files;
    }

    // The diary after the backup: an entry changed, a month and a picture
    // added, the old picture gone.
    void ChangeAfterBackup()
    {
        work.Write("my diary/velmora/data/2024/202401.txt", "changed entry\n");
        work.Write("my diary/velmora/data/2024/202402.txt", "later entry\n");
        ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=202402.txt")));
        std::remove(work.Path("my diary/velmora/data/2024/img/20240101_1000_org.jpg").c_str());
        work.Write("my diary/velmora/data/2024/img/20240201_1001_org.jpg", "new picture");
    }

    void ExpectAsBackedUp()
    {
        EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "first entry\n");
        EXPECT_FALSE(work.Exists("my diary/velmora/data/2024/202402.txt"));
        EXPECT_EQ(work.Read("my diary/velmora/data/2024/img/20240101_1000_org.jpg"), "picture");
        EXPECT_FALSE(work.Exists("my diary/velmora/data/2024/img/20240201_1001_org.jpg"));
        EXPECT_EQ(Index().ListDataFiles(Index().ReadSettingLines()), wxArrayString(1, "202401.txt"));
        EXPECT_TRUE(BaseFolderIsClean());
    }

    // Moves the diary folder onto a tmpfs of its own (standing for a USB
    // stick or a synced folder) and leaves a link in its place; false where
    // this process may not mount one. Unmounted when the test ends.
    bool MoveDiaryOntoTmpfs(const char* options)
    {
        const std::string stick = work.Path("stick");
        if (::mkdir(stick.c_str(), 0777) != 0 || ::mount("quenvar-test", stick.c_str(), "tmpfs", 0, options) != 0)
            return false;
        mounted_.path = stick;
        fs::copy(work.Path("my diary/velmora"), stick + "/velmora", fs::copy_options::recursive);
        fs::remove_all(work.Path("my diary/velmora"));
        fs::create_directory_symlink(stick + "/velmora", work.Path("my diary/velmora"));
        return true;
    }

    DiaryArchiver archiver;

private:
    struct Unmount {
        std::string path;
        ~Unmount()
        {
            if (!path.empty())
                ::umount2(path.c_str(), MNT_DETACH);
        }
    } mounted_;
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

        ChangeAfterBackup();
        const DiaryArchiver::Outcome restore = Restore(backup.archivePath);
        ASSERT_TRUE(restore.ok) << restore.message;
        ExpectAsBackedUp();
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

    // An archiver that takes its time, so the change below surely comes
    // while it runs (a fast one may be reported ended at once).
    work.Write("slow/7z", "#!/bin/sh\nsleep 1\nPATH=${PATH#*:} exec 7z \"$@\"\n");
    ASSERT_EQ(::chmod(work.Path("slow/7z").c_str(), 0755), 0);
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (work.Path("slow") + ":" + path).c_str(), 1);
    std::optional<DiaryArchiver::Outcome> result;
    const bool started = archiver.StartRestore(
        backup.archivePath, [&result](const DiaryArchiver::Outcome& outcome) { result = outcome; });
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(started);
    // Another diary becomes current while the archiver runs.
    work.Write("second/.keep", "");
    ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("second"))));
    ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "changed entry\n");
    EXPECT_TRUE(BaseFolderIsClean());
}

TEST_F(DiaryArchiverTest, AFailureAtAnyStepOfPuttingTheCopyInPlaceLeavesTheDiaryAsItWas)
{
    const DiaryArchiver::Outcome backup = Backup("7z");
    ASSERT_TRUE(backup.ok) << backup.message;
    ChangeAfterBackup();
    const auto before = Snapshot();

    // The step-th move fails; once there are fewer moves than that, the
    // restore goes through. Every move happens under the diary's lock.
    const wxString diaryFolder = wxString::FromUTF8(work.Path("my diary/velmora"));
    bool lockedThroughout = true;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE("failing move " + std::to_string(step));
        int moves = 0;
        DiaryCopyPlacement::SetStepHook([&](const std::string&) {
            const int fd = DiaryLock::OpenLockFile(diaryFolder, ".quenvar-update.lock");
            lockedThroughout = lockedThroughout && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0)
                ::close(fd);
            return ++moves != step;
        });
        const DiaryArchiver::Outcome restore = Restore(backup.archivePath);
        DiaryCopyPlacement::SetStepHook(nullptr);
        if (moves < step) {
            ASSERT_TRUE(restore.ok) << restore.message;
            break;
        }
        EXPECT_FALSE(restore.ok);
        EXPECT_TRUE(restore.message.Contains("could not be put in place")) << restore.message;
        EXPECT_TRUE(restore.message.EndsWith("The diary was not changed.")) << restore.message;
        EXPECT_EQ(Snapshot(), before);
        EXPECT_TRUE(BaseFolderIsClean());
    }
    // Aside: two month files, two pictures and velmora.cfg; in: velmora.cfg,
    // the month file and its picture.
    EXPECT_GE(step, 8);
    EXPECT_TRUE(lockedThroughout);
    ExpectAsBackedUp();
}

// A save kept by its record waits on a month file while the disk fails:
// the restore, which would put the backup's files where that save has yet
// to put its own, says so and changes nothing until the save is finished.
TEST_F(DiaryArchiverTest, ARestoreWhileAnEarlierSaveWaitsNamesTheFileItWaitsOn)
{
    const DiaryArchiver::Outcome backup = Backup("7z");
    ASSERT_TRUE(backup.ok) << backup.message;
    SafeFile::SetStepHookForTesting([](SafeFile::Step step, const std::string& path) {
        const std::string month = "202401.txt";
        return step == SafeFile::Step::Rename && path.size() >= month.size() &&
                       path.compare(path.size() - month.size(), month.size(), month) == 0
                   ? EIO
                   : 0;
    });
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = "2024/01/05 (Fri) 10:00:00";
    draft.fieldLines = wxArrayString(1, "Quenvar_Theme=kept");
    const EntrySaveResult kept = Index().SaveEntry(draft);
    ASSERT_TRUE(kept.stored);
    ASSERT_FALSE(kept.unfinished.empty());
    const auto waiting = Snapshot();

    const DiaryArchiver::Outcome heldBack = Restore(backup.archivePath);
    EXPECT_FALSE(heldBack.ok);
    EXPECT_TRUE(heldBack.message.Contains(kept.unfinished.file)) << heldBack.message;
    EXPECT_TRUE(heldBack.message.EndsWith("The diary was not changed.")) << heldBack.message;
    EXPECT_EQ(Snapshot(), waiting);
    EXPECT_TRUE(BaseFolderIsClean());

    // Once the disk is mended the restore finishes the kept save first,
    // then puts the backup in place of it.
    SafeFile::SetStepHookForTesting(nullptr);
    const DiaryArchiver::Outcome restore = Restore(backup.archivePath);
    ASSERT_TRUE(restore.ok) << restore.message;
    EXPECT_FALSE(work.Exists("my diary/velmora/.quenvar-commit"));
    ExpectAsBackedUp();
}

TEST_F(DiaryArchiverTest, AnArchiveWithALinkIsRefused)
{
    work.Write("link/velmora/velmora.cfg", work.Read("my diary/velmora/velmora.cfg"));
    work.Write("link/velmora/data/2024/202312.txt", "first entry\n");
    ASSERT_EQ(::symlink("202312.txt", work.Path("link/velmora/data/2024/202401.txt").c_str()), 0);
    const std::string pack = "cd '" + work.Path("link") + "' && 7z a -tzip '../back up/link.zip' velmora >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    work.Write("my diary/velmora/data/2024/202401.txt", "changed entry\n");
    const auto before = Snapshot();

    const DiaryArchiver::Outcome restore = Restore(wxString::FromUTF8(work.Path("back up/link.zip")));
    EXPECT_FALSE(restore.ok);
    EXPECT_TRUE(restore.message.Contains("202401.txt")) << restore.message;
    EXPECT_TRUE(restore.message.Contains("link")) << restore.message;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(BaseFolderIsClean());
}

// An archive may hold a commit's record and temporaries (a backup taken
// while a save ran, a hand-made archive): the restored diary holds neither,
// so no later recovery carries out a commit of another time or diary.
TEST_F(DiaryArchiverTest, ARestoreBringsInNoCommitRecordOrTemporary)
{
    const char* const commitFiles[] = {"velmora/.quenvar-commit", "velmora/data/2024/.202401.txt.commitAb12Cd",
                                       "velmora/data/2024/img/.20240101_1000_org.jpg.commitXy34Zw"};
    work.Write("commit/velmora/velmora.cfg", work.Read("my diary/velmora/velmora.cfg"));
    work.Write("commit/velmora/data/2024/202401.txt", "restored entry\n");
    for (const char* name : commitFiles)
        work.Write(std::string("commit/") + name, "left by a save");
    const std::string pack = "cd '" + work.Path("commit") + "' && 7z a -t7z '../back up/commit.7z' velmora >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    work.Write("my diary/velmora/data/2024/202401.txt", "changed entry\n");

    const DiaryArchiver::Outcome restore = Restore(wxString::FromUTF8(work.Path("back up/commit.7z")));
    ASSERT_TRUE(restore.ok) << restore.message;
    EXPECT_EQ(work.Read("my diary/velmora/data/2024/202401.txt"), "restored entry\n");
    for (const char* name : commitFiles)
        EXPECT_FALSE(fs::exists(work.Path(std::string("my diary/") + name))) << name;
    EXPECT_TRUE(BaseFolderIsClean());
}

// The diary folder is a link to another file system (a USB stick, a synced
// folder): a small tmpfs stands for it where this process may mount one.
TEST_F(DiaryArchiverTest, RestoreIntoADiaryOnAnotherFileSystem)
{
    // Backed up before the diary moved there.
    const DiaryArchiver::Outcome backup = Backup("zip");
    ASSERT_TRUE(backup.ok) << backup.message;
    if (!MoveDiaryOntoTmpfs("size=8m"))
        GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    ChangeAfterBackup();

    const DiaryArchiver::Outcome restore = Restore(backup.archivePath);
    ASSERT_TRUE(restore.ok) << restore.message;
    ExpectAsBackedUp();
}

// The archive is good but the diary's disk has no room for it: the message
// blamed the archive.
TEST_F(DiaryArchiverTest, ARestoreOnAFullDiskSaysTheDiskIsFull)
{
    work.Write("my diary/velmora/data/2024/img/20240102_1000_org.jpg", std::string(3 * 1024 * 1024, 'x'));
    const DiaryArchiver::Outcome backup = Backup("zip");
    ASSERT_TRUE(backup.ok) << backup.message;
    std::remove(work.Path("my diary/velmora/data/2024/img/20240102_1000_org.jpg").c_str());

    if (!MoveDiaryOntoTmpfs("size=1m"))
        GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    const auto before = Snapshot();

    const DiaryArchiver::Outcome restore = Restore(backup.archivePath);
    EXPECT_FALSE(restore.ok);
    EXPECT_EQ(restore.message, "There is no room left on the disk for the restored diary.\nThe diary was not changed.");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(BaseFolderIsClean());
}

}  // namespace
