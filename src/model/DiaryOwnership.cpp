#include "model/DiaryOwnership.h"

#include "model/DiaryLock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const OwnerLockName = ".quenvar-writer.lock";

// The lock file this process holds, known by device and inode, so that a
// second open of it (which flock would count as another holder) is never
// needed to recognise it. A forked child inherits the record, not the
// ownership: the process id tells.
struct Owned {
    pid_t owner = 0;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
};

Owned& Current()
{
    static Owned owned;
    return owned;
}

bool IsCurrent(int fd)
{
    struct stat info;
    const Owned& owned = Current();
    return owned.fd >= 0 && owned.owner == ::getpid() && ::fstat(fd, &info) == 0 && info.st_dev == owned.device && info.st_ino == owned.inode;
}

}  // namespace

DiaryOwnership::Claim DiaryOwnership::Take(const wxString& diaryFolder)
{
    const int fd = DiaryLock::OpenLockFile(diaryFolder, OwnerLockName);
    if (fd < 0)
        return Claim::NoLockFile;
    if (IsCurrent(fd)) {
        ::close(fd);
        return Claim::Ours;
    }
    struct stat info;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &info) != 0) {
        ::close(fd);
        return Claim::HeldByAnother;
    }
    Release();
    Current() = Owned{::getpid(), fd, info.st_dev, info.st_ino};
    return Claim::Ours;
}

bool DiaryOwnership::HeldByAnother(const wxString& diaryFolder)
{
    const int fd = DiaryLock::OpenLockFile(diaryFolder, OwnerLockName);
    if (fd < 0)
        return false;
    const bool held = !IsCurrent(fd) && ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

void DiaryOwnership::Release()
{
    Owned& owned = Current();
    if (owned.fd >= 0)
        ::close(owned.fd);
    owned = Owned{};
}
