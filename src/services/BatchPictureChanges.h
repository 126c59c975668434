#ifndef QUENVAR_SERVICES_BATCHPICTURECHANGES_H
#define QUENVAR_SERVICES_BATCHPICTURECHANGES_H

#include <wx/arrstr.h>

// The picture files that the batch editor's edits change. Nothing a loaded
// entry refers to is deleted before the rows are saved: a removed entry's
// or a replaced picture's files go with the save that writes the rows
// (the entry road removes them), and pictures written for an edit that is
// then discarded are removed again.
class BatchPictureChanges {
public:
    BatchPictureChanges() = default;
    // What was not saved is dropped.
    ~BatchPictureChanges();
    BatchPictureChanges(const BatchPictureChanges&) = delete;
    BatchPictureChanges& operator=(const BatchPictureChanges&) = delete;

    // A stored picture that goes when the rows are saved.
    void RemoveWhenSaved(const wxString& path);
    // A picture written for an edit not saved yet; it goes if the edit is
    // discarded.
    void AddedUntilSaved(const wxString& path);

    // The pictures the next save removes.
    const wxArrayString& ToRemoveWhenSaved() const { return removeWhenSaved_; }
    // The rows were written, and with them the removals.
    void Saved();
    // The edits were dropped.
    void Discarded();

private:
    wxArrayString removeWhenSaved_;
    wxArrayString addedUntilSaved_;
};

#endif
