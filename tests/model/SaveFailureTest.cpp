// Each kind of save failed at each of its file-system steps in turn (a full
// disk, a lost permission, an I/O error), once or for good, as SQLite's
// tests fail theirs: the answer always matches the diary (refused and as
// before; saved and whole; or saved with its record kept and the step it
// waits on named truly), and after the next holder of the lock the diary is
// exactly as it was before or exactly as saved.
#include "model/AlmanacFile.h"
#include "model/CommitRecord.h"
#include "model/DiaryLock.h"
#include "model/DiaryRecovery.h"
#include "model/EntryFieldKeys.h"
#include "model/SafeFile.h"
#include "model/SettingsKeys.h"
#include "services/DiaryCopyPlacement.h"
#include "services/EntrySaveFailureText.h"
#include "services/FileRefusalText.h"
#include "services/ImportPass.h"
#include "services/Index.h"
#include "services/UnfinishedSaveText.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

int stepsTaken = 0;
int failingStep = 0;
// How many times the failing step fails when it is tried again on the same
// path: once; twice, the save's own retry included, and then no more (a
// disk that mends a moment later); or for good (a disk that stays full or
// broken).
const int ForGood = 1 << 30;
int failures = 1;
int failed = 0;
SafeFile::Step failedKind = SafeFile::Step::Open;
std::string failedPath;
// Whether a sync failed while a commit record lay in the diary and was not
// tried again and done: a save answered saved and finished after that
// swallowed the failure.
bool syncFailedUnderRecord = false;
std::string recordPath;

// The order a commit keeps, checked at each step it takes: no file of a
// save is written while no record lies in the diary, none is renamed into
// place before its bytes are on the disk, and nothing is put in place or
// removed while the record on disk is not committed, but the one file whose
// rename alone is its commit. `outOfOrder` tells the first step that broke
// it.
std::string diaryPath;
std::set<std::string> unsynced;
std::string outOfOrder;
// Off while a window writes a file on its own after its save.
bool orderChecked = true;

std::string RelativeToDiary(const std::string& path)
{
    return path.compare(0, diaryPath.size() + 1, diaryPath + "/") == 0 ? path.substr(diaryPath.size() + 1)
                                                                       : std::string();
}

// The state of the record on disk: "none", "staging", "committed" or
// "unreadable".
std::string RecordOnDisk()
{
    std::error_code error;
    if (!fs::exists(recordPath, error))
        return "none";
    CommitRecord record;
    CommitRecord::Fault fault = CommitRecord::Fault::None;
    if (!record.ReadFile(recordPath, fault) || fault != CommitRecord::Fault::None)
        return "unreadable";
    return record.state == CommitRecord::State::Committed ? "committed" : "staging";
}

size_t CommitTemporaries()
{
    size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(diaryPath))
        count += CommitRecord::IsTemporaryName(entry.path().filename().string()) ? 1 : 0;
    return count;
}

void CheckOrder(SafeFile::Step step, const std::string& path)
{
    const std::string relative = RelativeToDiary(path);
    if (relative.empty() || !outOfOrder.empty() || !orderChecked)
        return;
    const auto broken = [&](const std::string& why) { outOfOrder = why + ": " + relative; };
    const std::string record = RecordOnDisk();
    if (step == SafeFile::Step::Open && CommitRecord::IsTarget(relative) && record == "none")
        broken("written with no record in the diary");
    if (step == SafeFile::Step::Rename && !unsynced.empty())
        broken("renamed while " + RelativeToDiary(*unsynced.begin()) + " is not synced");
    if (step == SafeFile::Step::Rename && CommitRecord::IsTarget(relative) && record != "committed" &&
        !(record == "staging" && CommitTemporaries() == 1))
        broken("put in place under a record " + record);
    if (step == SafeFile::Step::Remove && CommitRecord::IsPicture(relative) && record != "committed")
        broken("removed under a record " + record);
}

// Notes which files of the diary a step that went ahead began to write or
// made durable.
void NoteSyncs(SafeFile::Step step, const std::string& path)
{
    if (step == SafeFile::Step::Open && CommitRecord::IsTarget(RelativeToDiary(path)))
        unsynced.insert(path);
    // A sync of the diary folder's path stands for the sync of its whole
    // file system that makes the staged files durable at once.
    else if (step == SafeFile::Step::Sync && path == diaryPath)
        unsynced.clear();
    else if (step == SafeFile::Step::Sync)
        unsynced.erase(path);
}

