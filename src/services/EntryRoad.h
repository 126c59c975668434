#ifndef QUENVAR_SERVICES_ENTRYROAD_H
#define QUENVAR_SERVICES_ENTRYROAD_H

#include "services/EntryDraft.h"
#include "services/EntrySaveRefusal.h"
#include "services/Memo.h"
#include "services/RecordsSave.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class DiaryCommit;
class EntrySaveSteps;

// The road of one entry into the diary: its identifier, its month file
// (registered when new), its pictures, and the record appended, or written
// into its place with the month re-sorted. All or nothing: when any step
// fails, the month file, the counter and the entry's pictures are left as
// they were, so a repeated save never stores a second copy. An entry goes
// in only on a day of the diary (Function::IsDiaryDay): every road refuses
// another before it reads, makes or writes anything.
class EntryRoad {
public:
    EntryRoad();
    ~EntryRoad();

    // A new entry at now is appended (its month is not re-sorted); a new
    // entry at a chosen time and a changed stored entry are written with
    // their month re-sorted in one rewrite of the month file. A new entry
    // takes the next free identifier, and the counter GEN_DATA_LAST_ID
    // follows it.
    EntrySaveResult Save(const EntryDraft& draft) const;

    // Many new entries, each at its `time`, in one go (an import): one hold
    // of the lock, the new months registered in one rewrite of the
    // settings, fresh identifiers after GEN_DATA_LAST_ID given month by
    // month (the counter written back once), and each month file read once
    // and rewritten once with its new records appended in the drafts' order
    // (not re-sorted; its old bytes kept as they are). Every month file,
    // the pictures, the settings and the counter go in as one commit: when
    // any step fails, nothing of the batch is stored. An entry whose
    // pictures cannot be brought in is stored without them and says so.
    // The draft's new pictures, checked and made before the lock: decoding
    // a large picture takes seconds, which no other save of the diary
    // should wait for.
    struct DraftPictures {
        Memo::MadePicture work;
        Memo::ImportedPictures imported;
        bool importable = false;
    };
    // False, with `refused` saying why and naming it, when the work picture
    // is not taken; imported pictures that are not are left out when stored.
    bool MakePictures(const EntryDraft& draft, DraftPictures& made, EntrySaveResult& refused) const;

    // The counter GEN_DATA_LAST_ID as the diary's settings hold it now: a
    // new entry's identifier is above it.
    long LastId() const;

    // `made`, one for each draft, holds their pictures made already (by
    // MakePictures, before a caller's own hold of the lock); when empty,
    // they are made here before the lock is taken.
    EntryBatchResult SaveBatch(const std::vector<EntryDraft>& drafts, std::vector<DraftPictures> made = {}) const;

    // The records of many month files written back as one commit (the
    // batch editor's save): every loaded file must still hold what was read
    // from it and be readable and writable; months not listed yet are
    // registered; a record that moves to another month takes its pictures
    // along under the names of its new date (another free name when that
    // one is taken); pictures no record names any more go. After a failure
    // at any step, or a kill, the diary is as it was or as saved, never
    // between.
    RecordsSaveResult SaveRecords(const RecordsSave& save) const;

private:
    // The diary that current.cfg names when the road is built: its month
    // files, settings and pictures, one set of paths for the whole save.
    const Memo store_;

