/*
 * Converts stored settings lines into the values of the general settings dialog and back. Load
 * takes nearly everything from MainSettings and only the counter from SettingValues. ResultLines
 * pairs a key list with a value list by position, so both follow the order of the Key enum.
 */
#include "app/GeneralSettings.h"

#include "common/MainSettings.h"
#include "common/SettingValues.h"
#include "model/Function.h"
#include "model/SettingsKeys.h"

#include <algorithm>

namespace {

// The keys that OK stores, in the order the settings file keeps them.
enum Key {
    // These serve only as positions. KeyTexts and the values in ResultLines must list their
    // entries in this same order, or a value is stored under another key.
    DiaryName, BackupDir, GetInfo, ResetCount, ZipType, StartMemo, StartToki, StartDiary, StartRenyo,
    StartGridFile, StartGridDiary, StartGridFileList, StartGridDiaryList, StartSaijiki, KeyCount
};
using namespace SettingsKeys;
const char* const KeyTexts[KeyCount] = {
    GEN_DIARY_NAME,      GEN_BACKUP_DIR,         GEN_GET_INFO,            GEN_RESET_COUNT,  GEN_ZIPTYPE,
    GEN_START_MEMO,      GEN_START_TOKI,         GEN_START_DIARY,         GEN_START_RENYO,  GEN_START_VGT_FILE,
    GEN_START_VGT_DIARY, GEN_START_VGT_FILELIST, GEN_START_VGT_DIARYLIST, GEN_START_SAIJIKI,
};

wxString OnOff(bool on) { return on ? "ON" : "OFF"; }

// A typed value stays on its one settings line.
wxString OneLine(wxString text)
{
    // A line break inside a value would turn its rest into a settings line of its own.
    // "My\r\ndiary" becomes "Mydiary".
    text.Replace("\r", wxString());
    text.Replace("\n", wxString());
    return text;
}

}  // namespace

void GeneralSettings::Load(const wxArrayString& lines)
{
    // The general keys as the main window reads them; the counter is the
    // dialog's own.
    MainSettings general;
    general.Parse(lines);
    diaryName = general.diaryName;
    backupFolder = general.backupFolder;
    getInfo = general.getInfo == YesNo::Yes;
    // Clamped while still a long, so a huge number cannot wrap in the cast: 250 gives 100, and 0
    // gives 1.
    resetCount = static_cast<int>(std::clamp(Function::ReadNumber(SettingValues(lines).Get(GEN_RESET_COUNT)),
                                             static_cast<long>(MinResetCount), static_cast<long>(MaxResetCount)));
    // Any text other than "zip" counts as 7z and is written back as "7z".
    zip = general.zipType == "zip";
    startMemo = general.startMemo == "ON";
    startToki = general.startToki == "ON";
    startDiary = general.startDiary == "ON";
    startGridFile = general.startGridFile == "ON";
    startGridDiary = general.startGridDiary == "ON";
    startSaijiki = general.startSaijiki == "ON";
}

wxArrayString GeneralSettings::ResultLines() const
{
    // The constant false entries hold the places of StartRenyo, StartGridFileList and
    // StartGridDiaryList; dropping one would shift the values after it.
    const wxString values[KeyCount] = {
        OneLine(diaryName), OneLine(backupFolder), YesNo::Of(getInfo), wxString::Format("%d", resetCount), zip ? "zip" : "7z",
        OnOff(startMemo), OnOff(startToki), OnOff(startDiary), OnOff(false), OnOff(startGridFile),
        OnOff(startGridDiary), OnOff(false), OnOff(false), OnOff(startSaijiki),
    };
    wxArrayString lines;
    for (int k = 0; k < KeyCount; ++k)
        lines.Add(Line(KeyTexts[k], values[k]));
    return lines;
}

// Only builds the path text; no folder is created here.
wxString GeneralSettings::NewBackupFolder(const wxString& chosen, const wxString& separator)
{
    return chosen + separator + "backup";
}
