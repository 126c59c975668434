#ifndef QUENVAR_MODEL_COMMITANSWER_H
#define QUENVAR_MODEL_COMMITANSWER_H

#include <wx/string.h>

// What a save made but not yet finished still waits on. Its commit record
// is written, so the save is made: whoever next takes the diary's lock (the
// next save, or the next start) finishes it.
struct UnfinishedStep {
    // The file not yet put in place or, when `inPlace`, the file or folder
    // whose last step (a removal, a sync) failed; empty when nothing waits.
    wxString file;
    // Every file of the save is in place already.
    bool inPlace = false;
    // A commit record keeps the step for the next lock holder; false only
    // when even that record could not be written.
    bool kept = true;
    bool empty() const { return file.empty(); }
};

// The answer of DiaryCommit::Commit: not saved (the diary as it was), or
// saved, whole or with a step left for the next lock holder.
struct CommitAnswer {
    bool saved = false;
    UnfinishedStep unfinished;
};

#endif
