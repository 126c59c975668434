// current.cfg as a user or another program may have left it: the paths of
// the diary worked out from it, the start-up check of the diary's location
// answered with a file the user picks, and the export's refusal to write over
// it. Input: current.cfg's bytes (none: no current.cfg), a NUL, the picked
// file's path relative to the working folder.
#include "FuzzDiary.h"

#include "model/Start.h"
#include "model/StartPrompt.h"
#include "services/ExportPlaces.h"

#include <wx/filename.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Answers the start-up check's boxes; picks only files of the temporary
// installation, so nothing outside it is ever read.
class Prompt : public StartPrompt {
public:
    explicit Prompt(const std::string& picked)
    {
        const fs::path work = FuzzDiary::WorkingFolder();
        std::error_code failed;
        const fs::path path = fs::weakly_canonical(work / picked.c_str(), failed);
        const std::string inside = path.lexically_relative(work).string();
        if (!failed && !picked.empty() && !inside.empty() && inside.compare(0, 2, "..") != 0)
            picked_ = wxString::FromUTF8(path.string());
    }
    void ShowMessage(const wxString&, const wxString&) override { ++messages; }
    wxString ChooseFile(const wxString&, const wxString&, const wxString&) override
    {
        ++choices;
        return picked_;
    }
    const wxString& Picked() const { return picked_; }

    int messages = 0;
    int choices = 0;

private:
    wxString picked_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 2);
    const std::string& bytes = parts[0];
    const std::string currentConfig = FuzzDiary::WorkingFolder() + "/current.cfg";
    const bool present = size > 0;
    std::error_code ignored;
    fs::remove(currentConfig, ignored);
    if (present)
        FuzzDiary::WriteFile(currentConfig, bytes);
    const std::string settings = FuzzDiary::ReadDiaryFile("velmora.cfg");

    // Only the first line counts; a file it names makes the diary the one
    // beside that file's folder. A relative path names a file of the
    // working folder, and the file is read in one absolute spelling with
    // no "." or ".." in it.
    const wxArrayString lines = FuzzDiary::LinesOf(bytes);
    const wxString named = present && !lines.empty() ? lines[0] : wxString();
    const bool valid = LoadSave::FileExists(named);
    const Start start;
    wxString read;
    FUZZ_CHECK(start.ReadCurrentConfigPath(read) == valid);
    const std::string spelled = read.utf8_string();
    // A separator after the name does not make it another file.
    std::string asNamed = named.utf8_string();
    while (asNamed.size() > 1 && asNamed.back() == '/')
        asNamed.pop_back();
    std::error_code failed;
    FUZZ_CHECK(valid ? wxIsAbsolutePath(read) && spelled.find("/./") == std::string::npos &&
                           spelled.find("/../") == std::string::npos &&
                           fs::equivalent(spelled, asNamed, failed)
                     : read.empty());
    const ConfigPaths& paths = start.Paths();
    const wxString work = wxString::FromUTF8(FuzzDiary::WorkingFolder());
    FUZZ_CHECK(paths.diaryFolder == (valid ? Config::DiaryFolderOf(read) : Config::DiaryFolderIn(work)));
    FUZZ_CHECK(wxIsAbsolutePath(paths.diaryFolder));
    FUZZ_CHECK(paths.dataFolder.StartsWith(paths.diaryFolder + "/"));

    // An export never writes over current.cfg or the files of the diary it
    // names.
    FUZZ_CHECK(!ExportPlaces::FileRefusal(paths.currentConfigFile).empty());
    FUZZ_CHECK(!ExportPlaces::FileRefusal(paths.diarySettingsFile).empty());
    if (valid)
        FUZZ_CHECK(!ExportPlaces::FileRefusal(named).empty());

    Prompt prompt(parts[1]);
    FUZZ_CHECK(!start.CheckDiaryLocation(prompt));
    const std::string after = FuzzDiary::ReadFile(currentConfig);
    if (!present) {
        // The diary in the working folder is adopted.
        FUZZ_CHECK(after == FuzzDiary::DiaryPath("velmora.cfg"));
    } else if (valid) {
        FUZZ_CHECK(prompt.messages == 0 && prompt.choices == 0);
        FUZZ_CHECK(after == bytes);
    } else {
        // Asked for the diary: only a settings file that exists takes the
        // place of what was named.
        FUZZ_CHECK(prompt.messages >= 1 && prompt.choices == 1);
        FUZZ_CHECK(after == bytes || (after == prompt.Picked().utf8_string() && LoadSave::FileExists(prompt.Picked())));
        if (prompt.Picked() == wxString::FromUTF8(FuzzDiary::DiaryPath("velmora.cfg")))
            FUZZ_CHECK(after == FuzzDiary::DiaryPath("velmora.cfg"));
    }
    // Nothing here rewrites the diary's settings.
    FUZZ_CHECK(FuzzDiary::ReadDiaryFile("velmora.cfg") == settings);
    return 0;
}
