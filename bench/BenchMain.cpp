// Times the main diary operations on a synthetic diary: see README.md.
#include "BatchEditorBench.h"
#include "GridViewsBench.h"
#include "BigMonth.h"
#include "DiaryOpens.h"
#include "ImportBench.h"
#include "PagePicturesBench.h"
#include "Measure.h"
#include "PictureBudget.h"
#include "SyntheticDiary.h"
#include "WindowOpens.h"

#include "services/ExportFile.h"

#include "model/Config.h"
#include "model/FieldMarks.h"
#include "model/SafeFile.h"
#include "services/Index.h"
#include "services/SearchCriteria.h"
#include "viewers/DayBook.h"

#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

using Measure::Median;
using Measure::Megabytes;
using Measure::PeakMemory;
using Measure::Seconds;

namespace {

// The mode flags are tested in Run in the order pictures, pagesOnly, importOnly, windowsOnly. When
// several are set, the first in that order decides, since each of them returns from Run.
struct Options {
    SyntheticDiary::Size size;
    int runs = 7;
    std::string folder;
    std::string share = QUENVAR_SOURCE_SHARE;
    bool keep = false;
    bool bigMonth = false;
    bool windowsOnly = false;
    bool importOnly = false;
    bool pagesOnly = false;
    std::string importFile;
    std::string importFormat = "Quenvar-Format";
    bool pictures = false;
    PictureBudget::Options pictureOptions;
};

void PrintUsage()
{
    std::puts(
        "usage: quenvar_bench [--years N] [--first-year YYYY] [--per-day N] [--runs N]\n"
        "                     [--folder DIR] [--keep] [--share DIR] [--big-month] [--windows-only]\n"
        "                     [--import-only] [--import-file FILE [--import-format NAME]] [--pages-only]\n"
        "                     [--pictures | --pictures-quick] [--pictures-largest]\n"
        "Makes a synthetic diary (default 30 years from 1996, 3 entries a day) in a new\n"
        "working folder (a temporary one, or DIR, which must not exist yet), then times\n"
        "the main operations, each over N runs (default 7), and prints the medians;\n"
        "the first opens run in fresh processes. --big-month also times a month file\n"
        "of 1,000,000 lines. --windows-only times the windows alone, --import-only the\n"
        "import alone; the import reads the diary's export in NAME (default\n"
        "Quenvar-Format), or with --import-file the file FILE in NAME. --pages-only times\n"
        "pages of pictures against a plain wxHtmlWindow, and makes no diary. --pictures (or\n"
        "--pictures-quick, with smaller pictures) times every road of hostile pictures\n"
        "against the decode of the largest picture allowed, and nothing else.");
}

// Fills `options` from the command line and returns false at the first argument it can't use: an
// unknown name, a missing value or a bad one. Options before that point have already been stored,
// so the caller must not go on with them after a false.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Takes the next argument as a number above 0 and moves `i` past it. atoi gives 0 for text
        // that doesn't start with a number, so "--runs abc" is refused just as "--runs 0" is.
        auto number = [&](int& target) {
            if (!hasValue)
                return false;
            target = std::atoi(argv[++i]);
            return target > 0;
        };
        // Each arm gives true when its option is wrong, so the whole condition means failure. The
        // flags are set inside the test: `!(options.keep = true)` stores true and gives false,
        // which is no failure. --pictures-quick sets both the mode and its quick option, while
        // --pictures-largest sets an option only and doesn't choose the mode. A new option must
        // keep this reversed sense and stand before the final `true`, which catches unknown names.
        if (arg == "--years" ? !number(options.size.years)
            : arg == "--first-year" ? !number(options.size.firstYear)
            : arg == "--per-day" ? !number(options.size.entriesPerDay)
            : arg == "--runs" ? !number(options.runs)
            : arg == "--folder" ? !(hasValue && !(options.folder = argv[++i]).empty())
            : arg == "--share" ? !(hasValue && !(options.share = argv[++i]).empty())
            : arg == "--keep" ? !(options.keep = true)
            : arg == "--big-month" ? !(options.bigMonth = true)
            : arg == "--windows-only" ? !(options.windowsOnly = true)
            : arg == "--import-only" ? !(options.importOnly = true)
            : arg == "--pages-only" ? !(options.pagesOnly = true)
            : arg == "--import-file" ? !(hasValue && !(options.importFile = argv[++i]).empty())
            : arg == "--import-format" ? !(hasValue && !(options.importFormat = argv[++i]).empty())
            : arg == "--pictures" ? !(options.pictures = true)
            : arg == "--pictures-quick" ? !(options.pictures = options.pictureOptions.quick = true)
            : arg == "--pictures-largest" ? !(options.pictureOptions.largest = true)
            : true)
            return false;
    }
    return true;
}

