// The road of one entry into the diary: identifiers, appending, sorting and
// replacing, and failures at each step that leave the diary as it was.
#include "model/DiaryLock.h"
#include "model/SafeFile.h"
#include "services/EntryIds.h"
#include "services/EntrySaveFailureText.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"
#include "support/HostilePictures.h"
#include "support/PictureHeaders.h"

#include <wx/dir.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The byte that stands between the parts of a stored record. It is needed here only where a test
// writes damaged record bytes by hand, past what BuildRecordLine would make.
const std::string BEL = "\x07";
const wxString March5 = "2024/03/05 (Tue) 12:00:00";
const wxString March10 = "2024/03/10 (Sun) 09:00:00";

// Writes whose path holds this text fail with this error.
wxString failingPath;
// Set this together with failingPath before installing a hook. Both keep their values from one
// test to the next, because TearDown clears only the hooks.
int failingError = 0;

// A before-rename hook: true lets the write go on, false makes it fail with the error left in
// errno. An empty failingPath is contained in each path, so it would fail all writes instead of
// none.
bool FailMatchingWrite(const wxString& path)
{
    if (!path.Contains(failingPath))
        return true;
    errno = failingError;
    return false;
}

// The bytes of `watchedPicture` at the moment the month file's new content
// is written, where a kill would cut the save short.
wxString watchedPicture;
std::string watchedBytes;

// A before-rename hook that only looks. The temporary file's name holds the month file's name
// after a dot, so the picture is read when the new month is ready but not yet in place. It returns
// true whatever the read gave, so the save goes on.
bool ReadPictureAtMonthWrite(const wxString& temporaryPath)
{
    if (temporaryPath.Contains(".202403.txt"))
        SafeFile::ReadAll(watchedPicture, watchedBytes);
    return true;
}

// Rewrites seen by the hook below, by the name of the file rewritten, and
// whether the diary's lock was held during each.
wxString lockedDiary;
std::map<std::string, int> rewrites;
bool lockedThroughout = true;

// A before-rename hook that counts, tests the lock and then hands the decision to
// FailMatchingWrite. A test that wants only the counting must therefore give failingPath a text
// that no path holds.
bool CountRewrite(const wxString& temporaryPath)
{
    for (const char* name : {"velmora.cfg", "202403.txt", "202405.txt"})
        if (temporaryPath.Contains(wxString(".") + name))
            ++rewrites[name];
    // flock belongs to the open file, not to the process, so a second open of the lock file
    // conflicts with the save's own lock even in the same process. A refused LOCK_NB attempt means
    // the lock is held. A lock file that cannot be opened counts as not held, and one such moment
    // keeps lockedThroughout false from then on.
    const int fd = DiaryLock::OpenLockFile(lockedDiary, ".quenvar-update.lock");
    lockedThroughout = lockedThroughout && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0)
        ::close(fd);
    return FailMatchingWrite(temporaryPath);
}

// Makes a draft without a picture. The identifier and time go into their own members and not into
// fieldLines. For a StoredEntry they say which record to replace, while the new kinds leave the
// identifier empty and get one from the save.
EntryDraft Draft(EntryDraft::Kind kind, const wxString& time, const wxString& theme, const wxString& id = "")
{
    EntryDraft draft;
    draft.kind = kind;
    draft.time = time;
    draft.id = id;
    draft.fieldLines = ToArray({"Quenvar_Weather=Sun", "Quenvar_Theme=" + theme.utf8_string(),
                                "Quenvar_Position=L"});
    return draft;
}

// Each test starts from a diary with one month, 202403.txt, that holds entry 1001 of March 10 with
// the theme "Stored", and a counter at 1005. The counter is ahead of the stored identifier, so the
// next new entry is expected to be 1006 and not 1002.
class EntryRoadTest : public DiaryTest {
protected:
    const std::string march = "velmora/data/2024/202403.txt";

    void SetUp() override
    {
        DiaryTest::SetUp();
        // The tests make pictures and read their sizes, which wxImage can do only for formats
        // whose handlers are registered.
        wxInitAllImageHandlers();
        Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1005", "NEW_GEN_DATA_FILE=202403.txt"}));
        work.Write(march, Index().BuildRecordLine(ToArray({"Quenvar_Id=1001", "Quenvar_Time=" +
                                                           March10.utf8_string(), "Quenvar_Theme=Stored"}))
                              .utf8_string());
    }
    void TearDown() override
    {
        // The hooks are set through static functions and would outlive the test. Clearing them
        // here also covers a test that a failed ASSERT ends early, before it could reset them
        // itself.
        SafeFile::SetBeforeRenameHook(nullptr);
        SafeFile::SetBeforeAppendHook(nullptr);
        SafeFile::SetStepHookForTesting(nullptr);
    }

