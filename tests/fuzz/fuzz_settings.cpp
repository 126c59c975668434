// velmora.cfg as a user, an older version or a damaged disk may have left
// it, then the canonical rewrite with changes as a settings dialog hands
// them over. Input: the file's bytes, a NUL, the change lines.
#include "FuzzDiary.h"

#include "model/SettingsDefaults.h"
#include "model/SettingsKeys.h"
#include "model/Start.h"

#include <map>
#include <set>
#include <vector>

namespace {

const char* const SettingsFile = "velmora.cfg";

wxString KeyOf(const wxString& line)
{
    return line.BeforeFirst('=');
}

wxString ValueOf(const wxString& line)
{
    return line.AfterFirst('=');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 2);
    const std::string& bytes = parts[0];
    const wxArrayString changes = FuzzDiary::LinesOf(parts[1]);
    FuzzDiary::WriteDiaryFile(SettingsFile, bytes);

    const Start start;
    const wxArrayString lines = start.ReadSettingLines();
    for (const char* key : {"GEN_LANGUAGE=", "GEN_DATA_LAST_ID", "VIEW_", "=", ""})
        start.FindSettingValue(key, lines);
    start.ReadLanguage();
    start.ReadDiaryId();
    start.ReadCustomBgColor();
    start.ListDataFiles(lines);
    start.ListViewSettingLines(lines);
    const wxString help = start.GetHelpIndexPath();
    FUZZ_CHECK(help.StartsWith(start.Paths().helpFolder + "/") && !help.Contains(".."));

    wxArrayString before;
    const LoadSave::FileState state = start.ReadLines(start.Paths().diarySettingsFile, "UTF8", before);
    const bool written = start.WriteSettingLines(changes);
    if (state != LoadSave::FileState::Ok) {
        // A damaged file still holds the user's month files: never replaced.
        FUZZ_CHECK(!written);
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(SettingsFile) == bytes);
        return 0;
    }
    FUZZ_CHECK(written);

    wxArrayString after;
    FUZZ_CHECK(start.ReadLines(start.Paths().diarySettingsFile, "UTF8", after) == LoadSave::FileState::Ok);

    // Every built-in key exactly once; the last change of a key wins (a line
    // without "=" is its key with an empty value).
    std::vector<int> seen(SettingsDefaults::DefaultValues(wxString()).size(), 0);
    std::map<wxString, wxString> values;
    for (const wxString& line : after) {
        if (line.empty() || line.StartsWith("#") || KeyOf(line) == SettingsKeys::GEN_DATA_FILE)
            continue;
        const int index = SettingsDefaults::IndexOf(KeyOf(line));
        FUZZ_CHECK(index >= 0);
        ++seen[index];
        values[KeyOf(line)] = ValueOf(line);
    }
    for (int count : seen)
        FUZZ_CHECK(count == 1);
    std::map<wxString, wxString> changed;
    for (const wxString& line : changes)
        if (SettingsDefaults::IndexOf(KeyOf(line)) >= 0 &&
            KeyOf(line) != SettingsKeys::GEN_VERSION)
            changed[KeyOf(line)] = ValueOf(line);
    for (const auto& change : changed)
        FUZZ_CHECK(values[change.first] == change.second);

    // No month file is ever lost: those of the file and the new ones stay
    // registered.
    const wxArrayString listed = start.ListDataFiles(after);
    const std::set<wxString> registered(listed.begin(), listed.end());
    for (const wxString& line : before)
        if (KeyOf(line) == SettingsKeys::GEN_DATA_FILE && line.Contains("=") && !ValueOf(line).empty())
            FUZZ_CHECK(registered.count(ValueOf(line)) == 1);
    for (const wxString& line : changes)
        if (KeyOf(line) == "NEW_GEN_DATA_FILE" && line.Contains("=") && !ValueOf(line).empty())
            FUZZ_CHECK(registered.count(ValueOf(line)) == 1);

    // The canonical form is a fixed point.
    const std::string canonical = FuzzDiary::ReadDiaryFile(SettingsFile);
    FUZZ_CHECK(start.WriteSettingLines(wxArrayString()));
    FUZZ_CHECK(FuzzDiary::ReadDiaryFile(SettingsFile) == canonical);
    return 0;
}
