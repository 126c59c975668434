// The settings file: defaults, reading, look-up and the canonical rewrite.
#include "model/Config.h"

#include "model/Function.h"

#include "model/DiaryLock.h"
#include "model/SettingsDefaults.h"
#include "model/SettingsKeys.h"

#include <algorithm>
#include <vector>

using namespace SettingsKeys;

namespace {

// Key before the first "=", value everything after it: a value may itself
// hold "=", and lines written when values were cut at a second "=" read the
// same as before.
void SplitSettingLine(const wxString& line, wxString& key, wxString& value)
{
    const size_t eq = line.find('=');
    if (eq == wxString::npos) {
        key = line;
        value.clear();
        return;
    }
    key = line.substr(0, eq);
    value = line.substr(eq + 1);
}

// A line break inside a value would start a new line of the file.
wxString OneLine(wxString value)
{
    value.Replace("\r", wxString());
    value.Replace("\n", wxString());
    return value;
}

wxString NowAsDiaryId()
{
    return wxDateTime::Now().Format(SettingsDefaults::DiaryIdFormat);
}

// Values of the built-in keys and the month files, merged line by line.
class SettingsMerge {
public:
    SettingsMerge() : values_(SettingsDefaults::DefaultValues(NowAsDiaryId())) {}

    // `monthKey` is the key whose lines register a month file in this
    // source; GEN_VERSION is never taken from a source.
    void Overlay(const wxArrayString& lines, const wxString& monthKey)
    {
        wxString key, value;
        for (const wxString& line : lines) {
            SplitSettingLine(line, key, value);
            if (key == GEN_VERSION)
                continue;
            if (key == monthKey) {
                months_.push_back(OneLine(value));
                continue;
            }
            const int index = SettingsDefaults::IndexOf(key);
            if (index >= 0)
                values_[index] = OneLine(value);
        }
    }

    wxArrayString CanonicalLines()
    {
        wxArrayString lines = SettingsDefaults::SectionLines(values_);
        for (const wxString& header : SettingsDefaults::DataFileHeaderLines())
            lines.Add(header);
        std::sort(months_.begin(), months_.end());
        months_.erase(std::unique(months_.begin(), months_.end()), months_.end());
        for (const wxString& month : months_)
            lines.Add(Line(GEN_DATA_FILE, month));
        return lines;
    }

private:
    std::vector<wxString> values_;
    std::vector<wxString> months_;
};

}  // namespace

wxArrayString Config::MakeDefaultSettingLines() const
{
    return SettingsDefaults::SectionLines(SettingsDefaults::DefaultValues(NowAsDiaryId()));
}

wxArrayString Config::ReadSettingLines() const
{
    wxString path;
    if (ReadCurrentConfigPath(path)) {
        const wxArrayString lines = ReadUncommentedLines(path);
        if (!lines.empty())
            return lines;
    }
    wxArrayString keyLines;
    for (const wxString& line : MakeDefaultSettingLines())
        if (!line.StartsWith("#"))
            keyLines.Add(line);
    return keyLines;
}

wxString Config::FindSettingValue(const wxString& key, const wxArrayString& lines) const
{
    wxString result, lineKey, value;
    for (const wxString& line : lines) {
        if (line.find(key) == wxString::npos)
            continue;
        SplitSettingLine(line, lineKey, value);
        result = value;
    }
    return result;
}

wxString Config::ReadSettingValue(const wxString& key) const
{
    return FindSettingValue(key, ReadSettingLines());
}

bool Config::SettingLinesWith(const wxArrayString& changes, wxArrayString& canonical, wxString& path) const
{
    QUENVAR_EXPECT_DIARY_LOCK(paths_.diaryFolder);
    if (!ReadCurrentConfigPath(path))
        return false;
    // A file that exists but did not read cleanly still holds the user's
    // month files and diary identity: never replace it with defaults.
    wxArrayString fileLines;
    if (ReadLines(path, "UTF8", fileLines) != FileState::Ok)
        return false;

    SettingsMerge merge;
    merge.Overlay(fileLines, GEN_DATA_FILE);
    merge.Overlay(changes, NEW_GEN_DATA_FILE);
    canonical = merge.CanonicalLines();
    return true;
}

bool Config::WriteSettingLines(const wxArrayString& changes) const
{
    const DiaryLock lock(paths_.diaryFolder);
    wxArrayString canonical;
    wxString path;
    return SettingLinesWith(changes, canonical, path) && WriteLines(path, canonical);
}

wxString Config::ReadLanguage() const
{
    return ReadSettingValue(LineStart(GEN_LANGUAGE));
}

bool Config::WriteLanguage(const wxString& language) const
{
    wxString code = language;
    if (!code.Contains("_"))
        code = code == "English" ? "en_US" : "ja_JP";
    return WriteSettingLines(wxArrayString(1, Line(GEN_LANGUAGE, code)));
}

bool Config::ReadDataLastId(long& id) const
{
    // The settings of the diary this object writes, read whole: a
    // current.cfg that did not read when the paths were taken, or now,
    // would give another diary's counter or the defaults'.
    id = 0;
    wxString path;
    wxArrayString lines;
    if (!ReadCurrentConfigPath(path) || DiaryFolderOf(path) != paths_.diaryFolder ||
        ReadLines(path, "UTF8", lines) != FileState::Ok)
        return false;
    id = Function::ReadNumber(FindSettingValue(LineStart(GEN_DATA_LAST_ID), lines));
    return true;
}

bool Config::WriteDataLastId(long id) const
{
    return WriteSettingLines(wxArrayString(1, Line(GEN_DATA_LAST_ID, wxString::Format("%ld", id))));
}

wxString Config::ReadDiaryId() const
{
    return ReadSettingValue(GEN_DIARY_ID);
}

wxString Config::ReadCustomBgColor() const
{
    return ReadSettingValue(VIEW_CUSTOM_BGCOLOR);
}
