// The entry road for many new entries at once: one hold of the lock, one
// read and one rewrite of each month file, one rewrite of the settings for
// the new months and one for the counter.
#include "services/EntryRoad.h"

#include "model/DiaryCommit.h"
#include "model/EntryFieldKeys.h"
#include "model/SafeFile.h"
#include "model/SettingsKeys.h"
#include "model/TextCodec.h"
#include "services/EntryIds.h"
#include "services/EntrySaveHold.h"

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

EntryBatchResult& Stop(EntryBatchResult& batch, size_t draft, const EntrySaveResult& why)
{
    batch.failure = why.failure;
    batch.file = why.file;
    batch.fileLimit = why.fileLimit;
    batch.stoppedAt = draft;
    batch.entries[draft] = why;
    batch.entries[draft].recordLine.clear();
    return batch;
}

}  // namespace

EntryBatchResult EntryRoad::SaveBatch(const std::vector<EntryDraft>& drafts, std::vector<DraftPictures> made) const
{
    EntryBatchResult batch;
    batch.entries.resize(drafts.size());
    batch.stoppedAt = drafts.size();

    // The month files in the order of their first draft.
    std::vector<BatchMonth> months;
    std::map<wxString, size_t> monthAt;
    Place place;
    wxString placeOf;
    for (size_t i = 0; i < drafts.size(); ++i) {
        EntrySaveResult& entry = batch.entries[i];
        entry.time = drafts[i].time;
        // The place follows from the year and month the time begins with
        // ("2024/03/"), which consecutive drafts mostly share.
        const bool samePlace = !placeOf.empty() && entry.time.compare(0, placeOf.length(), placeOf) == 0;
        if (!(samePlace ? store_.ToDateTime(entry.time).IsValid() : Locate(entry.time, place)))
            return Stop(batch, i, Refused(entry, EntrySaveFailure::WriteFailed, place.path));
        if (!samePlace)
            placeOf = MonthPrefix(entry.time);
        const auto known = monthAt.emplace(place.month, months.size());
        if (known.second)
            months.push_back(BatchMonth{place, {}});
        months[known.first->second].drafts.push_back(i);
    }
    if (months.empty())
        return batch;
    if (made.size() != drafts.size()) {
        made.assign(drafts.size(), DraftPictures());
        for (size_t i = 0; i < drafts.size(); ++i)
            if (!MakePictures(drafts[i], made[i], batch.entries[i]))
                return Stop(batch, i, batch.entries[i]);
    }

    // Every month file, the new months' registration and the counter: one
    // commit, so the batch goes in whole or not at all.
    EntrySaveHold hold(store_.Paths().diaryFolder);
    if (!hold.Open())
        return Stop(batch, 0, WriteRefused(batch.entries.front(), store_.Paths().diaryFolder));
    DiaryCommit& commit = hold.Staging();
    wxString yearMade;
    for (const BatchMonth& month : months) {
        const wxString year = store_.GetDataFileYear(month.place.month);
        if (year == yearMade)
            continue;  // the months come mostly in order: each year's folders once
        yearMade = year;
        if (!store_.MakeYearFolders(year))
            return Stop(batch, month.drafts.front(),
                        Refused(batch.entries[month.drafts.front()], EntrySaveFailure::WriteFailed,
                                store_.GetYearFolderPath(year)));
    }

    long lastId = Function::ReadNumber(
        store_.ReadSettingValue(SettingsKeys::LineStart(SettingsKeys::GEN_DATA_LAST_ID)));
    std::map<wxString, std::map<wxString, std::set<long>>> pictureIds;  // by folder, then day
    wxArrayString names;
    for (const BatchMonth& month : months) {
        names.Add(month.place.month);
        if (!SaveBatchMonth(drafts, made, month, pictureIds, lastId, commit, batch))
            break;
    }
    wxString failed;
    if (batch.failure == EntrySaveFailure::None && !StageSettings(names, lastId, commit, failed))
        Stop(batch, 0, WriteRefused(batch.entries.front(), failed));
    if (batch.failure == EntrySaveFailure::None) {
        const CommitAnswer answer = hold.Close();
        if (!answer.saved)
            Stop(batch, 0, WriteRefused(batch.entries.front(), store_.Paths().diaryFolder));
        batch.unfinished = answer.unfinished;
    }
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
                               DiaryCommit& commit, EntryBatchResult& batch) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    const Place& place = month.place;
    // The file's bytes stay as they are, even those that are not UTF-8;
    // the records only go after them.
    // Each record takes at least a line: a month without room for them is
    // refused by its size before it is read.
    if (!SafeFile::HasRoom(place.path, month.drafts.size(), FileLimits::MonthFile())) {
        Stop(batch, month.drafts.front(), WriteRefused(batch.entries[month.drafts.front()], place.path));
        return false;
    }
    std::string bytes;
    if (LoadSave::FileExists(place.path) && !SafeFile::ReadAll(place.path, bytes)) {
        const size_t first = month.drafts.front();
        Stop(batch, first, Refused(batch.entries[first], EntrySaveFailure::UnreadableFile, place.path));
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

    // The new records go after the old bytes, on a line of their own.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        bytes += '\n';
    const size_t oldBytes = bytes.size();
    for (const size_t i : month.drafts) {
        const EntryDraft& draft = drafts[i];
        EntrySaveResult& entry = batch.entries[i];
        const wxString day = DayStamp(entry.time);
        if (daysCounted.insert(day).second) {
            const std::set<long>& ofDay = folderIds->second[day];
            used.insert(ofDay.begin(), ofDay.end());
        }
        const long id = EntryIds::NextEntryId(lastId, false, used);
        entry.id = std::to_wstring(id);  // wxString::Format was 6 % of an import's save
        wxString record = RecordOf(draft, entry.id, entry.time, draft.keptImage, draft.keptImageOrg);
        entry.recordLine.swap(record);  // wxString 3.2 has no move: an assignment copies
        lastId = id;
        used.insert(id);

        if (!draft.workImageBase.empty() || !draft.pictureFolder.empty()) {
            wxString image;
            wxString imageOrg;
            if (!StorePictures(draft, made[i], commit, entry, image, imageOrg)) {
                Stop(batch, i, WriteRefused(entry, place.pictureFolder));
                return false;
            }
            entry.recordLine = RecordOf(draft, entry.id, entry.time, image, imageOrg);
        }
        TextCodec::AppendUtf8(entry.recordLine, bytes);
    }
    if (bytes.size() == oldBytes)
        return true;
    if (commit.StageFile(place.path, bytes))
        return true;
    Stop(batch, month.drafts.front(), WriteRefused(batch.entries[month.drafts.front()], place.path));
    return false;
}