    // "id:theme" of each line of the month file.
    Lines Entries(const wxString& monthFile = "202403.txt") const
    {
        // The lines keep the order of the file, so comparing this list checks the sorting as well
        // as the contents.
        Lines entries;
        Index index;
        for (const wxString& line : index.ReadRecordLines(monthFile))
            entries.push_back((index.GetRecordField(line, EntryFieldKeys::Id) + ":" + index.GetRecordField(line, EntryFieldKeys::Theme))
                                  .utf8_string());
        return entries;
    }
    std::string LastId() const { return Index().ReadSettingValue("GEN_DATA_LAST_ID=").utf8_string(); }
    Lines Pictures(const std::string& year) const
    {
        wxArrayString paths;
        // Hidden files are listed too, so a temporary or set-aside file with a leading dot that a
        // save left behind shows up as a difference. The sort is needed because a directory gives
        // its names in no fixed order.
        wxDir::GetAllFiles(Abs("velmora/data/" + year + "/img"), &paths, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        paths.Sort();
        return ToLines(paths);
    }
    EntryDraft WithPicture(EntryDraft draft) const
    {
        // The picture is 60x30 and the size asked for is 40, so a save has to scale it. The work
        // copy has a fixed base name, so drafts made by several calls share one work picture.
        EXPECT_TRUE(Index().AttachWorkImage(MakePicture("pictures/p.png", 60, 30), "memo_img7"));
        draft.workImageBase = "memo_img7";
        draft.imageSize = 40;
        return draft;
    }
};

// The saves build on each other: the sorted-in entry takes 1006, the replacement keeps 1001 and
// leaves the counter alone, and the entry at now then sets the counter back.
TEST_F(EntryRoadTest, NewAtATimeIsSortedInNewAtNowAppendedAndAStoredEntryReplaced)
{
    EntrySaveResult saved = Index().SaveEntry(WithPicture(Draft(EntryDraft::Kind::NewAtTime, March5, "Earlier")));
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(saved.id, "1006");
    EXPECT_EQ(saved.time, March5);
    EXPECT_EQ(Entries(), Lines({"1006:Earlier", "1001:Stored"}));
    EXPECT_EQ(LastId(), "1006");
    // The width of 60 is brought down to the draft's 40 and the height follows in proportion, 30 *
    // 40 / 60 = 20. The "_org" picture keeps the full 60x30.
    EXPECT_EQ(SizeOf("velmora/data/2024/img/20240305_1006_lin.jpg"), "40x20");
    EXPECT_EQ(SizeOf("velmora/data/2024/img/20240305_1006_org.jpg"), "60x30");
    EXPECT_EQ(Index().GetRecordField(saved.recordLine, EntryFieldKeys::Image), "20240305_1006_lin.jpg");

    saved = Index().SaveEntry(Draft(EntryDraft::Kind::StoredEntry, March10, "Changed", "1001"));
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(Entries(), Lines({"1006:Earlier", "1001:Changed"}));
    EXPECT_EQ(LastId(), "1006");

    // The first entry of a year at now starts the count at 1000.
    saved = Index().SaveEntry(Draft(EntryDraft::Kind::NewAtNow, "", "Now"));
    ASSERT_TRUE(saved.stored);
    EXPECT_EQ(saved.id, "1000");
    // The month file's name comes from the time that was saved, not from a second look at the
    // clock, so a month that turns during the test does no harm. A time that starts with
    // "2024/03/05" gives "202403.txt".
    EXPECT_EQ(Entries(saved.time.Left(4) + saved.time.Mid(5, 2) + ".txt"), Lines({"1000:Now"}));
    EXPECT_EQ(LastId(), "1000");
}

TEST_F(EntryRoadTest, AFailureAtAnyStepLeavesTheDiaryAsItWasAndASecondSaveStoresOnce)
{
    // The month of now holds an entry too, so that its file can be compared.
    const wxString now = Index().FormatRecordTime(wxDateTime::Now());
    const std::string nowMonth = (now.Left(4) + now.Mid(5, 2) + ".txt").utf8_string();
    // The first eleven characters are the date and the space after it, so this entry lies one
    // second past midnight today. It takes 1006, and since the year then has an entry, the later
    // save at now does not start again at 1000.
    Index().SaveEntry(Draft(EntryDraft::Kind::NewAtTime, now.Left(11) + "00:00:01", "Morning"));
    const std::string lastId = LastId();

    // Each case names the text that picks the write to fail, the error it fails with, the reason
    // the save must report, and the month file to compare. The four drafts are all built before
    // the first case runs and share the work picture.
    const struct {
        const char* step;
        EntryDraft draft;
        wxString path;
        int error;
        EntrySaveFailure failure;
        std::string month;
    } cases[] = {
        {"picture", WithPicture(Draft(EntryDraft::Kind::NewAtTime, March5, "New")), "/img/", EIO,
         EntrySaveFailure::InputOutput, "202403.txt"},
        {"append", WithPicture(Draft(EntryDraft::Kind::NewAtNow, "", "New")), ".txt", ENOSPC,
         EntrySaveFailure::DiskFull, nowMonth},
        {"sort", WithPicture(Draft(EntryDraft::Kind::NewAtTime, March5, "New")), "202403.txt", ENOSPC,
         EntrySaveFailure::DiskFull, "202403.txt"},
        {"replace", WithPicture(Draft(EntryDraft::Kind::StoredEntry, March10, "New", "1001")), "202403.txt",
         EROFS, EntrySaveFailure::WriteProtected, "202403.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const std::string monthPath = "velmora/data/" + c.month.substr(0, 4) + "/" + c.month;
        const std::string before = work.Read(monthPath);
        const Lines entriesBefore = Entries(wxString::FromUTF8(c.month));
        const std::string year = c.month.substr(0, 4);
        const Lines picturesBefore = Pictures(year);
        failingPath = c.path;
        failingError = c.error;
        SafeFile::SetBeforeRenameHook(FailMatchingWrite);

        // The second attempt shows that the first left nothing behind that changes the outcome:
        // the same failure, the same month bytes and no identifier used up.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const EntrySaveResult failed = Index().SaveEntry(c.draft);
            EXPECT_FALSE(failed.stored);
            EXPECT_EQ(failed.failure, c.failure);
            // A failed picture write must name a path in the picture folder, the other steps the
            // month file. Making one side a std::string compares the text of the step and not two
            // pointers.
            EXPECT_TRUE(failed.file.Contains(c.step == std::string("picture") ? "img" : c.month)) << failed.file;
            EXPECT_EQ(work.Read(monthPath), before);
            EXPECT_EQ(LastId(), lastId);
        }
        EXPECT_EQ(Pictures(year), picturesBefore);

        SafeFile::SetBeforeRenameHook(nullptr);
        // The same draft is saved once more with the hook gone, so a failed save must leave the
        // draft's work picture usable.
        const EntrySaveResult saved = Index().SaveEntry(c.draft);
        ASSERT_TRUE(saved.stored);
        const Lines after = Entries(wxString::FromUTF8(c.month));
        EXPECT_EQ(after.size(), entriesBefore.size() + (c.draft.kind == EntryDraft::Kind::StoredEntry ? 0 : 1));
        // The identifier is taken from the result and not written out as a number. The month and
        // the counter are put back after each case but the pictures stay, so a later case on March
        // 5 has to skip the identifier in an earlier picture's name.
        EXPECT_EQ(std::count(after.begin(), after.end(), (saved.id + ":New").utf8_string()), 1);
        // Back to the diary of the next case.
        work.Write(monthPath, before);
        // The next case compares the counter with lastId, so it has to go back along with the
        // month file.
        Index().WriteDataLastId(std::stol(lastId));
    }
}

// A stored entry's new picture takes the names of its old one (the same
// extension), and their place only together with the record: a failed save
// leaves the old picture, and so does a kill up to the month file.
TEST_F(EntryRoadTest, ANewPictureReplacesTheOldOneOnlyTogetherWithTheRecord)
{
    // The record changes with the picture, so that its month is written.
    const auto save = [this](const std::string& picture, int width) {
        EXPECT_TRUE(Index().AttachWorkImage(MakePicture(picture, width, 30), "memo_img7"));
        EntryDraft draft =
            Draft(EntryDraft::Kind::StoredEntry, March10, wxString::FromUTF8("Pictured " + picture), "1001");
        draft.workImageBase = "memo_img7";
        // The size of 200 is more than the width of either picture, so nothing is scaled: both
        // stored files keep the source's size, and the full-size one can be compared with its
        // source byte for byte.
        draft.imageSize = 200;
        return Index().SaveEntry(draft);
    };
    const std::string org = "velmora/data/2024/img/20240310_1001_org.png";
    const std::string lin = "velmora/data/2024/img/20240310_1001_lin.png";
    ASSERT_TRUE(save("pictures/old.png", 60).stored);
    ASSERT_EQ(SizeOf(org), "60x30");
    const Lines picturesBefore = Pictures("2024");

    // Only the month file's write fails, which comes after the new picture has been prepared. The
    // sizes tell the pictures apart: 60 wide is the old one, 50 the new one.
    failingPath = "202403.txt";
    failingError = EIO;
    SafeFile::SetBeforeRenameHook(FailMatchingWrite);
    EXPECT_FALSE(save("pictures/new.png", 50).stored);
    EXPECT_EQ(SizeOf(org), "60x30");
    EXPECT_EQ(SizeOf(lin), "60x30");
    EXPECT_EQ(Pictures("2024"), picturesBefore);

    watchedPicture = Abs(org);
    // This takes the place of the failing hook, so the save now goes through while the stored
    // picture is read at the critical moment.
    SafeFile::SetBeforeRenameHook(ReadPictureAtMonthWrite);
    ASSERT_TRUE(save("pictures/new.png", 50).stored);
    EXPECT_TRUE(watchedBytes == work.Read("pictures/old.png")) << "the new picture was in place before its record";
    EXPECT_EQ(SizeOf(org), "50x30");
    EXPECT_EQ(SizeOf(lin), "50x30");
    // The same list of names as before shows that the new picture took over the old names and that
    // no temporary or set-aside file was left.
    EXPECT_EQ(Pictures("2024"), picturesBefore);
}

// A picture that states more pixels than the program decodes is refused
// from its header at once: when chosen, and at the save when its work copy
// became one meanwhile.
TEST_F(EntryRoadTest, APictureTooLargeToDecodeIsRefusedQuicklyNamingIt)
{
    // The header states 20000 x 20000, which is 400 million pixels. Decoding that many would take
    // far longer than the time limit below allows.
    work.Write("pictures/huge.png", PngClaiming(20000, 20000));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Index().AttachWorkImage(Abs("pictures/huge.png"), "memo_img7"));

