/*
 * Measures how one very large month file behaves. Time writes the file and starts this program
 * again; in that child, Run loads, sorts and changes the file and prints five numbers, which Time
 * reads back in the same order. TimeOf gives the same time for the same index in both processes,
 * so the child finds the month file without being told its name.
 */
#include "BigMonth.h"

#include "Measure.h"

#include "model/FieldMarks.h"
#include "model/MonthFileName.h"
#include "model/SafeFile.h"
#include "model/TextCodec.h"
#include "services/Memo.h"

#include <cstdio>
#include <sstream>

#include <unistd.h>

namespace BigMonth {

namespace {

// A time in January of `year`, the same sequence on every run.
wxString TimeOf(const Function& f, int year, long i)
{
    // The multiplier scatters neighbouring indices over the month, and each part of the time is
    // cut from other bits of the product. Index 0 gives January 1, 00:00:00; index 1 gives
    // 2654435761, and from it January 2, 13:42:03. The day is 1 + (0 to 30), which fits January's
    // 31 days.
    const unsigned long mixed = static_cast<unsigned long>(i) * 2654435761ul;
    return f.FormatRecordTime(Function::MakeDateTime(year, 1, 1 + mixed % 31, (mixed >> 5) % 24,
                                                     (mixed >> 10) % 60, (mixed >> 16) % 60));
}

// The field lines of a short entry (a line of about 90 bytes), as a diary
// kept for years in a single month file would hold.
wxArrayString ShortEntry(long i, const wxString& time)
{
    // The text changes only every fourth entry while the theme changes with each, so all 16 pairs
    // come up. Entry 6 gets theme 2, which is empty, and text 1, "Read on the train."
    static const char* const Texts[] = {"今日は川沿いを歩いた。", "Read on the train.", "雨。家で本を読んだ。",
                                        "Lunch with Aki."};
    static const char* const Themes[] = {"散歩", "Work", "", "Reading"};
    wxArrayString fields;
    fields.Add(wxString::Format("Quenvar_Id=%ld", 1000 + i));
    fields.Add("Quenvar_Time=" + time);
    fields.Add(i % 3 == 0 ? "Quenvar_Weather=Sun" : "Quenvar_Weather=Cloud");
    fields.Add("Quenvar_Theme=" + wxString::FromUTF8(Themes[i % 4]));
    fields.Add("Quenvar_Diary=" + wxString::FromUTF8(Texts[(i / 4) % 4]));
    fields.Add(i % 5 == 0 ? wxString("Quenvar_Keyword=family") + FieldMarks::KeywordEnd : wxString("Quenvar_Keyword="));
    fields.Add("Quenvar_Position=L");
    return fields;
}

}  // namespace

long long Write(int year)
{
    const Memo store;
    const wxString yearText = wxString::Format("%d", year);
    if (!store.MakeYearFolders(yearText))
        return 0;
    std::string bytes;
    for (long i = 0; i < Lines; ++i)
        bytes += TextCodec::ToUtf8(store.BuildRecordLine(ShortEntry(i, TimeOf(store, year, i))));
    // All the times lie in January of the year, so entry 0's time names the right file for the
    // whole million.
    const bool written = SafeFile::Replace(store.GetDataFilePath(MonthFileName::Of(TimeOf(store, year, 0))), bytes);
    return written ? static_cast<long long>(bytes.size()) : 0;
}

int Run(int year, const std::string& folder)
{
    if (chdir(folder.c_str()) != 0)
        return 1;
    const Memo store;
    const wxString time = TimeOf(store, year, 0);
    const wxString name = MonthFileName::Of(time);
    // Both must come before the first load: the peak then belongs to the three operations, and
    // `before` shows what the process held without them.
    Measure::ResetPeakMemory();
    const long long before = Measure::ResidentMemory();
    wxString middle;
    const double load = Measure::Seconds([&] {
        // The list is local to this step and is freed before the sort, so it doesn't add to the
        // memory of the later steps. Only the middle line is kept, index 500,000 of 1,000,000, to
        // be handed to ReplaceEntry.
        const wxArrayString lines = store.ReadRecordLines(name);
        if (!lines.empty())
            middle = lines[lines.size() / 2];
    });
    bool sorted = false;
    const double sort = Measure::Seconds([&] { sorted = store.SortMonthFile(time); });
    bool replaced = false;
    const double replace = Measure::Seconds([&] { replaced = store.ReplaceEntry(middle); });
    // Nothing is printed after a failure, so the parent can't read its five numbers and reports
    // the run as failed.
    if (!sorted || !replaced)
        return 1;
    std::printf("%.6f %.6f %.6f %lld %lld\n", load, sort, replace, before, Measure::PeakMemory());
    return 0;
}

void Time(const Report& report, int year, const std::string& folder)
{
    long long bytes = 0;
    const double writing = Measure::Seconds([&] { bytes = Write(year); });
    if (bytes == 0) {
        report.Failed("big month", "could not write the big month");
        return;
    }
    std::printf("big month: %ld lines, %.1f MB, written in %.1f s\n", Lines, Measure::Megabytes(bytes), writing);
    std::istringstream output(Measure::RunChild({"--big-month-run", std::to_string(year), folder}));
    double load = 0, sort = 0, replace = 0;
    long long before = 0, peak = 0;
    if (!(output >> load >> sort >> replace >> before >> peak)) {
        report.Failed("big month", "its run failed in its own process");
        return;
    }
    report.Line("big month: load 1,000,000 lines", load, 1.5);
    report.Line("big month: sort the file by time", sort, 3.0);
    report.Line("big month: replace one entry", replace, 3.0);
    std::printf("big month: peak memory %.1f MB (%.1f MB before loading; target < 1024 MB: %s)\n",
                Measure::Megabytes(peak), Measure::Megabytes(before), peak < 1024LL * 1024 * 1024 ? "met" : "MISSED");
}

}  // namespace BigMonth
