#ifndef QUENVAR_SERVICES_ENTRYSAVESTEPS_H
#define QUENVAR_SERVICES_ENTRYSAVESTEPS_H

#include "services/EntryDraft.h"
#include "services/EntrySaveHold.h"
#include "services/EntrySaveRefusal.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <string>

class Memo;

// The steps every save of the entry road takes, each made here once, in
// the order the roads take them: the hold of the diary opened (a save that
// waits finished first), a month's room judged by its size before it is
// read, the month read, the year folders made, the settings staged (new
// months registered, the counter moved), the files staged, and the commit.
// A step that fails answers false and leaves why in Refused(), which the
// road turns into its own answer; nothing of the diary has changed then.
class EntrySaveSteps {
public:
    // Takes the diary's lock; the store names the diary and its files.
    explicit EntrySaveSteps(const Memo& store);

    // `file` is named when the hold fails without a file of its own.
    bool Open(const wxString& file);
    // Where the save stages its files.
    DiaryCommit& Staging() { return hold_.Staging(); }

    // Whether the month file can take `adding` more bytes, or become
    // `size` bytes when rewritten whole, within the size it is read with.
    bool HasRoom(const wxString& path, std::uint64_t adding);
    bool Fits(const wxString& path, std::uint64_t size);

    // The month's lines without its empty ones, for a rewrite; a file that
    // cannot be read whole is refused, and one with bytes that are not
    // UTF-8 unless `damagedAllowed`.
    bool ReadLines(const wxString& path, bool damagedAllowed, wxArrayString& lines);
    // The month's bytes as they stand (none when there is no file), even
    // those that are not UTF-8, with a line end after them for the records
    // that follow.
    bool ReadToAppend(const wxString& path, std::string& bytes);

    // The counter GEN_DATA_LAST_ID as the settings hold it now; refused
    // when the settings cannot be read.
    bool Counter(long& id);
    // The folders of the month's year.
    bool MakeYearFolders(const wxString& month);
    // The settings that register the months not listed yet and, when
    // `lastId` is above 0, move the counter GEN_DATA_LAST_ID there.
    bool StageSettings(const wxArrayString& months, long lastId);
    bool StageFile(const wxString& path, const std::string& bytes);
    // Puts everything staged in place; `unfinished` tells what still
    // waits, and `file` is named when the commit fails without a file.
    bool Close(const wxString& file, UnfinishedStep& unfinished);

    // Each answers false, the refusal kept: for `file`, or for what the
    // safe write path recorded of the failed write.
    bool Refuse(EntrySaveFailure failure, const wxString& file);
    bool RefuseWrite(const wxString& file);
    const EntrySaveRefusal& Refused() const { return refusal_; }

private:
    const Memo& store_;
    EntrySaveHold hold_;
    EntrySaveRefusal refusal_;
    wxString yearMade_;  // the months come mostly in order: each year's folders once
};

#endif
