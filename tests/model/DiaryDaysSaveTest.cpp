// No road stores an entry on a day outside the diary's days (a real day of
// the years 1500 to 3000), where no view would find it: the editor's save,
// the import and its store of many entries, and the batch editor's save
// that moves a stored entry into that day's month each refuse it with words
// that name the day and say why, and make no folder.
#include "model/MonthFileName.h"
#include "services/EntrySaveFailureText.h"
#include "services/ImportPass.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/LineLists.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

const wxString December1 = "2025/12/01 (Mon) 10:00:00";

class DiaryDaysSaveTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1001", "NEW_GEN_DATA_FILE=202512.txt"}));
        stored_ = Record("1001", December1);
        work.Write("velmora/data/2025/202512.txt", stored_.utf8_string() + "\n");
    }

    void FreshDiary()
    {
        ASSERT_TRUE(wxFileName::Rmdir(Abs("velmora"), wxPATH_RMDIR_RECURSIVE));
        SetUp();
    }

    static wxString Record(const wxString& id, const wxString& time, const std::string& theme = "entry")
    {
        return Index()
            .BuildRecordLine(ToArray({"Quenvar_Id=" + id.utf8_string(), "Quenvar_Time=" + time.utf8_string(),
                                      "Quenvar_Theme=" + theme}))
            .BeforeLast('\n');
    }

    // Every file of the diary but the changed flag and the lock files.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(work.Path("velmora"))) {
            const std::string name = entry.path().filename().string();
            const std::string relative = fs::relative(entry.path(), work.Root()).string();
            if (entry.is_directory())
                files[relative] = "(folder)";
            else if (name != "DataIsChanged.flg" && name.rfind(".quenvar-", 0) != 0)
                files[relative] = work.Read(relative);
        }
        return files;
    }

    // Each road's answer in words; empty when it stored the entry at `time`.
    wxString SaveInEditor(const wxString& time)
    {
        EntryDraft draft;
        draft.kind = EntryDraft::Kind::NewAtTime;
        draft.time = time;
        draft.fieldLines = ToArray({"Quenvar_Theme=new"});
        const EntrySaveResult result = Index().SaveEntry(draft);
        return result.stored ? wxString() : EntrySaveFailureText(result);
    }
    wxString SaveMany(const wxString& time)
    {
        EntryDraft draft;
        draft.kind = EntryDraft::Kind::NewAtTime;
        draft.time = time;
        const EntryBatchResult batch = Index().SaveEntries({draft});
        return batch.failure == EntrySaveFailure::None
                   ? wxString()
                   : EntrySaveFailureText(batch);
    }
    // As the Import dialog does: the file is checked first, and imported
    // only when the check finds nothing wrong, so the check must refuse
    // what the save would.
    wxString Import(const wxString& time)
    {
        ImportOptions options;
        options.format = "List-semicolon";
        const RecordLines lines(wxArrayString(1, time.BeforeFirst(' ') + " 12:00:00;;;;imported;"));
        ImportPass pass(lines, options);
        const ImportPass::Result checked = pass.Check();
        if (!checked.ok)
            return checked.message;
        const ImportPass::Result result = pass.Save();
        EXPECT_TRUE(result.ok) << "the check passed what the import refused: " << result.message;
        return result.ok ? wxString() : result.message;
    }
    // The stored entry of 2025/12/01 moved to `time` in the batch editor.
    wxString MoveInBatchEditor(const wxString& time)
    {
        RecordsSave save;
        save.diaryFolder = Index().diaryFolder;
        MonthRecords december;
        december.monthFile = "202512.txt";
        december.loaded = true;
        december.readLines.Add(stored_);
        MonthRecords moved;
        moved.monthFile = MonthFileName::Of(time);
        moved.lines.Add(Record("1001", time));
        moved.cameFrom.Add("202512.txt");
        moved.pictures.resize(1);
        save.months = {december, moved};
        const RecordsSaveResult result = Index().SaveRecords(save);
        return result.Saved() ? wxString() : EntrySaveFailureText(result);
    }

    wxString stored_;
};

