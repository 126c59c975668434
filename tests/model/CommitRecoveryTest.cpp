// What the next holder of a diary's lock does with a commit record it
// finds: a whole record of this diary is finished, even half carried out;
// one that is cut, foreign, partly copied, hand-made or leads through a
// link is set aside whole, reported, and nothing it names is touched.
#include "model/CommitRecord.h"
#include "model/DiaryCommit.h"
#include "model/DiaryRecovery.h"
#include "model/DiaryLock.h"
#include "model/FileLimits.h"
#include "model/SafeFile.h"

#include "model/DiaryFixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

// Plants files and a commit record in a small diary, lets recovery run, and compares the folder's
// files before and after. Some tests write the record by hand with Committed, Staging and Rename;
// others let DiaryCommit make it in a save that is refused, fails midway or is killed. Recovery
// starts either when a DiaryLock is taken or by a call of DiaryRecovery::Recover. Files gives the
// state that is compared but leaves the records out, so these are checked apart, through
// SetAsideRecord and TakeRecoveryReports. Reports gather until they are taken, so a test that
// counts them must start with none.
class CommitRecoveryTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        work.Write("velmora/data/1997/199701.txt", "January's lines\n");
        work.Write("velmora/data/1997/img/19970105_1001_lin.png", "old picture");
        work.Write("outside/img/victim.png", "a file outside the diary");
        work.Write("outside/img/other.png", "another file outside");
        // Throws away reports left by an earlier test in this process; the tests below count
        // exactly one report, or none.
        DiaryRecovery::TakeRecoveryReports();
    }

    // A rename line's fields for a temporary holding `bytes`.
    static CommitRecord::Rename Rename(const std::string& temporary, const std::string& target,
                                       const std::string& bytes)
    {
        // Size and digest come from `bytes`, not from a file on disk. A case can thus record other
        // bytes than its temporary holds, and recovery has to notice the difference.
        return CommitRecord::Rename{temporary, target, bytes.size(), CommitRecord::Digest(bytes.data(), bytes.size())};
    }

    static std::string Committed(const std::vector<CommitRecord::Rename>& renames,
                                 const std::vector<std::string>& removals)
    {
        CommitRecord record;
        record.state = CommitRecord::State::Committed;
        record.renames = renames;
        record.removals = removals;
        return record.Text();
    }

    static std::string Staging(const std::vector<std::string>& temporaries)
    {
        // The state is left as a new CommitRecord has it, which is how a record stands before its
        // commit is decided: it lists temporaries to clear away, not renames to finish.
        CommitRecord record;
        record.temporaries = temporaries;
        return record.Text();
    }

    // Every file of the test's folder but the lock files, by relative path.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(work.Root())) {
            const std::string relative = fs::relative(entry.path(), work.Root()).string();
            // A linked file also answers yes to is_regular_file, hence the second question. The
            // iterator does not go into linked folders, so a file in outside/img is listed once,
            // under its real path. Names with ".quenvar-" are left out because the record itself
            // is moved aside during recovery, which would make each comparison fail.
            if (entry.is_regular_file() && !entry.is_symlink() && relative.find(".quenvar-") == std::string::npos &&
                relative.find("DataIsChanged") == std::string::npos)
                files[relative] = work.Read(relative);
        }
        return files;
    }

    std::string SetAsideRecord() const
    {
        // Gives the first match in whatever order the folder is listed, so a test must remove one
        // set-aside record before it makes the next. Empty when there is none.
        for (const auto& entry : fs::directory_iterator(work.Path("velmora")))
            if (entry.path().filename().string().rfind(".quenvar-commit.refused-", 0) == 0)
                return entry.path().filename().string();
        return std::string();
    }
};

