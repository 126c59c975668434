// The month-file list of velmora.cfg: names come from a file the user can
// edit, so each must lead to a file inside the data folder or to nothing.
// Input: the "GEN_DATA_FILE=" values, one a line.
#include "FuzzDiary.h"

#include "model/Start.h"
#include "services/View.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const size_t MaxNames = 16;

// `path` names something below `folder`, through no "." or ".." step.
bool Inside(const wxString& path, const wxString& folder)
{
    if (!path.StartsWith(folder + "/"))
        return false;
    const wxString rest = path.substr(folder.length() + 1);
    if (rest.empty())
        return false;
    const wxArrayString steps = wxSplit(rest, '/', 0);
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        if ((steps[i].empty() && !last) || steps[i] == "." || steps[i] == "..")
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string registrations;
    for (const wxString& name : FuzzDiary::LinesOf(std::string(reinterpret_cast<const char*>(data), size)))
        registrations += "GEN_DATA_FILE=" + name.utf8_string() + "\n";
    FuzzDiary::ResetSettings(registrations);
    std::error_code ignored;
    fs::remove_all(FuzzDiary::DiaryPath("data"), ignored);
    fs::create_directories(FuzzDiary::DiaryPath("data"));

    const Start start;
    const View view;
    const wxString dataFolder = start.Paths().dataFolder;
    wxArrayString names = start.ListDataFiles(start.ReadSettingLines());
    if (names.size() > MaxNames)
        names.resize(MaxNames);
    RecordLines records;
    start.LoadRecordLines(names, records);

    for (const wxString& name : names) {
        view.GetMonthOfDataFile(name);
        const wxString path = start.GetDataFilePath(name);
        const wxString images = start.GetDataFileImageFolderPath(name);
        FUZZ_CHECK(path.empty() == images.empty());
        if (path.empty())
            continue;
        FUZZ_CHECK(Inside(path, dataFolder));
        FUZZ_CHECK(Inside(images, dataFolder) && images.EndsWith("/"));
        FUZZ_CHECK(path.AfterLast('/') == name);

        // Only now that the path is known to be safe: make the year's
        // folders and go through a rewrite and both deletes.
        const std::string yearFolder = start.GetYearFolderPath(start.GetDataFileYear(name)).utf8_string();
        fs::create_directories(yearFolder + "/img", ignored);
        const wxArrayString lines(1, wxString("5\a1\a2019/09/05 (Thu) 07:05:00\a\a\a\a\a\a\a\a\a"));
        if (start.WriteRecordLines(name, lines)) {
            FUZZ_CHECK(start.ReadRecordLines(name) == lines);
            FUZZ_CHECK(start.DeleteDataFile(name));
        }
        start.DeleteYearImageFiles(name);
    }
    return 0;
}
