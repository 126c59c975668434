#ifndef QUENVAR_MODEL_COMMITRECORD_H
#define QUENVAR_MODEL_COMMITRECORD_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The record of a multi-file save (DiaryCommit) as it lies in the diary
// folder, and what such a record may name. A record may have been cut by a
// crash, left by another program, copied in with another diary or made by
// hand, so it is read as a whole or not at all: it ends in an end mark,
// and each file it renames into place carries its size and digest. Paths
// are relative to the diary folder and name only what a save writes: the
// month files, the settings file, the entry pictures, and the save's own
// temporary files beside them; only pictures are ever removed. It names
// no more files than a commit may (FileLimits::CommitFiles).
//
// While a commit stages its files, its record is a staging record: it names
// each temporary file before the file is made, one line appended at a
// time, so that after a crash exactly those are removed and no file the
// commit did not make. A staging record needs no end mark; a line a crash
// cut short names nothing.
class CommitRecord {
public:
    static const char* const FileName;  // ".quenvar-commit"
    // Temporary files of a commit: "." + the target's name + this, the X's
    // made unique.
    static const char* const TemporaryMark;  // ".commitXXXXXX"

    enum class State { Staging, Committed };
    struct Rename {
        std::string temporary;
        std::string target;
        uint64_t size = 0;
        uint64_t digest = 0;
    };

    State state = State::Staging;
    std::vector<Rename> renames;
    std::vector<std::string> removals;
    // A staging record's: the temporary files its commit made or was about
    // to make.
    std::vector<std::string> temporaries;

    // The record's bytes.
    std::string Text() const;
    // The line a staging record gains for the temporary file at the
    // relative path.
    static std::string TemporaryLine(const std::string& temporary);
    // What keeps a record from being carried out: NotWhole when it is cut
    // or holds a line no commit writes, UnknownPath when it names anything
    // a save does not write, TooLong when it names more files than a
    // commit may, Conflicting when it puts two files in one place or
    // removes one it puts in place.
    enum class Fault { None, NotWhole, UnknownPath, TooLong, Conflicting };
    Fault Parse(std::string_view bytes);
    // The same from the file at the absolute path, read a piece at a time
    // and no further than the first fault, so that a file of any length
    // costs little time and memory. False when it cannot be read.
    bool ReadFile(const std::string& path, Fault& fault);
    // The faults a record of these renames and removals would have however
    // it is written: what a commit checks before it writes its record.
    Fault Check() const;

    // Whether the relative path names a file a save writes: a month file
    // data/<year>/<month file>, a settings file (IsSettingsFile), or a
    // picture data/<year>/img/<name>.
    static bool IsTarget(const std::string& relative);
    static bool IsPicture(const std::string& relative);
    // Whether the relative path is a settings file a commit may write: a
    // plain "<name>.cfg" in the diary folder other than the program's own
    // lists and designs there (and the working folder's files, should the
    // diary folder be the working folder).
    static bool IsSettingsFile(const std::string& relative);
    // Whether the relative path is a temporary file of a commit for this
    // target (in the same folder).
    static bool IsTemporaryOf(const std::string& temporary, const std::string& target);
    // Whether a file name is that of any commit's temporary file.
    static bool IsTemporaryName(const std::string& name);
    // The mark that ends a temporary file's name, made unique by the six
    // letters or digits, and the relative path of the target's temporary
    // file so marked.
    static std::string MarkWith(const std::string& unique);
    static std::string TemporaryOf(const std::string& target, const std::string& unique);

    // A 64-bit FNV-1a digest, continued from `digest` (start with
    // DigestStart).
    static const uint64_t DigestStart = 14695981039346656037ull;
    static uint64_t Digest(const char* bytes, size_t size, uint64_t digest = DigestStart);
    // The size and digest of the plain file at the absolute path, read a
    // piece at a time; false when it is missing or no plain file, or when
    // `soleName` asks for a file that has no other name (a hard link
    // elsewhere) and it has.
    static bool DigestOfFile(const std::string& path, uint64_t& size, uint64_t& digest, bool soleName = false);
    // Whether the plain file at the absolute path holds exactly `bytes`,
    // read a piece at a time, and only when its size is theirs.
    static bool FileHolds(const std::string& path, std::string_view bytes);
};

#endif
