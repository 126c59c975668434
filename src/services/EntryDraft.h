#ifndef QUENVAR_SERVICES_ENTRYDRAFT_H
#define QUENVAR_SERVICES_ENTRYDRAFT_H

#include "model/CommitAnswer.h"
#include "model/PictureVerdict.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

// One entry on its way into the diary, as a window or the import hands it
// to the store (Index::SaveEntry).
struct EntryDraft {
    enum class Kind {
        NewAtNow,     // a new entry timed at the moment it is stored
        NewAtTime,    // a new entry at `time`
        StoredEntry,  // the stored entry `id` at `time`, changed
    };
    Kind kind = Kind::NewAtNow;
    // A record time ("2024/03/05 (Tue) 12:00:00"); not used for NewAtNow.
    wxString time;
    // The stored entry's identifier; a new entry gets the next free one.
    wxString id;
    // The entry's content as field lines ("Quenvar_Weather=...",
    // "Quenvar_Theme=", "Quenvar_Diary=", "Quenvar_Keyword=",
    // "Quenvar_Position=", "Quenvar_Hyperlink="). Identifier, time and
    // picture names are the store's.
    wxArrayString fieldLines;
    // The work set ("memo_img<window id>") whose picture becomes the entry's
    // picture; empty when the entry brings no new picture.
    wxString workImageBase;
    // Longer side of the picture's display copy.
    int imageSize = 0;
    // Without a new picture, the names the entry keeps (a stored entry's
    // display copy and picture as chosen).
    wxString keptImage;
    wxString keptImageOrg;
    // A stored entry: the bytes of its record as the window read it, so that
    // a change that would grow a full month is refused before the month is
    // read; 0 when not known.
    std::uint64_t storedBytes = 0;
    // A new entry at `time`: the bytes of its record without an identifier
    // or picture names, when whoever drafted it has counted them already (an
    // import counts them before it reads the month); 0 when not counted.
    std::uint64_t countedBytes = 0;
    // Pictures brought in from another folder (an import): bare names of
    // the display copy and of the picture as chosen in `pictureFolder`,
    // which ends with the path separator; see Memo::ImportEntryPictures,
    // with `imageSize` as its display size. When none can be brought in,
    // the entry is stored without picture names.
    wxString pictureFolder;
    wxString pictureImage;
    wxString pictureImageOrg;
};

// Why an entry was not stored.
enum class EntrySaveFailure {
    None,
    EntryGone,       // the stored entry is no longer in its month file
    DamagedFile,     // the file holds bytes that are not UTF-8
    UnreadableFile,  // the file exists but cannot be read
    WriteProtected,  // the file or its folder may not be written
    DiskFull,        // no room left for the file
    InputOutput,     // the disk reported an input/output error
    FileFull,        // the file would grow past the size it is read with
    WriteFailed,     // any other failed write
    ChangedElsewhere,  // a file changed since it was read for the save
    OtherDiary,        // another diary was opened since the entries were read
    EarlierSaveWaits,  // a save made before still cannot put the file in place
    PictureRefused,    // a chosen picture is not taken, for the answer's `picture` (`file` is the picture)
    NotADiaryDay,      // the entry's time is on no day of the diary (`file` is the time)
    NotAFolder,        // a file stands where a folder must be (`file` is that file)
};

// What became of an entry. When `stored` is false nothing of it is in the
// diary: the month file, the settings and the entry's pictures are as they
// were, and `failure` names the reason and `file` the file concerned.
struct EntrySaveResult {
    bool stored = false;
    EntrySaveFailure failure = EntrySaveFailure::WriteFailed;
    wxString file;
    // For FileFull: the size `file` may not pass.
    std::uint64_t fileLimit = 0;
    // For PictureRefused: why.
    PictureVerdict picture = PictureVerdict::Fine;
    wxString id;
    wxString time;
    wxString recordLine;
    // Pictures an import could not bring in (the names it was given): the
    // entry is stored without picture names.
    wxArrayString uncopiedPictures;
    // When stored: what the save still waits on (UnfinishedSaveText).
    UnfinishedStep unfinished;
};

// What became of a batch of new entries (Index::SaveEntries). The batch
// goes in whole or not at all.
struct EntryBatchResult {
    // One per draft, in the drafts' order: `stored`, or why not.
    std::vector<EntrySaveResult> entries;
    size_t stored = 0;
    // When a step failed: its reason and file, and the first draft of the
    // month where it failed; no draft was stored. `failure` is None when
    // the whole batch went in.
    EntrySaveFailure failure = EntrySaveFailure::None;
    wxString file;
    std::uint64_t fileLimit = 0;               // as EntrySaveResult's
    PictureVerdict picture = PictureVerdict::Fine;  // as EntrySaveResult's
    size_t stoppedAt = 0;
    // When the batch went in: what the save still waits on.
    UnfinishedStep unfinished;
};

#endif
