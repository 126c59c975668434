#ifndef QUENVAR_SERVICES_RECORDSSAVE_H
#define QUENVAR_SERVICES_RECORDSSAVE_H

#include "services/EntryDraft.h"
#include "services/PendingPicture.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The records of many month files written back at once (the batch editor's
// save, EntryRoad::SaveRecords): one commit over every month file, the
// settings when months are new, and the pictures that move or go.
struct MonthRecords {
    wxString monthFile;  // 199703.txt
    // Rewritten whole with `lines` when loaded; otherwise `lines` go after
    // what the file holds.
    bool loaded = false;
    // What the loaded file held when it was read or last saved: a file
    // that holds other lines now changed elsewhere and is not saved over.
    wxArrayString readLines;
    // Record lines without line ends, in the order they are written.
    wxArrayString lines;
    // For each line, the month file it was read from; empty for none. A
    // line read from another month moves there with its pictures, which
    // take the names of its new date.
    wxArrayString cameFrom;
    // For each line, the new picture it brings; most bring none.
    std::vector<PendingPicture> pictures;
};

struct RecordsSave {
    // The diary the records were read from.
    wxString diaryFolder;
    std::vector<MonthRecords> months;
    // Stored pictures that no record names once the save is made.
    wxArrayString picturesToRemove;
};

// When `failure` is None every month is written and `written` holds, per
// month of the save, the lines as stored (with the picture names the moves
// gave). Otherwise nothing of the diary changed, and `file` names the file
// concerned.
struct RecordsSaveResult {
    EntrySaveFailure failure = EntrySaveFailure::None;
    wxString file;
    std::uint64_t fileLimit = 0;               // as EntrySaveResult's
    PictureVerdict picture = PictureVerdict::Fine;  // as EntrySaveResult's
    std::vector<wxArrayString> written;
    // When saved: what the save still waits on (UnfinishedSaveText).
    UnfinishedStep unfinished;
    bool Saved() const { return failure == EntrySaveFailure::None; }
};

#endif
