// Kills the saving process (CrashSaver.cpp) with SIGKILL at random moments,
// over and over on one diary, and checks after every kill that the diary is
// whole: velmora.cfg and every month file read cleanly and completely, every
// entry reported saved is there in a version it was given, no deleted entry
// is back, no half-written file lies where a reader would take it for
// data, and every picture a record names is the one its save wrote.
#include "model/DiaryLock.h"
#include "model/FieldMarks.h"
#include "model/SettingsDefaults.h"
#include "model/SettingsKeys.h"
#include "model/Start.h"
#include "services/Memo.h"

#include "EntryPicture.h"
#include "KillRun.h"
#include "support/TestWorkDir.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int Kills = 200;
const long IdsPerRun = 100000;

// What the diary must hold, from what the saving process reported.
struct Expected {
    std::string time;
    std::set<int> versions;  // more than one while a replace was under way
    bool mayBeGone = false;  // a delete was under way
};

class SaveCrashTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start().CreateDiary(wxString::FromUTF8(work.Root()))); }

    void Apply(const std::string& report)
    {
        std::istringstream in(report);
        std::string what;
        long id = 0;
        int version = 0;
        in >> what >> id;
        if (what == "saving") {
            saving = id;
        } else if (what == "saved") {
            in >> version >> std::ws;
            std::string time;
            std::getline(in, time);
            expected[id] = Expected{time, {version}, false};
        } else if (what == "replacing" || what == "picturing") {
            in >> version;
            expected[id].versions.insert(version);
        } else if (what == "replaced" || what == "pictured") {
            in >> version;
            expected[id].versions = {version};
        } else if (what == "deleting") {
            expected[id].mayBeGone = true;
        } else if (what == "deleted") {
            expected.erase(id);
            deleted.insert(id);
        }
    }

    // The diary as the viewers see it, once the next process took its lock:
    // registered month files only.
    void CheckDiary()
    {
        const Memo start;
        { const DiaryLock lock(start.Paths().diaryFolder); }
        wxArrayString settingLines;
        ASSERT_EQ(start.ReadLines(start.Paths().diarySettingsFile, "UTF8", settingLines), LoadSave::FileState::Ok);
        std::map<int, int> keys;
        for (const wxString& line : settingLines)
            if (!line.empty() && !line.StartsWith("#") && line.BeforeFirst('=') != SettingsKeys::GEN_DATA_FILE)
                ++keys[SettingsDefaults::IndexOf(line.BeforeFirst('='))];
        ASSERT_EQ(keys.size(), SettingsDefaults::DefaultValues(wxString()).size()) << "velmora.cfg lost keys";
        for (const auto& key : keys)
            ASSERT_EQ(key.second, 1) << "key " << key.first << " of velmora.cfg";
        ASSERT_EQ(start.ReadDiaryId(), diaryId) << "the diary lost its identity";

        const wxArrayString months = start.ListDataFiles(start.ReadSettingLines());
        std::map<long, std::vector<std::pair<std::string, int>>> found;
        const wxString fieldEnd(FieldMarks::FieldEnd);
        for (const wxString& month : months) {
            ASSERT_FALSE(month.StartsWith(".")) << month;
            const wxString path = start.GetDataFilePath(month);
            if (!start.FileExists(path))
                continue;  // registered just before a kill, not written yet
            wxArrayString lines;
            ASSERT_EQ(start.ReadLines(path, "UTF8", lines), LoadSave::FileState::Ok) << month;
            for (const wxString& line : lines) {
                if (line.empty())
                    continue;
                ASSERT_EQ(start.CountFields(line, fieldEnd), 12) << "a broken line in " << month << ": " << line;
                ASSERT_EQ(start.GetRecordField(line, EntryFieldKeys::Format), "5");
                const long id = Function::ReadNumber(start.GetRecordField(line, EntryFieldKeys::Id));
                const wxString diary = start.GetRecordFieldText(line, EntryFieldKeys::Diary);
                long idInText = 0;
                int version = -1;
                ASSERT_EQ(std::sscanf(diary.utf8_string().c_str(), "entry %ld v%d", &idInText, &version), 2) << line;
                ASSERT_EQ(idInText, id);
                ASSERT_TRUE(diary.EndsWith("\nsecond line")) << line;
                CheckPictures(start, line, id, version);
                found[id].emplace_back(start.GetRecordField(line, EntryFieldKeys::Time).utf8_string(), version);
            }
        }

        for (auto it = expected.begin(); it != expected.end();) {
            const auto f = found.find(it->first);
            if (f == found.end()) {
                ASSERT_TRUE(it->second.mayBeGone) << "entry " << it->first << " reported saved is lost";
                deleted.insert(it->first);
                it = expected.erase(it);
                continue;
            }
            ASSERT_EQ(f->second.size(), 1u) << "entry " << it->first << " is stored twice";
            ASSERT_EQ(f->second[0].first, it->second.time) << "entry " << it->first;
            ASSERT_EQ(it->second.versions.count(f->second[0].second), 1u)
                << "entry " << it->first << " holds version " << f->second[0].second;
            it->second = Expected{it->second.time, {f->second[0].second}, false};
            ++it;
        }
        for (const auto& f : found) {
            ASSERT_EQ(deleted.count(f.first), 0u) << "deleted entry " << f.first << " is back";
            if (expected.count(f.first))
                continue;
            // Stored by the save the kill cut short, not reported yet.
            ASSERT_EQ(f.first, saving) << "entry " << f.first << " came from nowhere";
            ASSERT_EQ(f.second.size(), 1u);
            expected[f.first] = Expected{f.second[0].first, {f.second[0].second}, false};
        }

        // A file that a kill left half-written must not pass for data: only
        // registered month files lie visible in the year folders.
        const std::set<wxString> registered(months.begin(), months.end());
        for (const auto& year : fs::directory_iterator(start.Paths().dataFolder.utf8_string())) {
            if (!year.is_directory())
                continue;
            for (const auto& file : fs::directory_iterator(year.path())) {
                const std::string name = file.path().filename().string();
                if (file.is_directory() || name[0] == '.')
                    continue;
                ASSERT_EQ(registered.count(wxString::FromUTF8(name)), 1u) << "unregistered file " << file.path();
            }
        }
    }

    // Both pictures the record names hold the bytes of its own version.
    void CheckPictures(const Memo& store, const wxString& line, long id, int version)
    {
        const wxString folder = store.GetImageFolder(store.GetRecordField(line, EntryFieldKeys::Time));
        for (const auto field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg}) {
            const wxString name = store.GetRecordField(line, field);
            if (name.empty())
                continue;
            const std::string path = (folder + name).utf8_string();
            ASSERT_TRUE(fs::exists(path)) << "entry " << id << " names a missing picture " << name;
            ASSERT_EQ(work.Read(fs::relative(path, work.Root()).string()), EntryPictureBytes(id, version))
                << "entry " << id << " version " << version << " names a picture of another save: " << name;
        }
    }

    std::map<long, Expected> expected;
    std::set<long> deleted;
    long saving = 0;  // the entry of the last save begun
    wxString diaryId;
};