    struct Place {
        wxString month;          // 202403.txt
        wxString path;           // of the month file
        wxString pictureFolder;  // with the trailing separator
    };
    // Whether an entry may be stored at `time`: on a day of the diary only
    // (Function::IsDiaryDay), the days every view shows. Each road asks it
    // of every entry it stores anew, before anything is read, made or
    // written; false, with `refused` naming the time.
    bool OnDiaryDay(const wxString& time, EntrySaveRefusal& refused) const;
    // The month file and picture folder of a record time; false, with
    // `refused` saying why, when the time is on no day of the diary, is no
    // real moment or leads out of the diary.
    bool Locate(const wxString& time, Place& place, EntrySaveRefusal& refused) const;
    // The identifier of a new entry at `time` (EntryIds::NextEntryId), the
    // counter standing at `lastId`.
    wxString NextId(const wxArrayString& monthLines, const wxString& time, bool firstOfYear, long lastId) const;
    // 20240305 of a record time: the day stamp of the entry's picture names.
    wxString DayStamp(const wxString& time) const;
    // Stages the draft's pictures into the commit under the names of
    // `entry` (its id and time) and gives `entry` the record that names
    // them, so that an old picture of the same name is replaced only with
    // the record. A work picture that cannot be made fails the save;
    // pictures that cannot be brought in from an import folder leave the
    // entry without picture names, theirs added to
    // `entry.uncopiedPictures`. False when a picture could not be made or
    // staged.
    bool StoreRecord(const EntryDraft& draft, const DraftPictures& made, EntrySaveSteps& steps,
                     EntrySaveResult& entry) const;
    // The bytes the record of `draft` at `time` takes in its month file
    // with the identifier `id`, before any picture is named in it: the
    // least a new entry adds.
    std::uint64_t RecordRoom(const EntryDraft& draft, const wxString& time, long id) const;
    // Whether the month at `path` has room for what the draft adds, judged
    // by its size before it is read; a new entry's identifier is `id` at
    // least.
    bool HasRoomFor(const EntryDraft& draft, const wxString& time, long id, const wxString& path,
                    EntrySaveSteps& steps) const;
    // The record of the draft with the road's own fields, which win over any
    // the draft's lines give.
    wxString RecordOf(const EntryDraft& draft, const wxString& id, const wxString& time, const wxString& image,
                      const wxString& imageOrg) const;
    // One month file of a batch and the drafts it takes.
    struct BatchMonth {
        Place place;
        std::vector<size_t> drafts;
    };
    // The month file of each draft, in the order of their first draft;
    // false, with `batch` stopped, at a time that has no place.
    bool PlaceBatch(const std::vector<EntryDraft>& drafts, std::vector<BatchMonth>& months,
                    EntryBatchResult& batch) const;
    // Stages the month's new records and their pictures; false, with
    // `batch` stopped, on failure.
    bool SaveBatchMonth(const std::vector<EntryDraft>& drafts, const std::vector<DraftPictures>& made,
                        const BatchMonth& month,
                        std::map<wxString, std::map<wxString, std::set<long>>>& pictureIds, long& lastId,
                        EntrySaveSteps& steps, EntryBatchResult& batch) const;

    // Checks the months of a records save before anything is written.
    bool CheckMonths(const RecordsSave& save, EntrySaveSteps& steps) const;
    // The new pictures of a records save, one for each line, checked and
    // made before the lock; false, with `result` failed, for a picture
    // that is not taken.
    bool MakePendingPictures(const RecordsSave& save, std::vector<std::vector<Memo::MadePicture>>& made,
                             RecordsSaveResult& result) const;
    // The removal of the pictures the save lets go, but for those a record
    // `written` still names.
    void StageRemovals(const RecordsSave& save, const std::vector<wxArrayString>& written,
                       std::set<wxString>& removing, DiaryCommit& commit) const;
    // The record moved from `fromMonth`, its pictures staged under names of
    // its new date and their old files for removal (added to `removing`);
    // the line with the new names; the `pending` picture's names are made
    // anew, not moved. False, refused, when a picture could not be copied.
    bool MovePictures(wxString& line, const wxString& fromMonth, const PendingPicture& pending, EntrySaveSteps& steps,
                      std::set<wxString>& removing) const;
    // The new picture the record brings, made into the commit in the
    // picture folder of the record's time under its names, or the first
    // free ones after them; the line takes the names given. False,
    // refused, when a file could not be made or staged. `made` is the
    // pending picture made before the lock.
    bool StagePendingPicture(wxString& line, const PendingPicture& pending, const Memo::MadePicture& made,
                             EntrySaveSteps& steps, const std::set<wxString>& removing) const;

    static EntrySaveResult Refused(EntrySaveResult result, EntrySaveFailure failure, const wxString& file);
};

#endif