int FailStep(SafeFile::Step step, const std::string& path)
{
    static const int errors[] = {ENOSPC, EACCES, EIO};
    CheckOrder(step, path);
    const bool first = ++stepsTaken == failingStep;
    if (first) {
        failedKind = step;
        failedPath = path;
        failed = 0;
    }
    const bool again = stepsTaken > failingStep && step == failedKind && path == failedPath && failed < failures;
    if (!first && !again) {
        // A sync tried again and done makes up for the failed one.
        if (step == SafeFile::Step::Sync && path == failedPath)
            syncFailedUnderRecord = false;
        NoteSyncs(step, path);
        return 0;
    }
    if (step == SafeFile::Step::Sync && fs::exists(recordPath))
        syncFailedUnderRecord = true;
    ++failed;
    return errors[failingStep % 3];
}

// Fails each step of the kind whose path ends so.
SafeFile::Step brokenKind = SafeFile::Step::Rename;
std::string brokenEnding;

int FailBrokenSteps(SafeFile::Step step, const std::string& path)
{
    const bool broken = step == brokenKind && path.size() >= brokenEnding.size() &&
                        path.compare(path.size() - brokenEnding.size(), brokenEnding.size(), brokenEnding) == 0;
    return broken ? EIO : 0;
}

// Fails the sync of the month's folder, and from then on the writing of
// the commit record, so that the record of the step left cannot be kept.
bool monthFolderSyncFailed = false;

int FailMonthFolderSyncAndItsRecord(SafeFile::Step step, const std::string& path)
{
    const std::string folder = "data/1997";
    if (step == SafeFile::Step::Sync && path.size() >= folder.size() &&
        path.compare(path.size() - folder.size(), folder.size(), folder) == 0) {
        monthFolderSyncFailed = true;
        return EIO;
    }
    return monthFolderSyncFailed && step == SafeFile::Step::Open && path.find(".quenvar-commit") != std::string::npos
               ? EIO
               : 0;
}

// Fails the `failingStep`-th step that works on the commit record or
// syncs the diary folder, with `recordError`.
int recordError = EIO;

int FailRecordStep(SafeFile::Step step, const std::string& path)
{
    if (path != recordPath && path != diaryPath)
        return 0;
    if (++stepsTaken != failingStep)
        return 0;
    failedKind = step;
    return recordError;
}