TEST_F(DiaryDaysSaveTest, EveryRoadRefusesADayOutsideTheDiarysDaysAndMakesNoFolder)
{
    // The last rows are days of the diary by their numbers whose text names
    // no month file, which only a caller that passes a time as it stands
    // could give: the import reads every time anew.
    const struct {
        const char* day;
        bool stored;
        bool readAnewByTheImport;
    } days[] = {
        {"0026/12/14", false, false},  {"1499/12/31", false, false}, {"3001/01/01", false, false},
        {"1500/01/01", true, false},   {"3000/12/31", true, false},  {"01500/01/01", false, true},
        {"1500/1/01", false, true},    {"+2005/03/02", false, true},
    };
    const struct {
        const char* name;
        std::function<wxString(const wxString&)> save;
        bool readsTimesAnew;
    } roads[] = {
        {"the editor", [this](const wxString& time) { return SaveInEditor(time); }, false},
        {"many entries at once", [this](const wxString& time) { return SaveMany(time); }, false},
        {"the import", [this](const wxString& time) { return Import(time); }, true},
        {"the batch editor's move", [this](const wxString& time) { return MoveInBatchEditor(time); }, false},
    };
    for (const auto& day : days)
        for (const auto& road : roads) {
            if (day.readAnewByTheImport && road.readsTimesAnew)
                continue;
            SCOPED_TRACE(std::string(road.name) + " at " + day.day);
            FreshDiary();
            const std::map<std::string, std::string> before = Files();
            const wxString time = wxString(day.day) + " (Sun) 12:00:00";
            const wxString answer = road.save(time);
            const std::string year = std::string(day.day).substr(0, 4);
            const std::string month = "velmora/data/" + year + "/" + MonthFileName::Of(time).utf8_string();
            if (day.stored) {
                EXPECT_EQ(answer, "");
                EXPECT_NE(work.Read(month).find(day.day), std::string::npos) << month;
            } else {
                EXPECT_NE(answer.Find("between the years 1500 and 3000"), wxNOT_FOUND) << answer;
                EXPECT_NE(answer.Find(day.day), wxNOT_FOUND) << answer;
                EXPECT_FALSE(wxDirExists(Abs("velmora/data/" + year))) << year;
                EXPECT_EQ(Files(), before);
            }
        }
}

// A month written before days were checked may hold a record on no day of
// the diary: the batch editor writes it back as it was read, and refuses it
// only once it is changed.
TEST_F(DiaryDaysSaveTest, TheBatchEditorWritesBackARecordAsItWasReadWhateverItsDay)
{
    const wxString early = Record("1000", "0026/12/14 (Sun) 12:00:00");
    const wxArrayString read = ToArray({stored_.utf8_string(), early.utf8_string()});
    work.Write("velmora/data/2025/202512.txt", (stored_ + "\n" + early + "\n").utf8_string());
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "changed" : "as read");
        MonthRecords december;
        december.monthFile = "202512.txt";
        december.loaded = true;
        december.readLines = read;
        december.lines.Add(Record("1001", December1, "changed"));
        december.lines.Add(changed ? Record("1000", "0026/12/14 (Sun) 12:00:00", "changed") : early);
        december.cameFrom = ToArray({"202512.txt", "202512.txt"});
        december.pictures.resize(2);
        RecordsSave save;
        save.diaryFolder = Index().diaryFolder;
        save.months = {december};
        const RecordsSaveResult result = Index().SaveRecords(save);
        EXPECT_EQ(result.Saved() ? wxString() : EntrySaveFailureText(result),
                  changed ? "The date 0026/12/14 cannot be stored: an entry's date must be a real day between the "
                            "years 1500 and 3000."
                          : "");
        EXPECT_EQ(Index().ReadRecordLines("202512.txt"), changed ? read : december.lines);
    }
}

}  // namespace
