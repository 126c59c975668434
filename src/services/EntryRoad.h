#ifndef QUENVAR_SERVICES_ENTRYROAD_H
#define QUENVAR_SERVICES_ENTRYROAD_H

#include "services/EntryDraft.h"
#include "services/Memo.h"

// The road of one entry into the diary: its identifier, its month file
// (registered when new), its pictures, and the record appended, or written
// into its place with the month re-sorted. All or nothing: when any step
// fails, the month file, the counter and the entry's pictures are left as
// they were, so a repeated save never stores a second copy.
class EntryRoad : public Memo {
public:
    EntryRoad();
    ~EntryRoad() override;

    // A new entry at now is appended (its month is not re-sorted); a new
    // entry at a chosen time and a changed stored entry are written with
    // their month re-sorted in one rewrite of the month file. A new entry
    // takes the next free identifier, and the counter GEN_DATA_LAST_ID
    // follows it.
    EntrySaveResult Save(const EntryDraft& draft) const;

private:
    wxString NextId(const wxArrayString& monthLines, const wxString& time, bool firstOfYear) const;
    wxArrayString FieldLinesOf(const EntryDraft& draft, const wxString& id, const wxString& time,
                               const wxString& image, const wxString& imageOrg) const;
};

#endif
