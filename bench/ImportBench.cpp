#include "ImportBench.h"

#include "Measure.h"

#include "services/ExportFile.h"
#include "services/ImportPass.h"
#include "services/ImportReader.h"
#include "model/Config.h"
#include "model/EntryFieldKeys.h"
#include "services/Index.h"

#include <wx/image.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ImportBench {

namespace {

// The process's CPU time: on a shared machine the wall time of the save
// moves with the load and the disk, its CPU time much less.
double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The lines with their months taking turns: the first entry of every
// month, then the second of every month, and so on, each month's in their
// order.
RecordLines TakingTurns(const RecordLines& lines)
{
    std::map<std::string, std::vector<size_t>> months;
    size_t longest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines.Bytes(i);
        const size_t time = line.find('\a', line.find('\a') + 1) + 1;  // after the format and the id
        std::vector<size_t>& month = months[std::string(line.substr(time, 7))];
        month.push_back(i);
        longest = std::max(longest, month.size());
    }
    RecordLines turns;
    for (size_t round = 0; round < longest; ++round)
        for (const auto& month : months)
            if (round < month.second.size())
                turns.AddBytes(lines.Bytes(month.second[round]));
    return turns;
}

// What one import took; `ok` when it read, checked and stored the file.
struct Timing {
    bool ok = false;
    double wall = 0;
    double phases[3] = {0, 0, 0};  // read, check, save
    double cpu[2] = {0, 0};        // check, save
};

// Imports the file at `path` into a new, empty diary in `folder`, with
// the pictures it names from the folder `pictures` when that is not
// empty, and prints its lines; a failed import prints that it failed, and
// no goal.
Timing Import(const Report& report, const std::string& name, const wxString& path, const std::filesystem::path& folder,
              const std::string& format, long long diaryBytes, const wxString& pictures = wxString())
{
    Timing timing;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!Config().CreateDiary(wxString(folder.c_str()))) {
        report.Failed(name, "could not make the diary to import into");
        return timing;
    }
    ImportOptions options;
    options.format = wxString::FromUTF8(format);
    options.images = !pictures.empty();
    options.imageFolder = pictures;
    ImportPass::Result checked;
    ImportPass::Result imported;
    wxString message;
    const bool reset = Measure::ResetPeakMemory();
    const long long before = Measure::ResidentMemory();
    // Run once: every run would add the entries again.
    timing.wall = Measure::Median(1, [&] {
        RecordLines read;
        timing.phases[0] = Measure::Seconds([&] { timing.ok = ImportReader::ReadFile(path, "UTF8", read, message); });
        if (!timing.ok)
            return;
        ImportPass pass(read, options);
        const double start = CpuSeconds();
        timing.phases[1] = Measure::Seconds([&] { checked = pass.Check(); });
        const double checkedAt = CpuSeconds();
        timing.phases[2] = Measure::Seconds([&] { imported = pass.Save(); });
        timing.cpu[0] = checkedAt - start;
        timing.cpu[1] = CpuSeconds() - checkedAt;
        timing.ok = message.empty() && checked.ok && imported.ok;
    });
    report.LineIf(timing.ok, name, timing.wall, 0.6, (message + checked.message + imported.message).utf8_string());
    if (!timing.ok)
        return timing;
    const long long held = Measure::PeakMemory() - before;
    std::printf("peak memory of the import above the memory before it%s: %.1f MB = %.2f x the diary "
                "(goal 3 x: %s); process peak %.1f MB\n",
                reset ? "" : " (whole run)", Measure::Megabytes(held), static_cast<double>(held) / diaryBytes,
                held <= 3 * diaryBytes ? "met" : "MISSED", Measure::Megabytes(Measure::PeakMemory()));
    std::printf("import: read %.0f ms, check %.0f ms, save %.0f ms (CPU: check %.0f ms, save %.0f ms); %d entries "
                "checked, %d stored, %d already in the diary, %d without their pictures\n",
                timing.phases[0] * 1000, timing.phases[1] * 1000, timing.phases[2] * 1000, timing.cpu[0] * 1000,
                timing.cpu[1] * 1000, checked.entries, imported.entries, imported.skipped,
                static_cast<int>(imported.uncopiedPictures.size()));
    return timing;
}

// The export of `lines` in `format` at `path`.
bool Export(const RecordLines& lines, const std::string& format, const wxString& path)
{
    ExportOptions exportOptions;
    exportOptions.format = wxString::FromUTF8(format);
    return ExportFile(path, exportOptions).Write(lines, false).ok;
}

// A folder holding a picture (one small JPEG, linked under each name) for
// every picture name of the records; empty when it could not be made.
wxString PictureFolder(const RecordLines& lines, const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path picture = folder.parent_path() / "picture-to-import.jpg";
    wxInitAllImageHandlers();
    wxImage image(320, 240);
    image.SetRGB(wxRect(0, 0, 160, 120), 200, 60, 40);
    if (error || !image.SaveFile(wxString(picture.c_str()), wxBITMAP_TYPE_JPEG))
        return wxString();
    Index index;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString line = wxString::FromUTF8(lines.Bytes(i).data(), lines.Bytes(i).size());
        for (const EntryFieldKeys::Field field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg}) {
            const wxString name = index.GetRecordField(line, field);
            const std::filesystem::path target = folder / name.utf8_string();
            if (!name.empty() && !std::filesystem::exists(target))
                std::filesystem::create_hard_link(picture, target, error);
            if (error)
                return wxString();
        }
    }
    return wxString(folder.c_str());
}

}  // namespace

void Time(const Report& report, const std::string& work, const RecordLines& lines, long long diaryBytes,
          const std::string& file, const std::string& format)
{
    const std::filesystem::path folder(work);
    if (!file.empty()) {
        Import(report, "import the given file (" + format + "): read, check and save", wxString::FromUTF8(file),
               folder / "imported", format, diaryBytes);
        return;
    }
    const wxString ordered = wxString::FromUTF8(work) + "/export-to-import.txt";
    const wxString turns = wxString::FromUTF8(work) + "/export-taking-turns.txt";
    if (!Export(lines, format, ordered) || !Export(TakingTurns(lines), format, turns)) {
        report.Failed("export the diary to import (" + format + ")", "the export could not be written");
        return;
    }
    const Timing inOrder = Import(report, "import the whole diary (" + format + "): read, check and save", ordered,
                                  folder / "imported", format, diaryBytes);
    const Timing inTurns =
        Import(report, "import it with its months taking turns (" + format + "): read, check and save", turns,
               folder / "imported-taking-turns", format, diaryBytes);
    const wxString pictures = PictureFolder(lines, folder / "pictures-to-import");
    if (pictures.empty())
        report.Failed("import the whole diary with its pictures", "the pictures to import could not be made");
    else
        Import(report, "import the whole diary with its pictures (" + format + "): read, check and save", ordered,
               folder / "imported-with-pictures", format, diaryBytes, pictures);
    if (!inOrder.ok || !inTurns.ok)
        return;
    const double ratio = inTurns.wall / inOrder.wall;
    std::printf("months taking turns against in date order: %.2f x (goal 1.5 x: %s)\n", ratio,
                ratio <= 1.5 ? "met" : "MISSED");
}

}  // namespace ImportBench
