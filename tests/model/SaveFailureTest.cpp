// Each kind of save failed at each of its file-system steps in turn (a full
// disk, a lost permission, an I/O error), as SQLite's tests fail theirs:
// the answer always matches the diary (refused and as before, or saved and
// whole), and after the next holder of the lock the diary is exactly as it
// was before or exactly as saved.
#include "model/DiaryLock.h"
#include "model/SafeFile.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <cerrno>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

int stepsTaken = 0;
int failingStep = 0;

int FailOneStep(SafeFile::Step, const std::string&)
{
    static const int errors[] = {ENOSPC, EACCES, EIO};
    return ++stepsTaken == failingStep ? errors[failingStep % 3] : 0;
}

class SaveFailureTest : public DiaryTest, public ::testing::WithParamInterface<std::string> {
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

    // The save of the kind the test is run for: whether it says it saved,
    // and the file a refusal names.
    struct Answer {
        bool saved = false;
        wxString file;
    };
    Answer Save() const
    {
        const std::string kind = GetParam();
        Index index;
        if (kind == "BatchYear") {
            // 1850 to April, 1912 to March, 1851 to February of 1998 (a new
            // month), 1700 removed with its pictures.
            RecordsSave save;
            save.diaryFolder = index.diaryFolder;
            save.months = {
                Month("199703.txt", march, {Record("1912", "1997/03/20 (Thu) 08:00:00", "19970420_1912")},
                      {"199704.txt"}),
                Month("199704.txt", april, {Record("1850", "1997/04/11 (Fri) 10:00:00", "19970310_1850")},
                      {"199703.txt"}),
                Month("199802.txt", {}, {Record("1851", "1998/02/01 (Sun) 10:00:00", "19970312_1851")},
                      {"199703.txt"})};
            save.picturesToRemove = ToArray({work.Path(Picture("19970305_1700_lin.png")),
                                             work.Path(Picture("19970305_1700_org.png"))});
            const RecordsSaveResult result = index.SaveRecords(save);
            return Answer{result.Saved(), result.file};
        }
        if (kind == "BatchRemoval") {
            RecordsSave save;
            save.diaryFolder = index.diaryFolder;
            save.months = {Month("199703.txt", march, {march[0], march[1]}, {"199703.txt", "199703.txt"})};
            save.picturesToRemove = ToArray({work.Path(Picture("19970305_1700_lin.png")),
                                             work.Path(Picture("19970305_1700_org.png"))});
            const RecordsSaveResult result = index.SaveRecords(save);
            return Answer{result.Saved(), result.file};
        }
        if (kind == "EditorNewMonth") {
            const EntrySaveResult result =
                index.SaveEntry(Draft(EntryDraft::Kind::NewAtTime, "1999/05/05 (Wed) 10:00:00", ""));
            return Answer{result.stored, result.file};
        }
        if (kind == "EditorNewPicture") {
            EntryDraft draft = Draft(EntryDraft::Kind::StoredEntry, "1997/03/10 (Mon) 10:00:00", "1850");
            draft.keptImage = "19970310_1850_lin.png";
            draft.keptImageOrg = "19970310_1850_org.png";
            draft.workImageBase = "memo_img7";
            draft.imageSize = 40;
            const EntrySaveResult result = index.SaveEntry(draft);
            return Answer{result.stored, result.file};
        }
        // An import of two entries with pictures, one of them in a new month.
        std::vector<EntryDraft> drafts;
        for (const char* time : {"1997/03/15 (Sat) 12:00:00", "1997/06/01 (Sun) 12:00:00"}) {
            drafts.push_back(Draft(EntryDraft::Kind::NewAtTime, time, ""));
            drafts.back().pictureFolder = Abs("pictures/");
            drafts.back().pictureImage = drafts.size() == 1 ? "a.png" : "b.png";
            drafts.back().imageSize = 40;
        }
        const EntryBatchResult batch = index.SaveEntries(drafts);
        return Answer{batch.failure == EntrySaveFailure::None && batch.stored == drafts.size(), batch.file};
    }

    // What the save needs outside the diary, made again before each run.
    void Prepare() const
    {
        if (GetParam() == "EditorNewPicture") {
            ASSERT_TRUE(Index().AttachWorkImage(Abs("pictures/a.png"), "memo_img7"));
        }
    }

    Lines march;
    Lines april;
};

TEST_P(SaveFailureTest, AFailureAtAnyStepIsRefusedWithTheDiaryAsItWasOrSavedWhole)
{
    const std::map<std::string, std::string> before = Files();
    Prepare();
    ASSERT_TRUE(Save().saved);
    const std::map<std::string, std::string> saved = Files();
    ASSERT_NE(saved, before);

    for (failingStep = 1;; ++failingStep) {
        SCOPED_TRACE("failing step " + std::to_string(failingStep));
        Restore();
        Prepare();
        stepsTaken = 0;
        SafeFile::SetStepHookForTesting(FailOneStep);
        const Answer answer = Save();
        SafeFile::SetStepHookForTesting(nullptr);
        if (stepsTaken < failingStep) {
            EXPECT_TRUE(answer.saved);
            EXPECT_EQ(Files(), saved);
            break;
        }
        const bool recordKept = work.Exists("velmora/.quenvar-commit");
        if (answer.saved) {
            EXPECT_EQ(Files(), saved);
        } else if (!recordKept) {
            EXPECT_EQ(Files(), before);
        }
        // A refusal names the user's file or folder, never the program's own.
        EXPECT_FALSE(answer.file.Contains(".quenvar") || answer.file.Contains(".commit")) << answer.file;

        { const DiaryLock nextHolder(Abs("velmora")); }
        const std::map<std::string, std::string> after = Files();
        EXPECT_TRUE(after == (answer.saved ? saved : before) || (recordKept && after == saved));
        EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
        ASSERT_LT(failingStep, 500);
    }
    EXPECT_GT(failingStep, 5);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfSave, SaveFailureTest,
                         ::testing::Values("BatchYear", "BatchRemoval", "EditorNewMonth", "EditorNewPicture",
                                           "ImportWithPictures"),
                         [](const ::testing::TestParamInfo<std::string>& kind) { return kind.param; });

}  // namespace
