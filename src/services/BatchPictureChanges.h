#ifndef QUENVAR_SERVICES_BATCHPICTURECHANGES_H
#define QUENVAR_SERVICES_BATCHPICTURECHANGES_H

#include <wx/arrstr.h>

// The stored picture files that the batch editor's edits take away. Nothing
// a loaded entry refers to is deleted before the rows are saved: a removed
// entry's or a replaced picture's files go with the save that writes the
// rows (the entry road removes them). New pictures wait in their rows.
class BatchPictureChanges {
public:
    // A stored picture that goes when the rows are saved.
    void RemoveWhenSaved(const wxString& path);

    // The pictures the next save removes.
    const wxArrayString& ToRemoveWhenSaved() const { return removeWhenSaved_; }
    // The rows were written, and with them the removals; or the edits were
    // dropped.
    void Clear();

private:
    wxArrayString removeWhenSaved_;
};

#endif