    EntryDraft draft = WithPicture(Draft(EntryDraft::Kind::NewAtTime, March10, "Pictured"));
    // The draft is made with a good picture first and its work copy is then overwritten on disk,
    // so the check made when a picture is chosen cannot catch this one. Only the save can.
    work.Write("memo_img7_org.png", PngClaiming(20000, 20000));
    const std::string month = work.Read("velmora/data/2024/202403.txt");
    const EntrySaveResult result = Index().SaveEntry(draft);
    // One limit covers both refusals, the one at choosing and the one at saving.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(result.failure, EntrySaveFailure::PictureRefused);
    EXPECT_EQ(result.picture, PictureVerdict::TooManyPixels);
    EXPECT_TRUE(result.file.EndsWith("memo_img7_org.png")) << result.file;
    const wxString text = EntrySaveFailureText(result);
    // The message for the user must hold the full path, so that the picture can be found.
    EXPECT_NE(text.Find(result.file), wxNOT_FOUND) << text;
    EXPECT_EQ(work.Read("velmora/data/2024/202403.txt"), month);
    EXPECT_TRUE(Pictures("2024").empty());
}

// A work picture is judged as its decoder reads it; one small enough to
// be copied byte for byte is still decoded first, so that nothing but a
// picture takes the place of the entry's stored one.
TEST_F(EntryRoadTest, AWorkPictureItsDecoderCannotReadIsRefusedAndTheOldOneKept)
{
    // A good picture is stored first, so there is an old one to lose. Each case then overwrites
    // only the work copy and saves the same draft again.
    ASSERT_TRUE(Index().AttachWorkImage(MakePicture("pictures/old.png", 60, 30), "memo_img7"));
    EntryDraft draft = Draft(EntryDraft::Kind::StoredEntry, March10, "Pictured", "1001");
    draft.workImageBase = "memo_img7";
    draft.imageSize = 200;
    ASSERT_TRUE(Index().SaveEntry(draft).stored);
    const std::string month = work.Read("velmora/data/2024/202403.txt");
    const Lines pictures = Pictures("2024");
    // The real bytes serve to make a PNG cut in half, whose header is still whole. A check of the
    // header alone would let it pass.
    const std::string whole = work.Read("pictures/old.png");
    struct Case {
        std::string what;
        std::string bytes;
        PictureVerdict verdict;
    };
    // Each case gives the bytes of the work copy and the verdict the save must report. The GIF
    // with a 1x1 screen and a frame of 20000x20000 shows that the frame's size counts and not only
    // the screen's.
    std::vector<Case> cases = {
        {"a PNG's header and no picture", PngClaiming(100, 80), PictureVerdict::NotAPicture},
        {"a PNG cut inside its data", whole.substr(0, whole.size() / 2), PictureVerdict::NotAPicture},
        {"a GIF frame beyond its screen", GifClaiming(1, 1, 20000, 20000), PictureVerdict::TooManyPixels},
        {"a GIF of 200,000 frames of a pixel", GifClaiming(1, 1, 1, 1, 200000), PictureVerdict::TooManyFrames},
        {"an icon file holding a PNG", IconHolding(PngClaiming(20000, 20000), 1), PictureVerdict::NotAPicture},
    };
    // The shared list of refused pictures goes through the same checks, so a picture added there
    // is tested here too.
    for (const HostilePictures::Refused& refused : HostilePictures::RefusedPictures())
        cases.push_back({refused.what, refused.bytes, refused.verdict});
    for (const auto& c : cases) {
        work.Write("memo_img7_org.png", c.bytes);
        // The clock starts anew for each case, so one slow picture is named and cannot hide behind
        // quick ones.
        const auto start = std::chrono::steady_clock::now();
        const EntrySaveResult result = Index().SaveEntry(draft);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.what;
        EXPECT_FALSE(result.stored) << c.what;
        EXPECT_EQ(result.failure, EntrySaveFailure::PictureRefused) << c.what;
        EXPECT_EQ(result.picture, c.verdict) << c.what;
        EXPECT_TRUE(result.file.EndsWith("memo_img7_org.png")) << c.what << ": " << result.file;
        EXPECT_EQ(work.Read("velmora/data/2024/202403.txt"), month) << c.what;
        EXPECT_EQ(Pictures("2024"), pictures) << c.what;
    }
    const wxString text = EntrySaveFailureText(EntrySaveRefusal::OfPicture(PictureVerdict::NotAPicture, Abs("memo_img7_org.png")));
    EXPECT_NE(text.Find(Abs("memo_img7_org.png") + " cannot be read as a picture"), wxNOT_FOUND) << text;
}

