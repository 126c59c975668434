// The records of several month files written back as one commit (the batch
// editor's save): entries moving both ways between months and across
// years with their pictures, a failure at every write in turn, the retry,
// a taken picture name, and what a crash leaves for the next lock holder.
#include "model/CommitRecord.h"
#include "model/Contract.h"
#include "model/DiaryCommit.h"
#include "model/DiaryRecovery.h"
#include "model/DiaryLock.h"
#include "model/SafeFile.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "model/FileLimits.h"
#include "services/EntrySaveFailureText.h"
#include "support/HostilePictures.h"
#include "support/PictureHeaders.h"
#include "support/LineLists.h"

#include <wx/image.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The write hook fails the write numbered `failAt` (from 1) with a full
// disk, and counts every write but that of the changed flag, which every
// save writes first whatever follows.
int writes = 0;
int failAt = 0;

bool FailNthWrite(const wxString& temporaryPath)
{
    if (temporaryPath.Contains("DataIsChanged") || ++writes != failAt)
        return true;
    errno = ENOSPC;
    return false;
}

class RecordsSaveTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        wxInitAllImageHandlers();
        Index().WriteSettingLines(ToArray({"NEW_GEN_DATA_FILE=199703.txt", "NEW_GEN_DATA_FILE=199704.txt"}));
        march = {Record("1850", "1997/03/10 (Mon) 10:00:00", "19970310_1850"),
                 Record("1851", "1997/03/12 (Wed) 10:00:00", "19970312_1851"),
                 Record("1700", "1997/03/05 (Wed) 09:00:00", "19970305_1700")};
        april = {Record("1912", "1997/04/20 (Sun) 08:00:00", "19970420_1912")};
        WriteMonth("1997/199703.txt", march);
        WriteMonth("1997/199704.txt", april);
        for (const char* stem : {"19970310_1850", "19970312_1851", "19970305_1700", "19970420_1912"}) {
            work.Write(Img("1997", stem + std::string("_lin.png")), std::string("lin of ") + stem);
            work.Write(Img("1997", stem + std::string("_org.png")), std::string("org of ") + stem);
        }
        // Not the moved entry's: a picture that already holds its new name.
        work.Write(Img("1998", "19980201_1851_lin.png"), "someone else's picture");
    }
    void TearDown() override
    {
        SafeFile::SetBeforeRenameHook(nullptr);
        SafeFile::SetStepHookForTesting(nullptr);
        FileLimits::SetForTesting(0, 0);
    }

    static std::string Img(const std::string& year, const std::string& name)
    {
        return "velmora/data/" + year + "/img/" + name;
    }
    std::string Record(const std::string& id, const std::string& time, const std::string& stem) const
    {
        return Index()
            .BuildRecordLine(ToArray({"Quenvar_Id=" + id, "Quenvar_Time=" + time, "Quenvar_Theme=entry " + id,
                                      "Quenvar_Imagelin=" + (stem.empty() ? "" : stem + "_lin.png"),
                                      "Quenvar_Imageorg=" + (stem.empty() ? "" : stem + "_org.png")}))
            .BeforeLast('\n')
            .utf8_string();
    }
    void WriteMonth(const std::string& path, const Lines& lines) const
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\n";
        work.Write("velmora/data/" + path, bytes);
    }

    // Every file of the diary but the changed flag (written before every
    // save) and the lock files, byte for byte.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(work.Path("velmora"))) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "DataIsChanged.flg" && name.rfind(".quenvar-", 0) != 0)
                files[fs::relative(entry.path(), work.Path("velmora")).string()] = work.Read(
                    fs::relative(entry.path(), work.Root()).string());
        }
        return files;
    }

    // A loaded month that held `read` and gets `lines`, all from `from`.
    static MonthRecords Month(const std::string& file, const Lines& read, const Lines& lines, const std::string& from)
    {
        MonthRecords month;
        month.monthFile = wxString::FromUTF8(file);
        month.loaded = true;
        month.readLines = ToArray(read);
        month.lines = ToArray(lines);
        month.cameFrom = ToArray(Lines(lines.size(), from));
        return month;
    }

    // The batch editor's save of March and April, both loaded: entry 1850
    // moves to April, 1912 to March, 1851 to February of 1998 (neither
    // loaded nor registered), and 1700 was removed with its pictures.
    RecordsSave Swap() const
    {
        RecordsSave save;
        save.diaryFolder = Index().diaryFolder;
        const MonthRecords m3 = Month("199703.txt", march, {Record("1912", "1997/03/20 (Thu) 08:00:00", "19970420_1912")},
                                      "199704.txt");
        const MonthRecords m4 = Month("199704.txt", april, {Record("1850", "1997/04/11 (Fri) 10:00:00", "19970310_1850")},
                                      "199703.txt");
        MonthRecords m98 = Month("199802.txt", {}, {Record("1851", "1998/02/01 (Sun) 10:00:00", "19970312_1851")},
                                 "199703.txt");
        m98.loaded = false;
        save.months = {m3, m4, m98};
        save.picturesToRemove = ToArray({work.Path(Img("1997", "19970305_1700_lin.png")),
                                         work.Path(Img("1997", "19970305_1700_org.png"))});
        return save;
    }

    // Entry 1851 moved from 1997/03/12 to 1997/04/01 in the batch editor.
    RecordsSave Move1851() const
    {
        RecordsSave save;
        save.diaryFolder = Index().diaryFolder;
        const Lines rest = {march[0], march[2]};
        save.months = {Month("199703.txt", march, rest, "199703.txt"),
                       Month("199704.txt", april,
                             {april[0], Record("1851", "1997/04/01 (Tue) 10:00:00", "19970312_1851")}, "199704.txt")};
        save.months[1].cameFrom[1] = "199703.txt";
        return save;
    }

    // March saved with entry 1850 bringing the new picture at `source`,
    // named 19970310_1850_1_lin.png and _org.png when it was chosen.
    RecordsSave WithNewPicture(const wxString& source) const
    {
        PendingPicture picture;
        picture.source = source;
        picture.displaySize = 200;
        picture.image = "19970310_1850_1_lin.png";
        picture.imageOrg = "19970310_1850_1_org.png";
        Lines lines = march;
        lines[0] = Record("1850", "1997/03/10 (Mon) 10:00:00", "19970310_1850_1");
        RecordsSave save;
        save.diaryFolder = Index().diaryFolder;
        save.months.push_back(Month("199703.txt", march, lines, "199703.txt"));
        save.months[0].pictures.resize(lines.size());
        save.months[0].pictures[0] = picture;
        return save;
    }

    Lines march;
    Lines april;
};

