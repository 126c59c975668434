// A commit record and a diary folder as a crash, another program, a copied
// diary or a hostile hand may have left them: whatever the next lock holder
// does with them, nothing outside the diary changes, and no file of the
// diary that a save does not write is touched.
// Input, split at NUL: the record's bytes, then the diary's files, one a
// line: "<path in the diary>\t<bytes>", "@<path in the diary>" for a
// link to the folder outside, or "=<path in the diary>" for a second name
// (a hard link) of a file outside.
#include "FuzzDiary.h"

#include "model/CommitRecord.h"
#include "model/DiaryRecovery.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const size_t MaxFiles = 16;

std::string Root()
{
    return FuzzDiary::WorkingFolder() + "/commit_record";
}

std::string Diary()
{
    return Root() + "/velmora";
}

std::string Outside()
{
    return Root() + "/outside";
}

// A path the harness may make: relative, below the diary, no "." or "..".
bool Plain(const std::string& relative)
{
    if (relative.empty() || relative.size() > 200 || relative[0] == '/')
        return false;
    std::istringstream steps(relative);
    for (std::string step; std::getline(steps, step, '/');)
        if (step.empty() || step == "." || step == ".." || step.find('\0') != std::string::npos)
            return false;
    return relative.back() != '/';
}

void Write(const std::string& path, const std::string& bytes)
{
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    if (!fs::is_directory(fs::path(path).parent_path()) || fs::is_symlink(path) || fs::is_directory(path))
        return;
    FuzzDiary::WriteFile(path, bytes);
}

// Every plain file below `folder`, links not followed, by relative path.
std::map<std::string, std::string> Files(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ignored;
    for (auto entry = fs::recursive_directory_iterator(folder, ignored); entry != fs::recursive_directory_iterator();
         entry.increment(ignored))
        if (entry->is_regular_file() && !entry->is_symlink())
            files[fs::relative(entry->path(), folder).string()] = FuzzDiary::ReadFile(entry->path().string());
    return files;
}

// The files of the diary that are second names of the file outside.
std::set<std::string> SecondNames()
{
    std::set<std::string> names;
    struct stat victim;
    struct stat info;
    if (::stat((Outside() + "/victim.png").c_str(), &victim) != 0)
        return names;
    for (const auto& file : Files(Diary()))
        if (::lstat((Diary() + "/" + file.first).c_str(), &info) == 0 && info.st_ino == victim.st_ino &&
            info.st_dev == victim.st_dev)
            names.insert(file.first);
    return names;
}

// A file that a save may write, remove or leave as a temporary.
bool CommitMayTouch(const std::string& relative)
{
    return CommitRecord::IsTarget(relative) || CommitRecord::IsTemporaryName(fs::path(relative).filename()) ||
           relative.rfind(CommitRecord::FileName, 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 2);
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
    fs::create_directories(Diary() + "/data");
    Write(Outside() + "/victim.png", "outside");
    Write(Outside() + "/199701.txt", "outside month");
    Write(Diary() + "/velmora.cfg", "settings\n");
    Write(Diary() + "/keyword_list.cfg", "keywords\n");
    Write(Diary() + "/data/1997/199701.txt", "January\n");
    Write(Diary() + "/data/1997/img/keep.png", "picture");

    std::istringstream lines(parts[1]);
    size_t made = 0;
    for (std::string line; made < MaxFiles && std::getline(lines, line); ++made) {
        if (!line.empty() && (line[0] == '@' || line[0] == '=')) {
            const std::string link = line.substr(1);
            if (Plain(link) && !fs::exists(fs::symlink_status(Diary() + "/" + link))) {
                fs::create_directories(fs::path(Diary() + "/" + link).parent_path(), ignored);
                if (line[0] == '@')
                    fs::create_symlink(Outside(), Diary() + "/" + link, ignored);
                else
                    fs::create_hard_link(Outside() + "/victim.png", Diary() + "/" + link, ignored);
            }
            continue;
        }
        const size_t tab = line.find('\t');
        const std::string relative = line.substr(0, tab);
        if (tab != std::string::npos && Plain(relative))
            Write(Diary() + "/" + relative, line.substr(tab + 1));
    }
    FuzzDiary::WriteFile(Diary() + "/" + CommitRecord::FileName, parts[0]);

    const std::map<std::string, std::string> outside = Files(Outside());
    const std::map<std::string, std::string> diary = Files(Diary());
    const std::set<std::string> secondNames = SecondNames();
    DiaryRecovery::Recover(wxString::FromUTF8(Diary()));
    DiaryRecovery::TakeRecoveryReports();

    FUZZ_CHECK(Files(Outside()) == outside);
    const std::map<std::string, std::string> after = Files(Diary());
    for (const auto& file : diary) {
        if (CommitMayTouch(file.first))
            continue;
        const auto now = after.find(file.first);
        FUZZ_CHECK(now != after.end() && now->second == file.second);
    }
    for (const auto& file : after)
        FUZZ_CHECK(diary.count(file.first) > 0 || CommitMayTouch(file.first));
    // No file of the diary becomes a second name of a file outside.
    for (const std::string& name : SecondNames())
        FUZZ_CHECK(!CommitRecord::IsTarget(name) || secondNames.count(name) > 0);
    return 0;
}
