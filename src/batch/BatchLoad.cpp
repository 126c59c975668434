/*
 * Works in two passes: the first reads the files and counts their lines, so that the second can
 * build the rows, in the order of monthFiles, without the vector growing again.
 */
#include "batch/BatchLoad.h"

#include "services/View.h"

BatchLoad BatchLoad::Read(const View& model, const wxArrayString& monthFiles)
{
    BatchLoad load;
    size_t lineCount = 0;
    for (const wxString& file : monthFiles) {
        wxArrayString& lines = load.readLines[file];
        lines = model.ReadRecordLines(file);
        lineCount += lines.size();
    }
    // Room for every row at once.
    load.rows.reserve(lineCount);
    for (const wxString& file : monthFiles)
        for (const wxString& line : load.readLines[file])
            load.rows.push_back(BatchRow::FromRecord(model, line, file));
    return load;
}