// Both drafts need the whole month rewritten, one to sort an entry in and one to replace an entry.
// That is why a damaged line stops them, while a batch, which only adds records at the end,
// accepts such a file.
TEST_F(EntryRoadTest, AMonthFileThatMayNotBeRewrittenIsNamedAndLeftAlone)
{
    const std::string clean = work.Read(march);
    // The byte 0xFF never occurs in UTF-8, so this line cannot be read as text and written back
    // unchanged.
    const std::string damaged = clean + "5" + BEL + "1002" + BEL + "2024/03/20 (Wed) 10:00:00" + BEL + "\xFF broken" +
                                BEL + "\n";
    const struct {
        const char* name;
        std::string bytes;
        mode_t mode;
        EntrySaveFailure failure;
    } cases[] = {
        {"damaged", damaged, 0644, EntrySaveFailure::DamagedFile},
        {"write-protected", clean, 0444, EntrySaveFailure::WriteProtected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        work.Write(march, c.bytes);
        // The mode is set after the bytes are written, and goes back to 0644 at the end of the
        // case so that the file can be written again.
        ASSERT_EQ(::chmod(work.Path(march).c_str(), c.mode), 0);
        for (const EntryDraft& draft : {Draft(EntryDraft::Kind::NewAtTime, March5, "New"),
                                        Draft(EntryDraft::Kind::StoredEntry, March10, "New", "1001")}) {
            const EntrySaveResult result = Index().SaveEntry(draft);
            EXPECT_FALSE(result.stored);
            EXPECT_EQ(result.failure, c.failure);
            EXPECT_EQ(result.file, Abs(march));
            EXPECT_EQ(work.Read(march), c.bytes);
        }
        ASSERT_EQ(::chmod(work.Path(march).c_str(), 0644), 0);
    }
    // None of the four refused saves may use up an identifier.
    EXPECT_EQ(LastId(), "1005");
}

// The program's own files of a commit fail with this error.
int commitError = 0;

// A step hook: 0 lets the step go on, another value is the error it fails with. Only the opening
// of files with ".quenvar-commit" in their path is touched, so the diary's own files work as
// usual.
int FailCommitFiles(SafeFile::Step step, const std::string& path)
{
    return step == SafeFile::Step::Open && path.find(".quenvar-commit") != std::string::npos ? commitError : 0;
}

TEST_F(EntryRoadTest, ARefusalForTheProgramsOwnFilesNamesTheDiaryFolder)
{
    // The hook is set once and reads commitError at each call, so a case only has to change that
    // value.
    SafeFile::SetStepHookForTesting(FailCommitFiles);
    const struct {
        int error;
        EntrySaveFailure failure;
        std::string named;
    } cases[] = {
        {ENOSPC, EntrySaveFailure::DiskFull, "velmora"},
        {EACCES, EntrySaveFailure::WriteProtected, "velmora"},
        {EIO, EntrySaveFailure::InputOutput, "velmora"},
    };
    const std::string before = work.Read(march);
    for (const auto& c : cases) {
        commitError = c.error;
        for (const EntryDraft& draft : {Draft(EntryDraft::Kind::StoredEntry, March10, "Edited", "1001"),
                                        Draft(EntryDraft::Kind::NewAtTime, March5, "New")}) {
            const EntrySaveResult refused = Index().SaveEntry(draft);
            EXPECT_FALSE(refused.stored);
            EXPECT_EQ(refused.failure, c.failure);
            EXPECT_EQ(refused.file, Abs(c.named));
            const wxString text = EntrySaveFailureText(refused);
            // The user did not make these files and would not know their names, so the message
            // must not show them. The refusal names the diary folder instead.
            EXPECT_FALSE(text.Contains(".quenvar")) << text;
            EXPECT_EQ(work.Read(march), before);
        }
    }
}

TEST_F(EntryRoadTest, TheSettingsFileCurrentCfgNamesRegistersANewMonthWhateverItsName)
{
    // Both settings files start with the same text. The new month and the counter may then appear
    // only in the one made current, and velmora.cfg must keep its exact bytes.
    const std::string settings = work.Read("velmora/velmora.cfg");
    work.Write("velmora/other.cfg", settings);
    Index().WriteCurrentConfig(Abs("velmora/other.cfg"));

    const EntrySaveResult saved =
        Index().SaveEntry(Draft(EntryDraft::Kind::NewAtTime, "2024/05/01 (Wed) 08:00:00", "May"));
    ASSERT_TRUE(saved.stored) << EntrySaveFailureText(saved);
    EXPECT_EQ(Entries("202405.txt"), Lines({"1006:May"}));
    EXPECT_TRUE(work.Read("velmora/other.cfg").find("GEN_DATA_FILE=202405.txt\n") != std::string::npos);
    // LastId reads through the current settings file, so 1006 here comes from other.cfg.
    EXPECT_EQ(LastId(), "1006");
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), settings);
}

