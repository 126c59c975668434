#ifndef QUENVAR_BATCH_BATCHSAVEPLAN_H
#define QUENVAR_BATCH_BATCHSAVEPLAN_H

#include "batch/BatchRow.h"
#include "services/RecordsSave.h"

#include <map>
#include <vector>

// Which month file gets which record lines when the batch editor saves.
// Every loaded month file is rewritten with exactly the rows that belong to
// it, in grid order, and emptied when none does. A changed row whose time
// now lies in another month goes to that month's file, loaded or not, so
// no row is ever dropped and each entry stays where the store looks for it;
// a row left alone stays in the file it came from. Rows with an empty ID
// cell are no records and are left out.
class BatchSavePlan {
public:
    struct Target {
        wxString monthFile;
        // Rewritten whole with `lines` when loaded; otherwise `lines` are
        // added after what the file holds.
        bool loaded = false;
        wxArrayString lines;
        // Grid rows whose lines these are, in the same order.
        std::vector<size_t> rows;
    };

    BatchSavePlan(const View& model, const wxArrayString& loadedFiles, const std::vector<BatchRow>& rows);

    // In the order the files were first met (loaded files first).
    const std::vector<Target>& Targets() const { return targets_; }
    // Record rows that belong to no month: a time that names no month and
    // no file they came from. A plan with any of them is not written.
    const std::vector<size_t>& Unplaced() const { return unplaced_; }

    // What the entry road writes for the plan: each target with the lines
    // its loaded file held when read (`readLines`) and the month each row
    // came from, so moved entries take their pictures along, and the new
    // picture each brings.
    RecordsSave ToSave(const std::vector<BatchRow>& rows, const std::map<wxString, wxArrayString>& readLines,
                       const wxString& diaryFolder) const;

    // The month file a row belongs in; empty when there is none.
    static wxString HomeOf(const View& model, const BatchRow& row);

private:
    Target& TargetOf(const wxString& monthFile, bool loaded);

    std::vector<Target> targets_;
    std::vector<size_t> unplaced_;
};

#endif
