/*
 * Takes the diary's lock before the commit exists and, by member order, releases it afterwards.
 */
#include "services/EntrySaveHold.h"

#include "model/SafeFile.h"

EntrySaveHold::EntrySaveHold(const wxString& diaryFolder) : lock_(diaryFolder), commit_(diaryFolder)
{
    SafeFile::ClearLastFailure();
}

bool EntrySaveHold::Open()
{
    return commit_.FinishWaiting();
}

CommitAnswer EntrySaveHold::Close()
{
    return commit_.Commit();
}