// Renames into 199704.txt fail, as with an I/O error that lasts.
int FailAprilRenames(SafeFile::Step step, const std::string& path)
{
    return step == SafeFile::Step::Rename && path.size() >= 10 && path.compare(path.size() - 10, 10, "199704.txt") == 0
               ? EIO
               : 0;
}

TEST_F(RecordsSaveTest, AFailureAtEachWriteLeavesTheDiaryAsItWasAndTheRetryStoresEachEntryOnce)
{
    const std::map<std::string, std::string> before = Files();
    SafeFile::SetBeforeRenameHook(FailNthWrite);
    // Each save below fails at one write, in turn, until one goes through.
    int attempts = 0;
    RecordsSaveResult result;
    for (failAt = 1;; ++failAt) {
        writes = 0;
        result = Index().SaveRecords(Swap());
        if (result.Saved())
            break;
        ++attempts;
        EXPECT_EQ(result.failure, EntrySaveFailure::DiskFull) << "write " << failAt;
        ASSERT_EQ(Files(), before) << "the diary changed after a failure at write " << failAt;
        ASSERT_LT(failAt, 50);
    }
    // The staging mark, velmora.cfg, four pictures, three month files and
    // the commit record.
    EXPECT_GE(attempts, 9);

    Index index;
    auto Ids = [&](const char* month) {
        Lines ids;
        for (const wxString& line : index.ReadRecordLines(month))
            ids.push_back((index.GetRecordField(line, EntryFieldKeys::Id) + " " + index.GetRecordField(line, EntryFieldKeys::Image) + " " +
                           index.GetRecordField(line, EntryFieldKeys::ImageOrg))
                              .utf8_string());
        return ids;
    };
    EXPECT_EQ(Ids("199703.txt"), Lines({"1912 19970320_1912_lin.png 19970320_1912_org.png"}));
    EXPECT_EQ(Ids("199704.txt"), Lines({"1850 19970411_1850_lin.png 19970411_1850_org.png"}));
    // The new name was taken: the next free one, and the other file kept.
    EXPECT_EQ(Ids("199802.txt"), Lines({"1851 19980201_1851_1_lin.png 19980201_1851_1_org.png"}));
    EXPECT_EQ(work.Read(Img("1998", "19980201_1851_lin.png")), "someone else's picture");
    EXPECT_EQ(work.Read(Img("1998", "19980201_1851_1_org.png")), "org of 19970312_1851");
    EXPECT_EQ(work.Read(Img("1997", "19970411_1850_lin.png")), "lin of 19970310_1850");
    EXPECT_EQ(work.Read(Img("1997", "19970320_1912_org.png")), "org of 19970420_1912");
    EXPECT_TRUE(index.ListDataFiles(index.ReadSettingLines()).Index("199802.txt") != wxNOT_FOUND);
    for (const char* gone : {"19970310_1850_lin.png", "19970420_1912_org.png", "19970312_1851_lin.png",
                             "19970305_1700_lin.png", "19970305_1700_org.png"})
        EXPECT_FALSE(work.Exists(Img("1997", gone))) << gone;
    // The written lines hand the new names back to the grid.
    ASSERT_EQ(result.written.size(), 3u);
    EXPECT_TRUE(result.written[2][0].Contains("19980201_1851_1_lin.png"));

    // Nothing hidden is left behind.
    for (const auto& entry : fs::recursive_directory_iterator(work.Path("velmora")))
        EXPECT_EQ(entry.path().filename().string().find(".commit"), std::string::npos) << entry.path();
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
}

