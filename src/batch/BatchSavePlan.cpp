/*
 * Distributes the grid's rows over month files. The constructor first makes a target for each
 * loaded file, then walks the rows in grid order and appends each record's line and row index to
 * the file HomeOf names. Targets keep indexes, not rows, so ToSave must get the same rows in the
 * same order as the constructor did.
 */
#include "batch/BatchSavePlan.h"

#include "model/MonthFileName.h"
#include "services/View.h"


wxString BatchSavePlan::HomeOf(const View& model, const BatchRow& row)
{
    // An unchanged row stays where it was read from, whatever month its time names.
    if (!row.IsChanged())
        return row.MonthFile();
    const wxString time = BatchRow::FieldText(model, BatchRow::Time, row.Cell(BatchRow::Time));
    const wxString ofTime = MonthFileName::Of(time);
    if (MonthFileName::IsValid(ofTime) && model.ToDateTime(time).IsValid())
        return ofTime;
    return row.MonthFile();
}

// The reference holds only until the next call, since adding a target may move the others.
// `loaded` counts only when the target is new.
BatchSavePlan::Target& BatchSavePlan::TargetOf(const wxString& monthFile, bool loaded)
{
    for (Target& target : targets_)
        if (target.monthFile == monthFile)
            return target;
    targets_.push_back(Target());
    targets_.back().monthFile = monthFile;
    targets_.back().loaded = loaded;
    return targets_.back();
}

BatchSavePlan::BatchSavePlan(const View& model, const wxArrayString& loadedFiles, const std::vector<BatchRow>& rows)
{
    // Made before any row is placed, so a loaded file that loses all its rows still has a target,
    // with no lines.
    for (const wxString& file : loadedFiles)
        TargetOf(file, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        const BatchRow& row = rows[i];
        if (!row.IsRecord())
            continue;
        const wxString home = HomeOf(model, row);
        if (home.empty()) {
            unplaced_.push_back(i);
            continue;
        }
        Target& target = TargetOf(home, loadedFiles.Index(home) != wxNOT_FOUND);
        target.lines.Add(row.RecordLine(model));
        target.rows.push_back(i);
    }
}

RecordsSave BatchSavePlan::ToSave(const std::vector<BatchRow>& rows,
                                  const std::map<wxString, wxArrayString>& readLines,
                                  const wxString& diaryFolder) const
{
    RecordsSave save;
    save.diaryFolder = diaryFolder;
    for (const Target& target : targets_) {
        MonthRecords month;
        month.monthFile = target.monthFile;
        month.loaded = target.loaded;
        const auto read = readLines.find(target.monthFile);
        if (read != readLines.end())
            month.readLines = read->second;
        month.lines = target.lines;
        // cameFrom and pictures run parallel to lines: the same index in all three means the same
        // row.
        for (const size_t row : target.rows) {
            month.cameFrom.Add(rows[row].MonthFile());
            month.pictures.push_back(rows[row].Picture());
        }
        save.months.push_back(month);
    }
    return save;
}
