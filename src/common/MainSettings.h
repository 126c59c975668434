#ifndef QUENVAR_COMMON_MAINSETTINGS_H
#define QUENVAR_COMMON_MAINSETTINGS_H

#include <wx/arrstr.h>
#include <wx/string.h>

// The general settings the main window works with, read from settings
// lines, and the texts it builds from them. No window here.
struct MainSettings {
    wxString diaryName;
    wxString version;
    wxString infoNumber;
    wxString backupFolder;
    wxString getInfo;
    wxString zipType;
    wxString startMemo;
    wxString startToki;
    wxString startDiary;
    wxString startGridFile;
    wxString startGridDiary;
    wxString startSaijiki;
    wxString startGridFileList;
    wxString startGridDiaryList;

    // Reads the lines as windows do (SettingValues); a key no line names
    // keeps its value.
    void Parse(const wxArrayString& lines);

    // "4.001.000" -> "4.1.0": the first three parts as numbers.
    wxString VersionText() const;

    // The news after a successful fetch: the messages to show (each starting
    // with a space), and whether the page's announcement number is new.
    wxString NewsMessage(long pageVersion, long pageInfoNumber, bool& newAnnouncements) const;
};

#endif
