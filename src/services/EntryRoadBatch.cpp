// The entry road for many new entries at once: one hold of the lock, one
// read and one rewrite of each month file, one rewrite of the settings for
// the new months and one for the counter.
#include "services/EntryRoad.h"

#include "model/EntryFieldKeys.h"
#include "model/TextCodec.h"
#include "services/EntryIds.h"
#include "services/EntrySaveSteps.h"

#include <algorithm>
#include <string>

namespace {

// The time up to its second "/": the place of a record time depends on
// nothing after it (its month file on the text before, its picture folder
// on the first four characters). Empty when there is no such prefix.
wxString MonthPrefix(const wxString& time)
{
    const size_t first = time.find('/');
    const size_t second = first == wxString::npos ? first : time.find('/', first + 1);
    return second != wxString::npos && second >= 4 ? time.Left(second + 1) : wxString();
}

EntryBatchResult& Stop(EntryBatchResult& batch, size_t draft, const EntrySaveRefusal& why)
{
    batch.stoppedAt = draft;
    why.Tell(batch.entries[draft]).recordLine.clear();
    return why.Tell(batch);
}

}  // namespace

bool EntryRoad::PlaceBatch(const std::vector<EntryDraft>& drafts, std::vector<BatchMonth>& months,
                           EntryBatchResult& batch) const
{
    std::map<wxString, size_t> monthAt;
    Place place;
    wxString placeOf;
    for (size_t i = 0; i < drafts.size(); ++i) {
        EntrySaveResult& entry = batch.entries[i];
        entry.time = drafts[i].time;
        // The place follows from the year and month the time begins with
        // ("2024/03/"), which consecutive drafts mostly share.
        const bool samePlace = !placeOf.empty() && entry.time.compare(0, placeOf.length(), placeOf) == 0;
        EntrySaveRefusal unplaced{EntrySaveFailure::WriteFailed, place.path};
        const bool placed = samePlace ? OnDiaryDay(entry.time, unplaced) && store_.IsMomentText(entry.time)
                                      : Locate(entry.time, place, unplaced);
        if (!placed) {
            Stop(batch, i, unplaced);
            return false;
        }
        if (!samePlace)
            placeOf = MonthPrefix(entry.time);
        const auto known = monthAt.emplace(place.month, months.size());
        if (known.second)
            months.push_back(BatchMonth{place, {}});
        months[known.first->second].drafts.push_back(i);
    }
    return true;
}

EntryBatchResult EntryRoad::SaveBatch(const std::vector<EntryDraft>& drafts, std::vector<DraftPictures> made) const
{
    EntryBatchResult batch;
    batch.entries.resize(drafts.size());
    batch.stoppedAt = drafts.size();
    // The month files in the order of their first draft.
    std::vector<BatchMonth> months;
    if (!PlaceBatch(drafts, months, batch) || months.empty())
        return batch;
    if (made.size() != drafts.size()) {
        made.assign(drafts.size(), DraftPictures());
        for (size_t i = 0; i < drafts.size(); ++i)
            if (!MakePictures(drafts[i], made[i], batch.entries[i]))
                return Stop(batch, i,
                            {batch.entries[i].failure, batch.entries[i].file, 0, batch.entries[i].picture});
    }

    // Every month file, the new months' registration and the counter: one
    // commit, so the batch goes in whole or not at all.
    EntrySaveSteps steps(store_);
    if (!steps.Open(store_.Paths().diaryFolder))
        return Stop(batch, 0, steps.Refused());
    long lastId = 0;
    if (!steps.Counter(lastId))
        return Stop(batch, 0, steps.Refused());
    for (const BatchMonth& month : months)
        if (!steps.MakeYearFolders(month.place.month))
            return Stop(batch, month.drafts.front(), steps.Refused());

    std::map<wxString, std::map<wxString, std::set<long>>> pictureIds;  // by folder, then day
    wxArrayString names;
    for (const BatchMonth& month : months) {
        names.Add(month.place.month);
        if (!SaveBatchMonth(drafts, made, month, pictureIds, lastId, steps, batch))
            break;
    }
    if (batch.failure == EntrySaveFailure::None &&
        !(steps.StageSettings(names, lastId) && steps.Close(store_.Paths().diaryFolder, batch.unfinished)))
        Stop(batch, 0, steps.Refused());
    if (batch.failure != EntrySaveFailure::None) {
        for (EntrySaveResult& entry : batch.entries) {
            entry.recordLine.clear();
            entry.uncopiedPictures.clear();
        }
        batch.stored = 0;
        return batch;
    }
    for (EntrySaveResult& entry : batch.entries) {
        if (entry.recordLine.empty())
            continue;
        entry.stored = true;
        entry.failure = EntrySaveFailure::None;
        ++batch.stored;
    }
    return batch;
}

bool EntryRoad::SaveBatchMonth(const std::vector<EntryDraft>& drafts, const std::vector<DraftPictures>& made,
                               const BatchMonth& month,
                               std::map<wxString, std::map<wxString, std::set<long>>>& pictureIds, long& lastId,
                               EntrySaveSteps& steps, EntryBatchResult& batch) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    const Place& place = month.place;
    // The records go after the file's bytes, which stay as they are: a
    // month without room for them, each with the least identifier it can
    // get, is refused by its size before it is read.
    std::uint64_t room = 0;
    long leastId = lastId;
    for (const size_t i : month.drafts) {
        leastId = EntryIds::NextEntryId(leastId, false, {});
        room += RecordRoom(drafts[i], drafts[i].time, leastId);
    }
    std::string bytes;
    if (!steps.HasRoom(place.path, room) || !steps.ReadToAppend(place.path, bytes)) {
        Stop(batch, month.drafts.front(), steps.Refused());
        return false;
    }
    // Each line is decoded on its own for what is needed of it: the month
    // decoded whole would take four times its bytes.
    wxArrayString ids;
    wxString line;
    TextCodec::ForEachNonEmptyUtf8Line(bytes, [&](std::string_view utf8) {
        TextCodec::DecodeUtf8(utf8, line);
        ids.Add(store_.GetRecordField(line, EntryFieldKeys::Id));
    });
    std::set<long> used = EntryIds::UsedIds(ids, wxString(), wxString());
    auto folderIds = pictureIds.find(place.pictureFolder);
    if (folderIds == pictureIds.end())
        folderIds = pictureIds.emplace(place.pictureFolder, EntryIds::PictureIdsByDay(place.pictureFolder)).first;
    std::set<wxString> daysCounted;

    const size_t oldBytes = bytes.size();
    for (const size_t i : month.drafts) {
        EntrySaveResult& entry = batch.entries[i];
        const wxString day = DayStamp(entry.time);
        if (daysCounted.insert(day).second) {
            const std::set<long>& ofDay = folderIds->second[day];
            used.insert(ofDay.begin(), ofDay.end());
        }
        lastId = EntryIds::NextEntryId(lastId, false, used);
        used.insert(lastId);
        entry.id = std::to_wstring(lastId);  // wxString::Format was 6 % of an import's save
        if (!StoreRecord(drafts[i], made[i], steps, entry)) {
            Stop(batch, i, steps.Refused());
            return false;
        }
        TextCodec::AppendUtf8(entry.recordLine, bytes);
    }
    if (bytes.size() == oldBytes)
        return true;
    if (steps.StageFile(place.path, bytes))
        return true;
    Stop(batch, month.drafts.front(), steps.Refused());
    return false;
}