class SaveKinds : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        wxInitAllImageHandlers();
        Index().WriteSettingLines(
            ToArray({"GEN_DATA_LAST_ID=1912", "NEW_GEN_DATA_FILE=199703.txt", "NEW_GEN_DATA_FILE=199704.txt"}));
        march = {Record("1850", "1997/03/10 (Mon) 10:00:00", "19970310_1850"),
                 Record("1851", "1997/03/12 (Wed) 10:00:00", "19970312_1851"),
                 Record("1700", "1997/03/05 (Wed) 09:00:00", "19970305_1700")};
        april = {Record("1912", "1997/04/20 (Sun) 08:00:00", "19970420_1912")};
        work.Write("velmora/data/1997/199703.txt", Bytes(march));
        work.Write("velmora/data/1997/199704.txt", Bytes(april));
        for (const char* stem : {"19970310_1850", "19970312_1851", "19970305_1700", "19970420_1912"})
            for (const char* kind : {"_lin.png", "_org.png"})
                work.Write(Picture(stem + std::string(kind)), std::string(kind) + " of " + stem);
        MakePicture("pictures/a.png", 60, 30);
        MakePicture("pictures/b.png", 30, 60);
        fs::copy(work.Path("velmora"), work.Path("pristine"), fs::copy_options::recursive);
    }
    void TearDown() override { SafeFile::SetStepHookForTesting(nullptr); }

    void Break(SafeFile::Step kind, const std::string& ending) const
    {
        brokenKind = kind;
        brokenEnding = ending;
        SafeFile::SetStepHookForTesting(FailBrokenSteps);
    }

    static std::string Picture(const std::string& name) { return "velmora/data/1997/img/" + name; }
    static std::string Bytes(const Lines& lines)
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\n";
        return bytes;
    }
    std::string Record(const std::string& id, const std::string& time, const std::string& stem) const
    {
        return Index()
            .BuildRecordLine(ToArray({"Quenvar_Id=" + id, "Quenvar_Time=" + time, "Quenvar_Theme=entry " + id,
                                      "Quenvar_Imagelin=" + stem + "_lin.png", "Quenvar_Imageorg=" + stem + "_org.png"}))
            .BeforeLast('\n')
            .utf8_string();
    }
    MonthRecords Month(const std::string& file, const Lines& read, const Lines& lines, const Lines& from) const
    {
        MonthRecords month;
        month.monthFile = wxString::FromUTF8(file);
        month.loaded = !read.empty();
        month.readLines = ToArray(read);
        month.lines = ToArray(lines);
        month.cameFrom = ToArray(from);
        return month;
    }

    // The diary as the test began.
    void Restore() const
    {
        fs::remove_all(work.Path("velmora"));
        fs::copy(work.Path("pristine"), work.Path("velmora"), fs::copy_options::recursive);
    }

    // Every file of the diary, hidden ones included, but the lock files,
    // the commit record and the changed flag.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(work.Path("velmora"))) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != "DataIsChanged.flg" && name.rfind(".quenvar-", 0) != 0)
                files[fs::relative(entry.path(), work.Path("velmora")).string()] =
                    work.Read(fs::relative(entry.path(), work.Root()).string());
        }
        return files;
    }

    EntryDraft Draft(EntryDraft::Kind kind, const std::string& time, const std::string& id) const
    {
        EntryDraft draft;
        draft.kind = kind;
        draft.time = wxString::FromUTF8(time);
        draft.id = wxString::FromUTF8(id);
        draft.fieldLines = ToArray({"Quenvar_Theme=saved at " + time});
        return draft;
    }

    // The save of the kind: whether it says it saved, the file a refusal
    // names, and what a save kept by its record waits on.
    struct Answer {
        bool saved = false;
        wxString file;
        UnfinishedStep unfinished;
        // A refusal's words, as the saving window tells them.
        wxString told;
        // The import's pictures left out, the entries stored without them.
        wxArrayString uncopied;
    };
    Answer Save(const std::string& kind) const
    {
        Index index;
        if (kind.rfind("Batch", 0) == 0)
            return BatchSave(index, kind);
        if (kind.rfind("Editor", 0) == 0)
            return EditorSave(index, kind);
        // An import of two entries with pictures, one of them in a new month.
        std::vector<EntryDraft> drafts;
        for (const char* time : {"1997/03/15 (Sat) 12:00:00", "1997/06/01 (Sun) 12:00:00"}) {
            drafts.push_back(Draft(EntryDraft::Kind::NewAtTime, time, ""));
            drafts.back().pictureFolder = Abs("pictures/");
            drafts.back().pictureImage = drafts.size() == 1 ? "a.png" : "b.png";
            drafts.back().imageSize = 40;
        }
        const EntryBatchResult batch = index.SaveEntries(drafts);
        Answer answer{batch.failure == EntrySaveFailure::None && batch.stored == drafts.size(), batch.file,
                      batch.unfinished, EntrySaveFailureText(batch), {}};
        for (const EntrySaveResult& entry : batch.entries)
            WX_APPEND_ARRAY(answer.uncopied, entry.uncopiedPictures);
        return answer;
    }

    // The batch editor's save of the kind.
    Answer BatchSave(Index& index, const std::string& kind) const
    {
        RecordsSave save;
        save.diaryFolder = index.diaryFolder;
        const wxArrayString pictures1700 =
            ToArray({work.Path(Picture("19970305_1700_lin.png")), work.Path(Picture("19970305_1700_org.png"))});
        if (kind == "BatchYear") {
            // 1850 to April, 1912 to March, 1851 to February of 1998 (a new
            // month), 1700 removed with its pictures.
            save.months = {
                Month("199703.txt", march, {Record("1912", "1997/03/20 (Thu) 08:00:00", "19970420_1912")},
                      {"199704.txt"}),
                Month("199704.txt", april, {Record("1850", "1997/04/11 (Fri) 10:00:00", "19970310_1850")},
                      {"199703.txt"}),
                Month("199802.txt", {}, {Record("1851", "1998/02/01 (Sun) 10:00:00", "19970312_1851")},
                      {"199703.txt"})};
            save.picturesToRemove = pictures1700;
        } else if (kind == "BatchRemoval") {
            save.months = {Month("199703.txt", march, {march[0], march[1]}, {"199703.txt", "199703.txt"})};
            save.picturesToRemove = pictures1700;
        } else {
            // The month's entries in another order: one file, nothing else;
            // in year mode April is written back as it was, too.
            save.months = {Month("199703.txt", march, {march[2], march[0], march[1]},
                                 {"199703.txt", "199703.txt", "199703.txt"})};
            if (kind == "BatchYearOneMonthChanged")
                save.months.push_back(Month("199704.txt", april, april, {"199704.txt"}));
        }
        const RecordsSaveResult result = index.SaveRecords(save);
        return Answer{result.Saved(), result.file, result.unfinished,
                      EntrySaveFailureText(result), {}};
    }

    // The entry editor's save of the kind, and what it does after a stored
    // entry: it writes the settings back, and tells what still waits then.
    Answer EditorSave(Index& index, const std::string& kind) const
    {
        EntryDraft draft;
        if (kind == "EditorStoredText") {
            draft = Draft(EntryDraft::Kind::StoredEntry, "1997/03/12 (Wed) 10:00:00", "1851");
            draft.keptImage = "19970312_1851_lin.png";
            draft.keptImageOrg = "19970312_1851_org.png";
        } else if (kind == "EditorNewMonth") {
            draft = Draft(EntryDraft::Kind::NewAtTime, "1999/05/05 (Wed) 10:00:00", "");
        } else if (kind == "EditorNewEntry") {
            draft = Draft(EntryDraft::Kind::NewAtTime, "1997/03/20 (Thu) 10:00:00", "");
        } else {
            draft = Draft(EntryDraft::Kind::StoredEntry, "1997/03/10 (Mon) 10:00:00", "1850");
            draft.keptImage = "19970310_1850_lin.png";
            draft.keptImageOrg = "19970310_1850_org.png";
            draft.workImageBase = "memo_img7";
            draft.imageSize = 40;
        }
        const EntrySaveResult result = index.SaveEntry(draft);
        Answer answer{result.stored, result.file, result.unfinished,
                      EntrySaveFailureText(result), {}};
        if (result.stored) {
            orderChecked = false;
            index.RewriteSettings();
            orderChecked = true;
            answer.unfinished = index.StillWaiting(result.unfinished);
        }
        return answer;
    }

    // What the save needs outside the diary, made again before each run.
    void Prepare(const std::string& kind) const
    {
        if (kind == "EditorNewPicture") {
            ASSERT_TRUE(Index().AttachWorkImage(Abs("pictures/a.png"), "memo_img7"));
        }
    }

    Lines march;
    Lines april;
};