size_t LeftTemporaryFiles(const std::string& folder)
{
    size_t count = 0;
    for (const auto& file : fs::recursive_directory_iterator(folder))
        if (file.path().filename().string().find(".tmp") != std::string::npos)
            ++count;
    return count;
}

TEST_F(SaveCrashTest, KilledAtRandomMomentsTheDiaryStaysWhole)
{
    diaryId = Start().ReadDiaryId();
    std::mt19937 random(20191205);
    int kills = 0;
    // Kills that came between the start and the end of a save, and of a
    // replace or a delete.
    int midSave = 0;
    int midChange = 0;
    int midPicture = 0;
    size_t reported = 0;
    for (int run = 0; run < Kills; ++run) {
        const long firstId = 1000 + run * IdsPerRun;
        std::vector<std::string> reports;
        std::string problem;
        const bool killed =
            RunAndKill(QUENVAR_CRASH_SAVER, {work.Root(), std::to_string(firstId), std::to_string(random())},
                       static_cast<int>(random() % 40), reports, problem);
        for (const std::string& report : reports)
            Apply(report);
        reported += reports.size();
        ASSERT_TRUE(killed) << "run " << run << ": " << problem;
        const auto killedIn = [&](const char* step) { return !reports.empty() && reports.back().rfind(step, 0) == 0; };
        midSave += killedIn("saving");
        midChange += killedIn("replacing") || killedIn("deleting");
        midPicture += killedIn("picturing");
        ++kills;
        CheckDiary();
        if (HasFatalFailure()) {
            ADD_FAILURE() << "after kill " << kills;
            return;
        }
    }
    const size_t temporaries = LeftTemporaryFiles(work.Path("velmora"));
    std::cout << "killed the saving process " << kills << " times (" << midSave << " inside a save, " << midChange
              << " inside a replace or delete, " << midPicture << " inside a save with a new picture); "
              << reported << " steps reported, "
              << expected.size() << " entries stored, " << deleted.size() << " deleted, " << temporaries
              << " temporary files left behind (hidden, never read)" << std::endl;
    RecordProperty("kills", kills);
    EXPECT_GT(midSave, 0) << "no kill came inside a save";
    EXPECT_GT(midChange, 0) << "no kill came inside a replace or a delete";
    EXPECT_GT(midPicture, 0) << "no kill came inside a save with a new picture";
}

}  // namespace
