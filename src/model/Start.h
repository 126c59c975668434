#ifndef QUENVAR_MODEL_START_H
#define QUENVAR_MODEL_START_H

#include "model/Config.h"
#include "model/RecordFiles.h"
#include "model/RecordLines.h"

class StartPrompt;

// Loads a whole diary (its registered month files and view settings) and
// makes sure at start-up that a current diary exists.
class Start : public Config {
public:
    Start();
    ~Start() override;

    // The month files that the settings lines register ("GEN_DATA_FILE="),
    // in their order, each once.
    wxArrayString ListDataFiles(const wxArrayString& settingLines) const;
    // The "VIEW_" lines, backslashes in paths turned into "/".
    wxArrayString ListViewSettingLines(const wxArrayString& settingLines) const;
    // Every record line of the month files that is not empty, file after
    // file in the given order; a missing file adds nothing.
    RecordLines ReadAllRecordLines(const wxArrayString& monthFiles) const;
    // As ReadAllRecordLines, into `recordLines`, which it empties first.
    void LoadRecordLines(const wxArrayString& monthFiles, RecordLines& recordLines) const;

    // The month files found before they are read; reading them
    // (ReadRecordFiles) needs nothing else, so it may run on a thread of its
    // own.
    RecordFiles LocateRecordFiles(const wxArrayString& monthFiles) const;
    // As LoadRecordLines, from the located files.
    static void ReadRecordFiles(const RecordFiles& files, RecordLines& recordLines);

    // Run once before the main window opens. Keeps a current.cfg that names
    // an existing file; when it names a missing one, asks the user for a
    // diary's settings file; without current.cfg adopts velmora/velmora.cfg
    // of the working folder or creates a new diary there. True only when a
    // new diary was created.
    bool CheckDiaryLocation(StartPrompt& prompt) const;

private:
    void AskForSettingsFile(StartPrompt& prompt) const;
    bool IsDiarySettingsFile(const wxString& path) const;
};

#endif