TEST_F(CommitRecoveryTest, ARecordThatCannotBeTrustedIsSetAsideWholeAndReported)
{
    const std::string january = "data/1997/199701.txt";
    const std::string januaryTemporary = "data/1997/.199701.txt.commitAbC123";
    const std::string picture = "data/1997/img/19970105_1001_lin.png";
    const std::string pictureTemporary = "data/1997/img/.19970105_1001_lin.png.commitAbC123";
    const std::string mayLines = "May's lines\n";
    // A record that would be carried out if January's temporary held May's lines. The cut cases
    // below take pieces of it, so that the cut is the one thing wrong with them.
    const std::string whole = Committed({Rename(januaryTemporary, january, mayLines)}, {});

    // The same text that SetUp writes into victim.png. The hard-link case records it, so size and
    // digest fit and the second name alone is left as a reason to refuse.
    const std::string victim = "a file outside the diary";

    // Each case breaks one rule and keeps the rest whole where it can. The cut last line ends 14
    // characters into the target, at "data/1997/1997". The partly copied diary has January's
    // temporary but not the picture's, and January must then stay as it was too: a record is
    // carried out as a whole or not at all.
    const struct {
        const char* what;
        std::map<std::string, std::string> files;  // made before the recovery
        std::string record;
        // Makes velmora/data/1998/img a link to outside/img, so that paths which look like the
        // diary's own lead out of it.
        bool linkedPictures;
        std::string secondName;  // made a second name of outside/img/victim.png
    } cases[] = {
        {"a linked folder inside the diary",
         {{"velmora/data/1998/img/.victim.png.commitAbC123", "new bytes"}},
         Committed({Rename("data/1998/img/.victim.png.commitAbC123", "data/1998/img/victim.png", "new bytes")},
                   {"data/1998/img/other.png"}),
         true, ""},
        {"removing the settings", {}, Committed({}, {"velmora.cfg"}), false, ""},
        {"removing a month file", {}, Committed({}, {january}), false, ""},
        {"a cut last line", {{"velmora/" + januaryTemporary, mayLines}},
         whole.substr(0, whole.find(january, whole.find('\t', whole.find("rename")) + 1) + 14), false, ""},
        {"no end mark", {{"velmora/" + januaryTemporary, mayLines}}, whole.substr(0, whole.rfind("end\n")), false, ""},
        {"a line no commit writes", {{"velmora/" + januaryTemporary, mayLines}},
         whole.substr(0, whole.rfind("end\n")) + "chmod\t" + january + "\nend\n", false, ""},
        {"a record of another diary", {{"velmora/" + januaryTemporary, mayLines}},
         Committed({Rename(januaryTemporary, january, "the other diary's January\n")}, {}), false, ""},
        {"a partly copied diary", {{"velmora/" + januaryTemporary, mayLines}},
         Committed({Rename(januaryTemporary, january, mayLines), Rename(pictureTemporary, picture, "new picture")},
                   {}),
         false, ""},
        {"a '..' step", {{"velmora/" + januaryTemporary, mayLines}},
         Committed({Rename("data/1997/../1997/.199701.txt.commitAbC123", "data/1997/../1997/199701.txt", mayLines)},
                   {}),
         false, ""},
        {"a temporary of another name", {{"velmora/data/1997/.other.commitAbC123", mayLines}},
         Committed({Rename("data/1997/.other.commitAbC123", january, mayLines)}, {}), false, ""},
        {"two renames onto one file",
         {{"velmora/" + januaryTemporary, mayLines}, {"velmora/data/1997/.199701.txt.commitXyZ789", "June\n"}},
         Committed({Rename(januaryTemporary, january, mayLines),
                    Rename("data/1997/.199701.txt.commitXyZ789", january, "June\n")},
                   {}),
         false, ""},
        {"a picture put in place and removed", {{"velmora/" + pictureTemporary, "new picture"}},
         Committed({Rename(pictureTemporary, picture, "new picture")}, {picture}), false, ""},
        {"a temporary that is a second name of a file outside", {},
         Committed({Rename(januaryTemporary, january, victim)}, {}), false, "velmora/" + januaryTemporary},
        {"another list of the diary", {{"velmora/.search_list.cfg.commitAbC123", "searches\n"}},
         Committed({Rename(".search_list.cfg.commitAbC123", "search_list.cfg", "searches\n")}, {}), false, ""},
        {"a staging record naming a month", {}, Staging({january}), false, ""},
        {"a staging record naming a temporary of another list",
         {{"velmora/.search_list.cfg.commitAbC123", "searches\n"}}, Staging({".search_list.cfg.commitAbC123"}), false,
         ""},
        {"a staging record through a linked folder",
         {{"velmora/data/1998/img/.victim.png.commitAbC123", "new bytes"}},
         Staging({"data/1998/img/.victim.png.commitAbC123"}), true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The link has to stand before the case's files are written: the temporary is written
        // through it and so lands in outside/img, where a rename would really hit victim.png.
        if (c.linkedPictures) {
            fs::create_directories(work.Path("velmora/data/1998"));
            fs::create_symlink(work.Path("outside/img"), work.Path("velmora/data/1998/img"));
        }
        for (const auto& file : c.files)
            work.Write(file.first, file.second);
        if (!c.secondName.empty())
            fs::create_hard_link(work.Path("outside/img/victim.png"), work.Path(c.secondName));
        work.Write("velmora/.quenvar-commit", c.record);
        // Taken after everything is planted, so the temporaries count too: a refused record must
        // leave them where they are, since they may be the last copy of what was to be saved.
        const std::map<std::string, std::string> before = Files();

        { const DiaryLock lock(Abs("velmora")); }
        // The lock was taken and let go in one line with no other call, so whatever happened to
        // the record was done by taking the lock.
        EXPECT_EQ(Files(), before);
        EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
        const std::string aside = SetAsideRecord();
        // With an empty name the lines below would read, and at the end try to remove, the diary
        // folder itself.
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(work.Read("velmora/" + aside), c.record);
        const wxArrayString reports = DiaryRecovery::TakeRecoveryReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].Contains(Abs("velmora"))) << reports[0];
        EXPECT_TRUE(reports[0].Contains(wxString::FromUTF8(aside))) << reports[0];

        // The clean-up after a later commit cut short while staging keeps
        // what was there before that commit began.
        for (const auto& file : Files())
            fs::last_write_time(work.Path(file.first), fs::file_time_type::clock::now() - std::chrono::minutes(1));
        // A record that is not committed and names no temporary, written a minute after the files'
        // new times. Recovery may drop it, but has no ground to touch a file it does not name.
        work.Write("velmora/.quenvar-commit", CommitRecord().Text());
        EXPECT_TRUE(DiaryRecovery::Recover(Abs("velmora")));
        EXPECT_EQ(Files(), before);

        fs::remove(work.Path("velmora/" + aside));
        // The order counts: the linked case's file is reached through the link, so it goes before
        // the link does. fs::remove takes away the link or the second name itself, and
        // outside/img/victim.png stays for the next case.
        for (const auto& file : c.files)
            fs::remove(work.Path(file.first));
        if (!c.secondName.empty())
            fs::remove(work.Path(c.secondName));
        if (c.linkedPictures)
            fs::remove(work.Path("velmora/data/1998/img"));
    }
}

