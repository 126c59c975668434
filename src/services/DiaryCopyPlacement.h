#ifndef QUENVAR_SERVICES_DIARYCOPYPLACEMENT_H
#define QUENVAR_SERVICES_DIARYCOPYPLACEMENT_H

#include <functional>
#include <string>
#include <vector>

// Puts a restored copy of a diary in place of the diary as one step that
// either completes or leaves the diary byte for byte as it was: the files
// that go (and those the copy replaces) are first moved aside into a
// folder of the restore, every file of the copy is then moved in, and only
// when all are in place are the old ones removed. On any failure what came
// in is taken out and what was moved aside is moved back.
class DiaryCopyPlacement {
public:
    enum class Result {
        Placed,     // the copy is the diary now; the old files are gone
        Refused,    // the copy holds a link or a special file, which a
                    // restore would silently leave out; nothing was moved
        Unchanged,  // a step failed and the diary is as it was
        Stuck,      // a step failed and not everything could be moved back
        HeldBack    // an earlier save waits on a file (FailedPath) and
                    // could not be finished; nothing was moved
    };

    // `copyFolder`: the extracted diary folder; `diaryFolder`: the diary;
    // `asideFolder`: a new folder on the diary's file system, kept when the
    // result is Stuck (it then holds what could not be moved back).
    DiaryCopyPlacement(std::string copyFolder, std::string diaryFolder, std::string asideFolder);

    // Holds the diary's lock throughout, so that no other process writes
    // the diary while its files change places, and first finishes a save
    // that waits in it, as every writer of the diary does. Besides those
    // the copy replaces, the registered month files and every picture of
    // their years go, even where the copy has none.
    Result Place();
    // The file whose move failed first, the copy's odd file, or the file an
    // earlier save waits on (absolute), for the message.
    const std::string& FailedPath() const { return failed_; }

    // Called before each move with its target; a hook that returns false
    // makes that move fail. Tests use it to fail every step in turn.
    using StepHook = std::function<bool(const std::string& target)>;
    static void SetStepHook(StepHook hook);

private:
    // Every file of the copy, relative to it, but lock files and a commit's
    // record and temporaries, which belong to the process that made them;
    // false (and FailedPath set) when the copy holds a link or a special
    // file.
    bool ListCopy(std::vector<std::string>& files);
    // `leaving`: paths relative to the diary folder of the files that go
    // even where the copy has none.
    Result Exchange(const std::vector<std::string>& incoming, const std::vector<std::string>& leaving);
    bool Move(const std::string& from, const std::string& to);
    // Moves each path from one root to the other, noting those moved; stops
    // at the first that fails.
    template <typename Paths>
    bool MoveAll(const Paths& paths, const std::string& from, const std::string& to,
                 std::vector<std::string>& moved);
    bool MakeParents(const std::string& root, const std::string& relative);
    bool RollBack();

    std::string copy_;
    std::string diary_;
    std::string aside_;
    std::string failed_;
    std::vector<std::string> movedAside_;  // relative paths, in order
    std::vector<std::string> movedIn_;
    std::vector<std::string> madeFolders_;  // absolute, outermost first
};

#endif
