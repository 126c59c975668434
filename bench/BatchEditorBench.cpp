/*
 * Measures the batch editor's work on one year: reading its month files into grid rows, then
 * planning and saving those rows with each one marked as changed. The load comes first because the
 * save builds on what its last run left in `table` and `load`. Both timings work on the same list
 * of month files.
 */
#include "BatchEditorBench.h"

#include "Measure.h"

#include "batch/BatchGridTable.h"
#include "batch/BatchLoad.h"
#include "batch/BatchMonthLists.h"
#include "batch/BatchSavePlan.h"
#include "services/Index.h"
#include "services/View.h"

#include <cstdio>

namespace BatchEditorBench {

void Time(const Report& report, Index& index, int runs, int year)
{
    const BatchMonthLists lists(index.ListDataFiles(index.ReadSettingLines()));
    const wxArrayString files = lists.FilesOfYear(wxString::Format("%04d", year));
    const View model;
    BatchGridTable table;
    BatchLoad load;
    report.Line("batch editor: load a year into the grid", Measure::Median(runs, [&] {
                    load = BatchLoad::Read(model, files);
                    table.ReplaceRows(load.rows);
                }),
                0.5);
    std::vector<BatchRow> rows = table.Rows();
    for (BatchRow& row : rows)
        row.MarkChanged();
    bool saved = true;
    const double saving = Measure::Median(runs, [&] {
        const BatchSavePlan plan(model, files, rows);
        // The save stands before `&& saved`, so an earlier failure is remembered but doesn't make
        // later runs skip the work being timed.
        saved = index.SaveRecords(plan.ToSave(rows, load.readLines, index.diaryFolder)).Saved() && saved;
    });
    report.LineIf(saved, "batch editor: save a year, every row rebuilt", saving, 0.5, "a save failed");
    std::printf("batch editor: %zu entries in %zu month files of %d\n", rows.size(), files.size(), year);
}

}  // namespace BatchEditorBench
