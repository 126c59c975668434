#include "ImportBench.h"

#include "Measure.h"

#include "services/ExportFile.h"
#include "services/ImportPass.h"
#include "services/ImportReader.h"
#include "model/Config.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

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

}  // namespace

void Time(const Report& report, const std::string& work, const RecordLines& lines, long long diaryBytes,
          const std::string& file, const std::string& format)
{
    wxString importPath = wxString::FromUTF8(file);
    if (file.empty()) {
        ExportOptions exportOptions;
        exportOptions.format = wxString::FromUTF8(format);
        importPath = wxString::FromUTF8(work) + "/export-to-import.txt";
        if (!ExportFile(importPath, exportOptions).Write(lines, false).ok)
            std::fprintf(stderr, "the export to import failed\n");
    }
    const std::filesystem::path other = std::filesystem::path(work) / "imported";
    std::error_code error;
    std::filesystem::create_directories(other, error);
    if (!Config().CreateDiary(wxString(other.c_str()))) {
        std::fprintf(stderr, "could not make the diary to import into\n");
        return;
    }
    ImportOptions options;
    options.format = wxString::FromUTF8(format);
    ImportPass::Result checked;
    ImportPass::Result imported;
    wxString message;
    double phases[3] = {0, 0, 0};  // read, check, save
    double cpu[2] = {0, 0};        // check, save
    const bool reset = Measure::ResetPeakMemory();
    const long long before = Measure::ResidentMemory();
    // Run once: every run would add the entries again.
    const std::string name = file.empty() ? "import the whole diary (" + format + "): read, check and save"
                                          : "import the given file (" + format + "): read, check and save";
    report.Line(name.c_str(),
                Measure::Median(1, [&] {
                    RecordLines read;
                    bool ok = false;
                    phases[0] = Measure::Seconds([&] { ok = ImportReader::ReadFile(importPath, "UTF8", read, message); });
                    if (!ok)
                        return;
                    ImportPass pass(read, options);
                    const double start = CpuSeconds();
                    phases[1] = Measure::Seconds([&] { checked = pass.Check(); });
                    const double checkedAt = CpuSeconds();
                    phases[2] = Measure::Seconds([&] { imported = pass.Save(); });
                    cpu[0] = checkedAt - start;
                    cpu[1] = CpuSeconds() - checkedAt;
                }),
                0.6);
    const long long held = Measure::PeakMemory() - before;
    std::printf("peak memory of the import above the memory before it%s: %.1f MB = %.2f x the diary "
                "(goal 3 x: %s); process peak %.1f MB\n",
                reset ? "" : " (whole run)", Measure::Megabytes(held), static_cast<double>(held) / diaryBytes,
                held <= 3 * diaryBytes ? "met" : "MISSED", Measure::Megabytes(Measure::PeakMemory()));
    std::printf("import: read %.0f ms, check %.0f ms, save %.0f ms (CPU: check %.0f ms, save %.0f ms); %d entries "
                "checked, %d stored, %d already in the diary\n",
                phases[0] * 1000, phases[1] * 1000, phases[2] * 1000, cpu[0] * 1000, cpu[1] * 1000, checked.entries,
                imported.entries, imported.skipped);
    if (!message.empty() || !checked.ok || !imported.ok)
        std::fprintf(stderr, "the import failed: %s%s%s\n", message.utf8_str().data(),
                     checked.message.utf8_str().data(), imported.message.utf8_str().data());
}

}  // namespace ImportBench
