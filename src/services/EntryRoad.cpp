#include "services/EntryRoad.h"

#include "model/DiaryCommit.h"
#include "model/EntryFieldKeys.h"
#include "model/MonthFileName.h"
#include "model/TextCodec.h"
#include "services/EntryIds.h"
#include "services/EntrySaveSteps.h"

#include <wx/filefn.h>

#include <string>

namespace {

// `result` refused for what a step of the save refused.
EntrySaveResult RefusedAt(EntrySaveResult result, const EntrySaveRefusal& refusal)
{
    result.recordLine.clear();
    return refusal.Tell(result);
}

}  // namespace

EntryRoad::EntryRoad() = default;
EntryRoad::~EntryRoad() = default;

EntrySaveResult EntryRoad::Refused(EntrySaveResult result, EntrySaveFailure failure, const wxString& file)
{
    result.failure = failure;
    result.file = file;
    return result;
}

bool EntryRoad::OnDiaryDay(const wxString& time, EntrySaveRefusal& refused) const
{
    // A day of the diary by its numbers may still be written so that no
    // month file is named by it ("1500/1/01"): its save would make folders
    // of that text and fail.
    long day = 0;
    if (store_.ParseDateNumber(time, day) && MonthFileName::IsNamedBy(time))
        return true;
    refused = {EntrySaveFailure::NotADiaryDay, time};
    return false;
}

bool EntryRoad::Locate(const wxString& time, Place& place, EntrySaveRefusal& refused) const
{
    if (!OnDiaryDay(time, refused))
        return false;
    place.month = MonthFileName::Of(time);
    place.path = store_.GetDataFilePath(place.month);
    place.pictureFolder = store_.GetImageFolder(time);
    if (!place.path.empty() && !place.pictureFolder.empty() && store_.IsMomentText(time))
        return true;
    refused = {EntrySaveFailure::WriteFailed, place.path};
    return false;
}

wxString EntryRoad::DayStamp(const wxString& time) const
{
    // The date before the first space, without its "/".
    wxString day;
    day.reserve(8);
    for (const wxUniChar c : time) {
        if (c == ' ')
            break;
        if (c != '/')
            day += c;
    }
    return day;
}

wxString EntryRoad::NextId(const wxArrayString& monthLines, const wxString& time, bool firstOfYear,
                           long lastId) const
{
    wxArrayString ids;
    for (const wxString& line : monthLines)
        ids.Add(store_.GetRecordField(line, EntryFieldKeys::Id));
    const std::set<long> used = EntryIds::UsedIds(ids, store_.GetImageFolder(time), DayStamp(time));
    return wxString::Format("%ld", EntryIds::NextEntryId(lastId, firstOfYear, used));
}

bool EntryRoad::MakePictures(const EntryDraft& draft, DraftPictures& made, EntrySaveResult& refused) const
{
    if (!draft.pictureFolder.empty())
        made.importable = store_.ChooseImportedPictures(draft.pictureImage, draft.pictureImageOrg, draft.imageSize,
                                                        draft.pictureFolder, made.imported);
    if (draft.workImageBase.empty())
        return true;
    made.work = store_.MakeWorkPicture(draft.workImageBase, draft.imageSize);
    // A work set without a picture fails where it is stored.
    if (made.work.source.empty() || made.work.verdict == PictureCheck::Verdict::Fine)
        return true;
    EntrySaveRefusal::OfPicture(made.work.verdict, made.work.source).Tell(refused);
    return false;
}

bool EntryRoad::StoreRecord(const EntryDraft& draft, const DraftPictures& made, EntrySaveSteps& steps,
                            EntrySaveResult& entry) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    wxString image = draft.keptImage;
    wxString imageOrg = draft.keptImageOrg;
    bool unstaged = false;
    const LoadSave::FileWriter stage = [&](const wxString& path, const std::string& bytes) {
        unstaged = unstaged || !steps.Staging().StageFile(path, bytes);
        return !unstaged;
    };
    if (!draft.workImageBase.empty()) {
        if (!store_.StoreMadePicture(made.work, entry.id, entry.time, imageOrg, image, stage))
            return steps.RefuseWrite(store_.GetImageFolder(entry.time));
    } else if (!draft.pictureFolder.empty() &&
               !(made.importable && store_.StoreImportedPictures(made.imported, entry.id, entry.time,
                                                                 draft.pictureFolder, image, imageOrg, stage))) {
        if (unstaged)
            return steps.RefuseWrite(store_.GetImageFolder(entry.time));
        // Names are stored only for pictures that are there.
        image.clear();
        imageOrg.clear();
        for (const wxString& name : {draft.pictureImageOrg, draft.pictureImage})
            if (!name.empty() && entry.uncopiedPictures.Index(name) == wxNOT_FOUND)
                entry.uncopiedPictures.Add(name);
    }
    wxString record = RecordOf(draft, entry.id, entry.time, image, imageOrg);
    entry.recordLine.swap(record);  // wxString 3.2 has no move: an assignment copies
    return true;
}

