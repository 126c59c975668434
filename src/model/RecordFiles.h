#ifndef QUENVAR_MODEL_RECORDFILES_H
#define QUENVAR_MODEL_RECORDFILES_H

#include <wx/arrstr.h>

#include <cstddef>

// The paths of the month files to read and their size in all.
struct RecordFiles {
    wxArrayString paths;
    size_t bytesOnDisk = 0;
};

#endif
