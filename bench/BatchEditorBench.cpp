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
    report.Line("batch editor: save a year, every row rebuilt", Measure::Median(runs, [&] {
                    const BatchSavePlan plan(model, files, rows);
                    saved = index.SaveRecords(plan.ToSave(rows, load.readLines, index.diaryFolder)).Saved() && saved;
                }),
                0.5);
    std::printf("batch editor: %zu entries in %zu month files of %d%s\n", rows.size(), files.size(), year,
                saved ? "" : "; a save FAILED");
}

}  // namespace BatchEditorBench