TEST_F(CommitRecoveryTest, AWholeRecordIsFinishedEvenHalfCarriedOutAndTwoDotsAreAPartOfAName)
{
    // A crash after the first rename: the month is new already, the
    // picture waits in its temporary, the old picture is still there.
    const std::string march = "March's new lines\n";
    const std::string picture = "the moved picture";
    // March is in place and its temporary is not made at all, as after a finished rename. The
    // record still names that temporary, so recovery has to take the rename as done because the
    // target has the recorded size and digest.
    work.Write("velmora/data/1997/199703.txt", march);
    work.Write("velmora/data/1997/img/.19970401_1851_old..photo.jpg.commitZZZZZZ", picture);
    work.Write("velmora/data/1997/img/old..photo.jpg", picture);
    work.Write("velmora/.quenvar-commit",
               Committed({Rename("data/1997/.199703.txt.commitYYYYYY", "data/1997/199703.txt", march),
                          Rename("data/1997/img/.19970401_1851_old..photo.jpg.commitZZZZZZ",
                                 "data/1997/img/19970401_1851_old..photo.jpg", picture)},
                         {"data/1997/img/old..photo.jpg"}));

    // The names hold ".." inside "old..photo.jpg" and are accepted, while the case with
    // "data/1997/../1997" above is refused: two dots matter only where they are a whole step of
    // the path.
    EXPECT_TRUE(DiaryRecovery::Recover(Abs("velmora")));
    EXPECT_EQ(work.Read("velmora/data/1997/199703.txt"), march);
    EXPECT_EQ(work.Read("velmora/data/1997/img/19970401_1851_old..photo.jpg"), picture);
    EXPECT_FALSE(work.Exists("velmora/data/1997/img/old..photo.jpg"));
    EXPECT_FALSE(work.Exists("velmora/data/1997/img/.19970401_1851_old..photo.jpg.commitZZZZZZ"));
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_TRUE(DiaryRecovery::TakeRecoveryReports().empty());
}

