#ifndef QUENVAR_BATCH_BATCHPICTURECHANGES_H
#define QUENVAR_BATCH_BATCHPICTURECHANGES_H

#include "batch/BatchRow.h"

#include <wx/arrstr.h>

#include <vector>

class Index;
class View;

// The picture files that the batch editor's edits change. Nothing a loaded
// entry refers to is deleted or renamed before the rows are saved: a
// removed entry's or a replaced picture's files go only once the month
// files are written, and pictures written for an edit that is then
// discarded are removed again.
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

    // Rows whose entry will be written to another month file than the one
    // it came from get copies of their pictures under the names of the new
    // date, in the new year's picture folder (made first), and name those
    // copies. A picture whose copy fails keeps its name and place. The old
    // files go with Saved(); SaveFailed() removes the copies.
    std::vector<BatchRow> MoveWithEntries(Index& index, const View& model, const std::vector<BatchRow>& rows);
    // The rows were written.
    void Saved();
    // The save wrote nothing: the copies made for it go.
    void SaveFailed();
    // The edits were dropped.
    void Discarded();

private:
    static void RemoveFiles(wxArrayString& paths);

    wxArrayString removeWhenSaved_;
    wxArrayString addedUntilSaved_;
    wxArrayString movedFrom_;
    wxArrayString movedTo_;
};

#endif
