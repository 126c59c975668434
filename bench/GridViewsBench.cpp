/*
 * Times what three grid views do until their first screen could be shown. Each run loads the
 * records again, builds the layout where the view has one, and computes the texts of the first
 * cells without drawing them. Two of the layouts are then timed alone, on records loaded
 * beforehand.
 */
#include "GridViewsBench.h"

#include "DiaryOpens.h"
#include "Measure.h"

#include "grids/FilerGridLayout.h"
#include "grids/GridRecordText.h"
#include "grids/YearGridLayout.h"
#include "model/Config.h"
#include "services/Index.h"

#include <algorithm>
#include <cstdio>

namespace {

// A first screen of the default frame: about ten rows of four columns, or
// thirty list rows.
const int ScreenRows = 10;
const int ScreenColumns = 4;
const int ScreenListRows = 30;

}  // namespace

namespace GridViewsBench {

void Time(const Report& report, Index& index, int runs)
{
    const Config model;
    const wxString marker = "*";
    RecordLines lines;
    // The lengths of all computed texts are added up here and printed at the end, so the cell work
    // has a result that is used. The sum grows with the number of runs.
    size_t characters = 0;
    YearGridLayout years;
    const YearGridLayout::TextSize size;
    for (const bool full : {true, false}) {
        report.RatioLine(full ? "open the days-by-years grid, full (load, layout, first screen)"
                              : "open the days-by-years grid, compressed (load, layout, first screen)",
                         Measure::Median(runs, [&] {
                             DiaryOpens::OpenRecords(index, lines);
                             years.Build(lines, full);
                             // A small diary may fill less than a screen: with three year columns
                             // only three are asked for, not four.
                             for (int row = 0; row < std::min(ScreenRows, years.RowCount()); ++row)
                                 for (int column = 0; column < std::min(ScreenColumns, years.ColumnCount()); ++column)
                                     characters += years.CellText(model, lines, row, column, marker, size).length();
                         }),
                         30);
    }
    FilerGridLayout filer;
    report.RatioLine("open the per-year grid (load, layout, first screen)", Measure::Median(runs, [&] {
                         DiaryOpens::OpenRecords(index, lines);
                         filer.Build(lines);
                         for (int row = 0; row < std::min(ScreenRows, filer.RowCount()); ++row)
                             for (int column = 0; column < std::min(ScreenColumns, filer.ColumnCount()); ++column)
                                 characters += filer.CellText(model, lines, row, column, "Thema&Diary", 4, {}).length();
                     }),
                     30);
    report.RatioLine("open the list grid (load, first screen)", Measure::Median(runs, [&] {
                         DiaryOpens::OpenRecords(index, lines);
                         // This view has no layout to build, so the records themselves are its
                         // rows. The count is compared as int because std::min needs both sides to
                         // be of one type.
                         for (int row = 0; row < std::min<int>(ScreenListRows, lines.size()); ++row) {
                             const wxString line = lines[row];
                             characters += model.GetRecordField(line, EntryFieldKeys::Time).length() +
                                           GridRecordText::ListContents(model, line, "Thema&Diary").length();
                         }
                     }),
                     30);
    // The grids' own share of an open, without the load.
    DiaryOpens::OpenRecords(index, lines);
    // Also leaves `years` with the full layout again, after the loop above ended on the compressed
    // one.
    report.Line("days-by-years grid: the full layout alone",
                Measure::Median(runs, [&] { years.Build(lines, true); }));
    report.Line("per-year grid: the layout alone", Measure::Median(runs, [&] { filer.Build(lines); }));
    // The column counts come from the layouts built last, so the second is that of the full
    // days-by-years grid. In the per-year grid each column stands for a year, which gives the
    // first number.
    std::printf("grid views: %d years, %d year columns, %zu characters of cells computed\n", filer.ColumnCount(),
                years.ColumnCount(), characters);
}

}  // namespace GridViewsBench