TEST_F(CommitRecoveryTest, ARecordLongerThanAnyCommitWritesIsSetAsideUnread)
{
    const std::string picture = "velmora/data/1997/img/19970105_1001_lin.png";
    // Repeats one removal instead of naming many files, so the count of lines can reach the limit
    // without as many pictures on disk. The 4 in the reserve is the length of "end\n".
    const auto Removing = [](uint64_t times) {
        const std::string line = "remove\tdata/1997/img/19970105_1001_lin.png\n";
        std::string text = "quenvar commit record 2\ncommit\n";
        text.reserve(text.size() + line.size() * times + 4);
        for (uint64_t i = 0; i < times; ++i)
            text += line;
        return text + "end\n";
    };
    // As many files as a commit may name are taken.
    work.Write("velmora/.quenvar-commit", Removing(FileLimits::CommitFiles));
    // The first line removes the picture and the others find it gone already. That must not count
    // as a failure, or a recovery that was itself cut short could not be run again.
    EXPECT_TRUE(DiaryRecovery::Recover(Abs("velmora")));
    EXPECT_FALSE(work.Exists(picture));
    EXPECT_TRUE(DiaryRecovery::TakeRecoveryReports().empty());

    // Larger than any limit a file is read with: only its size is looked at.
    const uint64_t unreadable = std::max(FileLimits::CommitRecordBytes, FileLimits::MonthFile()) + 1;
    // A size of 0 leaves the file as written. The second case holds one removal, well within the
    // limit, and is then stretched with zero bytes past both limits, so its size has to be enough
    // to refuse it.
    const struct {
        const char* what;
        std::string record;
        uint64_t size;
    } cases[] = {
        {"one line more", Removing(FileLimits::CommitFiles + 1), 0},
        {"a file of any size", Removing(1), unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The accepted record above removed the picture, and it has to be back for its survival to
        // prove something.
        work.Write(picture, "old picture");
        work.Write("velmora/.quenvar-commit", c.record);
        if (c.size > 0)
            fs::resize_file(work.Path("velmora/.quenvar-commit"), c.size);

        EXPECT_FALSE(DiaryRecovery::Recover(Abs("velmora")));
        EXPECT_EQ(work.Read(picture), "old picture");
        EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
        const std::string aside = SetAsideRecord();
        ASSERT_FALSE(aside.empty());
        // The stretched file must keep its full size when set aside, not be cut back to the text
        // that was written into it.
        EXPECT_EQ(fs::file_size(work.Path("velmora/" + aside)), c.size > 0 ? c.size : c.record.size());
        const wxArrayString reports = DiaryRecovery::TakeRecoveryReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].Contains(wxString::FromUTF8(aside))) << reports[0];
        fs::remove(work.Path("velmora/" + aside));
    }
}

