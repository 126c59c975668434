#include "services/EntryRoad.h"

#include "model/DiaryCommit.h"
#include "model/EntryFieldKeys.h"
#include "model/MonthFileName.h"
#include "model/SafeFile.h"
#include "model/SettingsKeys.h"
#include "model/TextCodec.h"
#include "services/EntryIds.h"
#include "services/EntrySaveHold.h"

#include <wx/filefn.h>

EntryRoad::EntryRoad() = default;
EntryRoad::~EntryRoad() = default;

EntrySaveResult EntryRoad::Refused(EntrySaveResult result, EntrySaveFailure failure, const wxString& file)
{
    result.failure = failure;
    result.file = file;
    return result;
}

EntrySaveResult EntryRoad::WriteRefused(const EntrySaveResult& result, const wxString& file)
{
    const SafeFile::Failure& failure = SafeFile::LastFailure();
    switch (failure.reason) {
    case SafeFile::FailureReason::WriteProtected:
        return Refused(result, EntrySaveFailure::WriteProtected, failure.path);
    case SafeFile::FailureReason::DiskFull:
        return Refused(result, EntrySaveFailure::DiskFull, failure.path);
    case SafeFile::FailureReason::EarlierSaveWaits:
        return Refused(result, EntrySaveFailure::EarlierSaveWaits, failure.path);
    case SafeFile::FailureReason::FileFull: {
        EntrySaveResult full = Refused(result, EntrySaveFailure::FileFull, failure.path);
        full.fileLimit = failure.limit;
        return full;
    }
    case SafeFile::FailureReason::Other:
        return Refused(result, EntrySaveFailure::WriteFailed, failure.path);
    default:
        return Refused(result, EntrySaveFailure::WriteFailed, file);
    }
}

bool EntryRoad::Locate(const wxString& time, Place& place) const
{
    place.month = MonthFileName::Of(time);
    place.path = store_.GetDataFilePath(place.month);
    place.pictureFolder = store_.GetImageFolder(time);
    return !place.path.empty() && !place.pictureFolder.empty() && store_.ToDateTime(time).IsValid();
}

bool EntryRoad::StageSettings(const wxArrayString& months, long lastId, DiaryCommit& commit, wxString& failed) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    const wxArrayString listed = store_.ListDataFiles(store_.ReadSettingLines());
    wxArrayString changes;
    wxString yearMade;
    for (const wxString& month : months) {
        const wxString year = store_.GetDataFileYear(month);
        if (year != yearMade && !store_.MakeYearFolders(year)) {
            failed = store_.GetYearFolderPath(year);
            return false;
        }
        yearMade = year;
        if (listed.Index(month) == wxNOT_FOUND)
            changes.Add(SettingsKeys::Line(SettingsKeys::NEW_GEN_DATA_FILE, month));
    }
    if (lastId > 0)
        changes.Add(SettingsKeys::Line(SettingsKeys::GEN_DATA_LAST_ID, wxString::Format("%ld", lastId)));
    if (changes.empty())
        return true;
    wxArrayString canonical;
    if (store_.SettingLinesWith(changes, canonical, failed) &&
        commit.StageFile(failed, LoadSave::LinesBytes(canonical)))
        return true;
    if (failed.empty())
        store_.ReadCurrentConfigPath(failed);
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

wxString EntryRoad::NextId(const wxArrayString& monthLines, const wxString& time, bool firstOfYear) const
{
    wxArrayString ids;
    for (const wxString& line : monthLines)
        ids.Add(store_.GetRecordField(line, EntryFieldKeys::Id));
    const long lastId =
        Function::ReadNumber(store_.ReadSettingValue(SettingsKeys::LineStart(SettingsKeys::GEN_DATA_LAST_ID)));
    const std::set<long> used = EntryIds::UsedIds(ids, store_.GetImageFolder(time), DayStamp(time));
    return wxString::Format("%ld", EntryIds::NextEntryId(lastId, firstOfYear, used));
}

EntrySaveFailure EntryRoad::PictureFailure(PictureCheck::Verdict verdict)
{
    return verdict == PictureCheck::Verdict::TooManyPixels ? EntrySaveFailure::TooManyPixels
                                                           : EntrySaveFailure::NotAPicture;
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
    refused = Refused(refused, PictureFailure(made.work.verdict), made.work.source);
    return false;
}

bool EntryRoad::StorePictures(const EntryDraft& draft, const DraftPictures& made, DiaryCommit& commit,
                              EntrySaveResult& entry, wxString& image, wxString& imageOrg) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    image = draft.keptImage;
    imageOrg = draft.keptImageOrg;
    bool unstaged = false;
    const LoadSave::FileWriter stage = [&](const wxString& path, const std::string& bytes) {
        unstaged = unstaged || !commit.StageFile(path, bytes);
        return !unstaged;
    };
    if (!draft.workImageBase.empty())
        return store_.StoreMadePicture(made.work, entry.id, entry.time, imageOrg, image, stage);
    if (!draft.pictureFolder.empty() &&
        !(made.importable && store_.StoreImportedPictures(made.imported, entry.id, entry.time, draft.pictureFolder,
                                                          image, imageOrg, stage))) {
        if (unstaged)
            return false;
        // Names are stored only for pictures that are there.
        image.clear();
        imageOrg.clear();
        for (const wxString& name : {draft.pictureImageOrg, draft.pictureImage})
            if (!name.empty() && entry.uncopiedPictures.Index(name) == wxNOT_FOUND)
                entry.uncopiedPictures.Add(name);
    }
    return true;
}

