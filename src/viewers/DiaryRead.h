#ifndef QUENVAR_VIEWERS_DIARYREAD_H
#define QUENVAR_VIEWERS_DIARYREAD_H

#include "model/RecordLines.h"

#include <wx/arrstr.h>

class DiaryDays;
class DiaryReadAhead;
class Index;
class TokiPages;

// What a viewer reads when it opens, reloads or takes new settings: the
// settings, the month files, the view settings and every record.
struct DiaryRead {
    // Reads the settings, and with month files registered every record.
    // False when no month file is registered: then only the settings, the
    // month files and the view settings are new. The records come from
    // `ahead` when it has read the same month files. With `days` the
    // records are also grouped by date into it (DiaryDays::Build), with
    // `pages` their dates tabled (TokiPages::BuildDateTable).
    bool Load(Index& index, DiaryReadAhead* ahead = nullptr, DiaryDays* days = nullptr, TokiPages* pages = nullptr);

    wxArrayString settings;
    // Usable view settings (see ViewerSettings::Usable).
    wxArrayString viewSettings;
    wxArrayString monthFiles;
    RecordLines records;
};

#endif