class SaveFailureTest : public SaveKinds, public ::testing::WithParamInterface<std::string> {
protected:
    // The diary relative to its folder: the name of a file an answer names.
    std::string InDiary(const wxString& path) const
    {
        return fs::relative(path.utf8_string(), work.Path("velmora")).string();
    }
};

TEST_P(SaveFailureTest, AFailureAtAnyStepIsRefusedWithTheDiaryAsItWasOrSaved)
{
    const std::string kind = GetParam();
    const std::map<std::string, std::string> before = Files();
    Prepare(kind);
    ASSERT_TRUE(Save(kind).saved);
    const std::map<std::string, std::string> saved = Files();
    ASSERT_NE(saved, before);
    recordPath = work.Path("velmora/.quenvar-commit");
    diaryPath = work.Path("velmora");

    for (const int times : {1, 2, ForGood}) {
        failures = times;
        for (failingStep = 1;; ++failingStep) {
            SCOPED_TRACE(std::string(times == 1 ? "failing once step " : times == 2 ? "failing twice from step "
                                                                                   : "failing for good from step ") +
                         std::to_string(failingStep));
            Restore();
            Prepare(kind);
            stepsTaken = 0;
            syncFailedUnderRecord = false;
            unsynced.clear();
            outOfOrder.clear();
            SafeFile::SetStepHookForTesting(FailStep);
            const Answer answer = Save(kind);
            SafeFile::SetStepHookForTesting(nullptr);
            EXPECT_EQ(outOfOrder, "");
            if (stepsTaken < failingStep) {
                EXPECT_TRUE(answer.saved);
                EXPECT_EQ(Files(), saved);
                break;
            }
            // A picture of the import's folder that does not read is left
            // out and told, its entry stored without it.
            if (failedKind == SafeFile::Step::Read && failedPath.rfind(Abs("pictures/").utf8_string(), 0) == 0) {
                EXPECT_TRUE(answer.saved);
                EXPECT_NE(answer.uncopied.Index(wxString::FromUTF8(fs::path(failedPath).filename().string())),
                          wxNOT_FOUND);
                EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
                continue;
            }
            const bool recordKept = work.Exists("velmora/.quenvar-commit");
            const std::map<std::string, std::string> now = Files();
            if (!answer.saved) {
                // Refused: nothing of it, nor a record that would bring it in.
                EXPECT_EQ(now, before);
                EXPECT_FALSE(recordKept);
            } else if (answer.unfinished.empty()) {
                EXPECT_EQ(now, saved);
                // A failed sync under the record leaves the save in doubt.
                EXPECT_FALSE(syncFailedUnderRecord) << "a failed sync of " << failedPath << " swallowed";
            } else if (answer.unfinished.inPlace) {
                // Every file is in place: what is left is a removal or a sync.
                for (const auto& file : saved)
                    EXPECT_EQ(now.count(file.first) ? now.at(file.first) : "(missing)", file.second) << file.first;
            } else {
                // The file named is truly not in place yet.
                const std::string named = InDiary(answer.unfinished.file);
                ASSERT_EQ(saved.count(named), 1u) << named;
                EXPECT_NE(now.count(named) ? now.at(named) : "(missing)", saved.at(named)) << named;
            }
            // A step said to be done again later is kept by a record.
            if (!answer.unfinished.empty()) {
                EXPECT_EQ(recordKept, answer.unfinished.kept) << answer.unfinished.file;
            }
            // An answer names the user's file or folder, never the program's own.
            for (const wxString& file : {answer.file, answer.unfinished.file})
                EXPECT_FALSE(file.Contains(".quenvar") || file.Contains(".commit")) << file;

            { const DiaryLock nextHolder(Abs("velmora")); }
            EXPECT_EQ(Files(), answer.saved ? saved : before);
            EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
            // Told that nothing was saved, the user saves again: once.
            if (!answer.saved) {
                Prepare(kind);
                EXPECT_TRUE(Save(kind).saved);
                EXPECT_EQ(Files(), saved);
            }
            ASSERT_LT(failingStep, 500);
        }
        EXPECT_GT(failingStep, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKindOfSave, SaveFailureTest,
                         ::testing::Values("BatchYear", "BatchRemoval", "BatchOneMonth", "BatchYearOneMonthChanged",
                                           "EditorNewMonth", "EditorNewPicture", "EditorStoredText",
                                           "ImportWithPictures"),
                         [](const ::testing::TestParamInfo<std::string>& kind) { return kind.param; });

// A save whose rename fails on the first try and on the retry is kept by
// its record: it is saved, and the answer names the file not yet in place.
class KeptSaveTest : public SaveKinds {
protected:
    wxArrayString May() const { return Index().ReadRecordLines("199905.txt"); }
    EntrySaveResult SaveNewEntry() const
    {
        return Index().SaveEntry(Draft(EntryDraft::Kind::NewAtTime, "1999/05/05 (Wed) 10:00:00", ""));
    }
};

TEST_F(KeptSaveTest, AStepLeftThatNoRecordCouldKeepIsNotPromisedForLater)
{
    EntryDraft changed = Draft(EntryDraft::Kind::StoredEntry, "1997/03/10 (Mon) 10:00:00", "1850");
    changed.fieldLines = ToArray({"Quenvar_Theme=changed"});
    monthFolderSyncFailed = false;
    SafeFile::SetStepHookForTesting(FailMonthFolderSyncAndItsRecord);
    const EntrySaveResult result = Index().SaveEntry(changed);
    SafeFile::SetStepHookForTesting(nullptr);
    ASSERT_TRUE(monthFolderSyncFailed);
    ASSERT_TRUE(result.stored);
    EXPECT_TRUE(result.unfinished.inPlace);
    EXPECT_FALSE(result.unfinished.kept);
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    // The editor tells what its save's answer still waits on once its own
    // writes after the save are done; no record finishes this step later.
    const UnfinishedStep told = Index().StillWaiting(result.unfinished);
    ASSERT_FALSE(told.empty()) << "a step left undone is told";
    const wxString text = UnfinishedSaveText(told);
    EXPECT_TRUE(text.Contains(Abs("velmora/data/1997"))) << text;
    EXPECT_FALSE(text.Contains("next time")) << text;
}

TEST_F(KeptSaveTest, ANewEntryKeptByItsRecordIsSavedAndSavingItAgainAddsNoCopy)
{
    Break(SafeFile::Step::Rename, "199905.txt");
    const EntrySaveResult first = SaveNewEntry();
    ASSERT_TRUE(first.stored);
    EXPECT_EQ(first.unfinished.file, Abs("velmora/data/1999/199905.txt"));
    EXPECT_FALSE(first.unfinished.inPlace);
    EXPECT_TRUE(UnfinishedSaveText(first.unfinished).Contains("199905.txt"));

    // While the disk still fails, the next save names what it waits on.
    EntryDraft again = Draft(EntryDraft::Kind::StoredEntry, first.time.utf8_string(), first.id.utf8_string());
    again.fieldLines = ToArray({"Quenvar_Theme=changed"});
    const EntrySaveResult blocked = Index().SaveEntry(again);
    EXPECT_FALSE(blocked.stored);
    EXPECT_EQ(blocked.failure, EntrySaveFailure::EarlierSaveWaits);
    EXPECT_EQ(blocked.file, first.unfinished.file);

    SafeFile::SetStepHookForTesting(nullptr);
    const EntrySaveResult changed = Index().SaveEntry(again);
    ASSERT_TRUE(changed.stored);
    EXPECT_TRUE(changed.unfinished.empty());
    const wxArrayString may = May();
    ASSERT_EQ(may.size(), 1u);
    EXPECT_EQ(Index().GetRecordField(may[0], EntryFieldKeys::Id), first.id);
    EXPECT_EQ(Index().GetRecordField(may[0], EntryFieldKeys::Theme), "changed");
}

TEST_F(KeptSaveTest, ANewEntryKeptByItsRecordIsThereOnceAfterANewStart)
{
    Break(SafeFile::Step::Rename, "199905.txt");
    const EntrySaveResult first = SaveNewEntry();
    ASSERT_TRUE(first.stored);
    EXPECT_TRUE(May().empty());
    SafeFile::SetStepHookForTesting(nullptr);
    { const DiaryLock start(Abs("velmora")); }
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    const wxArrayString may = May();
    ASSERT_EQ(may.size(), 1u);
    EXPECT_EQ(Index().GetRecordField(may[0], EntryFieldKeys::Id), first.id);
}

// The diary is opened by its folder as current.cfg names it, here a link to
// the folder it lies in; what waits is known by the diary's real folder.
// Once the kept save is finished through the link, saves go on.
TEST_F(KeptSaveTest, ADiaryOpenedThroughALinkedFolderSavesAgainOnceItsKeptSaveIsFinished)
{
    fs::rename(work.Path("velmora"), work.Path("elsewhere"));
    fs::create_directory_symlink(work.Path("elsewhere"), work.Path("velmora"));
    ASSERT_EQ(Index().diaryFolder, Abs("velmora"));
    Break(SafeFile::Step::Rename, "199905.txt");
    const EntrySaveResult kept = SaveNewEntry();
    ASSERT_TRUE(kept.stored);
    ASSERT_FALSE(kept.unfinished.empty());

    SafeFile::SetStepHookForTesting(nullptr);
    { const DiaryLock nextHolder(Index().diaryFolder); }
    EXPECT_FALSE(work.Exists("elsewhere/.quenvar-commit"));
    EXPECT_EQ(May().size(), 1u);
    const EntrySaveResult next =
        Index().SaveEntry(Draft(EntryDraft::Kind::NewAtTime, "1999/05/06 (Thu) 10:00:00", ""));
    EXPECT_TRUE(next.stored) << EntrySaveFailureText(next);
    EXPECT_EQ(May().size(), 2u);
}

TEST_F(KeptSaveTest, AnImportKeptByItsRecordCountsItsEntriesAndTheSameImportAgainAddsNone)
{
    const wxArrayString lines =
        wxSplit("2010/01/01 12:30:00;;;;a;\n2010/01/02 12:30:00;;;;b;\n2010/01/03 12:30:00;;;;c;", '\n', 0);
    ImportOptions options;
    options.format = "List-semicolon";
    Break(SafeFile::Step::Rename, "201001.txt");
    const ImportPass::Result kept = ImportPass(lines, options).Save();
    EXPECT_TRUE(kept.ok) << kept.message;
    EXPECT_EQ(kept.entries, 3);
    EXPECT_TRUE(kept.unfinished.Contains("201001.txt")) << kept.unfinished;

    SafeFile::SetStepHookForTesting(nullptr);
    const ImportPass::Result again = ImportPass(lines, options).Save();
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.entries, 0);
    EXPECT_EQ(again.skipped, 3);
    EXPECT_EQ(Index().ReadRecordLines("201001.txt").size(), 3u);
}

// The rename of March fails on its try and its retry, and only then.
int marchRenamesFailed = 0;

int FailMarchsFirstRenames(SafeFile::Step step, const std::string& path)
{
    const std::string march = "200503.txt";
    const bool broken = step == SafeFile::Step::Rename && marchRenamesFailed < 2 && path.size() >= march.size() &&
                        path.compare(path.size() - march.size(), march.size(), march) == 0;
    marchRenamesFailed += broken ? 1 : 0;
    return broken ? EIO : 0;
}

// The import's first commit is kept by its record, and its next commit
// finishes that record first: the answer tells what is left at the end,
// which is nothing.
TEST_F(KeptSaveTest, AnImportWhoseNextCommitFinishedTheKeptOneLeavesNothingToTell)
{
    wxArrayString lines;
    const wxDateTime first(1, wxDateTime::Mar, 2005, 0, 0, 0);
    for (size_t n = 0; n < ImportPass::SaveChunkEntries; ++n)
        lines.Add((first + wxTimeSpan::Minutes(static_cast<long>(n))).Format("%Y/%m/%d %H:%M:%S;;;;march;"));
    lines.Add("2005/04/01 12:00:00;;;;april;");
    ImportOptions options;
    options.format = "List-semicolon";
    marchRenamesFailed = 0;
    SafeFile::SetStepHookForTesting(FailMarchsFirstRenames);
    const ImportPass::Result result = ImportPass(lines, options).Save();
    SafeFile::SetStepHookForTesting(nullptr);
    ASSERT_EQ(marchRenamesFailed, 2) << "the first commit's try and retry";
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.entries, static_cast<int>(lines.size()));
    EXPECT_EQ(result.unfinished, "");
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_EQ(Index().ReadRecordLines("200503.txt").size(), ImportPass::SaveChunkEntries);
    EXPECT_EQ(Index().ReadRecordLines("200504.txt").size(), 1u);
}

