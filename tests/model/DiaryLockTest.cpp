// The diary's lock as the steps of a save see it.
#include "model/DiaryLock.h"

#include "support/TestWorkDir.h"

#include <cstdio>

namespace {

using DiaryLockTest = WorkDirTest;

TEST_F(DiaryLockTest, AHoldIsSeenByItsSpellingWithoutAskingTheFileSystem)
{
    // The contract check runs for every file a save stages, thousands in a
    // year's save: the spelling the lock was taken by is found as it is.
    // Once the folder has moved, only such a look-up still finds it.
    work.Write("before/diary/notes.txt", "");
    const wxString spelling = wxString::FromUTF8(work.Path("before/../before/diary"));
    const DiaryLock lock(spelling);
    EXPECT_TRUE(DiaryLock::IsHeldHere(wxString::FromUTF8(work.Path("before/diary"))))
        << "another spelling of the folder, resolved";
    ASSERT_EQ(std::rename(work.Path("before").c_str(), work.Path("after").c_str()), 0);
    EXPECT_TRUE(DiaryLock::IsHeldHere(spelling));
    EXPECT_FALSE(DiaryLock::IsHeldHere(wxString::FromUTF8(work.Path("other"))));
}

}  // namespace
