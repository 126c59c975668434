#ifndef QUENVAR_MODEL_FINITE_H
#define QUENVAR_MODEL_FINITE_H

#include "model/Config.h"

// The fixed phrases of the current diary (finite_list.cfg): one phrase a
// line, its name and its content each followed by U+0007, line breaks in the
// content as U+0008.
class Finite : public Config {
public:
    Finite();
    ~Finite() override;

    // The phrase lines in file order; a missing file is created empty. A list
    // of the older one-column form comes back converted, each phrase its own
    // name, each line then ending in "\n". The path is not used: the list is
    // always the current diary's.
    wxArrayString ReadFiniteList(const wxString& unusedPath) const;
    // Replaces the whole file with the text; false when nothing was written.
    bool WriteFiniteList(const wxString& unusedPath, const wxString& text) const;
};

#endif