// A file that already holds what a save writes is left as it is: a change
// of the same size (a typo mended) is one all the same, wherever it stands
// in the month, past the pieces the file is compared in as well.
TEST_F(EntryRoadTest, ASameSizeChangeIsSavedWhereverItStandsInItsMonth)
{
    // The shift makes 70 * 1024 = 71680 bytes of theme in an earlier entry, which moves the
    // changed byte far into the file. With 0 the changed entry is the only one.
    for (const size_t before : {size_t{0}, size_t{70} << 10}) {
        SCOPED_TRACE(std::to_string(before) + " bytes of theme before the changed entry");
        wxString month;
        if (before > 0)
            month = Index().BuildRecordLine(ToArray({"Quenvar_Id=1000", "Quenvar_Time=2024/03/01 (Fri) 12:00:00",
                                                     "Quenvar_Theme=" + std::string(before, 'x')}));
        // The stored record has the same weather and position as Draft writes, so the theme is the
        // only difference. "Stored" and "Storee" have the same length and differ in their last
        // letter.
        month += Index().BuildRecordLine(
            ToArray({"Quenvar_Id=1001", "Quenvar_Time=" + March10.utf8_string(), "Quenvar_Weather=Sun",
                     "Quenvar_Theme=Stored", "Quenvar_Position=L"}));
        work.Write(march, month.utf8_string());
        const size_t size = work.Read(march).size();

        const EntrySaveResult saved = Index().SaveEntry(Draft(EntryDraft::Kind::StoredEntry, March10, "Storee", "1001"));
        ASSERT_TRUE(saved.stored) << EntrySaveFailureText(saved);
        // An unchanged size confirms that the case is the one meant, a change that comparing sizes
        // alone would miss.
        EXPECT_EQ(work.Read(march).size(), size);
        EXPECT_EQ(Entries().back(), "1001:Storee");
    }
}

