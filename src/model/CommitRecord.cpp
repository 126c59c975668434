#include "model/CommitRecord.h"

#include "model/Config.h"
#include "model/FileLimits.h"
#include "model/FilePaths.h"
#include "model/MonthFileName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

const char* const CommitRecord::FileName = ".quenvar-commit";
const char* const CommitRecord::TemporaryMark = ".commitXXXXXX";

using FilePaths::FolderOfRelative;

namespace {

const char* const Heading = "quenvar commit record 2";
const char* const Staging = "staging";
const char* const Committed = "commit";
const char* const EndMark = "end";
const char* const TemporaryStep = "temporary";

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

// Splits the line at its tabs into `fields`; how many there are, or one
// more than `most` when there are more.
size_t SplitFields(std::string_view line, std::string_view* fields, size_t most)
{
    size_t count = 0;
    for (;;) {
        if (count == most)
            return most + 1;
        const size_t tab = line.find('\t');
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos)
            return count;
        line.remove_prefix(tab + 1);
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

// A plain name: no hidden file, no "." or "..", nothing that ends a
// record line or field. Two dots inside a name are its own business.
bool IsPlainName(const std::string& name)
{
    if (name.empty() || name[0] == '.')
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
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

std::string Join(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// The name of the target that a temporary file's name is made of.
std::string TargetName(const std::string& temporaryName)
{
    return temporaryName.substr(1, temporaryName.size() - 1 - MarkStem().size() - 6);
}

bool ParseNumber(std::string_view field, int base, uint64_t& value)
{
    if (field.empty() || field.size() > 20)
        return false;
    for (const char c : field)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || (base == 10 && !std::isdigit(static_cast<unsigned char>(c))))
            return false;
    const std::string text(field);
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, base);
    return errno == 0 && *end == '\0';
}

// Takes a record line by line, each without its line end, and stops
// looking at the first fault.
class LineReader {
public:
    explicit LineReader(CommitRecord& record) : record_(record)
    {
        record_.state = CommitRecord::State::Staging;
        record_.renames.clear();
        record_.removals.clear();
        record_.temporaries.clear();
    }

    bool Failed() const { return fault_ != CommitRecord::Fault::None; }

    void Take(std::string_view line)
    {
        if (Failed())
            return;
        const size_t number = lines_++;
        if (ended_ || line.size() >= FileLimits::CommitRecordLine || (number == 0 && line != Heading))
            fault_ = CommitRecord::Fault::NotWhole;
        else if (number == 1)
            TakeState(line);
        else if (number == 0)
            return;  // the heading
        else if (line == EndMark)
            ended_ = true;
        else if (record_.renames.size() + record_.removals.size() + record_.temporaries.size() >=
                 FileLimits::CommitFiles)
            fault_ = CommitRecord::Fault::TooLong;
        else if (record_.state == CommitRecord::State::Staging)
            TakeTemporary(line);
        else
            TakeStep(line);
    }

    // The fault of the whole record, once its last line is taken;
    // `cut` when bytes followed the last line end.
    CommitRecord::Fault End(bool cut)
    {
        if (Failed())
            return fault_;
        // A staging record grows a line at a time: a crash may cut it
        // anywhere after its state, and then its last line names nothing.
        if (record_.state == CommitRecord::State::Staging && lines_ >= 2)
            return CommitRecord::Fault::None;
        if (cut || !ended_ || (record_.state == CommitRecord::State::Committed && record_.renames.empty() &&
                               record_.removals.empty()))
            return CommitRecord::Fault::NotWhole;
        return record_.Check();
    }

private:
    void TakeState(std::string_view line)
    {
        if (line == Staging)
            record_.state = CommitRecord::State::Staging;
        else if (line == Committed)
            record_.state = CommitRecord::State::Committed;
        else
            fault_ = CommitRecord::Fault::NotWhole;
    }

    void TakeTemporary(std::string_view line)
    {
        std::string_view fields[2];
        const size_t count = SplitFields(line, fields, 2);
        std::string temporary(fields[1]);
        const std::string name = NameOf(temporary);
        if (fields[0] != TemporaryStep || count != 2)
            fault_ = CommitRecord::Fault::NotWhole;
        else if (!CommitRecord::IsTemporaryName(name) ||
                 !CommitRecord::IsTarget(Join(FolderOfRelative(temporary), TargetName(name))))
            fault_ = CommitRecord::Fault::UnknownPath;
        else
            record_.temporaries.push_back(std::move(temporary));
    }

    void TakeStep(std::string_view line)
    {
        std::string_view fields[5];
        const size_t count = SplitFields(line, fields, 5);
        if (fields[0] == "rename" && count == 5) {
            CommitRecord::Rename rename{std::string(fields[1]), std::string(fields[2])};
            if (!ParseNumber(fields[3], 10, rename.size) || fields[4].size() != 16 ||
                !ParseNumber(fields[4], 16, rename.digest))
                fault_ = CommitRecord::Fault::NotWhole;
            else if (!CommitRecord::IsTarget(rename.target) ||
                     !CommitRecord::IsTemporaryOf(rename.temporary, rename.target))
                fault_ = CommitRecord::Fault::UnknownPath;
            else
                record_.renames.push_back(std::move(rename));
        } else if (fields[0] == "remove" && count == 2) {
            std::string removal(fields[1]);
            if (CommitRecord::IsPicture(removal))
                record_.removals.push_back(std::move(removal));
            else
                fault_ = CommitRecord::Fault::UnknownPath;
        } else {
            fault_ = CommitRecord::Fault::NotWhole;
        }
    }

    CommitRecord& record_;
    CommitRecord::Fault fault_ = CommitRecord::Fault::None;
    size_t lines_ = 0;
    bool ended_ = false;
};

// Gives the reader each whole line of the bytes; the bytes after the last
// line end are kept in `partial` for the next piece.
void TakeLines(LineReader& reader, std::string_view piece, std::string& partial)
{
    for (size_t end; !reader.Failed() && (end = piece.find('\n')) != std::string_view::npos;
         piece.remove_prefix(end + 1)) {
        if (partial.empty()) {
            reader.Take(piece.substr(0, end));
        } else {
            partial.append(piece.data(), end);
            reader.Take(partial);
            partial.clear();
        }
    }
    // A line longer than any record's is not kept whole: it is a fault.
    if (!reader.Failed())
        partial.append(piece.data(), std::min<size_t>(piece.size(), FileLimits::CommitRecordLine));
}

// Reads the plain file at the absolute path a piece at a time, never
// through a link nor waiting on a pipe, and gives each piece to `take`
// until it answers false. False when the file cannot be read or is no
// plain file, or has another name too when `soleName` asks for none.
bool ReadPieces(const std::string& path, bool soleName, const std::function<bool(std::string_view)>& take)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (!soleName || info.st_nlink == 1);
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (!take(std::string_view(buffer, static_cast<size_t>(got))))
            break;
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::string CommitRecord::Text() const
{
    std::ostringstream text;
    text << Heading << "\n" << (state == State::Staging ? Staging : Committed) << "\n";
    if (state == State::Staging) {
        for (const std::string& temporary : temporaries)
            text << TemporaryLine(temporary);
        return text.str();
    }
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

std::string CommitRecord::TemporaryLine(const std::string& temporary)
{
    return std::string(TemporaryStep) + "\t" + temporary + "\n";
}

CommitRecord::Fault CommitRecord::Parse(std::string_view bytes)
{
    LineReader reader(*this);
    std::string partial;
    TakeLines(reader, bytes, partial);
    return reader.End(!partial.empty());
}

bool CommitRecord::ReadFile(const std::string& path, Fault& fault)
{
    LineReader reader(*this);
    std::string partial;
    uint64_t size = 0;
    const bool read = ReadPieces(path, false, [&](std::string_view piece) {
        size += piece.size();
        TakeLines(reader, piece, partial);
        return !reader.Failed() && size <= FileLimits::CommitRecordBytes;
    });
    fault = size > FileLimits::CommitRecordBytes ? Fault::TooLong : reader.End(!partial.empty());
    return read;
}

CommitRecord::Fault CommitRecord::Check() const
{
    if (renames.size() + removals.size() > FileLimits::CommitFiles)
        return Fault::TooLong;
    std::vector<const std::string*> targets;
    targets.reserve(renames.size());
    for (const Rename& rename : renames)
        targets.push_back(&rename.target);
    const auto before = [](const std::string* a, const std::string* b) { return *a < *b; };
    std::sort(targets.begin(), targets.end(), before);
    for (size_t i = 1; i < targets.size(); ++i)
        if (*targets[i - 1] == *targets[i])
            return Fault::Conflicting;
    for (const std::string& removal : removals)
        if (std::binary_search(targets.begin(), targets.end(), &removal, before))
            return Fault::Conflicting;
    return Fault::None;
}

bool CommitRecord::IsTarget(const std::string& relative)
{
    if (IsSettingsFile(relative) || IsPicture(relative))
        return true;
    const std::vector<std::string> steps = Split(relative, '/');
    return steps.size() == 3 && steps[0] == Config::DataFolderName && AllDigits(steps[1], 4) &&
           steps[2].compare(0, 4, steps[1]) == 0 && MonthFileName::IsValid(wxString::FromUTF8(steps[2]));
}

bool CommitRecord::IsPicture(const std::string& relative)
{
    const std::vector<std::string> steps = Split(relative, '/');
    return steps.size() == 4 && steps[0] == Config::DataFolderName && AllDigits(steps[1], 4) &&
           steps[2] == Config::ImageFolderName && IsPlainName(steps[3]);
}

// current.cfg may name a settings file of any name, velmora.cfg only by
// convention. Recovery cannot ask current.cfg which: it belongs to the
// working folder, not to the diary, and may name another diary by the time
// a record is found (the diary opened from another working folder, or
// changed meanwhile), while a record once durable must be finished, never
// set aside half carried out. So the record names the file itself, and any
// name a settings file may have in the diary folder is taken, but none of
// the program's other files there, which a commit never writes. That gives
// a record no reach that writing into the diary folder does not give
// already: it only puts in place a temporary file lying beside its target,
// made there before, of the size and digest it names, and it never removes
// a settings file.
bool CommitRecord::IsSettingsFile(const std::string& relative)
{
    static const std::string ending = ".cfg";
    if (relative.find('/') != std::string::npos || !IsPlainName(relative) || relative.size() <= ending.size() ||
        relative.compare(relative.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    for (const char* other : {Config::FiniteFileName, Config::KeywordFileName, Config::SearchListFileName,
                              Config::UserDesignFileName, Config::CurrentConfigFileName, Config::LanguageFileName})
        if (relative == other)
            return false;
    return true;
}

bool CommitRecord::IsTemporaryOf(const std::string& temporary, const std::string& target)
{
    const std::string stem = "." + NameOf(target) + MarkStem();
    const std::string name = NameOf(temporary);
    return FolderOfRelative(temporary) == FolderOfRelative(target) && name.size() == stem.size() + 6 &&
           name.compare(0, stem.size(), stem) == 0 && IsUniqueTail(name.substr(stem.size()));
}

std::string CommitRecord::MarkWith(const std::string& unique)
{
    return MarkStem() + unique;
}

std::string CommitRecord::TemporaryOf(const std::string& target, const std::string& unique)
{
    return Join(FolderOfRelative(target), "." + NameOf(target) + MarkWith(unique));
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

bool CommitRecord::DigestOfFile(const std::string& path, uint64_t& size, uint64_t& digest, bool soleName)
{
    size = 0;
    digest = DigestStart;
    return ReadPieces(path, soleName, [&](std::string_view piece) {
        digest = Digest(piece.data(), piece.size(), digest);
        size += piece.size();
        return true;
    });
}

bool CommitRecord::FileHolds(const std::string& path, std::string_view bytes)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<uint64_t>(info.st_size) != bytes.size())
        return false;
    size_t at = 0;
    bool same = true;
    const bool read = ReadPieces(path, false, [&](std::string_view piece) {
        same = piece.size() <= bytes.size() - at && bytes.compare(at, piece.size(), piece) == 0;
        at += piece.size();
        return same;
    });
    return read && same && at == bytes.size();
}
