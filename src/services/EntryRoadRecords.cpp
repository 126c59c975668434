// The entry road for the records of many month files written back at once
// (the batch editor's save): one commit over the month files, the settings
// and the pictures.
#include "services/EntryRoad.h"

#include "model/DiaryCommit.h"
#include "model/EntryFieldKeys.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"
#include "services/EntrySaveHold.h"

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

}  // namespace

RecordsSaveResult& EntryRoad::Fail(RecordsSaveResult& result, EntrySaveFailure failure, const wxString& file)
{
    result.failure = failure;
    result.file = file;
    result.written.clear();
    if (failure == EntrySaveFailure::WriteFailed) {
        // The reason and file the safe write path recorded, by its name.
        const EntrySaveResult refused = WriteRefused(EntrySaveResult(), file);
        result.failure = refused.failure;
        result.file = refused.file.AfterLast('/');
        result.fileLimit = refused.fileLimit;
    }
    return result;
}

bool EntryRoad::CheckMonths(const RecordsSave& save, RecordsSaveResult& result) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
    for (const MonthRecords& month : save.months) {
        const wxString path = store_.GetDataFilePath(month.monthFile);
        if (path.empty()) {
            Fail(result, EntrySaveFailure::WriteFailed, month.monthFile);
            return false;
        }
        // A loaded month becomes its lines, another takes them after what it
        // holds; each line takes at least a byte a character and its line
        // end. A month that cannot hold them is refused before it is read.
        std::uint64_t adding = 0;
        for (const wxString& line : month.lines)
            adding += line.length() + 1;
        if (month.loaded ? !SafeFile::Fits(path, adding, FileLimits::MonthFile())
                         : !SafeFile::HasRoom(path, adding, FileLimits::MonthFile())) {
            Fail(result, EntrySaveFailure::WriteFailed, month.monthFile);
            return false;
        }
        if (!store_.CanRewriteRecordFile(month.monthFile)) {
            const EntrySaveFailure why = SafeFile::IsWriteProtected(path) ? EntrySaveFailure::WriteProtected
                                         : store_.CheckUtf8File(path) == LoadSave::FileState::Damaged
                                             ? EntrySaveFailure::DamagedFile
                                             : EntrySaveFailure::UnreadableFile;
            Fail(result, why, month.monthFile);
            return false;
        }
        if (month.loaded && store_.ReadRecordLines(month.monthFile) != month.readLines) {
            Fail(result, EntrySaveFailure::ChangedElsewhere, month.monthFile);
            return false;
        }
    }
    return true;
}

bool EntryRoad::MovePictures(wxString& line, const wxString& fromMonth, const PendingPicture& pending,
                             DiaryCommit& commit, std::set<wxString>& removing) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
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
            return false;
        commit.StageRemoval(oldFolder + names[i]);
        removing.insert(oldFolder + names[i]);
        names[i] = targets[i].AfterLast(store_.pathSeparatorChar);
    }
    line = WithPictures(store_, line, names[0], names[1]);
    return true;
}

bool EntryRoad::StagePendingPicture(wxString& line, const PendingPicture& pending, const Memo::MadePicture& made,
                                    DiaryCommit& commit, const std::set<wxString>& removing) const
{
    QUENVAR_EXPECT_DIARY_LOCK(store_.Paths().diaryFolder);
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
        return false;
    line = WithPictures(store_, line, picture.image, picture.withOrg ? picture.imageOrg : imageOrg);
    return true;
}

RecordsSaveResult EntryRoad::SaveRecords(const RecordsSave& save) const
{
    RecordsSaveResult result;
    const wxString diaryFolder = store_.Paths().diaryFolder;
    if (diaryFolder != save.diaryFolder)
        return Fail(result, EntrySaveFailure::OtherDiary, wxString());

    // Each new picture is checked and made before the lock (see
    // MakeWorkPicture).
    std::vector<std::vector<Memo::MadePicture>> made(save.months.size());
    for (size_t m = 0; m < save.months.size(); ++m) {
        const MonthRecords& month = save.months[m];
        made[m].resize(month.lines.size());
        for (size_t i = 0; i < month.pictures.size() && i < month.lines.size(); ++i) {
            const PendingPicture& pending = month.pictures[i];
            if (!BringsPicture(store_, month.lines[i], pending))
                continue;
            made[m][i] = store_.MakePicture(pending.source, pending.displaySize, pending.withOrg);
            if (made[m][i].verdict != PictureCheck::Verdict::Fine)
                return Fail(result, PictureFailure(made[m][i].verdict), pending.source);
        }
    }

    // A save of this window that waits to be finished is finished first,
    // so that its months hold what the window wrote.
    EntrySaveHold hold(diaryFolder);
    store_.SetDataChangedFlag();
    if (!hold.Open())
        return Fail(result, EntrySaveFailure::WriteFailed, wxString());
    DiaryCommit& commit = hold.Staging();
    if (!CheckMonths(save, result))
        return result;

    wxArrayString months;
    for (const MonthRecords& month : save.months)
        if (!month.lines.empty())
            months.Add(month.monthFile);
    wxString failed;
    if (!StageSettings(months, 0, commit, failed))
        return Fail(result, EntrySaveFailure::WriteFailed, failed.AfterLast('/'));

    std::set<wxString> removing;
    result.written.reserve(save.months.size());
    for (size_t m = 0; m < save.months.size(); ++m) {
        const MonthRecords& month = save.months[m];
        wxArrayString lines = month.lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            const wxString from = i < month.cameFrom.size() ? month.cameFrom[i] : wxString();
            const PendingPicture& pending = i < month.pictures.size() ? month.pictures[i] : PendingPicture();
            const Memo::MadePicture& picture = made[m][i];
            if (!from.empty() && from != month.monthFile && !MovePictures(lines[i], from, pending, commit, removing))
                return Fail(result, EntrySaveFailure::WriteFailed, from);
            if (!StagePendingPicture(lines[i], pending, picture, commit, removing))
                return Fail(result, EntrySaveFailure::WriteFailed, pending.source);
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
        if (!month.loaded && store_.FileExists(path) && !SafeFile::ReadAll(path, bytes))
            return Fail(result, EntrySaveFailure::UnreadableFile, month.monthFile);
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
            bytes += '\n';
        bytes += LoadSave::LinesBytes(result.written[m]);
        if (!commit.StageFile(path, bytes))
            return Fail(result, EntrySaveFailure::WriteFailed, month.monthFile);
    }

    // Pictures that go, unless a record of this save still names them.
    std::set<wxString> named;
    for (size_t m = 0; m < save.months.size(); ++m) {
        for (const wxString& line : result.written[m]) {
            const wxString folder = store_.GetImageFolder(store_.GetRecordField(line, EntryFieldKeys::Time));
            for (const auto field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg})
                named.insert(folder + store_.GetRecordField(line, field));
        }
    }
    for (const wxString& path : save.picturesToRemove)
        if (named.count(path) == 0 && removing.insert(path).second && store_.FileExists(path))
            commit.StageRemoval(path);

    const CommitAnswer answer = hold.Close();
    if (!answer.saved)
        return Fail(result, EntrySaveFailure::WriteFailed, wxString());
    result.unfinished = answer.unfinished;
    return result;
}