TEST_F(RecordsSaveTest, AFolderAtAPicturesNewNameRefusesTheSaveBeforeAnythingChanges)
{
    fs::create_directory(work.Path(Img("1997", "19970401_1851_lin.png")));
    const std::map<std::string, std::string> before = Files();
    const RecordsSaveResult result = Index().SaveRecords(Move1851());
    EXPECT_FALSE(result.Saved());
    EXPECT_EQ(result.file, "19970401_1851_lin.png");
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_TRUE(fs::is_directory(work.Path(Img("1997", "19970401_1851_lin.png"))));
}

TEST_F(RecordsSaveTest, ARenameThatFailsAfterTheRecordKeepsItForTheNextLockHolderAndRemovesNothing)
{
    SafeFile::SetStepHookForTesting(FailAprilRenames);
    RecordsSaveResult result = Index().SaveRecords(Move1851());
    // Saved, since the record is: the answer names the file not yet in place.
    EXPECT_TRUE(result.Saved());
    EXPECT_EQ(result.unfinished.file.AfterLast('/'), "199704.txt");
    EXPECT_FALSE(result.unfinished.inPlace);
    // Stopped before any removal, the record and its temporaries kept.
    EXPECT_TRUE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_EQ(work.Read(Img("1997", "19970312_1851_lin.png")), "lin of 19970312_1851");
    EXPECT_TRUE(work.Exists("velmora/data/1997/199704.txt"));
    int temporaries = 0;
    for (const auto& entry : fs::recursive_directory_iterator(work.Path("velmora")))
        temporaries += entry.path().filename().string().find(".commit") != std::string::npos;
    EXPECT_GT(temporaries, 0);
    // Nothing new goes over it while it stays.
    result = Index().SaveRecords(Swap());
    EXPECT_FALSE(result.Saved());
    EXPECT_EQ(result.failure, EntrySaveFailure::EarlierSaveWaits);
    EXPECT_EQ(result.file, "199704.txt");
    EXPECT_TRUE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_FALSE(DiaryRecovery::TakeRecoveryReports().empty());

    // The next lock holder, once the disk mends, finishes it.
    SafeFile::SetStepHookForTesting(nullptr);
    { const DiaryLock lock(Index().diaryFolder); }
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    Index index;
    EXPECT_EQ(index.ReadRecordLines("199704.txt").size(), 2u);
    EXPECT_EQ(index.ReadRecordLines("199703.txt").size(), 2u);
    EXPECT_EQ(work.Read(Img("1997", "19970401_1851_lin.png")), "lin of 19970312_1851");
    EXPECT_FALSE(work.Exists(Img("1997", "19970312_1851_lin.png")));
}

