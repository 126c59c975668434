#ifndef QUENVAR_MODEL_COMMITRECORD_H
#define QUENVAR_MODEL_COMMITRECORD_H

#include <cstdint>
#include <string>
#include <vector>

// The record of a multi-file save (DiaryCommit) as it lies in the diary
// folder, and what such a record may name. A record may have been cut by a
// crash, left by another program, copied in with another diary or made by
// hand, so it is read as a whole or not at all: it ends in an end mark,
// and each file it renames into place carries its size and digest. Paths
// are relative to the diary folder and name only what a save writes: the
// month files, velmora.cfg, the entry pictures, and the save's own
// temporary files beside them; only pictures are ever removed.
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

    // The record's bytes.
    std::string Text() const;
    // Reads a record: NotWhole when it is cut or holds a line no commit
    // writes, UnknownPath when it names anything a save does not write.
    enum class Fault { None, NotWhole, UnknownPath };
    Fault Parse(const std::string& bytes);

    // Whether the relative path names a file a save writes: a month file
    // data/<year>/<month file>, velmora.cfg, or a picture
    // data/<year>/img/<name>.
    static bool IsTarget(const std::string& relative);
    static bool IsPicture(const std::string& relative);
    // Whether the relative path is a temporary file of a commit for this
    // target (in the same folder).
    static bool IsTemporaryOf(const std::string& temporary, const std::string& target);
    // Whether a file name is that of any commit's temporary file.
    static bool IsTemporaryName(const std::string& name);

    // A 64-bit FNV-1a digest, continued from `digest` (start with
    // DigestStart).
    static const uint64_t DigestStart = 14695981039346656037ull;
    static uint64_t Digest(const char* bytes, size_t size, uint64_t digest = DigestStart);
    // The size and digest of the plain file at the absolute path, read a
    // piece at a time; false when it is missing or no plain file.
    static bool DigestOfFile(const std::string& path, uint64_t& size, uint64_t& digest);
};

#endif
