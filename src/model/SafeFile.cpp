#include "model/SafeFile.h"

#include "model/FilePaths.h"
#include "model/WaitingSaves.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

using FilePaths::FolderOf;
using FilePaths::NativePath;

namespace {

BeforeRenameHook beforeRename = nullptr;
StepHook stepHook = nullptr;
BeforeRenameHook beforeAppend = nullptr;
thread_local Failure lastFailure;

// Whether a write to `path` is held back by a save that waits in its
// diary; the failure then names the file it waits on.
bool HeldBack(const std::string& path)
{
    wxString waitingFile;
    if (!WaitingSaves::HoldsBack(path, waitingFile))
        return false;
    lastFailure = Failure{waitingFile, FailureReason::EarlierSaveWaits};
    return true;
}

// Records why a write of `path` failed (from errno unless given) and
// returns false for the caller to pass on.
bool Fail(const std::string& path, FailureReason reason = FailureReason::None)
{
    if (reason == FailureReason::None)
        reason = errno == ENOSPC || errno == EDQUOT                   ? FailureReason::DiskFull
                 : errno == EACCES || errno == EPERM || errno == EROFS ? FailureReason::WriteProtected
                 : errno == EIO                                         ? FailureReason::InputOutput
                                                                        : FailureReason::Other;
    lastFailure = Failure{wxString(path.c_str(), wxConvFile), reason};
    return false;
}

bool IsProtected(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Temporary files are "." + the target's name + this, the X's made unique.
const char* const TemporaryMark = ".tmpXXXXXX";

bool IsTemporaryName(const std::string& name)
{
    const size_t mark = std::strlen(TemporaryMark);
    return name.size() > mark + 1 && name[0] == '.' && name.compare(name.size() - mark, 4, TemporaryMark, 4) == 0;
}

PathKind KindAt(const std::string& path)
{
    struct stat info;
    // Nothing is there, nor can be while a folder of the path is a file.
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
    // A link that leads nowhere exists all the same: writing through it
    // would create a file wherever it points.
    if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0)
        return PathKind::Other;
    return S_ISREG(info.st_mode) ? PathKind::PlainFile : PathKind::Other;
}

bool WriteAllTo(int fd, const std::string& bytes, const std::string& target)
{
    if (StepFails(Step::Write, target))
        return false;
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// A link is followed, so the file it names is replaced and the link stays.
std::string ResolveLink(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return path;
    return resolved;
}

mode_t ModeForNewFile(const std::string& target)
{
    struct stat info;
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool SyncFolder(const std::string& folder)
{
    if (StepFails(Step::Sync, folder))
        return false;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return (::close(fd) == 0) && synced;
}

}  // namespace

PathKind KindOf(const wxString& path)
{
    return KindAt(NativePath(path));
}

bool IsWriteProtected(const wxString& path)
{
    return IsProtected(ResolveLink(NativePath(path)));
}

const Failure& LastFailure()
{
    return lastFailure;
}

void NoteFailure(const wxString& path, FailureReason reason)
{
    lastFailure = Failure{path, reason};
}

void NoteFailedStep(const wxString& path)
{
    Fail(NativePath(path));
}

bool Fits(const wxString& path, std::uint64_t size, std::uint64_t limit)
{
    if (size <= limit)
        return true;
    lastFailure = Failure{path, FailureReason::FileFull, limit};
    return false;
}

bool HasRoom(const wxString& path, std::uint64_t adding, std::uint64_t limit)
{
    struct stat info;
    if (::stat(NativePath(path).c_str(), &info) != 0)
        return errno != ENOENT || Fits(path, adding, limit);
    return !S_ISREG(info.st_mode) || Fits(path, static_cast<std::uint64_t>(info.st_size) + adding, limit);
}

void ClearLastFailure()
{
    lastFailure = Failure{};
}

void SetBeforeRenameHook(BeforeRenameHook hook)
{
    beforeRename = hook;
}

void SetBeforeAppendHook(BeforeRenameHook hook)
{
    beforeAppend = hook;
}

bool SyncFolderOf(const wxString& path)
{
    return SyncFolder(FolderOf(ResolveLink(NativePath(path))));
}

void SetStepHookForTesting(StepHook hook)
{
    stepHook = hook;
}

bool StepFails(Step step, const std::string& path)
{
    const int failure = stepHook ? stepHook(step, path) : 0;
    if (failure != 0)
        errno = failure;
    return failure != 0;
}

namespace {

// Fills a new temporary file beside `target` ("." + its name + `mark`, the
// X's made unique) through `writeBytes`, then flushes and syncs it. The
// target is untouched. False, with the failure recorded and nothing left
// behind, when it could not be written or the target is write-protected.
// Makes the new file at `temporary`: under a name made unique (its last
// six X's replaced), or under that very name where nothing is. Its open
// descriptor, or -1.
int MakeNew(std::string& temporary, Naming naming)
{
    if (naming == Naming::Unique)
        return ::mkstemp(&temporary[0]);
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

template <class WriteBytes>
bool WriteTemporaryWith(const std::string& target, const char* mark, WriteBytes writeBytes, std::string& temporary,
                        FileSync fileSync = FileSync::Now, Naming naming = Naming::Unique)
{
    const size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (HeldBack(target))
        return false;
    if (IsProtected(target))
        return Fail(target, FailureReason::WriteProtected);
    temporary = FolderOf(target) + "/." + name + mark;
    const int fd = StepFails(Step::Open, target) ? -1 : MakeNew(temporary, naming);
    if (fd < 0)
        return Fail(target);
    bool ok = ::fchmod(fd, ModeForNewFile(target)) == 0 && writeBytes(fd, target) &&
              (fileSync == FileSync::Later || (!StepFails(Step::Sync, target) && ::fsync(fd) == 0));
    ok = (::close(fd) == 0) && ok;
    if (ok && beforeRename)
        ok = beforeRename(wxString(temporary.c_str(), wxConvFile));
    if (!ok) {
        Fail(target);
        ::unlink(temporary.c_str());
    }
    return ok;
}

// The safe write path itself: the temporary file, synced, renamed over the
// target.
template <class WriteBytes>
bool ReplaceWith(const wxString& path, std::uint64_t size, std::uint64_t limit, WriteBytes writeBytes,
                 FolderSync folderSync)
{
    if (KindOf(path) == PathKind::Other)
        return Fail(NativePath(path), FailureReason::NotAFile);
    if (!Fits(path, size, limit))
        return false;
    const std::string target = ResolveLink(NativePath(path));
    std::string temporary;
    if (!WriteTemporaryWith(target, TemporaryMark, writeBytes, temporary))
        return false;
    if (StepFails(Step::Rename, target) || ::rename(temporary.c_str(), target.c_str()) != 0) {
        Fail(target);
        ::unlink(temporary.c_str());
        return false;
    }
    if (folderSync == FolderSync::Now)
        SyncFolder(FolderOf(target));
    return true;
}

}  // namespace

bool WriteBeside(const wxString& path, const std::string& bytes, const char* mark, wxString& temporaryPath,
                 FileSync fileSync, std::uint64_t limit, Naming naming)
{
    if (KindOf(path) == PathKind::Other)
        return Fail(NativePath(path), FailureReason::NotAFile);
    if (!Fits(path, bytes.size(), limit))
        return false;
    std::string temporary;
    const auto writeBytes = [&](int fd, const std::string& to) { return WriteAllTo(fd, bytes, to); };
    if (!WriteTemporaryWith(ResolveLink(NativePath(path)), mark, writeBytes, temporary, fileSync, naming))
        return false;
    temporaryPath = wxString(temporary.c_str(), wxConvFile);
    return true;
}

bool Replace(const wxString& path, const std::string& bytes, FolderSync folderSync, std::uint64_t limit)
{
    return ReplaceWith(
        path, bytes.size(), limit, [&](int fd, const std::string& to) { return WriteAllTo(fd, bytes, to); },
        folderSync);
}

bool ReplaceLines(const wxString& path, const std::vector<std::string_view>& lines, FolderSync folderSync,
                  std::uint64_t limit)
{
    std::uint64_t size = lines.size();
    for (const std::string_view line : lines)
        size += line.size();
    // Written a piece at a time: one write of a whole large file copies it
    // from memory that has long left the cache, and holds it twice.
    const size_t pieceSize = 1 << 20;
    return ReplaceWith(
        path, size, limit,
        [&](int fd, const std::string& to) {
            std::string piece;
            piece.reserve(pieceSize);
            for (const std::string_view line : lines) {
                piece.append(line);
                piece += '\n';
                if (piece.size() >= pieceSize) {
                    if (!WriteAllTo(fd, piece, to))
                        return false;
                    piece.clear();
                }
            }
            return WriteAllTo(fd, piece, to);
        },
        folderSync);
}

int RemoveStaleTemporaries(const wxString& folder, long minimumAgeSeconds)
{
    const std::string base = NativePath(folder);
    DIR* listing = ::opendir(base.c_str());
    if (!listing)
        return 0;
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name))
            continue;
        const std::string path = base + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime > minimumAgeSeconds &&
            ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

bool Append(const wxString& path, const std::string& bytes, std::uint64_t limit)
{
    const std::string target = NativePath(path);
    // Created only where nothing is, not even a link that leads nowhere.
    const PathKind kind = KindAt(target);
    if (kind == PathKind::Other)
        return Fail(target, FailureReason::NotAFile);
    if (HeldBack(target))
        return false;
    if (IsProtected(target))
        return Fail(target, FailureReason::WriteProtected);
    // Checked again with the file's size once it is open; a missing file
    // is not even made.
    if (!Fits(path, bytes.size(), limit))
        return false;
    if (beforeAppend && !beforeAppend(path))
        return Fail(target);
    const int fd = ::open(target.c_str(),
                          O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC | (kind == PathKind::Missing ? O_CREAT | O_EXCL : 0),
                          0666);
    if (fd < 0)
        return Fail(target);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(target, FailureReason::NotAFile);
    }
    const off_t oldSize = info.st_size;
    char last = '\n';
    if (oldSize > 0 && ::pread(fd, &last, 1, oldSize - 1) != 1) {
        Fail(target);
        ::close(fd);
        return false;
    }
    const bool needsLineEnd = last != '\n' && last != '\r';
    if (!Fits(path, static_cast<std::uint64_t>(oldSize) + (needsLineEnd ? 1 : 0) + bytes.size(), limit)) {
        ::close(fd);
        return false;
    }
    bool ok = (!needsLineEnd || WriteAllTo(fd, "\n", target)) && WriteAllTo(fd, bytes, target) && ::fsync(fd) == 0;
    if (!ok) {
        Fail(target);
        if (::ftruncate(fd, oldSize) == 0)
            ::fsync(fd);
    }
    ok = (::close(fd) == 0) && ok;
    return ok;
}

bool ReadAll(const wxString& path, std::string& bytes, std::uint64_t limit)
{
    bytes.clear();
    // A pipe or a device is never read, since it may never end, nor opened,
    // since opening a device may already do something. The open does not
    // block either, in case one is put there meanwhile; the file's own
    // description then refuses it.
    const std::string source = NativePath(path);
    if (KindAt(source) == PathKind::Other)
        return Fail(source, FailureReason::NotAFile);
    const int fd = StepFails(Step::Read, source) ? -1 : ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!plain || static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return Fail(source, plain ? FailureReason::TooLarge : FailureReason::NotAFile);
    }
    if (info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        // A file that grows while it is read stops at its limit.
        if (bytes.size() + static_cast<size_t>(got) > limit) {
            ::close(fd);
            bytes.clear();
            return Fail(source, FailureReason::TooLarge);
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ok;
}

}  // namespace SafeFile
