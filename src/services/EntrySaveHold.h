#ifndef QUENVAR_SERVICES_ENTRYSAVEHOLD_H
#define QUENVAR_SERVICES_ENTRYSAVEHOLD_H

#include "model/DiaryCommit.h"
#include "model/DiaryLock.h"

#include <wx/string.h>

// One save of the entry road from its opening to its closing: the diary's
// lock held throughout, the last failure of the safe write path forgotten,
// and one commit that begins only once an earlier save that waits is
// finished, so that the months are read as saved.
class EntrySaveHold {
public:
    explicit EntrySaveHold(const wxString& diaryFolder);

    // False, with SafeFile::LastFailure() naming the file an earlier save
    // still waits on, when nothing can be saved.
    bool Open();
    // Where the save stages its files.
    DiaryCommit& Staging() { return commit_; }
    // Puts everything staged in place (DiaryCommit::Commit).
    CommitAnswer Close();

private:
    const DiaryLock lock_;
    DiaryCommit commit_;
};

#endif