TEST_F(EntryRoadTest, AStoredEntryThatIsGoneIsNotStoredAgain)
{
    // Entry 1001 is in this month file but has the time of March 10, and the draft says March 5.
    // An entry is found by identifier and time together, so this one counts as gone and is not
    // added as new.
    const EntrySaveResult result = Index().SaveEntry(Draft(EntryDraft::Kind::StoredEntry, March5, "Lost", "1001"));
    EXPECT_FALSE(result.stored);
    EXPECT_EQ(result.failure, EntrySaveFailure::EntryGone);
    EXPECT_EQ(Entries(), Lines({"1001:Stored"}));
}

// The identifier rules need only a folder with files in it, so these tests run without a diary.
class EntryIdsTest : public WorkDirTest {};

TEST_F(EntryIdsTest, NewIdentifierSkipsThoseOfTheMonthAndOfTheDaysPictures)
{
    work.Write("img/20260305_1043_org.jpg", "x");
    work.Write("img/20260305_1044_lin.png", "x");
    work.Write("img/20260306_1045_org.jpg", "x");  // another day
    work.Write("img/20260305_x_org.jpg", "x");
    // The month gives 1041 and 1042, the day's pictures 1043 and 1044, whichever of the two name
    // endings they have. Texts that are not numbers ("", "abc", "x") are passed over, and 1045
    // belongs to another day.
    const std::set<long> used =
        EntryIds::UsedIds(ToArray({"1041", "1042", "", "abc"}), wxString::FromUTF8(work.Path("img")), "20260305");
    EXPECT_EQ(used, (std::set<long>{1041, 1042, 1043, 1044}));
    // The search begins one past the counter and takes the first free number: from 1040 it passes
    // 1041 to 1044 and gives 1045. With true it begins at 1000 whatever the counter says, and
    // still passes the used ones.
    EXPECT_EQ(EntryIds::NextEntryId(1040, false, used), 1045);
    EXPECT_EQ(EntryIds::NextEntryId(1100, false, used), 1101);
    EXPECT_EQ(EntryIds::NextEntryId(1100, true, {}), 1000);
    EXPECT_EQ(EntryIds::NextEntryId(1100, true, {1000, 1001}), 1002);
    // A picture folder that does not exist yet counts as empty and is no error.
    EXPECT_EQ(EntryIds::UsedIds(ToArray({}), wxString::FromUTF8(work.Path("none")), "20260305").size(), 0u);
}

}  // namespace