// Adds up the sizes of the regular files at any depth. A folder that can't be opened gives an
// empty walk by way of `error`, so the sum is then 0.
long long FolderBytes(const fs::path& folder)
{
    long long total = 0;
    std::error_code error;
    for (const auto& item : fs::recursive_directory_iterator(folder, error))
        if (item.is_regular_file())
            total += static_cast<long long>(item.file_size());
    return total;
}

// The entries of one date, as the day view picks them from what it read.
wxArrayString EntriesOfDate(Index& index, const RecordLines& lines, const wxString& date)
{
    // The field is compared by its beginning, so a time of day after the date doesn't matter. The
    // picked entries keep the order they have in `lines`.
    wxArrayString picked;
    for (const wxString& line : lines)
        if (index.GetField(line, wxString(FieldMarks::FieldEnd), 2).StartsWith(date))
            picked.Add(line);
    return picked;
}

// Up to `count` entries in a row from the middle of the diary, as one
// chronological page shows them.
wxArrayString EntriesFromMiddle(const RecordLines& lines, size_t count)
{
    // Of 1,000 lines the slice starts at index 500, so it needs no search for a date.
    return lines.Slice(lines.size() / 2, count);
}

// Sets up the working folder, moves into it, makes the diary and then runs the timings in a fixed
// order, because later ones use what earlier ones loaded. The return value is the exit status: 1
// when the setup fails or a report line has failed, otherwise 0.
int Run(const Options& options)
{
    // The diary's paths are taken from the working folder after the
    // change into it, so a relative folder or file must be made absolute
    // first.
    std::error_code error;
    // An empty name stays empty, as it stands for no file given and must not become a path.
    const std::string importFile =
        options.importFile.empty() ? std::string() : fs::absolute(options.importFile, error).string();
    // The process id in the default name keeps two benches running at the same time out of each
    // other's folder.
    const fs::path work = fs::absolute(options.folder.empty() ? fs::temp_directory_path() /
                                                                    ("quenvar-bench-" + std::to_string(getpid()))
                                                              : fs::path(options.folder),
                                       error);
    // A folder that already exists is refused, because the cleanup below removes the whole folder
    // with all it holds.
    if (error || fs::exists(work) || !fs::create_directories(work, error)) {
        std::fprintf(stderr, "cannot make a new folder %s\n", work.c_str());
        return 1;
    }
    // The folder is ours from here: it goes on every way out unless kept.
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> cleanup(
        options.keep ? nullptr : &work, [](const fs::path* folder) {
            // The process stands inside the folder during the run, so it steps out to / first and
            // removes the folder only if that worked. With --keep the pointer is null, and
            // unique_ptr doesn't call its deleter for null. The pointer refers to `work`, which is
            // declared earlier and so outlives it.
            std::error_code ignored;
            if (chdir("/") == 0)
                fs::remove_all(*folder, ignored);
        });
    // The copy is made before the change of folder, so a relative --share still counts from where
    // the bench was started.
    fs::create_directories(work / "share", error);
    fs::copy(options.share, work / "share" / "quenvar", fs::copy_options::recursive, error);
    if (error || chdir(work.c_str()) != 0) {
        std::fprintf(stderr, "cannot set up %s from %s\n", work.c_str(), options.share.c_str());
        return 1;
    }
    // The picture modes leave here, before a diary is made. Their status comes from a bool, so
    // true turns into 0.
    if (options.pictures)
        return PictureBudget::Run(work.string(), options.pictureOptions) ? 0 : 1;

    if (options.pagesOnly)
        return PagePicturesBench::TimeAll(work.string(), options.runs) ? 0 : 1;

    SyntheticDiary diary(options.size);
    bool written = false;
    // The diary's entries are written only if CreateDiary succeeded. Both steps fall into the time
    // printed as "made in".
    const double making = Seconds([&] { written = Config().CreateDiary(wxString(work.c_str())) && diary.Write(); });
    if (!written) {
        std::fprintf(stderr, "could not write the diary in %s\n", work.c_str());
        return 1;
    }
    // The diary's files reach the disk before anything is timed: a user's
    // diary is not being written out while a window opens, and the
    // writing-out would slow the first opens below by several times.
    sync();
    Index index;
    const wxArrayString settings = index.ReadSettingLines();
    const wxArrayString monthFiles = index.ListDataFiles(settings);
    // The size is taken before any timing changes the diary, and it is the divisor of the memory
    // ratios below. Only the diary's own folder counts, not the copied share folder beside it.
    const long long diaryBytes = FolderBytes(work / "velmora");
    std::printf("diary: %ld entries in %zu month files, %.1f MB on disk, made in %.1f s in %s\n",
                diary.EntryCount(), monthFiles.size(), Megabytes(diaryBytes), making, work.c_str());
    // The first load fills `lines` and leaves the files warm; the second is timed once and becomes
    // the figure this report is built on. The full run below builds its report on the plain
    // reading of the bytes instead.
    if (options.importOnly) {
        RecordLines lines;
        DiaryOpens::OpenRecords(index, lines);
        const Report report(Measure::Seconds([&] { DiaryOpens::OpenRecords(index, lines); }));
        ImportBench::Time(report, work.string(), lines, diaryBytes, importFile, options.importFormat);
        return report.AnyFailed() ? 1 : 0;
    }
    // The windows first, while this process holds nothing that would crowd
    // the children.
    WindowOpens::TimeAll(work.string(), options.runs, options.size.years);
    if (options.windowsOnly)
        return 0;
    // From here on the peak leaves out the making of the diary. If the reset fails the run goes
    // on, and the peak line further down says "whole run" instead.
    const bool peakReset = Measure::ResetPeakMemory();

    // Baseline: the month files' bytes, read and nothing more.
    std::vector<wxString> paths;
    // The paths are worked out ahead, so that the baseline times the reading alone.
    Config config;
    for (const wxString& name : monthFiles)
        paths.push_back(config.GetDataFilePath(name));
    const double reading = Median(options.runs, [&] {
        std::string bytes;
        for (const wxString& path : paths)
            SafeFile::ReadAll(path, bytes);
    });
    const Report report(reading);
    report.Line("read the month files' bytes (baseline)", reading);

    // A user waits for the first open of a window, in a process that has
    // read nothing yet: each first open runs in fresh processes (the median
    // of up to five).
    DiaryOpens::FirstOpen firsts[std::size(DiaryOpens::Kinds)];
    // Both arrays run parallel to DiaryOpens::Kinds: 0 is the plain load, 1 the day view, 2 the
    // chronological view, 3 the load with a reload. The bare indices below rely on that order.
    bool opened[std::size(DiaryOpens::Kinds)];
    for (size_t i = 0; i < std::size(DiaryOpens::Kinds); ++i)
        opened[i] = DiaryOpens::TimeFirstOpen(DiaryOpens::Kinds[i], work.string(), std::min(options.runs, 5), firsts[i]);
    // A first open's lines, or that it failed.
    auto firstOpenLine = [&](size_t kind, const char* name, double maxRatio, double targetSeconds = 0) {
        if (opened[kind])
            report.RatioLine(name, firsts[kind].seconds, maxRatio, targetSeconds);
        else
            report.Failed(name, "the first open failed in its own process");
    };
    // The warm open below fills this list as it is timed. The searches, the pages, the exports and
    // the import all read it afterwards, so that timing can't be dropped or moved behind them.
    RecordLines lines;
    firstOpenLine(0, "open: list and load every record line, first", 15, 0.3);
    report.RatioLine("open: list and load every record line, warm",
                     Median(options.runs, [&] { DiaryOpens::OpenRecords(index, lines); }), 8);
    // What the open itself took is the child's peak less what it held before. With 40 MB before
    // and a peak of 130 MB it held 90 MB, which for a diary of 30 MB is 3.00 x and still meets the
    // target. After a failed child the figures are zeros, hence the test of `opened` before
    // printing.
    const long long openHeld = firsts[0].peak - firsts[0].residentBefore;
    if (opened[0])
        std::printf(
            "memory of one open: %.1f MB held = %.2f x the diary on disk (target <= 3 x: %s); process peak %.1f MB\n",
            Megabytes(openHeld), static_cast<double>(openHeld) / diaryBytes,
            openHeld <= 3 * diaryBytes ? "met" : "MISSED", Megabytes(firsts[0].peak));
    // The peak of this child spans two loads into one list, and it is held to 5 x the diary where
    // a single open is held to 3 x.
    const long long reloadHeld = firsts[3].peak - firsts[3].residentBefore;
    if (opened[3])
        std::printf("memory of an open and a reload: %.1f MB held at the peak = %.2f x the diary (target <= 5 x: %s); "
                "process peak %.1f MB\n",
                Megabytes(reloadHeld), static_cast<double>(reloadHeld) / diaryBytes,
                reloadHeld <= 5 * diaryBytes ? "met" : "MISSED", Megabytes(firsts[3].peak));

    SearchCriteria word;
    word.allWords = SyntheticDiary::RareWord();
    // Each run overwrites the count, so the number printed near the end is the hits of one search
    // and not a sum over the runs.
    size_t found = 0;
    report.RatioLine("one-word search over the whole diary", Median(options.runs, [&] {
                         found = index.ApplySearchCriteria(word, lines).size();
                     }),
                     2);

    SearchCriteria advanced;
    advanced.weather[0] = advanced.weather[1] = true;      // Sun, Cloud
    advanced.weekdays[0] = advanced.weekdays[6] = true;    // weekends
    advanced.hourBlocks[1] = advanced.hourBlocks[5] = true;
    // The dates leave out about a quarter of the diary at each end. With 30 years from 1996,
    // whole-number division gives 30 / 4 = 7 and 90 / 4 = 22, so the range is 2003/04/01 to
    // 2018/03/31.
    advanced.startDate = wxString::Format("%d/04/01", options.size.firstYear + options.size.years / 4);
    advanced.endDate = wxString::Format("%d/03/31", options.size.firstYear + options.size.years * 3 / 4);
    advanced.anyKeywords.Add("family");
    advanced.anyKeywords.Add("friends");
    advanced.noKeywords.Add("work");
    advanced.noWords = "rain";
    size_t advancedFound = 0;
    // The criteria are turned into their text form once, outside the timing. The search below is
    // given that text, where the one-word search was given the object.
    const wxString stored = advanced.Format();
    report.RatioLine("advanced search (stored criteria, 9 filters)", Median(options.runs, [&] {
                         advancedFound = index.ApplySearchCriteria(index.diaryFolder, stored, lines).size();
                     }),
                     3);

    const wxArrayString view = index.ListViewSettingLines(settings);
    // For 30 years from 1996 this is 2011, so the day page shown is that of 2011/06/15.
    const int middleYear = options.size.firstYear + options.size.years / 2;
    const wxArrayString day = EntriesOfDate(index, lines, wxString::Format("%d/06/15", middleYear));
    report.Line("render one day page", Median(options.runs, [&] { index.RenderDayPage(day, view); }), 0.01);
    DayBook dayBook;
    firstOpenLine(1, "open the day view (load, dates, groups, page), first", 20);
    report.RatioLine("open the day view (load, dates, groups, page), warm",
                     Median(options.runs, [&] { DiaryOpens::OpenDayView(index, dayBook); }), 20);
    // `shown` lives outside the timed part, so each run steps on from the date the last one
    // reached instead of drawing the same page again. The dates come from `dayBook`, which the
    // warm open of the day view above has filled.
    wxString shown = wxString::Format("%d/06/15", middleYear);
    report.Line("day view: move one date (Next page)", Median(options.runs, [&] {
                    const int p = dayBook.days.StepForward(shown, false);
                    shown = dayBook.days.DateAt(p);
                    dayBook.Render(index, shown, dayBook.days.DateAfter(p));
                }),
                0.005);
    firstOpenLine(2, "open the chronological view (load, table, page), first", 20);
    report.RatioLine("open the chronological view (load, table, page), warm",
                     Median(options.runs, [&] { DiaryOpens::OpenTokiView(index); }), 20);
    const wxArrayString widestPage = EntriesFromMiddle(lines, 20);
    report.Line("render one chronological page (20 entries, widest step)",
                Median(options.runs, [&] { index.RenderTokiPage(widestPage, view); }), 0.01);
    const wxArrayString toki = EntriesFromMiddle(lines, 5);
    report.Line("render one chronological page (5 entries)",
                Median(options.runs, [&] { index.RenderTokiPage(toki, view); }));
    const wxArrayString longToki = EntriesFromMiddle(lines, 1000);
    report.Line("render one chronological page (1,000 entries)",
                Median(options.runs, [&] { index.RenderTokiPage(longToki, view); }));

    const wxString monthTime = index.FormatRecordTime(Function::MakeDateTime(middleYear, 6, 15, 12));
    report.Line("sort one month file", Median(options.runs, [&] { index.SortMonthFile(monthTime); }));

    // Counts on from the last id the diary gave out, by one for each entry appended below.
    long lastId = diary.LastId();
    // The entries saved at this time stay in the last year's December. `lines` was loaded earlier,
    // so the exports below are given the diary without them.
    const wxString saveTime =
        index.FormatRecordTime(Function::MakeDateTime(options.size.firstYear + options.size.years - 1, 12, 31, 23, 30));
    bool saved = true;
    const double saving = Median(options.runs, [&] {
        const wxArrayString entry = diary.MakeEntry(saveTime);
        const wxString path = index.PrepareMonthFile(saveTime);
        // The order of the chain matters: without a path nothing is appended, and the last id is
        // raised and stored only once the entry's line has been written. `saved` stands last, so a
        // failure in one run doesn't cut short the work of the next.
        saved = !path.empty() && index.AppendTextFile(path, index.BuildRecordLine(entry)) &&
                index.WriteDataLastId(++lastId) && saved;
    });
    report.LineIf(saved, "save one new entry (prepare, append, settings)", saving, 0.02, "a save failed");

    BatchEditorBench::Time(report, index, options.runs, middleYear);
    GridViewsBench::Time(report, index, options.runs);

    // Read before the exports start, so that their memory doesn't enter this figure.
    const long long peak = PeakMemory();
    std::printf("found: %zu entries by the word, %zu by the advanced search; %zu entries on the day page\n", found,
                advancedFound, day.size());
    std::printf("peak memory%s, with the day view, the lists and pages above all held: %.1f MB = %.2f x the diary on "
                "disk\n",
                peakReset ? " after making the diary" : " (whole run)", Megabytes(peak),
                static_cast<double>(peak) / diaryBytes);

    // The whole diary exported, as the main window's export does it. The
    // export holds its file's bytes once in memory: its peak is shown apart
    // from the diary's own operations above.
    for (const char* format : {"Quenvar-Format", "XML"}) {
        ExportOptions exportOptions;
        exportOptions.format = format;
        const ExportFile file(wxString(work.c_str()) + "/export.txt", exportOptions);
        const std::string name = std::string("export the whole diary (") + format + ")";
        bool exported = true;
        // Here too the write comes before `&& exported`, so every run does the full work even
        // after a failure.
        const double writing = Median(options.runs, [&] { exported = file.Write(lines, false).ok && exported; });
        report.LineIf(exported, name, writing, 1.0, "an export failed");
    }

    // The peak isn't reset before the exports, so this figure covers the earlier work as well as
    // theirs.
    std::printf("peak memory with the exports: %.1f MB\n", Megabytes(PeakMemory()));

    ImportBench::Time(report, work.string(), lines, diaryBytes, importFile, options.importFormat);

    // The month of 1,000,000 lines lies in the year before the diary.
    if (options.bigMonth)
        BigMonth::Time(report, options.size.firstYear - 1, work.string());
    return report.AnyFailed() ? 1 : 0;
}

}  // namespace