wxString EntryRoad::RecordOf(const EntryDraft& draft, const wxString& id, const wxString& time,
                            const wxString& image, const wxString& imageOrg) const
{
    using namespace EntryFieldKeys;
    return store_.BuildRecordLine(draft.fieldLines, {{Id, id}, {Time, time}, {Image, image}, {ImageOrg, imageOrg}});
}

long EntryRoad::LastId() const
{
    // A lower bound for the room of the ids to come: none when the settings
    // do not read, which the save then refuses itself.
    long id = 0;
    store_.ReadDataLastId(id);
    return id;
}

std::uint64_t EntryRoad::RecordRoom(const EntryDraft& draft, const wxString& time, long id) const
{
    using namespace EntryFieldKeys;
    // The identifier's digits are all a record gains by it.
    const std::uint64_t idBytes = std::to_string(id).size();
    if (draft.countedBytes != 0 && time == draft.time)
        return draft.countedBytes + idBytes;
    const wxString none;
    return store_.RecordBytes(draft.fieldLines, {{Id, none}, {Time, time}, {Image, none}, {ImageOrg, none}}) + idBytes;
}

bool EntryRoad::HasRoomFor(const EntryDraft& draft, const wxString& time, long id, const wxString& path,
                           EntrySaveSteps& steps) const
{
    // A new entry adds at least its record with its identifier and without
    // pictures, and a stored entry's change what its record gains over the
    // record the window read, so a month without that room is refused by
    // its size before it is read (at its limit the read took a minute and
    // gigabytes). The rewrite of a new entry at a chosen time drops only
    // blank lines and carriage returns, which no month the program wrote
    // holds.
    if (draft.kind != EntryDraft::Kind::StoredEntry)
        return steps.HasRoom(path, RecordRoom(draft, time, id));
    if (draft.storedBytes == 0)
        return true;
    const std::uint64_t record =
        TextCodec::ToUtf8(RecordOf(draft, draft.id, time, draft.keptImage, draft.keptImageOrg)).size();
    return steps.HasRoom(path, record > draft.storedBytes ? record - draft.storedBytes : 0);
}

EntrySaveResult EntryRoad::Save(const EntryDraft& draft) const
{
    using Kind = EntryDraft::Kind;
    EntrySaveResult result;
    const bool isNew = draft.kind != Kind::StoredEntry;
    result.time = draft.kind == Kind::NewAtNow ? store_.FormatRecordTime(wxDateTime::Now()) : draft.time;
    Place place;
    EntrySaveRefusal unplaced;
    if (!Locate(result.time, place, unplaced))
        return RefusedAt(result, unplaced);

    DraftPictures pictures;
    if (!MakePictures(draft, pictures, result))
        return result;

    // Nobody else changes the diary until the entry is in place or the
    // diary is back as it was: the month file, its registration, the
    // counter and the pictures go in as one commit. The month is read as it
    // stands; a file that cannot be read whole is never rewritten, and
    // appending leaves its lines as they are.
    EntrySaveSteps steps(store_);
    wxArrayString lines;
    if (!steps.Open(place.path))
        return RefusedAt(result, steps.Refused());
    const bool firstOfYear =
        draft.kind == Kind::NewAtNow && !wxDirExists(store_.GetYearFolderPath(store_.GetDataFileYear(place.month)));
    long lastId = 0;
    if ((isNew && !steps.Counter(lastId)) ||
        !HasRoomFor(draft, result.time, EntryIds::NextEntryId(lastId, firstOfYear, {}), place.path, steps) ||
        !steps.ReadLines(place.path, draft.kind == Kind::NewAtNow, lines))
        return RefusedAt(result, steps.Refused());

    if (isNew) {
        result.id = NextId(lines, result.time, firstOfYear, lastId);
        if (!steps.MakeYearFolders(place.month) ||
            !steps.StageSettings(wxArrayString(1, place.month), Function::ReadNumber(result.id)))
            return RefusedAt(result, steps.Refused());
    } else {
        // The entry's lines take its record without pictures for now, which
        // the record with them replaces below, the month's lines not copied.
        result.id = draft.id;
        if (!store_.ReplaceEntryLines(lines, RecordOf(draft, result.id, result.time, "", ""), true))
            return Refused(result, EntrySaveFailure::EntryGone, place.path);
    }

    // The pictures go into the commit of the month file: an old picture of
    // the same name is replaced only together with the record.
    std::string bytes;
    if (!StoreRecord(draft, pictures, steps, result))
        return RefusedAt(result, steps.Refused());
    if (draft.kind == Kind::NewAtNow) {
        if (!steps.ReadToAppend(place.path, bytes))
            return RefusedAt(result, steps.Refused());
        TextCodec::AppendUtf8(result.recordLine, bytes);
    } else {
        if (isNew)
            lines.Add(result.recordLine.BeforeLast('\n'));
        else
            store_.ReplaceEntryLines(lines, result.recordLine, true);
        store_.SortByTime(lines);
        bytes = LoadSave::LinesBytes(lines);
    }
    if (!steps.StageFile(place.path, bytes) || !steps.Close(place.path, result.unfinished))
        return RefusedAt(result, steps.Refused());
    result.stored = true;
    result.failure = EntrySaveFailure::None;
    result.file.clear();
    return result;
}