wxString EntryRoad::RecordOf(const EntryDraft& draft, const wxString& id, const wxString& time,
                            const wxString& image, const wxString& imageOrg) const
{
    using namespace EntryFieldKeys;
    return store_.BuildRecordLine(draft.fieldLines, {{Id, id}, {Time, time}, {Image, image}, {ImageOrg, imageOrg}});
}

EntrySaveResult EntryRoad::Save(const EntryDraft& draft) const
{
    using Kind = EntryDraft::Kind;
    EntrySaveResult result;
    const bool isNew = draft.kind != Kind::StoredEntry;
    result.time = draft.kind == Kind::NewAtNow ? store_.FormatRecordTime(wxDateTime::Now()) : draft.time;
    Place place;
    if (!Locate(result.time, place))
        return Refused(result, EntrySaveFailure::WriteFailed, place.path);

    DraftPictures pictures;
    if (!MakePictures(draft, pictures, result))
        return result;

    // Nobody else changes the diary until the entry is in place or the
    // diary is back as it was.
    // The month file, its registration and the counter: one commit.
    EntrySaveHold hold(store_.Paths().diaryFolder);
    if (!hold.Open())
        return WriteRefused(result, place.path);
    DiaryCommit& commit = hold.Staging();

    // A new entry adds at least its record without an identifier or
    // pictures, and a stored entry's change what its record gains over the
    // record the window read, so a month without that room is refused by
    // its size before it is read (at its limit the read took a minute and
    // gigabytes). The rewrite of a new entry at a chosen time drops only
    // blank lines and carriage returns, which no month the program wrote
    // holds.
    if (isNew || draft.storedBytes > 0) {
        const std::uint64_t record =
            isNew ? TextCodec::ToUtf8(RecordOf(draft, wxString(), result.time, "", "")).size()
                  : TextCodec::ToUtf8(RecordOf(draft, draft.id, result.time, draft.keptImage, draft.keptImageOrg)).size();
        const std::uint64_t adding = isNew ? record : record > draft.storedBytes ? record - draft.storedBytes : 0;
        if (!SafeFile::HasRoom(place.path, adding, FileLimits::MonthFile()))
            return WriteRefused(result, place.path);
    }

    // The month as it stands. A file that cannot be read whole is never
    // rewritten; appending leaves its lines as they are.
    wxArrayString lines;
    const LoadSave::FileState state = store_.ReadLines(place.path, "UTF8", lines);
    if (state == LoadSave::FileState::Unreadable)
        return Refused(result, EntrySaveFailure::UnreadableFile, place.path);
    if (state == LoadSave::FileState::Damaged && draft.kind != Kind::NewAtNow)
        return Refused(result, EntrySaveFailure::DamagedFile, place.path);
    // Empty lines go in place, the others swapped down: a copy of a month's
    // lines is four times its bytes (wxString 3.2 has no move).
    size_t kept = 0;
    for (wxString& line : lines)
        if (!line.empty())
            lines[kept++].swap(line);
    if (kept < lines.size())
        lines.RemoveAt(kept, lines.size() - kept);

    if (isNew) {
        const bool firstOfYear =
            draft.kind == Kind::NewAtNow && !wxDirExists(store_.GetYearFolderPath(store_.GetDataFileYear(place.month)));
        result.id = NextId(lines, result.time, firstOfYear);
    } else {
        // The entry's lines take its record without pictures for now, which
        // the record with them replaces below, the month's lines not copied.
        result.id = draft.id;
        if (!store_.ReplaceEntryLines(lines, RecordOf(draft, result.id, result.time, "", ""), true))
            return Refused(result, EntrySaveFailure::EntryGone, place.path);
    }

    wxString failed;
    if (isNew && !StageSettings(wxArrayString(1, place.month), Function::ReadNumber(result.id), commit, failed))
        return WriteRefused(result, failed);

    // The pictures go into the commit of the month file: an old picture of
    // the same name is replaced only together with the record.
    wxString image;
    wxString imageOrg;
    if (!StorePictures(draft, pictures, commit, result, image, imageOrg))
        return WriteRefused(result, place.pictureFolder);

    const wxString record = RecordOf(draft, result.id, result.time, image, imageOrg);
    std::string bytes;
    if (draft.kind == Kind::NewAtNow) {
        // Appended: the month's bytes stay as they are, even those that
        // are not UTF-8.
        if (store_.FileExists(place.path) && !SafeFile::ReadAll(place.path, bytes))
            return Refused(result, EntrySaveFailure::UnreadableFile, place.path);
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
            bytes += '\n';
        bytes += TextCodec::ToUtf8(record);
    } else {
        if (isNew)
            lines.Add(record.BeforeLast('\n'));
        else
            store_.ReplaceEntryLines(lines, record, true);
        store_.SortByTime(lines);
        bytes = LoadSave::LinesBytes(lines);
    }
    if (!commit.StageFile(place.path, bytes))
        return WriteRefused(result, place.path);
    const CommitAnswer answer = hold.Close();
    if (!answer.saved)
        return WriteRefused(result, place.path);

    result.stored = true;
    result.unfinished = answer.unfinished;
    result.failure = EntrySaveFailure::None;
    result.file.clear();
    result.recordLine = record;
    return result;
}