namespace {

EntryDraft New(const wxString& time, const wxString& theme)
{
    return Draft(EntryDraft::Kind::NewAtTime, time, theme);
}

TEST_F(EntryRoadTest, ABatchRewritesEachMonthOnceUnderTheLockWithFreshIdentifiers)
{
    // The month file ends without a line end and holds a line that is not
    // UTF-8: its bytes stay as they are, the records go after them.
    const std::string before = work.Read(march) + "5" + BEL + "\xFF" + BEL;
    work.Write(march, before);
    work.Write("velmora/data/2024/img/20240501_1008_org.jpg", "x");  // 1008 is taken on that day
    lockedDiary = Abs("velmora");
    // CountRewrite ends in FailMatchingWrite, so this text, which no path holds, lets the writes
    // through.
    failingPath = "no such file";
    rewrites.clear();
    lockedThroughout = true;
    SafeFile::SetBeforeRenameHook(CountRewrite);

    const EntryBatchResult batch =
        Index().SaveEntries({New(March5, "A"), New("2024/05/01 (Wed) 08:00:00", "B"), New(March5, "C")});
    EXPECT_EQ(batch.failure, EntrySaveFailure::None);
    EXPECT_EQ(batch.stored, 3u);
    ASSERT_EQ(batch.entries.size(), 3u);
    // Identifiers are given out month by month, not in the order of the drafts: March takes 1006
    // for A and 1007 for C, then May passes 1008 and takes 1009 for B. The results stay in the
    // order of the drafts.
    EXPECT_EQ(batch.entries[0].id + batch.entries[1].id + batch.entries[2].id, "100610091007");
    // The missing line end is added first, or A would join the damaged line. A and C follow in
    // draft order after the entry of March 10 although they are earlier: a batch appends and does
    // not sort.
    EXPECT_EQ(work.Read(march), before + "\n" + (batch.entries[0].recordLine + batch.entries[2].recordLine).utf8_string());
    EXPECT_EQ(Entries("202405.txt"), Lines({"1009:B"}));
    EXPECT_NE(Index().ListDataFiles(Index().ReadSettingLines()).Index("202405.txt"), wxNOT_FOUND);
    EXPECT_EQ(LastId(), "1009");
    // One rewrite per month file; the settings once, the new month and the
    // counter together.
    EXPECT_EQ(rewrites, (std::map<std::string, int>{{"velmora.cfg", 1}, {"202403.txt", 1}, {"202405.txt", 1}}));
    EXPECT_TRUE(lockedThroughout);
}

TEST_F(EntryRoadTest, AFailedMonthKeepsTheWholeBatchOutAndEveryFileAsItWas)
{
    MakePicture("pictures/p.png", 60, 30);
    EntryDraft withPicture = New(March5, "B");
    // A batch draft names its picture by folder and file name, without a work copy made by
    // AttachWorkImage.
    withPicture.pictureFolder = Abs("pictures/");
    withPicture.pictureImageOrg = "p.png";
    withPicture.imageSize = 40;
    const std::string marchBefore = work.Read(march);
    const Lines picturesBefore = Pictures("2024");
    failingPath = "202403.txt";
    failingError = ENOSPC;
    SafeFile::SetBeforeRenameHook(FailMatchingWrite);

    const wxString january = "2024/01/09 (Tue) 10:00:00";
    // The failing month stands between two others, so the test shows that neither January before
    // it nor April after it is kept.
    const EntryBatchResult batch = Index().SaveEntries(
        {New(january, "A"), withPicture, New(january, "C"), New("2024/04/01 (Mon) 10:00:00", "D")});
    EXPECT_EQ(batch.failure, EntrySaveFailure::DiskFull);
    EXPECT_TRUE(batch.file.Contains("202403.txt")) << batch.file;
    // The position, counted from 0, of the draft whose month failed: withPicture is the second of
    // the four.
    EXPECT_EQ(batch.stoppedAt, 1u);
    EXPECT_EQ(batch.stored, 0u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(batch.entries[i].stored) << i;
    EXPECT_FALSE(work.Exists("velmora/data/2024/202401.txt"));
    EXPECT_EQ(work.Read(march), marchBefore);
    EXPECT_FALSE(work.Exists("velmora/data/2024/202404.txt"));
    EXPECT_EQ(Pictures("2024"), picturesBefore);
    EXPECT_EQ(LastId(), "1005");
    EXPECT_EQ(Index().ListDataFiles(Index().ReadSettingLines()).Index("202401.txt"), wxNOT_FOUND);
}

// Identifiers repeat across months and years: the store finds an entry by
// its identifier and time within its month file, and a picture's name holds
// its day. So the first entry of a year at now takes 1000 again, and the
// counter goes back to it.
TEST_F(EntryRoadTest, TheFirstEntryOfAYearAtNowTakes1000ThoughEarlierYearsHoldIt)
{
    work.Write(march, (Index().BuildRecordLine(ToArray({"Quenvar_Id=1000", "Quenvar_Time=2024/03/01 (Fri) 08:00:00"})) +
                       Index().BuildRecordLine(ToArray({"Quenvar_Id=1001", "Quenvar_Time=" + March10.utf8_string()})))
                          .utf8_string());
    // The first save finds no entry in the current year and takes 1000, setting the counter back
    // from 1005. The second finds that entry and goes on to 1001. March 2024 holds both numbers,
    // which does not matter.
    for (const char* id : {"1000", "1001"}) {
        const EntrySaveResult saved = Index().SaveEntry(Draft(EntryDraft::Kind::NewAtNow, "", id));
        ASSERT_TRUE(saved.stored);
        EXPECT_EQ(saved.id.utf8_string(), id);
        EXPECT_EQ(LastId(), id);
    }
}

// A counter behind the diary's ids (a diary written by another program, or
// one whose year began again at 1000) moves on past the ids of the new
// entry's month file and of its day's pictures, and only those: an id held
// by another month is taken, and the counter follows the id taken.
TEST_F(EntryRoadTest, ANewIdSkipsOnlyThoseOfItsMonthFileAndOfItsDaysPictures)
{
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1005", "NEW_GEN_DATA_FILE=202401.txt"}));
    std::string january;
    for (const char* id : {"1006", "1007", "1009"})
        january += Index()
                       .BuildRecordLine(ToArray({std::string("Quenvar_Id=") + id,
                                                 "Quenvar_Time=2024/01/0" + std::string(1, id[3]) + " (Mon) 08:00:00"}))
                       .utf8_string();
    work.Write("velmora/data/2024/202401.txt", january);
    work.Write("velmora/data/2024/img/20240601_1011_lin.jpg", "x");
    work.Write("velmora/data/2024/img/20240601_1013_org.jpg", "x");
    work.Write("velmora/data/2024/img/20240602_1014_org.jpg", "x");  // another day

    const auto one = [](const char* time) { return Index().SaveEntry(New(time, "One")).id; };
    const auto batch = [](const char* time) { return Index().SaveEntries({New(time, "Batch")}).entries.at(0).id; };
    // The order of the cases matters, since each starts from the counter the one before left: 1005
    // gives 1006, January then passes 1007 for 1008 and 1009 for 1010, and June 1 passes 1011 for
    // 1012 and 1013 for 1014. The last is free because the picture with 1014 is of June 2.
    const struct {
        const char* road;
        std::function<wxString()> save;
        const char* id;
    } roads[] = {
        {"another month holds the id", [&] { return one("2024/05/01 (Wed) 08:00:00"); }, "1006"},
        {"the month holds the id", [&] { return one("2024/01/20 (Sat) 08:00:00"); }, "1008"},
        {"the month holds the id, import", [&] { return batch("2024/01/21 (Sun) 08:00:00"); }, "1010"},
        {"a picture of the day holds the id", [&] { return one("2024/06/01 (Sat) 08:00:00"); }, "1012"},
        {"a picture of the day holds the id, import", [&] { return batch("2024/06/01 (Sat) 09:00:00"); }, "1014"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // The save runs here and not when the table is built, because the table holds functions.
        // That keeps the counter check after each save meaningful.
        EXPECT_EQ(road.save().utf8_string(), road.id);
        EXPECT_EQ(LastId(), road.id);
    }
}

}  // namespace
