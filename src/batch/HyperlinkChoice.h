#ifndef QUENVAR_BATCH_HYPERLINKCHOICE_H
#define QUENVAR_BATCH_HYPERLINKCHOICE_H

#include <wx/string.h>

// What the hyperlink dialog's OK makes of its name and target boxes: both
// filled give a new field, both empty remove the link, and one of them
// alone leaves the cell as it was.
struct HyperlinkChoice {
    bool changed = false;
    // The new field when `changed`; empty removes the link.
    wxString field;

    static HyperlinkChoice FromBoxes(const wxString& name, const wxString& target, bool ownLine);
};

#endif
