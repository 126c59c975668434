#include "services/EntryRoad.h"

#include "model/DiaryLock.h"
#include "model/MonthFileName.h"
#include "model/SafeFile.h"
#include "services/EntryIds.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The entry's picture files (<YYYYMMDD>_<id>_...) as they were before the
// road wrote any; put back when a later step fails.
class PictureSnapshot {
public:
    PictureSnapshot(const wxString& folder, const wxString& prefix) : folder_(folder), prefix_(prefix)
    {
        for (const wxString& name : Names()) {
            std::string bytes;
            if (SafeFile::ReadAll(folder_ + name, bytes))
                files_.emplace_back(name, std::move(bytes));
        }
    }

    void Restore() const
    {
        wxLogNull quiet;
        for (const wxString& name : Names()) {
            const auto kept = std::find_if(files_.begin(), files_.end(),
                                           [&](const auto& file) { return file.first == name; });
            std::string bytes;
            if (kept == files_.end())
                wxRemoveFile(folder_ + name);
            else if (!SafeFile::ReadAll(folder_ + name, bytes) || bytes != kept->second)
                SafeFile::Replace(folder_ + name, kept->second);
        }
    }

private:
    wxArrayString Names() const
    {
        wxArrayString names;
        wxLogNull quiet;
        wxDir dir(folder_);
        wxString name;
        if (dir.IsOpened())
            for (bool more = dir.GetFirst(&name, prefix_ + "*", wxDIR_FILES); more; more = dir.GetNext(&name))
                names.Add(name);
        return names;
    }

    wxString folder_;
    wxString prefix_;
    std::vector<std::pair<wxString, std::string>> files_;
};

EntrySaveResult Refused(EntrySaveResult result, EntrySaveFailure failure, const wxString& file)
{
    result.failure = failure;
    result.file = file;
    return result;
}

// A failed write: the reason and file the safe write path recorded during
// the step, or `file` when the step failed before it wrote anything.
EntrySaveResult WriteRefused(const EntrySaveResult& result, const wxString& file)
{
    const SafeFile::Failure& failure = SafeFile::LastFailure();
    switch (failure.reason) {
    case SafeFile::FailureReason::WriteProtected:
        return Refused(result, EntrySaveFailure::WriteProtected, failure.path);
    case SafeFile::FailureReason::DiskFull:
        return Refused(result, EntrySaveFailure::DiskFull, failure.path);
    case SafeFile::FailureReason::Other:
        return Refused(result, EntrySaveFailure::WriteFailed, failure.path);
    default:
        return Refused(result, EntrySaveFailure::WriteFailed, file);
    }
}

}  // namespace

EntryRoad::EntryRoad() = default;
EntryRoad::~EntryRoad() = default;

wxString EntryRoad::NextId(const wxArrayString& monthLines, const wxString& time, bool firstOfYear) const
{
    wxArrayString ids;
    for (const wxString& line : monthLines)
        ids.Add(GetRecordField(line, "id"));
    wxString day = GetField(time, " ", 0);
    day.Replace("/", wxString());
    const long lastId = ReadNumber(ReadSettingValue("GEN_DATA_LAST_ID="));
    return wxString::Format("%ld",
                            EntryIds::NextEntryId(lastId, firstOfYear, EntryIds::UsedIds(ids, GetImageFolder(time), day)));
}

wxArrayString EntryRoad::FieldLinesOf(const EntryDraft& draft, const wxString& id, const wxString& time,
                                      const wxString& image, const wxString& imageOrg) const
{
    // The road's own lines come last, so they win over any the draft holds.
    wxArrayString lines = draft.fieldLines;
    lines.Add("Quenvar_Id=" + id);
    lines.Add("Quenvar_Time=" + time);
    lines.Add("Quenvar_Imagelin=" + image);
    lines.Add("Quenvar_Imageorg=" + imageOrg);
    return lines;
}

EntrySaveResult EntryRoad::Save(const EntryDraft& draft) const
{
    using Kind = EntryDraft::Kind;
    EntrySaveResult result;
    const bool isNew = draft.kind != Kind::StoredEntry;
    result.time = draft.kind == Kind::NewAtNow ? FormatRecordTime(wxDateTime::Now()) : draft.time;
    const wxString month = MonthFileName::Of(result.time);
    const wxString path = GetDataFilePath(month);
    const wxString pictureFolder = GetImageFolder(result.time);
    if (path.empty() || pictureFolder.empty() || !ToDateTime(result.time).IsValid())
        return Refused(result, EntrySaveFailure::WriteFailed, path);

    // Nobody else changes the diary until the entry is in place or the
    // diary is back as it was.
    const DiaryLock lock(paths_.diaryFolder);
    SafeFile::ClearLastFailure();

    // The month as it stands. A file that cannot be read whole is never
    // rewritten; appending leaves its lines as they are.
    wxArrayString read;
    const FileState state = ReadLines(path, "UTF8", read);
    if (state == FileState::Unreadable)
        return Refused(result, EntrySaveFailure::UnreadableFile, path);
    if (state == FileState::Damaged && draft.kind != Kind::NewAtNow)
        return Refused(result, EntrySaveFailure::DamagedFile, path);
    wxArrayString lines;
    for (const wxString& line : read)
        if (!line.empty())
            lines.Add(line);

    if (isNew) {
        const bool firstOfYear =
            draft.kind == Kind::NewAtNow && !wxDirExists(GetYearFolderPath(GetDataFileYear(month)));
        result.id = NextId(lines, result.time, firstOfYear);
        if (PrepareMonthFile(result.time).empty()) {
            // Either the year's folder could not be made or the month not
            // be registered in the settings.
            wxString failed = GetYearFolderPath(GetDataFileYear(month));
            if (wxDirExists(failed))
                ReadCurrentConfigPath(failed);
            return WriteRefused(result, failed);
        }
    } else {
        result.id = draft.id;
        wxArrayString probe = lines;
        if (!ReplaceEntryLines(probe, BuildRecordLine(FieldLinesOf(draft, result.id, result.time, "", "")), false))
            return Refused(result, EntrySaveFailure::EntryGone, path);
    }

    wxString day = GetField(result.time, " ", 0);
    day.Replace("/", wxString());
    const PictureSnapshot pictures(pictureFolder, day + "_" + result.id + "_");
    wxString image = draft.keptImage;
    wxString imageOrg = draft.keptImageOrg;
    if (!draft.workImageBase.empty() &&
        !SaveEntryImages(result.id, result.time, wxString(), draft.imageSize, imageOrg, image, draft.workImageBase)) {
        const EntrySaveResult refused = WriteRefused(result, pictureFolder);
        pictures.Restore();
        return refused;
    }

    const wxString record = BuildRecordLine(FieldLinesOf(draft, result.id, result.time, image, imageOrg));
    bool written;
    if (draft.kind == Kind::NewAtNow) {
        written = AppendTextFile(path, record);
    } else {
        if (isNew)
            lines.Add(record.BeforeLast('\n'));
        else
            ReplaceEntryLines(lines, record, true);
        SortByTime(lines);
        written = WriteRecordLines(month, lines);
    }
    if (!written) {
        const EntrySaveResult refused = WriteRefused(result, path);
        pictures.Restore();
        return refused;
    }

    if (isNew)
        WriteDataLastId(ReadNumber(result.id));
    result.stored = true;
    result.failure = EntrySaveFailure::None;
    result.file.clear();
    result.recordLine = record;
    return result;
}
