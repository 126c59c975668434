/*
 * Carries out the opens that the bench times, both warm in its own process and first in a child.
 * TimeFirstOpen starts one child after another; in each, RunFirstOpen looks up the open by its
 * name and prints the seconds, the memory before and the peak, and the parent reads them in that
 * order.
 */
#include "DiaryOpens.h"

#include "Measure.h"

#include "services/Index.h"
#include "viewers/DayBook.h"
#include "viewers/DiaryRead.h"
#include "viewers/TokiPages.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include <unistd.h>

namespace DiaryOpens {

// The order must match the `opens` array in RunFirstOpen, which is picked by the same index.
const char* const Kinds[4] = {"records", "day", "toki", "reload"};

void OpenRecords(Index& index, RecordLines& lines)
{
    index.LoadRecordLines(index.ListDataFiles(index.ReadSettingLines()), lines);
}

void OpenDayView(Index& index, DayBook& book)
{
    // Starting from an empty book makes a warm run load everything again, as a first open does.
    book = DayBook();
    book.Load(index);
    if (book.days.Count() > 0)
        book.Render(index, book.days.DateAt(book.days.Count() - 1), DiaryDays::NoDate);
}

void OpenTokiView(Index& index)
{
    DiaryRead read;
    read.Load(index);
    TokiPages pages;
    pages.BuildDateTable(read.records);
    pages.SetLength(read.records.size());
    pages.LatestPage(read.records.size());
    const TokiPages::Range range = pages.PageAt(pages.Start1());
    index.RenderTokiPage(read.records.Slice(range.first, range.count), read.viewSettings);
}

bool TimeFirstOpen(const std::string& kind, const std::string& folder, int runs, FirstOpen& result)
{
    std::vector<FirstOpen> firsts(static_cast<size_t>(runs));
    for (FirstOpen& first : firsts) {
        std::istringstream output(Measure::RunChild({"--first-open", kind, folder}));
        if (!(output >> first.seconds >> first.residentBefore >> first.peak))
            return false;
    }
    std::sort(firsts.begin(), firsts.end(), [](const FirstOpen& a, const FirstOpen& b) { return a.seconds < b.seconds; });
    // Whole results are sorted by time, so the memory figures belong to the run with the median
    // time. Of 5 runs this is the third, and of 4 also the third.
    result = firsts[firsts.size() / 2];
    return true;
}

int RunFirstOpen(const std::string& kind, const std::string& folder)
{
    if (chdir(folder.c_str()) != 0)
        return 1;
    Index index;
    RecordLines lines;
    DayBook book;
    const std::function<void()> opens[] = {
        [&] { OpenRecords(index, lines); },
        [&] { OpenDayView(index, book); },
        [&] { OpenTokiView(index); },
        // A reload reads into the list that holds the diary, as a viewer does.
        [&] {
            OpenRecords(index, lines);
            OpenRecords(index, lines);
        },
    };
    for (size_t i = 0; i < std::size(Kinds); ++i) {
        if (kind != Kinds[i])
            continue;
        Measure::ResetPeakMemory();
        const long long before = Measure::ResidentMemory();
        const double seconds = Measure::Seconds(opens[i]);
        std::printf("%.6f %lld %lld\n", seconds, before, Measure::PeakMemory());
        return 0;
    }
    // No open has this name.
    return 2;
}

}  // namespace DiaryOpens
