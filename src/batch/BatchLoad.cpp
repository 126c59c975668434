#include "batch/BatchLoad.h"

#include "services/View.h"

BatchLoad BatchLoad::Read(const View& model, const wxArrayString& monthFiles)
{
    BatchLoad load;
    for (const wxString& file : monthFiles) {
        const wxArrayString lines = model.ReadRecordLines(file);
        load.rows.reserve(load.rows.size() + lines.size());
        for (const wxString& line : lines)
            load.rows.push_back(BatchRow::FromRecord(model, line, file));
        load.readLines[file] = lines;
    }
    return load;
}