TEST_F(RecordsSaveTest, ALoadedMonthChangedElsewhereOrWriteProtectedStopsTheSaveBeforeAnyWrite)
{
    const std::map<std::string, std::string> before = Files();
    RecordsSave changed = Swap();
    changed.months[1].readLines.Add("a line nobody read");
    RecordsSaveResult result = Index().SaveRecords(changed);
    EXPECT_EQ(result.failure, EntrySaveFailure::ChangedElsewhere);
    EXPECT_EQ(result.file, "199704.txt");
    EXPECT_EQ(Files(), before);

    ASSERT_EQ(::chmod(work.Path("velmora/data/1997/199703.txt").c_str(), 0444), 0);
    result = Index().SaveRecords(Swap());
    EXPECT_EQ(result.failure, EntrySaveFailure::WriteProtected);
    EXPECT_EQ(result.file, "199703.txt");
    EXPECT_EQ(Files(), before);
}

TEST_F(RecordsSaveTest, TheNextLockHolderFinishesACommitARecordNamesAndUndoesOneItDoesNot)
{
    const std::string month = "velmora/data/1997/199703.txt";
    const std::string temporary = "velmora/data/1997/.199703.txt.commitAbCdEf";
    const std::string picture = Img("1997", "19970305_1700_lin.png");
    const std::string old = work.Read(month);

    // A crash while the new files were still being written (after the
    // staging record, which names each before it is made).
    CommitRecord staging;
    staging.temporaries = {"data/1997/.199703.txt.commitAbCdEf"};
    work.Write("velmora/.quenvar-commit", staging.Text());
    work.Write(temporary, "half of a new month\n");
    Index().RemoveStaleTemporaries();  // as the program does at start
    EXPECT_EQ(work.Read(month), old);
    EXPECT_FALSE(work.Exists(temporary));
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));

    // A crash after the record was complete, one rename already done.
    const std::string newMonth = "the new month\n";
    const std::string renamed = "renamed before the crash\n";
    work.Write(temporary, newMonth);
    CommitRecord record;
    record.state = CommitRecord::State::Committed;
    record.renames = {{"data/1998/.199801.txt.commitXyZxYz", "data/1998/199801.txt", renamed.size(),
                       CommitRecord::Digest(renamed.data(), renamed.size())},
                      {"data/1997/.199703.txt.commitAbCdEf", "data/1997/199703.txt", newMonth.size(),
                       CommitRecord::Digest(newMonth.data(), newMonth.size())}};
    record.removals = {"data/1997/img/19970305_1700_lin.png"};
    work.Write("velmora/.quenvar-commit", record.Text());
    work.Write("velmora/data/1998/199801.txt", renamed);
    { const DiaryLock lock(Index().diaryFolder); }
    EXPECT_EQ(work.Read(month), newMonth);
    EXPECT_EQ(work.Read("velmora/data/1998/199801.txt"), renamed);
    EXPECT_FALSE(work.Exists(picture));
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));

    // A record that is not ours is set aside, and the diary left alone.
    const std::map<std::string, std::string> before = Files();
    work.Write("velmora/.quenvar-commit", "something else\n");
    EXPECT_FALSE(DiaryRecovery::Recover(Index().diaryFolder));
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(DiaryRecovery::TakeRecoveryReports().size(), 1u);
}

// Every step that changes the diary's files asserts that its caller holds
// the diary's lock. Each is run without it in turn (a settings rewrite's
// lines asked for directly; the road's steps with the lock it takes hidden
// from them) and must name itself.
std::vector<std::string> brokenContracts;

void RecordBrokenContract(const char* function, const char*)
{
    brokenContracts.push_back(function);
}