TEST_F(KeptSaveTest, TheBatchEditorsNextSaveAfterASaveKeptByItsRecordGoesOn)
{
    RecordsSave save;
    save.diaryFolder = Index().diaryFolder;
    // Both months changed: a commit with its record.
    save.months = {Month("199703.txt", march, {march[2], march[0], march[1]}, {"199703.txt", "199703.txt", "199703.txt"}),
                   Month("199704.txt", april, {Record("1912", "1997/04/20 (Sun) 09:00:00", "19970420_1912")},
                         {"199704.txt"})};
    Break(SafeFile::Step::Rename, "199703.txt");
    const RecordsSaveResult first = Index().SaveRecords(save);
    ASSERT_TRUE(first.Saved()) << first.file;
    EXPECT_EQ(first.unfinished.file.AfterLast('/'), "199703.txt");

    // The window holds the rows as written; its next save finishes the
    // waiting one first and is not taken for a change made elsewhere.
    SafeFile::SetStepHookForTesting(nullptr);
    RecordsSave next = save;
    for (size_t m = 0; m < next.months.size(); ++m)
        next.months[m].readLines = first.written[m];
    next.months[0].lines = ToArray(march);
    const RecordsSaveResult second = Index().SaveRecords(next);
    EXPECT_TRUE(second.Saved()) << second.file;
    EXPECT_EQ(ToLines(Index().ReadRecordLines("199703.txt")), march);
}


