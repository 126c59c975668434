#include "model/DiaryLock.h"

#include "model/DiaryRecovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char* const UpdateLockName = ".quenvar-update.lock";
const char* const LockNamePrefix = ".quenvar-";
const char* const LockNameSuffix = ".lock";

struct HeldLock {
    int fd = -1;
    int depth = 0;
    // The spellings the folder was locked by, so that the contract check
    // of a step, made for every file a save stages, finds the hold without
    // resolving the path again (a system call a path component).
    std::vector<std::string> spellings;
};

// One process-wide table, so nested holds of one diary share one flock
// (a second open file would wait for the first for ever).
std::recursive_mutex& TableGuard()
{
    static std::recursive_mutex guard;
    return guard;
}

std::map<std::string, HeldLock>& HeldLocks()
{
    static std::map<std::string, HeldLock> held;
    return held;
}

// The folder's real path, so two spellings of one diary share one entry.
std::string KeyOf(const wxString& diaryFolder)
{
    const std::string path(diaryFolder.fn_str());
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::atomic<bool> unseenForTesting{false};

}  // namespace

bool DiaryLock::IsHeldHere(const wxString& diaryFolder)
{
    // The table guard stays locked by the holding thread for the whole
    // hold, so another thread's hold shows as a guard it cannot take.
    std::unique_lock<std::recursive_mutex> guard(TableGuard(), std::try_to_lock);
    if (!guard.owns_lock() || unseenForTesting)
        return false;
    const std::string spelling(diaryFolder.fn_str());
    for (const auto& [key, held] : HeldLocks())
        if (held.depth > 0 && std::find(held.spellings.begin(), held.spellings.end(), spelling) != held.spellings.end())
            return true;
    const auto held = HeldLocks().find(KeyOf(diaryFolder));
    return held != HeldLocks().end() && held->second.depth > 0;
}

void DiaryLock::SetUnseenForTesting(bool unseen)
{
    unseenForTesting = unseen;
}

bool DiaryLock::IsLockFileName(const wxString& name)
{
    return name.StartsWith(LockNamePrefix) && name.EndsWith(LockNameSuffix);
}

int DiaryLock::OpenLockFile(const wxString& diaryFolder, const char* name)
{
    const std::string path = KeyOf(diaryFolder) + "/" + name;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // flock works on a file opened for reading, in a folder that lets no
    // file be made, when a writable process made the lock file before.
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

DiaryLock::DiaryLock(const wxString& diaryFolder) : key_(KeyOf(diaryFolder))
{
    TableGuard().lock();
    HeldLock& held = HeldLocks()[key_];
    const std::string spelling(diaryFolder.fn_str());
    if (std::find(held.spellings.begin(), held.spellings.end(), spelling) == held.spellings.end())
        held.spellings.push_back(spelling);
    if (held.depth++ > 0)
        return;
    held.fd = OpenLockFile(diaryFolder, UpdateLockName);
    if (held.fd < 0)
        return;
    while (::flock(held.fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // A save that a crash cut short is finished (or undone) before anyone
    // reads the diary to change it.
    DiaryRecovery::Recover(diaryFolder);
}

DiaryLock::~DiaryLock()
{
    HeldLock& held = HeldLocks()[key_];
    if (--held.depth == 0) {
        if (held.fd >= 0)
            ::close(held.fd);  // closing the only descriptor drops the flock
        HeldLocks().erase(key_);
    }
    TableGuard().unlock();
}
