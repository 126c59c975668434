#include "model/MappedFiles.h"

#include <algorithm>

#include <fcntl.h>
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

}  // namespace

MappedFiles::MappedFiles(size_t files, size_t bytes)
{
    if (files == 0)
        return;
    // Reserved without memory behind it; each file is then mapped over its
    // share. A file takes whole pages, so each may take one page more.
    const size_t room = RoundUp(bytes) + files * PageSize();
    void* base = ::mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base != MAP_FAILED) {
        base_ = static_cast<char*>(base);
        room_ = room;
    }
}

MappedFiles::~MappedFiles()
{
    if (base_)
        ::munmap(base_, room_);
}

std::string_view MappedFiles::Add(const wxString& path)
{
    if (!base_)
        return std::string_view();
    const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string_view();
    struct stat info;
    const bool fits = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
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
