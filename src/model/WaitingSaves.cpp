#include "model/WaitingSaves.h"

#include "model/FilePaths.h"

#include <algorithm>
#include <map>
#include <mutex>

using namespace FilePaths;

namespace {

std::mutex& WaitingGuard()
{
    static std::mutex guard;
    return guard;
}

// The real folders of the diaries whose record waits, each with the file
// it waits on.
std::map<std::string, wxString>& Waiting()
{
    static std::map<std::string, wxString> waiting;
    return waiting;
}

std::string WaitingKey(const std::string& diary)
{
    const std::string real = RealPath(diary);
    return real.empty() ? diary : real;
}

// The path with the links of its nearest existing folder resolved: where
// a write to it would land.
std::string RealPlace(const std::string& path)
{
    std::string folder = FolderOf(path);
    std::string rest = path.substr(std::min(path.size(), folder.size()));
    for (std::string real = RealPath(folder);; real = RealPath(folder)) {
        if (!real.empty())
            return real + rest;
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos || slash == 0)
            return path;
        rest = folder.substr(slash) + rest;
        folder.erase(slash);
    }
}

}  // namespace

namespace WaitingSaves {

void Note(const std::string& diary, const wxString& file)
{
    const std::lock_guard<std::mutex> hold(WaitingGuard());
    Waiting()[WaitingKey(diary)] = file;
}

void Clear(const std::string& diary)
{
    const std::lock_guard<std::mutex> hold(WaitingGuard());
    if (!Waiting().empty())
        Waiting().erase(WaitingKey(diary));
}

bool HoldsBack(const std::string& path, wxString& waitingFile)
{
    const std::lock_guard<std::mutex> hold(WaitingGuard());
    if (Waiting().empty())
        return false;
    const std::string place = RealPlace(path);
    for (const auto& [diary, file] : Waiting()) {
        // The diary itself or a path below it, not a folder whose name
        // merely begins with the diary's.
        const bool inDiary = place.compare(0, diary.size(), diary) == 0 &&
                             (place.size() == diary.size() || place[diary.size()] == '/');
        if (inDiary) {
            waitingFile = file;
            return true;
        }
    }
    return false;
}

}  // namespace WaitingSaves
