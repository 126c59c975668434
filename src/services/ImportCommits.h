#ifndef QUENVAR_SERVICES_IMPORTCOMMITS_H
#define QUENVAR_SERVICES_IMPORTCOMMITS_H

#include "model/DiaryLock.h"
#include "services/EntryDraft.h"
#include "services/EntryRoad.h"
#include "services/ImportPass.h"

#include <wx/string.h>

#include <optional>
#include <vector>

// The entries an import has read and compared under its hold of the
// diary's lock and not yet stored, and that hold. The hold is let go only
// when nothing read under it is left unstored, so that no other import or
// save stores an entry into a month between its comparison and its store.
class ImportCommits {
public:
    explicit ImportCommits(const wxString& diaryFolder);

    // Takes the diary's lock, unless it is held.
    void Hold();
    // Lets the lock go when nothing read under it is left unstored; else
    // the hold goes on.
    void LetGo();

    // A draft for the entry numbered `number` in the file, made in its
    // place, which takes `pictures`, made before the hold.
    EntryDraft& Add(int number, EntryRoad::DraftPictures& pictures);
    size_t Unstored() const { return drafts_.size(); }
    // The identifier the next draft added gets at least: those added are
    // numbered on from the counter as the diary held it under the hold.
    long LeastNextId() const { return lastId_ + static_cast<long>(drafts_.size()) + 1; }
    // The road the drafts take, for their pictures made before the hold.
    const EntryRoad& Road() const { return road_; }
    // Stores the drafts as one commit, counted into `result`. False, with
    // `stopEntry` and `problem` saying where and why, when a step failed.
    bool Store(ImportPass::Result& result, int& stopEntry, wxString& problem);

private:
    const wxString diaryFolder_;
    const EntryRoad road_;
    std::optional<DiaryLock> hold_;
    std::vector<EntryDraft> drafts_;
    std::vector<EntryRoad::DraftPictures> pictures_;  // one for each draft
    std::vector<int> numbers_;                        // of each draft's entry in the file
    long lastId_ = 0;                                 // the counter when the hold was taken or last stored
};

#endif
