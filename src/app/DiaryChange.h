#ifndef QUENVAR_APP_DIARYCHANGE_H
#define QUENVAR_APP_DIARYCHANGE_H

#include <wx/string.h>

class CommandPrompts;

// Makes another diary the current one, as the main window and the general
// settings dialog offer it.
class DiaryChange {
public:
    // A diary's settings file is named velmora.cfg or holds its
    // GEN_DIARY_ID= line; any other file would leave current.cfg naming
    // something that is not a diary.
    static bool IsDiarySettingsFile(const wxString& path);

    // Asks for an existing diary's settings file and points current.cfg at
    // it. True when the diary changed; otherwise nothing changed and the
    // user was told why (a cancelled chooser says nothing).
    static bool AskAndSwitch(CommandPrompts& prompts);

    // Asks for a folder, makes <folder>/velmora a diary (keeping one that is
    // there) and the current one. True when it did.
    static bool AskAndCreate(CommandPrompts& prompts);
};

#endif
