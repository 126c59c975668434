#ifndef QUENVAR_TESTS_NONFILES_H
#define QUENVAR_TESTS_NONFILES_H

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What may stand where a file is expected, each made at `path` (a folder,
// a pipe, a device and links to them, a link that leads nowhere) and
// described so that a later look shows whether it was touched.
struct NonFile {
    const char* name;
    std::function<bool(const std::string& path, const std::string& aside)> make;
};

inline std::vector<NonFile> NonFiles()
{
    return {
        {"pipe", [](const std::string& path, const std::string&) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"folder", [](const std::string& path, const std::string&) { return ::mkdir(path.c_str(), 0700) == 0; }},
        {"link to a pipe",
         [](const std::string& path, const std::string& aside) {
             return ::mkfifo(aside.c_str(), 0600) == 0 && ::symlink(aside.c_str(), path.c_str()) == 0;
         }},
        {"link to a device",
         [](const std::string& path, const std::string& aside) {
             // The null device's numbers; only where devices may be made.
             return ::mknod(aside.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    ::symlink(aside.c_str(), path.c_str()) == 0;
         }},
        {"link to nowhere",
         [](const std::string& path, const std::string& aside) { return ::symlink(aside.c_str(), path.c_str()) == 0; }},
    };
}

// What lies at the path, as lstat and the link's target tell it.
inline std::string Describe(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    char target[4096] = {};
    if (S_ISLNK(info.st_mode) && ::readlink(path.c_str(), target, sizeof target - 1) > 0)
        return std::string("link to ") + target + " (" + Describe(target) + ")";
    return std::to_string(info.st_mode & S_IFMT) + " of " + std::to_string(info.st_size) + " bytes";
}

#endif