TEST_F(RecordsSaveTest, EveryStepThatNeedsTheLockAssertsIt)
{
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = "2001/06/01 (Fri) 10:00:00";
    draft.fieldLines = ToArray({"Quenvar_Theme=planted"});
    draft.workImageBase = "memo_img7";
    draft.imageSize = 40;
    ASSERT_TRUE(Index().AttachWorkImage(MakePicture("pictures/p.png", 60, 30), draft.workImageBase));
    EntryDraft batched = draft;
    batched.time = "2002/06/01 (Sat) 10:00:00";
    batched.workImageBase.clear();

    const struct {
        const char* operation;
        bool lockHidden;
        std::function<void()> run;
        std::vector<std::string> steps;
    } cases[] = {
        {"settings lines", false,
         [] {
             wxArrayString canonical;
             wxString path;
             Config().SettingLinesWith(wxArrayString(), canonical, path);
         },
         {"SettingLinesWith"}},
        {"entry", true, [&] { Index().SaveEntry(draft); }, {"StageSettings", "StoreRecord", "SettingLinesWith", "StageFile", "Commit"}},
        {"batch", true, [&] { Index().SaveEntries({batched}); },
         {"SaveBatchMonth", "StageSettings", "SettingLinesWith", "StageFile", "Commit"}},
        {"records", true, [&] { Index().SaveRecords(Swap()); },
         {"CheckMonths", "MovePictures", "StageSettings", "SettingLinesWith", "StageFile", "StageRemoval", "Commit"}},
    };
    for (const auto& c : cases) {
        brokenContracts.clear();
        const Contract::Handler before = Contract::SetHandler(RecordBrokenContract);
        DiaryLock::SetUnseenForTesting(c.lockHidden);
        c.run();
        DiaryLock::SetUnseenForTesting(false);
        Contract::SetHandler(before);
        for (const std::string& step : c.steps)
            EXPECT_NE(std::find(brokenContracts.begin(), brokenContracts.end(), step), brokenContracts.end())
                << c.operation << ": " << step << " did not assert the lock";
    }
    // Under the lock nothing asserts.
    brokenContracts.clear();
    const Contract::Handler before = Contract::SetHandler(RecordBrokenContract);
    ASSERT_TRUE(Index().SaveEntry(draft).stored);
    Contract::SetHandler(before);
    EXPECT_TRUE(brokenContracts.empty());
}

// A new picture of the batch editor waits in its row until the save, which
// makes its files in the commit that writes the row: a failure while one is
// staged leaves neither, and a name taken meanwhile gives way to the next
// free one.
TEST_F(RecordsSaveTest, ANewPictureGoesInWithItsRecordInOneCommit)
{
    wxImage image(30, 20);
    image.SetRGB(wxRect(0, 0, 30, 20), 20, 120, 40);
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(work.Path("new.png")), wxBITMAP_TYPE_PNG));
    RecordsSave save = WithNewPicture(wxString::FromUTF8(work.Path("new.png")));
    for (const char* gone : {"19970310_1850_lin.png", "19970310_1850_org.png"})
        save.picturesToRemove.Add(wxString::FromUTF8(work.Path(Img("1997", gone))));

    const std::map<std::string, std::string> before = Files();
    SafeFile::SetStepHookForTesting([](SafeFile::Step step, const std::string& path) {
        return step == SafeFile::Step::Open && path.find("_1850_1_org") != std::string::npos ? EIO : 0;
    });
    EXPECT_FALSE(Index().SaveRecords(save).Saved());
    SafeFile::SetStepHookForTesting(nullptr);
    EXPECT_EQ(Files(), before);

    work.Write(Img("1997", "19970310_1850_1_lin.jpg"), "someone else's picture");
    const RecordsSaveResult result = Index().SaveRecords(save);
    ASSERT_TRUE(result.Saved());
    const std::string stored = Record("1850", "1997/03/10 (Mon) 10:00:00", "19970310_1850_2");
    EXPECT_EQ(result.written[0][0].utf8_string(), stored);
    EXPECT_EQ(work.Read("velmora/data/1997/199703.txt").substr(0, stored.size() + 1), stored + "\n");
    EXPECT_EQ(work.Read(Img("1997", "19970310_1850_2_org.png")), work.Read("new.png"));
    EXPECT_EQ(work.Read(Img("1997", "19970310_1850_2_lin.png")), work.Read("new.png"));
    EXPECT_EQ(work.Read(Img("1997", "19970310_1850_1_lin.jpg")), "someone else's picture");
    EXPECT_FALSE(work.Exists(Img("1997", "19970310_1850_lin.png")));
    EXPECT_FALSE(work.Exists(Img("1997", "19970310_1850_org.png")));
    EXPECT_FALSE(work.Exists(Img("1997", "19970310_1850_1_org.png")));
}

