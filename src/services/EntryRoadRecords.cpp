// The entry road for the records of many month files written back at once
// (the batch editor's save): one commit over the month files, the settings
// and the pictures.
#include "services/EntryRoad.h"

#include "model/DiaryCommit.h"
#include "model/EntryFieldKeys.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"
#include "services/EntrySaveSteps.h"

namespace {

// The record line with other picture names, every other field as stored.
wxString WithPictures(const Memo& store, const wxString& line, const wxString& image, const wxString& imageOrg)
{
    using namespace EntryFieldKeys;
    wxArrayString fields;
    for (int field = 0; field < FieldCount; ++field) {
        const Field f = static_cast<Field>(field);
        const wxString value = f == Image      ? image
                               : f == ImageOrg ? imageOrg
                                               : store.GetRecordField(line, f);
        fields.Add(EntryFieldKeys::Line(f, value));
    }
    return store.BuildRecordLine(fields).BeforeLast('\n');
}

// Whether the record still names the pending picture, which it then
// brings; a record that no longer names it does not.
bool BringsPicture(const Memo& store, const wxString& line, const PendingPicture& pending)
{
    using namespace EntryFieldKeys;
    return pending.IsSet() && store.GetRecordField(line, Image) == pending.image &&
           (!pending.withOrg || store.GetRecordField(line, ImageOrg) == pending.imageOrg);
}

// `result` failed for the refusal, nothing written. A month or a file of
// the diary is named by its name; a chosen picture by its path, a record
// time as it stands.
RecordsSaveResult& Fail(RecordsSaveResult& result, const EntrySaveRefusal& refusal)
{
    const bool asItStands =
        refusal.failure == EntrySaveFailure::PictureRefused || refusal.failure == EntrySaveFailure::NotADiaryDay;
    refusal.Tell(result);
    if (!asItStands)
        result.file = result.file.AfterLast('/');
    result.written.clear();
    return result;
}

}  // namespace

bool EntryRoad::CheckMonths(const RecordsSave& save, EntrySaveSteps& steps) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    for (const MonthRecords& month : save.months) {
        const wxString path = store_.GetDataFilePath(month.monthFile);
        if (path.empty())
            return steps.RefuseWrite(month.monthFile);
        // A loaded month becomes its lines, another takes them after what it
        // holds; each line takes at least a byte a character and its line
        // end. A month that cannot hold them is refused before it is read.
        std::uint64_t adding = 0;
        for (const wxString& line : month.lines)
            adding += line.length() + 1;
        if (!(month.loaded ? steps.Fits(path, adding) : steps.HasRoom(path, adding)))
            return false;
        if (!store_.CanRewriteRecordFile(month.monthFile)) {
            const EntrySaveFailure why = SafeFile::IsWriteProtected(path) ? EntrySaveFailure::WriteProtected
                                         : store_.CheckUtf8File(path) == LoadSave::FileState::Damaged
                                             ? EntrySaveFailure::DamagedFile
                                             : EntrySaveFailure::UnreadableFile;
            return steps.Refuse(why, month.monthFile);
        }
        if (month.loaded && store_.ReadRecordLines(month.monthFile) != month.readLines)
            return steps.Refuse(EntrySaveFailure::ChangedElsewhere, month.monthFile);
    }
    return true;
}