// The commit record is the program's own file in the diary folder: a step
// on it, or the diary folder's sync, that fails is told by its cause, the
// folder named, never as a folder that should have been a plain file.
TEST_F(KeptSaveTest, AFailureOnTheRecordOrTheDiaryFolderIsToldByItsCause)
{
    recordPath = work.Path("velmora/.quenvar-commit");
    diaryPath = work.Path("velmora");
    const struct {
        int error;
        const char* told;
    } causes[] = {{EIO, "input/output error"}, {ENOSPC, "no room left"}, {EACCES, "write-protected"}};
    for (const char* kind : {"EditorNewEntry", "BatchYear", "ImportWithPictures"}) {
        for (const auto& cause : causes) {
            int refusals = 0;
            for (failingStep = 1;; ++failingStep) {
                SCOPED_TRACE(std::string(kind) + ", " + cause.told + " at step " + std::to_string(failingStep));
                Restore();
                stepsTaken = 0;
                recordError = cause.error;
                SafeFile::SetStepHookForTesting(FailRecordStep);
                const Answer answer = Save(kind);
                SafeFile::SetStepHookForTesting(nullptr);
                if (stepsTaken < failingStep)
                    break;
                if (answer.saved)
                    continue;
                ++refusals;
                EXPECT_TRUE(answer.told.Contains(cause.told)) << answer.told;
                EXPECT_TRUE(answer.told.Contains("velmora")) << answer.told;
                EXPECT_FALSE(answer.told.Contains("not a plain file")) << answer.told;
                ASSERT_LT(failingStep, 100);
            }
            // The record's open, write, sync and rename, the folder's syncs.
            EXPECT_GE(refusals, 4) << kind << ", " << cause.told;
        }
    }
}
}  // namespace

