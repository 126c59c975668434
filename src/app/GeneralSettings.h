#ifndef QUENVAR_APP_GENERALSETTINGS_H
#define QUENVAR_APP_GENERALSETTINGS_H

#include <wx/arrstr.h>
#include <wx/string.h>

// What the general settings dialog shows and hands back, without the
// dialog: read from settings lines, written as the fourteen lines that OK
// stores.
struct GeneralSettings {
    static constexpr int MinResetCount = 1;
    static constexpr int MaxResetCount = 100;

    wxString diaryName;
    wxString backupFolder;
    bool getInfo = false;
    int resetCount = 5;
    bool zip = true;
    bool startMemo = false;
    bool startToki = false;
    bool startDiary = false;
    bool startGridFile = false;
    bool startGridDiary = false;
    bool startSaijiki = false;

    // Reads the lines as windows do (SettingValues). Only the exact "YES",
    // "zip" and "ON" switch their choices on; a missing count reads as 0
    // and is kept within the counter's range.
    void Load(const wxArrayString& lines);

    // The fourteen lines, in the order the settings file keeps them; the
    // start keys without a control are always "OFF".
    wxArrayString ResultLines() const;

    // Where "Make a new folder" puts the backup folder: <chosen>/backup.
    static wxString NewBackupFolder(const wxString& chosen, const wxString& separator);
};

#endif