bool EntryRoad::MovePictures(wxString& line, const wxString& fromMonth, const PendingPicture& pending,
                             EntrySaveSteps& steps, std::set<wxString>& removing) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    DiaryCommit& commit = steps.Staging();
    const wxString oldFolder = store_.GetImageFolder(fromMonth);
    const wxString id = store_.GetRecordField(line, EntryFieldKeys::Id);
    const wxString time = store_.GetRecordField(line, EntryFieldKeys::Time);
    wxString names[2] = {store_.GetRecordField(line, EntryFieldKeys::Image), store_.GetRecordField(line, EntryFieldKeys::ImageOrg)};
    bool moving[2] = {false, false};
    // A new picture is made where the record now stands, not moved.
    const wxString made[2] = {pending.IsSet() ? pending.image : wxString(), pending.IsSet() ? pending.imageOrg : wxString()};
    for (int i = 0; i < 2; ++i)
        moving[i] = !oldFolder.empty() && PictureTypes::IsBareName(names[i]) && names[i] != made[i] &&
                    store_.FileExists(oldFolder + names[i]);
    if (!moving[0] && !moving[1])
        return true;

    // The names of the new date, or the first free ones after them
    // (<day>_<id>_1_lin.png, ...), so no other entry's picture is touched.
    wxString targets[2];
    for (int n = 0;; ++n) {
        const wxString candidate = n == 0 ? id : wxString::Format("%s_%d", id, n);
        bool taken = false;
        for (int i = 0; i < 2; ++i) {
            if (!moving[i])
                continue;
            wxString name = names[i];
            targets[i] = i == 0 ? store_.BuildLinImagePath(candidate, time, name)
                                : store_.BuildOrgImagePath(candidate, time, name);
            if (targets[i].empty())
                return true;  // a time that leads nowhere keeps its names
            const bool unchanged = targets[i] == oldFolder + names[i];
            taken = taken || (!unchanged && (store_.FileExists(targets[i]) || commit.IsStaged(targets[i]) ||
                                             removing.count(targets[i]) > 0));
        }
        if (!taken)
            break;
    }
    for (int i = 0; i < 2; ++i) {
        if (!moving[i] || targets[i] == oldFolder + names[i])
            continue;
        if (!commit.StageCopy(oldFolder + names[i], targets[i]))
            return steps.RefuseWrite(fromMonth);
        commit.StageRemoval(oldFolder + names[i]);
        removing.insert(oldFolder + names[i]);
        names[i] = targets[i].AfterLast(store_.pathSeparatorChar);
    }
    line = WithPictures(store_, line, names[0], names[1]);
    return true;
}

bool EntryRoad::StagePendingPicture(wxString& line, const PendingPicture& pending, const Memo::MadePicture& made,
                                    EntrySaveSteps& steps, const std::set<wxString>& removing) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    DiaryCommit& commit = steps.Staging();
    using namespace EntryFieldKeys;
    if (!BringsPicture(store_, line, pending))
        return true;
    const wxString imageOrg = store_.GetRecordField(line, ImageOrg);
    const wxString time = store_.GetRecordField(line, Time);
    const wxString folder = store_.GetImageFolder(time);
    // Named again where the record stands now, against what is there and
    // what this commit puts in place or takes away.
    PendingPicture picture = pending;
    const auto taken = [&](const wxString& path) {
        return store_.FileExists(path) || commit.IsStaged(path) || removing.count(path) > 0;
    };
    const LoadSave::FileWriter stage = [&commit](const wxString& path, const std::string& bytes) {
        return commit.StageFile(path, bytes);
    };
    if (folder.empty() || !store_.MakeYearFolders(time.Left(4)) ||
        !store_.NameMadePicture(made, store_.GetRecordField(line, Id), time, picture, taken) ||
        !Memo::WriteMadePicture(made, picture, folder, stage))
        return steps.RefuseWrite(pending.source);
    line = WithPictures(store_, line, picture.image, picture.withOrg ? picture.imageOrg : imageOrg);
    return true;
}

bool EntryRoad::MakePendingPictures(const RecordsSave& save, std::vector<std::vector<Memo::MadePicture>>& made,
                                    RecordsSaveResult& result) const
{
    made.resize(save.months.size());
    for (size_t m = 0; m < save.months.size(); ++m) {
        const MonthRecords& month = save.months[m];
        made[m].resize(month.lines.size());
        for (size_t i = 0; i < month.pictures.size() && i < month.lines.size(); ++i) {
            const PendingPicture& pending = month.pictures[i];
            if (!BringsPicture(store_, month.lines[i], pending))
                continue;
            made[m][i] = store_.MakePicture(pending.source, pending.displaySize, pending.withOrg);
            if (made[m][i].verdict != PictureCheck::Verdict::Fine) {
                Fail(result, EntrySaveRefusal::OfPicture(made[m][i].verdict, pending.source));
                return false;
            }
        }
    }
    return true;
}