TEST_F(CommitRecoveryTest, TheSettingsFileCurrentCfgNamesIsPutInPlaceWithTheMonth)
{
    work.Write("velmora/other.cfg", "GEN_DIARY_ID=other\n");
    // The new settings name 199702.txt, the month that the same record puts in place. Had one
    // rename been done without the other, settings and month would not fit together.
    const std::string settings = "GEN_DIARY_ID=other\nGEN_DATA_FILE=199702.txt\n";
    const std::string february = "February's lines\n";
    work.Write("velmora/.other.cfg.commitAbC123", settings);
    work.Write("velmora/data/1997/.199702.txt.commitAbC123", february);
    work.Write("velmora/.quenvar-commit",
               Committed({Rename(".other.cfg.commitAbC123", "other.cfg", settings),
                          Rename("data/1997/.199702.txt.commitAbC123", "data/1997/199702.txt", february)},
                         {}));

    EXPECT_TRUE(DiaryRecovery::Recover(Abs("velmora")));
    EXPECT_EQ(work.Read("velmora/other.cfg"), settings);
    EXPECT_EQ(work.Read("velmora/data/1997/199702.txt"), february);
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_TRUE(DiaryRecovery::TakeRecoveryReports().empty());
}

TEST_F(CommitRecoveryTest, ACommitThatRecoveryWouldNotCarryOutIsRefusedBeforeItsRecord)
{
    const wxString picture = Abs("velmora/data/1997/img/19970105_1001_lin.png");
    // Each case first stages a January that is fine by itself. When the commit is refused for the
    // picture or the count, that good file must be given up too, with its temporary.
    const struct {
        const char* what;
        std::function<void(DiaryCommit&)> stage;
    } cases[] = {
        {"a picture put in place and removed",
         [&](DiaryCommit& commit) {
             commit.StageFile(Abs("velmora/data/1997/199701.txt"), "May\n");
             commit.StageFile(picture, "new picture");
             commit.StageRemoval(picture);
         }},
        // A file staged with the bytes it holds is left as it is, and still
        // is one the commit keeps.
        {"a picture put in place as it is and removed",
         [&](DiaryCommit& commit) {
             commit.StageFile(Abs("velmora/data/1997/199701.txt"), "May\n");
             commit.StageFile(picture, "old picture");
             commit.StageRemoval(picture);
         }},
        {"a picture removed and put in place as it is",
         [&](DiaryCommit& commit) {
             commit.StageFile(Abs("velmora/data/1997/199701.txt"), "May\n");
             commit.StageRemoval(picture);
             commit.StageFile(picture, "old picture");
         }},
        {"more files than a record may name",
         [&](DiaryCommit& commit) {
             commit.StageFile(Abs("velmora/data/1997/199701.txt"), "May\n");
             // One staged file and CommitFiles removals make one more than the limit. The same
             // picture is named each time, so repeated names have to count.
             for (uint64_t i = 0; i < FileLimits::CommitFiles; ++i)
                 commit.StageRemoval(picture);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<std::string, std::string> before = Files();
        const DiaryLock lock(Abs("velmora"));
        DiaryCommit commit(Abs("velmora"));
        // What the staging calls answer is not looked at: a commit may refuse during staging or at
        // the end, but Commit must not say saved.
        c.stage(commit);
        EXPECT_FALSE(commit.Commit().saved);
        EXPECT_EQ(Files(), before);
        EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
        // Files passes over names with ".quenvar-", so the record is asked for by itself above,
        // and this loop looks for left temporaries. Both run while the commit and the lock still
        // live, so the clean-up has to be done by Commit and cannot wait for a destructor.
        for (const auto& entry : fs::recursive_directory_iterator(work.Path("velmora")))
            EXPECT_EQ(entry.path().filename().string().find(".commit"), std::string::npos) << entry.path();
    }
}

// A save kept by its record holds back every write into its diary, however
// the diary is reached, and no write elsewhere.
TEST_F(CommitRecoveryTest, AWaitingSaveHoldsBackItsOwnDiaryByItsRealFolderAndNoOther)
{
    work.Write("velmora2/velmora.cfg", "GEN_DIARY_ID=another\n");
    fs::create_directory_symlink(work.Path("velmora"), work.Path("linked"));
    // An errno makes the step fail and 0 lets it go on, so just the rename onto January breaks.
    // The length is compared first because the subtraction would wrap round for a shorter path and
    // compare would throw. No file in the cases below ends in 199701.txt, so this hook is not what
    // holds them back.
    SafeFile::SetStepHookForTesting([](SafeFile::Step step, const std::string& path) {
        const std::string month = "199701.txt";
        return step == SafeFile::Step::Rename && path.size() >= month.size() &&
                       path.compare(path.size() - month.size(), month.size(), month) == 0
                   ? EIO
                   : 0;
    });
    {
        // The save is made through the linked folder.
        const DiaryLock lock(Abs("linked"));
        DiaryCommit commit(Abs("linked"));
        ASSERT_TRUE(commit.StageFile(Abs("linked/data/1997/199701.txt"), "May\n"));
        ASSERT_TRUE(commit.StageFile(Abs("linked/velmora.cfg"), "GEN_DIARY_ID=mine\n"));
        // Saved and yet unfinished: once the record is written the save counts as made, and the
        // failed rename is left for recovery to do.
        const CommitAnswer answer = commit.Commit();
        ASSERT_TRUE(answer.saved);
        ASSERT_FALSE(answer.unfinished.empty());
    }
    // "velmora2" and "velmora.cfg" both begin with the letters of the waiting diary's folder, so
    // comparing paths as plain text would hold them back wrongly. The match has to end at a whole
    // step of the path, after links are resolved.
    const struct {
        const char* what;
        std::string file;
        bool heldBack;
    } cases[] = {
        {"the diary by its real folder", "velmora/velmora.cfg", true},
        {"the diary through the link", "linked/velmora.cfg", true},
        {"a folder of the diary", "velmora/data/1998/199801.txt", true},
        {"a diary whose name begins with the waiting one's", "velmora2/velmora.cfg", false},
        {"a file beside the diary whose name begins so", "velmora.cfg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the reason left by a held-back case would still be there when a case that
        // may write is checked.
        SafeFile::ClearLastFailure();
        EXPECT_EQ(SafeFile::Replace(Abs(c.file), "written\n"), !c.heldBack);
        EXPECT_EQ(SafeFile::LastFailure().reason == SafeFile::FailureReason::EarlierSaveWaits, c.heldBack);
    }
    // The hook has to go first, or recovery would meet the same failing rename. Once the save is
    // finished, the same linked path that was held back takes a write again.
    SafeFile::SetStepHookForTesting(nullptr);
    EXPECT_TRUE(DiaryRecovery::Recover(Abs("velmora")));
    EXPECT_TRUE(SafeFile::Replace(Abs("linked/velmora.cfg"), "GEN_DIARY_ID=mine\nlater\n"));
}

TEST_F(CommitRecoveryTest, TheCleanUpAfterACommitCutShortWhileStagingRemovesOnlyItsOwnTemporaries)
{
    // Files named like a commit's temporaries that the cut-short commit did
    // not make, changed while it ran.
    const struct {
        // These names have the form of a commit's temporaries, and one even belongs to January,
        // which the killed save stages too. The form of a name is thus not enough to remove a
        // file; it has to be one that the commit's own record lists.
        const char* what;
        std::string file;
    } cases[] = {
        {"a user's file in a picture folder", "velmora/data/1997/img/.holiday.jpg.commitAbC123"},
        {"a user's file in the diary folder", "velmora/.notes.txt.commitZZZ999"},
        {"a user's file under data/", "velmora/data/notes/.plan.txt.commitAbC123"},
        {"a user's file beside a month", "velmora/data/1997/.199701.txt.commitQrS456"},
        {"a temporary kept with a set-aside record", "velmora/data/1997/.199702.txt.commitKeP789"},
    };
    // Names the last case's file, which must stay for as long as the record set aside may be
    // needed.
    work.Write("velmora/.quenvar-commit.refused-20250101-000000",
               Committed({Rename("data/1997/.199702.txt.commitKeP789", "data/1997/199702.txt", "kept\n")}, {}));
    for (const auto& c : cases)
        work.Write(c.file, c.what);
    const std::map<std::string, std::string> before = Files();

    // The saving process is killed while it stages its files.
    const pid_t saver = ::fork();
    ASSERT_NE(saver, -1);
    // The child leaves by _exit, so no destructor of the commit or the lock runs and its
    // temporaries and record stay behind as after a kill. The lock itself ends with the process.
    // The exit code tells the parent whether both files were staged.
    if (saver == 0) {
        const DiaryLock lock(Abs("velmora"));
        DiaryCommit commit(Abs("velmora"));
        const bool staged = commit.StageFile(Abs("velmora/data/1997/199701.txt"), "May\n") &&
                            commit.StageFile(Abs("velmora/data/1997/img/19970105_1001_lin.png"), "new picture");
        ::_exit(staged ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(work.Exists("velmora/.quenvar-commit"));
    // One temporary for January and one for the picture. The record is there as well, but Files
    // does not list it.
    ASSERT_EQ(Files().size(), before.size() + 2) << "the commit's own temporaries";
    // An hour ahead, so these files look newer than the record. The first test made them older;
    // here the clean-up cannot spare them for their age.
    for (const auto& c : cases)
        fs::last_write_time(work.Path(c.file), fs::file_time_type::clock::now() + std::chrono::hours(1));

    { const DiaryLock nextHolder(Abs("velmora")); }
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_EQ(Files(), before);
    for (const auto& c : cases)
        EXPECT_TRUE(work.Exists(c.file)) << c.what;
    EXPECT_TRUE(DiaryRecovery::TakeRecoveryReports().empty());
}

}  // namespace

TEST_F(CommitRecoveryTest, ARecordSetAsideNamesAsInPlaceOnlyTheFilesThatHoldWhatItPutThere)
{
    const std::string settings = "GEN_DIARY_ID=mine\nGEN_DATA_FILE=199702.txt\n";
    const std::string february = "February's lines\n";
    const std::string monthTemporary = "velmora/data/1997/.199702.txt.commitAbC123";
    // The settings' own temporary is missing in both cases, so its rename counts as done only if
    // velmora.cfg already holds the recorded bytes. In the first case it does, but the month can
    // no longer be finished. In the second it does not, and the month's waiting temporary must
    // stay where it is.
    const struct {
        const char* what;
        std::string settingsNow;
        bool monthWaits;  // else its temporary was removed by a clean-up
        bool settingsNamed;
    } cases[] = {
        {"the month's temporary removed, the settings in place", settings, false, true},
        {"the settings changed by hand since, the month waiting", "GEN_DIARY_ID=mine\nchanged by hand\n", true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        work.Write("velmora/velmora.cfg", c.settingsNow);
        // Neither the old month nor its size fits the record, so the month is not in place in
        // either case, and the report must not name it.
        work.Write("velmora/data/1997/199702.txt", "February as it was\n");
        if (c.monthWaits)
            work.Write(monthTemporary, february);
        work.Write("velmora/.quenvar-commit",
                   Committed({Rename(".velmora.cfg.commitAbC123", "velmora.cfg", settings),
                              Rename("data/1997/.199702.txt.commitAbC123", "data/1997/199702.txt", february)},
                             {}));
        const std::map<std::string, std::string> before = Files();

        EXPECT_FALSE(DiaryRecovery::Recover(Abs("velmora")));
        EXPECT_EQ(Files(), before);
        const std::string aside = SetAsideRecord();
        ASSERT_FALSE(aside.empty());
        const wxArrayString reports = DiaryRecovery::TakeRecoveryReports();
        ASSERT_EQ(reports.size(), 1u);
        // The report tells the user which files already hold the new content. Settings changed by
        // hand since are not what the record put there and must not be listed.
        EXPECT_EQ(reports[0].Contains(Abs("velmora/velmora.cfg")), c.settingsNamed) << reports[0];
        EXPECT_FALSE(reports[0].Contains("199702.txt")) << reports[0];
        fs::remove(work.Path("velmora/" + aside));
        // The first case has no such file; fs::remove then answers false and does not throw.
        fs::remove(work.Path(monthTemporary));
    }
}
