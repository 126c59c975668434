/*
 * Builds a folder tree under the system's temporary folder, with work and home side by side, and
 * moves the process into work. The working folder and HOME belong to the whole process, so objects
 * whose lives overlap must end in the reverse order of their making. Write, Read and Exists take a
 * relative path from work and an absolute one as it stands.
 */
#include "support/TestWorkDir.h"

#include <wx/translation.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

TestWorkDir::TestWorkDir()
{
    std::string pattern = (fs::temp_directory_path() / "quenvar-test-XXXXXX").string();
    if (!::mkdtemp(&pattern[0]))
        throw std::runtime_error("cannot make a temporary folder");
    top_ = pattern;
    work_ = top_ + "/work";
    const std::string home = top_ + "/home";
    for (const char* sub : {"res", "design", "help", "locale"})
        fs::create_directories(work_ + "/share/quenvar/" + sub);
    fs::create_directories(home);

    oldCwd_ = fs::current_path().string();
    home_.emplace("HOME", home);
    fs::current_path(work_);
}

TestWorkDir::~TestWorkDir()
{
    // Catalogs a test loaded go with it, so the next test reads the texts
    // as written.
    wxTranslations::Set(nullptr);
    // Errors are dropped, as a destructor must not throw. The process leaves the tree before it is
    // removed; HOME goes back after this body, when home_ is destroyed.
    std::error_code ignored;
    fs::current_path(oldCwd_, ignored);
    fs::remove_all(top_, ignored);
}

void TestWorkDir::InstallResources() const
{
    fs::copy(QUENVAR_INSTALLED_SHARE, work_ + "/share/quenvar",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void TestWorkDir::Write(const std::string& relative, const std::string& bytes) const
{
    const fs::path path = fs::path(relative).is_absolute() ? fs::path(relative) : fs::path(Path(relative));
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string; Exists tells it from an empty file.
std::string TestWorkDir::Read(const std::string& relative) const
{
    const fs::path path = fs::path(relative).is_absolute() ? fs::path(relative) : fs::path(Path(relative));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TestWorkDir::Exists(const std::string& relative) const
{
    return fs::exists(fs::path(relative).is_absolute() ? fs::path(relative) : fs::path(Path(relative)));
}