// While a save kept by its record waits, whatever else the user does writes
// nothing of the diary and says which file waits; once the failure clears,
// the next holder of the lock puts the kept save in place whole.
class WhileASaveWaitsTest : public SaveKinds,
                            public ::testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    // Another writer of the diary, as the user would start it meanwhile;
    // whether it answered written.
    bool Write(const std::string& writer) const
    {
        Index index;
        if (writer == "Start") {
            const wxString count = index.ReadSettingValue(SettingsKeys::GEN_RUN_COUNT);
            index.AdvanceRunCount();
            return index.ReadSettingValue(SettingsKeys::GEN_RUN_COUNT) != count;
        }
        if (writer == "Settings")
            return index.WriteSettingLines(ToArray({"GEN_DIARY_NAME=Renamed"}));
        if (writer == "Keywords")
            return index.WriteKeywordList(index.diaryFolder, ToArray({"walk", "rain"}));
        if (writer == "FixedPhrases")
            return index.WriteFiniteList(index.diaryFolder, "Good morning\n");
        if (writer == "SavedSearches")
            return index.WriteSearchList(index.diaryFolder, "rain\n");
        if (writer == "Designs")
            return index.WriteUserDesigns("mine\n");
        if (writer == "Almanac") {
            std::vector<AlmanacFile::YearColumn> shown(1);
            shown[0][0] = "plum";
            wxArrayString lines;
            return index.SaveAlmanacYears(1997, shown, lines);
        }
        if (writer == "Trash")
            return index.DeleteEntry(wxString::FromUTF8(march[1]));
        if (writer == "Restore") {
            // A backup's copy put in place of the diary, as a restore does
            // once its archiver has ended.
            work.Write("restored/velmora/velmora.cfg", "GEN_DIARY_NAME=Backup\nNEW_GEN_DATA_FILE=199703.txt\n");
            work.Write("restored/velmora/data/1997/199703.txt", Bytes({march[0]}));
            DiaryCopyPlacement placement(work.Path("restored/velmora"), work.Path("velmora"), work.Path("aside"));
            return placement.Place() == DiaryCopyPlacement::Result::Placed;
        }
        return index.SaveEntry(Draft(EntryDraft::Kind::NewAtTime, "1997/04/21 (Mon) 09:00:00", "")).stored;
    }
};

