#include "model/CommitRecord.h"

#include "model/Config.h"
#include "model/MonthFileName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

const char* const CommitRecord::FileName = ".quenvar-commit";
const char* const CommitRecord::TemporaryMark = ".commitXXXXXX";

namespace {

const char* const Heading = "quenvar commit record 2";
const char* const Staging = "staging";
const char* const Committed = "commit";
const char* const EndMark = "end";

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

bool AllDigits(const std::string& text, size_t length)
{
    if (text.size() != length)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool IsUniqueTail(const std::string& text)
{
    if (text.size() != 6)
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The mark without its X's: ".commit".
std::string MarkStem()
{
    const std::string mark = CommitRecord::TemporaryMark;
    return mark.substr(0, mark.size() - 6);
}

std::string NameOf(const std::string& relative)
{
    const size_t slash = relative.rfind('/');
    return slash == std::string::npos ? relative : relative.substr(slash + 1);
}

std::string FolderOf(const std::string& relative)
{
    const size_t slash = relative.rfind('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

bool ParseNumber(const std::string& text, int base, uint64_t& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || (base == 10 && !std::isdigit(static_cast<unsigned char>(c))))
            return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, base);
    return errno == 0 && *end == '\0';
}

}  // namespace

std::string CommitRecord::Text() const
{
    std::ostringstream text;
    text << Heading << "\n" << (state == State::Staging ? Staging : Committed) << "\n";
    for (const Rename& rename : renames) {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, "%llu\t%016llx", static_cast<unsigned long long>(rename.size),
                      static_cast<unsigned long long>(rename.digest));
        text << "rename\t" << rename.temporary << "\t" << rename.target << "\t" << numbers << "\n";
    }
    for (const std::string& removal : removals)
        text << "remove\t" << removal << "\n";
    text << EndMark << "\n";
    return text.str();
}

CommitRecord::Fault CommitRecord::Parse(const std::string& bytes)
{
    renames.clear();
    removals.clear();
    std::vector<std::string> lines = Split(bytes, '\n');
    // The last line ends in a line end: the split leaves an empty part.
    if (lines.size() < 4 || !lines.back().empty() || lines[lines.size() - 2] != EndMark || lines[0] != Heading)
        return Fault::NotWhole;
    lines.resize(lines.size() - 2);
    if (lines[1] == Staging && lines.size() == 2) {
        state = State::Staging;
        return Fault::None;
    }
    if (lines[1] != Committed)
        return Fault::NotWhole;
    state = State::Committed;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Split(lines[i], '\t');
        if (fields[0] == "rename" && fields.size() == 5) {
            Rename rename{fields[1], fields[2]};
            if (!ParseNumber(fields[3], 10, rename.size) || fields[4].size() != 16 ||
                !ParseNumber(fields[4], 16, rename.digest))
                return Fault::NotWhole;
            if (!IsTarget(rename.target) || !IsTemporaryOf(rename.temporary, rename.target))
                return Fault::UnknownPath;
            renames.push_back(rename);
        } else if (fields[0] == "remove" && fields.size() == 2) {
            if (!IsPicture(fields[1]))
                return Fault::UnknownPath;
            removals.push_back(fields[1]);
        } else {
            return Fault::NotWhole;
        }
    }
    return renames.empty() && removals.empty() ? Fault::NotWhole : Fault::None;
}

bool CommitRecord::IsTarget(const std::string& relative)
{
    if (relative == Config::SettingsFileName || IsPicture(relative))
        return true;
    const std::vector<std::string> steps = Split(relative, '/');
    return steps.size() == 3 && steps[0] == Config::DataFolderName && AllDigits(steps[1], 4) &&
           steps[2].compare(0, 4, steps[1]) == 0 && MonthFileName::IsValid(wxString::FromUTF8(steps[2]));
}

bool CommitRecord::IsPicture(const std::string& relative)
{
    const std::vector<std::string> steps = Split(relative, '/');
    if (steps.size() != 4 || steps[0] != Config::DataFolderName || !AllDigits(steps[1], 4) ||
        steps[2] != Config::ImageFolderName)
        return false;
    // A plain name: no hidden file, no "." or "..", nothing that ends a
    // record line or field. Two dots inside a name are its own business.
    const std::string& name = steps[3];
    if (name.empty() || name[0] == '.')
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

bool CommitRecord::IsTemporaryOf(const std::string& temporary, const std::string& target)
{
    const std::string stem = "." + NameOf(target) + MarkStem();
    const std::string name = NameOf(temporary);
    return FolderOf(temporary) == FolderOf(target) && name.size() == stem.size() + 6 &&
           name.compare(0, stem.size(), stem) == 0 && IsUniqueTail(name.substr(stem.size()));
}

bool CommitRecord::IsTemporaryName(const std::string& name)
{
    const std::string stem = MarkStem();
    return name.size() > 1 + stem.size() + 6 && name[0] == '.' &&
           name.compare(name.size() - 6 - stem.size(), stem.size(), stem) == 0 &&
           IsUniqueTail(name.substr(name.size() - 6));
}

uint64_t CommitRecord::Digest(const char* bytes, size_t size, uint64_t digest)
{
    for (size_t i = 0; i < size; ++i) {
        digest ^= static_cast<unsigned char>(bytes[i]);
        digest *= 1099511628211ull;
    }
    return digest;
}

bool CommitRecord::DigestOfFile(const std::string& path, uint64_t& size, uint64_t& digest)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    size = 0;
    digest = DigestStart;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        digest = Digest(buffer, static_cast<size_t>(got), digest);
        size += static_cast<uint64_t>(got);
    }
    ::close(fd);
    return ok;
}