void EntryRoad::StageRemovals(const RecordsSave& save, const std::vector<wxArrayString>& written,
                              std::set<wxString>& removing, DiaryCommit& commit) const
{
    std::set<wxString> named;
    for (const wxArrayString& lines : written) {
        for (const wxString& line : lines) {
            const wxString folder = store_.GetImageFolder(store_.GetRecordField(line, EntryFieldKeys::Time));
            for (const auto field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg})
                named.insert(folder + store_.GetRecordField(line, field));
        }
    }
    for (const wxString& path : save.picturesToRemove)
        if (named.count(path) == 0 && removing.insert(path).second && store_.FileExists(path))
            commit.StageRemoval(path);
}

RecordsSaveResult EntryRoad::SaveRecords(const RecordsSave& save) const
{
    RecordsSaveResult result;
    if (store_.Paths().diaryFolder != save.diaryFolder)
        return Fail(result, {EntrySaveFailure::OtherDiary, wxString()});
    // A record written anew stands on a day of the diary; one that a loaded
    // month held as it is stays so.
    EntrySaveRefusal offDay;
    for (const MonthRecords& month : save.months)
        for (const wxString& line : month.lines)
            if (!OnDiaryDay(store_.GetRecordField(line, EntryFieldKeys::Time), offDay) &&
                !(month.loaded && month.readLines.Index(line) != wxNOT_FOUND))
                return Fail(result, offDay);
    // Each new picture is checked and made before the lock (see
    // MakeWorkPicture).
    std::vector<std::vector<Memo::MadePicture>> made;
    if (!MakePendingPictures(save, made, result))
        return result;

    // A save of this window that waits to be finished is finished first,
    // so that its months hold what the window wrote.
    EntrySaveSteps steps(store_);
    store_.SetDataChangedFlag();
    if (!steps.Open(wxString()) || !CheckMonths(save, steps))
        return Fail(result, steps.Refused());
    wxArrayString months;
    for (const MonthRecords& month : save.months)
        if (!month.lines.empty()) {
            months.Add(month.monthFile);
            if (!steps.MakeYearFolders(month.monthFile))
                return Fail(result, steps.Refused());
        }
    if (!steps.StageSettings(months, 0))
        return Fail(result, steps.Refused());

    std::set<wxString> removing;
    result.written.reserve(save.months.size());
    for (size_t m = 0; m < save.months.size(); ++m) {
        const MonthRecords& month = save.months[m];
        wxArrayString lines = month.lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            const wxString from = i < month.cameFrom.size() ? month.cameFrom[i] : wxString();
            const PendingPicture& pending = i < month.pictures.size() ? month.pictures[i] : PendingPicture();
            if ((!from.empty() && from != month.monthFile && !MovePictures(lines[i], from, pending, steps, removing)) ||
                !StagePendingPicture(lines[i], pending, made[m][i], steps, removing))
                return Fail(result, steps.Refused());
        }
        result.written.push_back(lines);
    }

    // Each month file whole: a loaded one as its lines, another with its
    // lines after what it holds (its bytes kept as they are).
    for (size_t m = 0; m < save.months.size(); ++m) {
        const MonthRecords& month = save.months[m];
        const wxString path = store_.GetDataFilePath(month.monthFile);
        // A registered month that has no file and gets no rows stays so.
        if (month.lines.empty() && !store_.FileExists(path))
            continue;
        std::string bytes;
        if (!month.loaded && !steps.ReadToAppend(path, bytes))
            return Fail(result, steps.Refused());
        bytes += LoadSave::LinesBytes(result.written[m]);
        if (!steps.StageFile(path, bytes))
            return Fail(result, steps.Refused());
    }
    // Pictures that go, unless a record of this save still names them.
    StageRemovals(save, result.written, removing, steps.Staging());
    if (!steps.Close(wxString(), result.unfinished))
        return Fail(result, steps.Refused());
    return result;
}
