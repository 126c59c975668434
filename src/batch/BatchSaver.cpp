/*
 * Carries out a save plan in three passes over its targets: check all, prepare all, write all.
 * Checking comes first as a whole so that a refused file is found before any record file is
 * rewritten. Each pass returns at the first failure, with the month file concerned. The lock is
 * taken before the checks and held by scope to the end, so it covers the comparison and the
 * writing alike.
 */
#include "batch/BatchSaver.h"

#include "model/DiaryLock.h"
#include "model/SafeFile.h"
#include "services/Index.h"

#include <wx/filefn.h>

namespace {

BatchSaver::Outcome Failed(BatchSaver::Failure failure, const wxString& file)
{
    BatchSaver::Outcome outcome;
    outcome.failure = failure;
    outcome.file = file;
    return outcome;
}

// Why the safe write path refused the last write.
BatchSaver::Outcome WriteFailed(const wxString& file)
{
    // The reason is state kept by SafeFile, so this must be called right after the failed step,
    // before another write can change it.
    switch (SafeFile::LastFailure().reason) {
    case SafeFile::FailureReason::WriteProtected:
        return Failed(BatchSaver::Failure::WriteProtected, file);
    case SafeFile::FailureReason::DiskFull:
        return Failed(BatchSaver::Failure::DiskFull, file);
    default:
        return Failed(BatchSaver::Failure::WriteFailed, file);
    }
}

// A time within the month of the file, for the store's registration.
wxString MonthTime(const wxString& monthFile)
{
    // A file name starting with 202403 gives "2024/03/01".
    return monthFile.Left(4) + "/" + monthFile.Mid(4, 2) + "/01";
}

}  // namespace

BatchSaver::Outcome BatchSaver::Write(const BatchSavePlan& plan, const wxString& diaryFolder,
                                      const std::map<wxString, wxArrayString>& readLines)
{
    Index index;
    if (index.diaryFolder != diaryFolder)
        return Failed(Failure::OtherDiary, wxString());
    if (!plan.Unplaced().empty())
        return Failed(Failure::Unplaced, wxString());

    const DiaryLock lock(diaryFolder);
    // Without this, a failure left from an earlier save could be reported as the reason for this
    // one.
    SafeFile::ClearLastFailure();
    index.SetDataChangedFlag();
    for (const BatchSavePlan::Target& target : plan.Targets()) {
        if (!index.CanRewriteDataFile(target.monthFile))
            return Failed(Failure::CannotRewrite, target.monthFile);
        const auto read = readLines.find(target.monthFile);
        // Only loaded files are compared, as they are replaced by the plan's lines alone. A file
        // that was not loaded is read afresh in the last pass.
        if (target.loaded && read != readLines.end() && index.ReadRecordLines(target.monthFile) != read->second)
            return Failed(Failure::ChangedElsewhere, target.monthFile);
    }
    // Registers the files that are not yet and makes their folders.
    const wxArrayString registered = index.ListDataFiles(index.ReadSettingLines());
    for (const BatchSavePlan::Target& target : plan.Targets()) {
        // Both are needed before writing: a registered month may still lack its year folder.
        const bool ready = registered.Index(target.monthFile) != wxNOT_FOUND &&
                           wxDirExists(index.GetYearFolderPath(index.GetDataFileYear(target.monthFile)));
        if (!ready && index.PrepareMonthFile(MonthTime(target.monthFile)).empty())
            return WriteFailed(target.monthFile);
    }
    for (const BatchSavePlan::Target& target : plan.Targets()) {
        // A registered month that has no file and gets no rows stays so.
        if (target.lines.empty() && !wxFileExists(index.GetYearFolderPath(index.GetDataFileYear(target.monthFile)) +
                                                  index.separatorText + target.monthFile))
            continue;
        // A loaded file starts from nothing, so rows that moved away disappear from it. Another
        // file keeps its own lines first: three there and two moved in make five.
        wxArrayString lines = target.loaded ? wxArrayString() : index.ReadRecordLines(target.monthFile);
        for (const wxString& line : target.lines)
            lines.Add(line);
        if (!index.WriteRecordLines(target.monthFile, lines))
            return WriteFailed(target.monthFile);
    }
    return Outcome();
}