// A picture chosen in the batch editor waits in its row until the save;
// what stands at its path by then is checked as a picture before anything
// is decoded or written, and refused naming it.
TEST_F(RecordsSaveTest, AWaitingPictureThatIsNoLongerAPictureIsRefusedNamingIt)
{
    const auto makePicture = [this] { MakePicture("chosen/pic.png", 30, 20); };
    struct Case {
        std::string what;
        std::function<void()> make;
        PictureVerdict verdict;
    };
    std::vector<Case> cases = {
        {"removed", [] {}, PictureVerdict::NotAPicture},
        {"pipe", [this] { ::mkfifo(work.Path("chosen/pic.png").c_str(), 0600); }, PictureVerdict::NotAPicture},
        {"folder", [this] { fs::create_directories(work.Path("chosen/pic.png")); }, PictureVerdict::NotAPicture},
        {"past the size limit",
         [&] {
             makePicture();
             FileLimits::SetForTesting(64, 64);
         },
         PictureVerdict::NotAPicture},
        {"text", [this] { work.Write("chosen/pic.png", "a shopping list\n"); }, PictureVerdict::NotAPicture},
        {"20000 x 20000 pixels", [this] { work.Write("chosen/pic.png", PngClaiming(20000, 20000)); },
         PictureVerdict::TooManyPixels},
        // Judged as the decoder reads it, and small enough to be copied
        // byte for byte only once its decoder has read it.
        {"a GIF frame of 20000 x 20000 on a 1 x 1 screen",
         [this] { work.Write("chosen/pic.png", GifClaiming(1, 1, 20000, 20000)); }, PictureVerdict::TooManyPixels},
        {"a GIF of 200,000 frames of a pixel",
         [this] { work.Write("chosen/pic.png", GifClaiming(1, 1, 1, 1, 200000)); }, PictureVerdict::TooManyFrames},
        {"an icon file holding a PNG",
         [this] { work.Write("chosen/pic.png", IconHolding(PngClaiming(20000, 20000), 1)); },
         PictureVerdict::NotAPicture},
        {"a PNG's header and no picture", [this] { work.Write("chosen/pic.png", PngClaiming(100, 80)); },
         PictureVerdict::NotAPicture},
        {"a PNG cut inside its data",
         [&] {
             makePicture();
             const std::string whole = work.Read("chosen/pic.png");
             work.Write("chosen/pic.png", whole.substr(0, whole.size() / 2));
         },
         PictureVerdict::NotAPicture},
    };
    for (const HostilePictures::Refused& refused : HostilePictures::RefusedPictures())
        cases.push_back(
            {refused.what, [this, bytes = refused.bytes] { work.Write("chosen/pic.png", bytes); }, refused.verdict});
    const wxString source = wxString::FromUTF8(work.Path("chosen/pic.png"));
    for (const auto& c : cases) {
        fs::remove_all(work.Path("chosen"));
        fs::create_directories(work.Path("chosen"));
        c.make();
        const RecordsSave save = WithNewPicture(source);
        const std::map<std::string, std::string> before = Files();
        const auto start = std::chrono::steady_clock::now();
        const RecordsSaveResult result = Index().SaveRecords(save);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
        FileLimits::SetForTesting(0, 0);
        EXPECT_EQ(result.failure, EntrySaveFailure::PictureRefused) << c.what;
        EXPECT_EQ(result.picture, c.verdict) << c.what;
        EXPECT_EQ(result.file, source) << c.what;
        const wxString text = EntrySaveFailureText(result);
        EXPECT_NE(text.Find(source), wxNOT_FOUND) << c.what << ": " << text;
        EXPECT_EQ(text.Find("could not be written"), wxNOT_FOUND) << c.what << ": " << text;
        EXPECT_EQ(Files(), before) << c.what;
    }
}

}  // namespace