TEST_P(WhileASaveWaitsTest, NothingElseIsWrittenAndTheKeptSaveIsWholeOnceTheFailureClears)
{
    const std::string kind = std::get<0>(GetParam());
    const std::string writer = std::get<1>(GetParam());
    const std::string waitingMonth = kind == "EditorNewMonth" ? "199905.txt" : "199703.txt";
    Prepare(kind);
    ASSERT_TRUE(Save(kind).saved);
    const std::map<std::string, std::string> saved = Files();
    Restore();
    Prepare(kind);

    Break(SafeFile::Step::Rename, waitingMonth);
    const Answer kept = Save(kind);
    ASSERT_TRUE(kept.saved);
    ASSERT_TRUE(kept.unfinished.file.EndsWith(wxString::FromUTF8(waitingMonth))) << kept.unfinished.file;
    const std::map<std::string, std::string> waiting = Files();
    DiaryRecovery::TakeRecoveryReports();

    EXPECT_FALSE(Write(writer));
    EXPECT_EQ(SafeFile::LastFailure().reason, SafeFile::FailureReason::EarlierSaveWaits);
    EXPECT_EQ(SafeFile::LastFailure().path, kept.unfinished.file);
    EXPECT_EQ(Files(), waiting);
    // A window's message of the refusal names the file that waits.
    const wxString told = WithFileRefusal("Not saved.", Abs("velmora/velmora.cfg"));
    EXPECT_TRUE(told.Contains(kept.unfinished.file)) << told;
    // The writer's hold of the lock tried the kept save first, and says so.
    for (const wxString& report : DiaryRecovery::TakeRecoveryReports())
        EXPECT_TRUE(report.Contains(kept.unfinished.file)) << report;

    SafeFile::SetStepHookForTesting(nullptr);
    { const DiaryLock nextStart(Abs("velmora")); }
    EXPECT_TRUE(DiaryRecovery::TakeRecoveryReports().empty());
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_EQ(Files(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    EachWriter, WhileASaveWaitsTest,
    ::testing::Combine(::testing::Values("BatchYear", "EditorNewEntry", "EditorNewMonth"),
                       ::testing::Values("Start", "Settings", "Keywords", "FixedPhrases", "SavedSearches", "Designs",
                                         "Almanac", "Trash", "Restore", "AnotherEntry")),
    [](const ::testing::TestParamInfo<std::tuple<std::string, std::string>>& kinds) {
        return std::get<0>(kinds.param) + "_" + std::get<1>(kinds.param);
    });
