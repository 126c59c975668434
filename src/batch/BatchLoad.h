#ifndef QUENVAR_BATCH_BATCHLOAD_H
#define QUENVAR_BATCH_BATCHLOAD_H

#include "batch/BatchRow.h"

#include <map>
#include <vector>

// What the batch editor loads: the rows of the given month files, in file
// order and then line order, and the lines each file held, so a save can
// tell whether a file was changed elsewhere meanwhile. Each file is read
// once.
struct BatchLoad {
    std::vector<BatchRow> rows;
    std::map<wxString, wxArrayString> readLines;

    static BatchLoad Read(const View& model, const wxArrayString& monthFiles);
};

#endif
