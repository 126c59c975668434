#ifndef QUENVAR_VIEWERS_DIARYREAD_H
#define QUENVAR_VIEWERS_DIARYREAD_H

#include "model/RecordLines.h"

#include <wx/arrstr.h>

class Index;

// What a viewer reads when it opens, reloads or takes new settings: the
// settings, the month files, the view settings and every record.
struct DiaryRead {
    // Reads the settings, and with month files registered every record.
    // False when no month file is registered: then only the settings, the
    // month files and the view settings are new.
    bool Load(Index& index);

    wxArrayString settings;
    // Usable view settings (see ViewerSettings::Usable).
    wxArrayString viewSettings;
    wxArrayString monthFiles;
    RecordLines records;
};

#endif
