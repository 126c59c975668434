#ifndef QUENVAR_SERVICES_PENDINGPICTURE_H
#define QUENVAR_SERVICES_PENDINGPICTURE_H

#include <wx/string.h>

// A new picture that a batch edit gives an entry. Its files are made only
// by the save that writes the entry, inside that save's commit: the display
// copy `image` and, when `withOrg`, the picture as chosen `imageOrg`, both
// from `source` at `displaySize`. Without `withOrg` the entry keeps its
// stored picture and gets only a new display copy of it (`source` is that
// stored picture). `image` and `imageOrg` are the bare names the record
// gives them; the save may choose others when those were taken meanwhile.
struct PendingPicture {
    wxString source;
    int displaySize = 0;
    bool withOrg = true;
    wxString image;
    wxString imageOrg;
    bool IsSet() const { return !source.empty(); }
};

#endif
