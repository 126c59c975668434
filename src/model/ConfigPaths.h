#ifndef QUENVAR_MODEL_CONFIGPATHS_H
#define QUENVAR_MODEL_CONFIGPATHS_H

#include <wx/string.h>

// Where the installation and the current diary lie, as computed from the
// working folder and current.cfg at one moment. No path ends with a
// separator.
struct ConfigPaths {
    wxString workingFolder;
    wxString archiverFolder;   // share/quenvar/7z: kept for layout, nothing runs from it
    wxString designFolder;
    wxString helpFolder;
    wxString localeFolder;
    wxString resourceFolder;
    wxString currentConfigFile;
    wxString languageFile;     // the program's own: no export may overwrite it
    wxString systemDesignFile;
    wxString englishDesignFile;
    wxString passwordFile;
    wxString baseFolder;
    wxString diaryFolder;
    wxString backupFolder;
    wxString dataFolder;
    wxString diaryImageFolder;
    wxString userDesignFile;
    wxString finiteFile;
    wxString keywordFile;
    // Where a diary's settings file lies by convention; the settings in use
    // are those of the file that current.cfg names.
    wxString diarySettingsFile;
    wxString saijikiFile;
    wxString searchListFile;
    wxString emojiOpen;
    wxString emojiClose;
    wxString changeFlagFile;
};

#endif
