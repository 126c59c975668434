#include "model/MappedFiles.h"

#include "model/FileLimits.h"
#include "model/SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

size_t PageSize()
{
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

size_t RoundUp(size_t bytes)
{
    return (bytes + PageSize() - 1) / PageSize() * PageSize();
}

// The ranges of files mapped now, for the handler below; a free slot has no
// start.
constexpr int MaxRanges = 256;
std::atomic<char*> rangeStarts[MaxRanges];
std::atomic<size_t> rangeSizes[MaxRanges];
std::mutex rangesChanging;
struct sigaction previousBusAction;
std::atomic<bool> noRoom{false};
std::atomic<bool> noZeroPages{false};

// A mapped file that another program shortens in place would end the
// process at the next read of what it lost. A page lost so reads as zeros
// instead: the lines that stood there read as damaged, and nothing else is
// touched.
void OnBusError(int signal, siginfo_t* info, void* context)
{
    char* const address = static_cast<char*>(info->si_addr);
    for (int i = 0; i < MaxRanges; ++i) {
        char* const start = rangeStarts[i].load();
        if (start && address >= start && address < start + rangeSizes[i].load()) {
            const uintptr_t page = reinterpret_cast<uintptr_t>(address) & ~(uintptr_t{PageSize()} - 1);
            if (!noZeroPages.load() && ::mmap(reinterpret_cast<void*>(page), PageSize(), PROT_READ,
                                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
                return;
            // Without the page of zeros the read would only fault again, for
            // ever: the program ends instead, saying why, as it would have
            // ended without this handler.
            static const char message[] =
                "A diary file was shortened by another program while it was read, and no memory was left to "
                "read on without it.\n";
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
            struct sigaction end{};
            end.sa_handler = SIG_DFL;
            ::sigaction(SIGBUS, &end, nullptr);
            return;
        }
    }
    // Not ours: whatever was to happen before happens.
    if (previousBusAction.sa_flags & SA_SIGINFO && previousBusAction.sa_sigaction) {
        previousBusAction.sa_sigaction(signal, info, context);
        return;
    }
    ::sigaction(SIGBUS, &previousBusAction, nullptr);
}

bool WatchRange(char* start, size_t size)
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action{};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousBusAction);
    });
    const std::lock_guard<std::mutex> lock(rangesChanging);
    for (int i = 0; i < MaxRanges; ++i)
        if (!rangeStarts[i].load()) {
            rangeSizes[i].store(size);
            rangeStarts[i].store(start);
            return true;
        }
    return false;
}

void UnwatchRange(char* start)
{
    const std::lock_guard<std::mutex> lock(rangesChanging);
    for (int i = 0; i < MaxRanges; ++i)
        if (rangeStarts[i].load() == start)
            rangeStarts[i].store(nullptr);
}

}  // namespace

MappedFiles::MappedFiles(size_t files, size_t bytes)
{
    if (files == 0 || noRoom.load())
        return;
    // Reserved without memory behind it; each file is then mapped over its
    // share. A file takes whole pages, so each may take one page more.
    const size_t room = RoundUp(bytes) + files * PageSize();
    void* base = ::mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED)
        return;
    // Without a watch the files are read into memory instead.
    if (!WatchRange(static_cast<char*>(base), room)) {
        ::munmap(base, room);
        return;
    }
    base_ = static_cast<char*>(base);
    room_ = room;
}

MappedFiles::~MappedFiles()
{
    if (!base_)
        return;
    UnwatchRange(base_);
    ::munmap(base_, room_);
}

std::string_view MappedFiles::Add(const wxString& path)
{
    if (!base_)
        return std::string_view();
    // A pipe or a device is not even opened, and the open does not wait
    // for a writer of a pipe put there meanwhile: both are refused below.
    if (SafeFile::KindOf(path) != SafeFile::PathKind::PlainFile)
        return std::string_view();
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string_view();
    struct stat info;
    const bool fits = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
                      static_cast<std::uint64_t>(info.st_size) <= FileLimits::MonthFile() &&
                      RoundUp(static_cast<size_t>(info.st_size)) <= room_ - used_;
    void* data = fits ? ::mmap(base_ + used_, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0)
                      : MAP_FAILED;
    // The mapping keeps the file's bytes without the descriptor.
    ::close(fd);
    if (data == MAP_FAILED) {
        // A fixed mapping that failed may have left a hole where the room
        // was, which another mapping may take: nothing more goes there, and
        // the room from here on is given up.
        if (fits)
            room_ = used_;
        return std::string_view();
    }
    const std::string_view bytes(base_ + used_, static_cast<size_t>(info.st_size));
    used_ += RoundUp(bytes.size());
    return bytes;
}

void MappedFiles::Release(size_t from, size_t to) const
{
    const size_t start = from / PageSize() * PageSize();
    const size_t end = RoundUp(std::min(to, used_));
    if (base_ && end > start)
        ::madvise(base_ + start, end - start, MADV_DONTNEED);
}

void MappedFiles::SetNoRoomForTests(bool refuse)
{
    noRoom.store(refuse);
}

void MappedFiles::SetNoZeroPagesForTests(bool refuse)
{
    noZeroPages.store(refuse);
}
