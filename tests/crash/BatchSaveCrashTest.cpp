// Kills the batch editor's saving process (BatchCrashSaver.cpp) at random
// moments while it saves whole years with entries moving between months and
// years in both directions, pictures included. After every kill the next
// process takes the diary's lock, and then every entry is there exactly
// once, in the month file of its time, every month file is whole and
// registered, every picture a record names exists and is that entry's, and
// no picture is left that no record names, nor a temporary file of a
// commit.
// Without the commit the same kills break the diary, which shows that the
// test can see the fault.
#include "model/CommitRecord.h"
#include "model/DiaryLock.h"
#include "model/FieldMarks.h"
#include "model/MonthFileName.h"
#include "services/Memo.h"

#include "KillRun.h"
#include "support/PictureHeaders.h"
#include "support/TestWorkDir.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int Kills = 150;
const long Entries = 240;

class BatchSaveCrashTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Memo().CreateDiary(wxString::FromUTF8(work.Root())));
        // Ten entries a month over 2019 and 2020, every third with pictures
        // whose bytes name their entry.
        const Memo index;
        wxArrayString months;
        long id = 1;
        for (int year = 2019; year <= 2020; ++year) {
            for (int month = 1; month <= 12; ++month) {
                wxString lines;
                for (int n = 0; n < 10; ++n, ++id) {
                    const wxString time = index.FormatRecordTime(Function::MakeDateTime(year, month, 1 + n * 2, 9, 0, 0));
                    const wxString stem = wxString::Format("%04d%02d%02d_%ld", year, month, 1 + n * 2, id);
                    const bool pictures = id % 3 == 0;
                    wxArrayString fields;
                    fields.Add(wxString::Format("Quenvar_Id=%ld", id));
                    fields.Add("Quenvar_Time=" + time);
                    fields.Add("Quenvar_Theme=first");
                    fields.Add(wxString::Format("Quenvar_Diary=entry %ld", id));
                    fields.Add("Quenvar_Imagelin=" + (pictures ? stem + "_lin.png" : wxString()));
                    fields.Add("Quenvar_Imageorg=" + (pictures ? stem + "_org.png" : wxString()));
                    lines += index.BuildRecordLine(fields);
                    if (pictures) {
                        const std::string folder = wxString::Format("velmora/data/%04d/img/", year).utf8_string();
                        work.Write(folder + stem.utf8_string() + "_lin.png", PictureBytes(id, "lin"));
                        work.Write(folder + stem.utf8_string() + "_org.png", PictureBytes(id, "org"));
                    }
                }
                const wxString name = wxString::Format("%04d%02d.txt", year, month);
                work.Write(wxString::Format("velmora/data/%04d/", year).utf8_string() + name.utf8_string(),
                           lines.utf8_string());
                months.Add("NEW_GEN_DATA_FILE=" + name);
            }
        }
        ASSERT_TRUE(index.WriteSettingLines(months));
        // The new pictures the saver gives entries, from outside the diary.
        for (long each = 3; each <= Entries; each += 3)
            work.Write("sources/" + std::to_string(each) + ".png", NewPictureBytes(each));
    }

    // A small picture with the entry's own bytes after its end.
    static std::string NewPictureBytes(long id) { return PngPicture(16, 16) + "new picture of entry " + std::to_string(id); }

    static std::string PictureBytes(long id, const char* kind)
    {
        return std::string(kind) + " picture of entry " + std::to_string(id);
    }

    // The diary as the next process finds it once it holds the lock; an
    // empty text when it is whole.
    std::string Fault() const
    {
        const Memo index;
        { const DiaryLock lock(index.Paths().diaryFolder); }
        for (const auto& file : fs::recursive_directory_iterator(index.Paths().diaryFolder.utf8_string()))
            if (CommitRecord::IsTemporaryName(file.path().filename().string()))
                return "a commit's temporary file left: " + file.path().string();
        wxArrayString settings;
        if (index.ReadLines(index.Paths().diarySettingsFile, "UTF8", settings) != LoadSave::FileState::Ok)
            return "velmora.cfg does not read cleanly";
        const wxArrayString months = index.ListDataFiles(index.ReadSettingLines());
        std::vector<int> seen(Entries + 1, 0);
        std::set<fs::path> named;
        const wxString fieldEnd(FieldMarks::FieldEnd);
        for (const wxString& month : months) {
            const wxString path = index.GetDataFilePath(month);
            if (!index.FileExists(path))
                continue;
            wxArrayString lines;
            if (index.ReadLines(path, "UTF8", lines) != LoadSave::FileState::Ok)
                return month.utf8_string() + " does not read cleanly";
            for (const wxString& line : lines) {
                if (line.empty())
                    continue;
                if (index.CountFields(line, fieldEnd) != 12)
                    return "a broken line in " + month.utf8_string();
                const long id = Function::ReadNumber(index.GetRecordField(line, EntryFieldKeys::Id));
                const wxString time = index.GetRecordField(line, EntryFieldKeys::Time);
                if (id < 1 || id > Entries)
                    return "an entry from nowhere in " + month.utf8_string();
                ++seen[id];
                if (MonthFileName::Of(time) != month)
                    return "entry " + std::to_string(id) + " is not in the month of its time";
                const wxString folder = index.GetImageFolder(time);
                const char* kinds[] = {"lin", "org"};
                const EntryFieldKeys::Field fields[] = {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg};
                for (int k = 0; k < 2; ++k) {
                    const wxString name = index.GetRecordField(line, fields[k]);
                    if (name.empty() && id % 3 != 0)
                        continue;
                    std::string bytes;
                    const std::string picture = (folder + name).utf8_string();
                    if (name.empty() || !fs::exists(picture))
                        return "entry " + std::to_string(id) + " names a missing picture " + name.utf8_string();
                    named.insert(fs::path(picture).lexically_normal());
                    const std::string held = work.Read(fs::relative(picture, work.Root()).string());
                    if (held != PictureBytes(id, kinds[k]) && held != NewPictureBytes(id))
                        return "entry " + std::to_string(id) + " names another entry's picture " + name.utf8_string();
                }
            }
        }
        for (long id = 1; id <= Entries; ++id)
            if (seen[id] != 1)
                return "entry " + std::to_string(id) + " is stored " + std::to_string(seen[id]) + " times";

        const std::set<wxString> registered(months.begin(), months.end());
        for (const auto& year : fs::directory_iterator(index.Paths().dataFolder.utf8_string()))
            for (const auto& file : fs::directory_iterator(year.path()))
                if (!file.is_directory() && file.path().filename().string()[0] != '.' &&
                    registered.count(wxString::FromUTF8(file.path().filename().string())) == 0)
                    return "unregistered file " + file.path().string();
        for (const auto& year : fs::directory_iterator(index.Paths().dataFolder.utf8_string())) {
            if (!fs::is_directory(year.path() / "img"))
                continue;
            for (const auto& file : fs::directory_iterator(year.path() / "img"))
                if (file.path().filename().string()[0] != '.' && named.count(file.path().lexically_normal()) == 0)
                    return "a picture no entry names " + file.path().string();
        }
        return std::string();
    }

    // Kills the saver `kills` times; the first fault found, or empty.
    // `midCommit` counts the kills that left a commit for the next process
    // to finish or undo.
    std::string KillAndCheck(int kills, bool withoutCommit, int& killed, size_t& saves, int& midCommit)
    {
        std::mt19937 random(20261212);
        for (killed = 0; killed < kills;) {
            std::vector<std::string> arguments{work.Root(), std::to_string(random())};
            if (withoutCommit)
                arguments.push_back("without-commit");
            std::vector<std::string> reports;
            std::string problem;
            const bool ended = RunAndKill(QUENVAR_BATCH_CRASH_SAVER, arguments, static_cast<int>(random() % 400),
                                          reports, problem);
            if (!ended)
                return problem;
            ++killed;
            for (const std::string& report : reports)
                saves += report == "saved";
            midCommit += work.Exists("velmora/.quenvar-commit");
            const std::string fault = Fault();
            if (!fault.empty())
                return fault;
        }
        return std::string();
    }
};

TEST_F(BatchSaveCrashTest, KilledWhileSavingYearsWithMovesEveryEntryIsThereOnceWithItsPictures)
{
    int killed = 0;
    size_t saves = 0;
    int midCommit = 0;
    const std::string fault = KillAndCheck(Kills, false, killed, saves, midCommit);
    EXPECT_EQ(fault, "") << "after kill " << killed;
    std::cout << "killed the batch editor's saving process " << killed << " times during " << saves
              << " whole-year saves; " << midCommit << " kills left a commit to finish or undo" << std::endl;
    EXPECT_GT(midCommit, 0) << "no kill came inside a commit";
    EXPECT_GT(saves, 10u) << "the process was killed before it saved much";
}

TEST_F(BatchSaveCrashTest, WithoutTheCommitTheSameKillsBreakTheDiary)
{
    int killed = 0;
    size_t saves = 0;
    int midCommit = 0;
    const std::string fault = KillAndCheck(Kills, true, killed, saves, midCommit);
    std::cout << "without the commit: " << (fault.empty() ? "no fault" : fault) << " after kill " << killed
              << std::endl;
    EXPECT_NE(fault, "") << "the kills found no fault in saves without the commit";
}

}  // namespace
