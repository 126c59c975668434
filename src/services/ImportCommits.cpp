/*
 * Gathers drafts under one hold of the diary's lock and stores them as a batch. Hold must come
 * before Add, and Store empties the three parallel lists so that LetGo can release the lock. While
 * drafts wait, LetGo changes nothing and a further Hold keeps the same lock and counter.
 */
#include "services/ImportCommits.h"

#include "services/EntrySaveFailureText.h"
#include "services/UnfinishedSaveText.h"

#include <utility>

ImportCommits::ImportCommits(const wxString& diaryFolder) : diaryFolder_(diaryFolder)
{
    drafts_.reserve(ImportPass::LargestCommitEntries);
}

void ImportCommits::Hold()
{
    if (hold_)
        return;
    hold_.emplace(diaryFolder_);
    // Read only once the lock is held; with the counter at 40 and three drafts waiting,
    // LeastNextId gives 44.
    lastId_ = road_.LastId();
}

void ImportCommits::LetGo()
{
    if (drafts_.empty())
        hold_.reset();
}

EntryDraft& ImportCommits::Add(int number, EntryRoad::DraftPictures& pictures)
{
    QUENVAR_EXPECT(hold_.has_value(), "the entry read and compared under the hold");
    numbers_.push_back(number);
    pictures_.emplace_back();
    // The swap leaves the caller holding the new, empty pictures.
    std::swap(pictures_.back(), pictures);
    drafts_.emplace_back();
    return drafts_.back();
}

bool ImportCommits::Store(ImportPass::Result& result, int& stopEntry, wxString& problem)
{
    const EntryBatchResult batch = road_.SaveBatch(drafts_, std::move(pictures_));
    drafts_.clear();
    drafts_.reserve(ImportPass::LargestCommitEntries);
    pictures_.clear();
    // Counted before the failure test, so a stopped batch still reports what it stored.
    result.entries += static_cast<int>(batch.stored);
    const bool stored = batch.failure == EntrySaveFailure::None;
    if (stored) {
        lastId_ = road_.LastId();
        for (const EntrySaveResult& entry : batch.entries)
            if (entry.stored && !entry.uncopiedPictures.empty())
                result.uncopiedPictures.Add(entry.time + "  " + wxJoin(entry.uncopiedPictures, ' ', 0));
        // A commit begins by finishing any earlier one that waits: what it
        // leaves is all that is left.
        result.unfinished = UnfinishedSaveText(batch.unfinished);
    } else {
        // The batch's index is a draft's place, so numbers_ must outlive this lookup.
        stopEntry = numbers_[batch.stoppedAt];
        problem = EntrySaveFailureText(batch);
    }
    numbers_.clear();
    return stored;
}
