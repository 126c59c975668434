#include "model/Start.h"

#include "model/FileLimits.h"
#include "model/SettingsKeys.h"
#include "model/StartPrompt.h"

#include <wx/filename.h>
#include <wx/translation.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A guess at an entry's size that errs on the short side, for reserving
// room for the line list before the files are read.
const size_t AverageLineBytes = 128;
// Start-up messages come before any window: they carry the program's
// name.
wxString MessageCaption()
{
    return _("Quenvar Diary");
}
const char* const SettingsFileFilter =
    "velmora config file (velmora.cfg)|velmora.cfg|Config files (*.cfg)|*.cfg|ALL file (*.*)|*.*";

}  // namespace

Start::Start() = default;
Start::~Start() = default;

wxArrayString Start::ListDataFiles(const wxArrayString& settingLines) const
{
    // Matched as the settings rewrite matches keys, so "NEW_GEN_DATA_FILE="
    // is no registration; a name registered twice is still read once.
    const wxString key = SettingsKeys::LineStart(SettingsKeys::GEN_DATA_FILE);
    wxArrayString names;
    std::set<wxString> seen;
    for (const wxString& line : settingLines) {
        if (!line.StartsWith(key))
            continue;
        const wxString name = line.substr(key.length());
        if (!name.empty() && seen.insert(name).second)
            names.Add(name);
    }
    return names;
}

wxArrayString Start::ListViewSettingLines(const wxArrayString& settingLines) const
{
    wxArrayString lines;
    for (const wxString& line : settingLines) {
        if (!line.Contains("VIEW_"))
            continue;
        wxString viewLine(line);
        viewLine.Replace("\\", "/");
        lines.Add(viewLine);
    }
    return lines;
}

RecordLines Start::ReadAllRecordLines(const wxArrayString& monthFiles) const
{
    RecordLines all;
    LoadRecordLines(monthFiles, all);
    return all;
}

void Start::LoadRecordLines(const wxArrayString& monthFiles, RecordLines& recordLines) const
{
    ReadRecordFiles(LocateRecordFiles(monthFiles), recordLines);
}

RecordFiles Start::LocateRecordFiles(const wxArrayString& monthFiles) const
{
    RecordFiles files;
    files.paths.reserve(monthFiles.size());
    for (const wxString& name : monthFiles) {
        const wxString path = GetDataFilePath(name);
        if (path.empty())
            continue;
        files.paths.Add(path);
        // A file beyond the limit is not read, so takes no room.
        const wxULongLong size = wxFileName::GetSize(path);
        if (size != wxInvalidSize && size.GetValue() <= FileLimits::MonthFile())
            files.bytesOnDisk += static_cast<size_t>(size.GetValue());
    }
    return files;
}

void Start::ReadRecordFiles(const RecordFiles& files, RecordLines& recordLines)
{
    // Room for the lines' places is made once; a reload uses it again.
    recordLines.Clear();
    recordLines.Reserve(files.bytesOnDisk / AverageLineBytes, 0);
    recordLines.AddFiles(files.paths, files.bytesOnDisk);
}

bool Start::CheckDiaryLocation(StartPrompt& prompt) const
{
    const ConfigPaths& p = paths_;
    if (FileExists(p.currentConfigFile)) {
        wxString settingsPath;
        if (!ReadCurrentConfigPath(settingsPath))
            AskForSettingsFile(prompt);
        return false;
    }
    // Without current.cfg the base folder is the working folder.
    if (FileExists(p.diarySettingsFile)) {
        WriteCurrentConfig(p.diarySettingsFile);
        return false;
    }
    if (!CreateDiary(p.workingFolder)) {
        prompt.ShowMessage(_("A new diary could not be created in this folder:\n") + p.workingFolder,
                           MessageCaption());
        return false;
    }
    prompt.ShowMessage(_("If you are new user, You can use it at continuance.\nWhen you change the preservation "
                         "place of the diary \nin new one, or when past diary data exist,\nyou choose [setting], "
                         "and change folder.\nThe preservation places of the current diary are\nas follows.\n") +
                           p.diaryFolder,
                       _("*** Thank you for your using this software. ***"));
    return true;
}

void Start::AskForSettingsFile(StartPrompt& prompt) const
{
    prompt.ShowMessage(_("Location of the diary data cannot be determined.\nPlease specify the folder of the diary."),
                       MessageCaption());
    const wxString chosen =
        prompt.ChooseFile(_("Select a different setting that existed (Please select the \"velmora.cfg\")"),
                          paths_.workingFolder, SettingsFileFilter);
    if (chosen.empty() || !FileExists(chosen))
        return;
    // current.cfg must name a settings file: the next start rewrites the
    // named file with settings, which would destroy any other file.
    if (!IsDiarySettingsFile(chosen)) {
        prompt.ShowMessage(_("The chosen file is not the settings file of a diary (velmora.cfg).\nThe location of "
                             "the diary has not been changed."),
                           MessageCaption());
        return;
    }
    WriteCurrentConfig(chosen);
}

bool Start::IsDiarySettingsFile(const wxString& path) const
{
    if (path.AfterLast(pathSeparatorChar) == SettingsFileName)
        return true;
    wxArrayString lines;
    ReadLines(path, "UTF8", lines);
    const wxString key = SettingsKeys::LineStart(SettingsKeys::GEN_DIARY_ID);
    for (const wxString& line : lines)
        if (line.StartsWith(key))
            return true;
    return false;
}
