#ifndef QUENVAR_MODEL_MAPPEDFILES_H
#define QUENVAR_MODEL_MAPPEDFILES_H

#include <wx/string.h>

#include <string_view>

// Files mapped read-only one after another into one range of memory. The
// bytes stay those of each file as it was mapped: the program replaces a file
// by renaming a new one over it, which leaves the mapped one as it was, and
// only appends in place. The pages stay in the system's file cache, shared
// with every other reader, and belong to this process only while they are
// read; letting go of them is one call for any number of files.
class MappedFiles {
public:
    // Room for this many files of about `bytes` in all.
    MappedFiles(size_t files, size_t bytes);
    ~MappedFiles();
    MappedFiles(const MappedFiles&) = delete;
    MappedFiles& operator=(const MappedFiles&) = delete;

    // Maps the file after those before it and gives its bytes, from Base()
    // on; nothing when the file is missing or empty, cannot be mapped, or has
    // grown past the room left.
    std::string_view Add(const wxString& path);
    const char* Base() const { return base_; }
    // Lets go of the pages between the two offsets from Base(); they are
    // read again from the file cache when next needed.
    void Release(size_t from, size_t to) const;

    // Test hooks. With no room, every MappedFiles made afterwards maps
    // nothing, so its caller reads the files into memory instead; without
    // zero pages, a page lost by a file shortened in place cannot be read
    // as zeros, and the read ends the process.
    static void SetNoRoomForTests(bool noRoom);
    static void SetNoZeroPagesForTests(bool noZeroPages);

private:
    char* base_ = nullptr;
    size_t room_ = 0;
    size_t used_ = 0;
};

#endif