// Sorts out the child calls by their first argument and their exact count, then runs the bench
// itself. A child name with the wrong number of arguments falls through to ParseOptions, which
// doesn't know it, and ends in the usage text with status 2.
int main(int argc, char** argv)
{
    // The bench runs itself again for what must start in a fresh process.
    // A window's process starts wx with its windows itself.
    if (argc == 4 && std::strcmp(argv[1], "--window") == 0)
        return WindowOpens::Run(argv[2], argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "--page") == 0)
        return PagePicturesBench::Run(argv[2], argv[3], argv[4]);
    const bool pictureRoad = argc == 5 && std::strcmp(argv[1], "--picture-road") == 0;
    // These children need wx started below, so they are only noted here. The flag also keeps them
    // away from ParseOptions, which would refuse their names.
    const bool child = pictureRoad || (argc == 4 && (std::strcmp(argv[1], "--first-open") == 0 ||
                                                     std::strcmp(argv[1], "--big-month-run") == 0));
    Options options;
    if (!child && !ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    // Must live until main returns, since wx is shut down when it is destroyed.
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    // Holds back wx's log messages for as long as it lives, so they don't mix with the figures.
    // Failures are told through return values instead.
    wxLogNull quiet;
    if (pictureRoad)
        return PictureBudget::RunRoad(argv[2], argv[3], argv[4]);
    // --picture-road has returned by now and `child` admits just two other names, so whatever
    // isn't --first-open here is --big-month-run.
    if (child)
        return std::strcmp(argv[1], "--first-open") == 0 ? DiaryOpens::RunFirstOpen(argv[2], argv[3])
                                                         : BigMonth::Run(std::atoi(argv[2]), argv[3]);
    return Run(options);
}
