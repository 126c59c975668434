#include "WindowOpens.h"

#include "Measure.h"
#include "VirtualDisplay.h"

#include "app/PA_QuenvarMain.h"
#include "batch/PX_Edit.h"
#include "model/SettingsKeys.h"
#include "services/Index.h"
#include "viewers/PagePictures.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The start windows (the main window's GEN_START_ keys) each line opens;
// the batch editor is opened on the middle year after the main window.
struct Kind {
    const char* name;
    const char* line;
    std::vector<const char*> startKeys;
    bool batch;
};
const Kind Kinds[] = {
    {"main", "main window alone", {}, false},
    {"day", "day view", {SettingsKeys::GEN_START_DIARY}, false},
    {"toki", "chronological view", {SettingsKeys::GEN_START_TOKI}, false},
    {"grid-days", "days-by-years grid", {SettingsKeys::GEN_START_VGT_DIARY}, false},
    {"grid-year", "per-year grid", {SettingsKeys::GEN_START_VGT_FILE}, false},
    {"almanac", "almanac", {SettingsKeys::GEN_START_SAIJIKI}, false},
    {"all", "all five start windows",
     {SettingsKeys::GEN_START_DIARY, SettingsKeys::GEN_START_TOKI, SettingsKeys::GEN_START_VGT_DIARY,
      SettingsKeys::GEN_START_VGT_FILE, SettingsKeys::GEN_START_SAIJIKI},
     false},
    {"batch", "batch editor on a year", {}, true},
};
const char* const AllStartKeys[] = {SettingsKeys::GEN_START_MEMO,     SettingsKeys::GEN_START_TOKI,
                                    SettingsKeys::GEN_START_DIARY,    SettingsKeys::GEN_START_VGT_FILE,
                                    SettingsKeys::GEN_START_VGT_DIARY, SettingsKeys::GEN_START_SAIJIKI};

// The queue counts as idle after this long without an event.
const auto Quiet = std::chrono::milliseconds(250);
// A window that never settles (a blinking cursor) is cut off here.
const auto Longest = std::chrono::seconds(20);

// Notes which top-level windows have drawn something, and the moment the
// last of them first did: the content is then on the screen.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && !contentShown) {
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                painted.insert(wxGetTopLevelParent(window));
            bool all = true;
            for (wxWindow* top : wxTopLevelWindows)
                if (top->IsShown() && !painted.count(top))
                    all = false;
            if (all) {
                contentShown = true;
                contentAt = Clock::now();
                contentCpu = Measure::CpuSeconds();
                // The thread's new name splits a profile of the process
                // (perf's comm) into before and after the content.
                prctl(PR_SET_NAME, "after-content");
            }
        }
        return Event_Skip;
    }

    std::set<wxWindow*> painted;
    bool contentShown = false;
    Clock::time_point contentAt;
    double contentCpu = 0;
};

struct Figures {
    double idle = 0;
    double content = 0;
    double cpuAfter = 0;
    long long peak = 0;
};

bool TimeKind(const Kind& kind, const std::string& folder, Figures& figures)
{
    std::istringstream output(Measure::RunChild({"--window", kind.name, folder}));
    return static_cast<bool>(output >> figures.idle >> figures.content >> figures.cpuAfter >> figures.peak);
}

}  // namespace

namespace WindowOpens {

bool TimeAll(const std::string& folder, int runs, int years)
{
    const VirtualDisplay display(folder);
    if (!display.IsOk()) {
        std::puts("windows: no virtual X server (Xvfb) could be started; the window lines are left out");
        return false;
    }
    // The first window of a new diary also waits for its files to come
    // into the cache: an untimed one first.
    Figures warmUp;
    TimeKind(Kinds[0], folder, warmUp);
    const size_t count = std::size(Kinds);
    std::vector<std::vector<Figures>> rounds(count);
    // The windows in turn, round after round, so that a slow moment of the
    // machine spreads over all of them.
    for (int round = 0; round < runs; ++round)
        for (size_t k = 0; k < count; ++k) {
            Figures figures;
            if (TimeKind(Kinds[k], folder, figures))
                rounds[k].push_back(figures);
            else
                std::fprintf(stderr, "the window \"%s\" failed in its own process\n", Kinds[k].line);
        }
    const auto median = [&](size_t k, double Figures::*field) {
        std::vector<double> values;
        for (const Figures& figures : rounds[k])
            values.push_back(figures.*field);
        return Measure::MedianOf(values);
    };
    const double mainAlone = median(0, &Figures::idle);
    std::printf("windows (a fresh process each, %d rounds, medians; time from creation to content drawn and the "
                "queue idle; %s):\n",
                runs, display.HasWindowManager() ? "with openbox" : "no window manager found");
    for (size_t k = 0; k < count; ++k) {
        if (rounds[k].empty())
            continue;
        const Kind& kind = Kinds[k];
        const double idle = median(k, &Figures::idle);
        const double ratio = mainAlone > 0 ? idle / mainAlone : 0;
        const double cpuAfter = median(k, &Figures::cpuAfter);
        std::vector<double> peaks;
        for (const Figures& figures : rounds[k])
            peaks.push_back(static_cast<double>(figures.peak));
        const double peak = Measure::MedianOf(peaks);
        const std::string name = kind.name;
        const double goal = name == "day" ? (years >= 60 ? 2.5 : 2) : name == "toki" ? 2 : name == "all" ? 4 : 0;
        char goals[160] = "";
        if (goal > 0)
            std::snprintf(goals, sizeof goals, "  target <= %g x: %s", goal, ratio <= goal ? "met" : "MISSED");
        if (name == "day" || name == "toki")
            std::snprintf(goals + std::strlen(goals), sizeof goals - std::strlen(goals), ", peak <= 60 MB: %s",
                          peak <= 60e6 ? "met" : "MISSED");
        std::printf("window: %-28s %8.1f ms = %5.2f x the main window (content drawn at %6.1f ms), "
                    "CPU after it %5.1f ms (target < 50 ms: %s), peak %5.1f MB%s\n",
                    kind.line, idle * 1000, ratio, median(k, &Figures::content) * 1000, cpuAfter * 1000,
                    cpuAfter < 0.05 ? "met" : "MISSED", Measure::Megabytes(static_cast<long long>(peak)), goals);
    }
    return true;
}

int Run(const std::string& name, const std::string& folder)
{
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds)
        if (name == k.name)
            kind = &k;
    if (!kind || chdir(folder.c_str()) != 0)
        return 2;
    auto* app = new BenchApp;
    if (!Measure::StartWindows(app))
        return 1;
    // As the program starts: the toolbars' pictures are PNG files.
    wxInitAllImageHandlers();
    PagePictures::Install();
    int status = 1;
    {
        wxLogNull quiet;
        // The start windows of this line, and no look at the version page.
        Index index;
        wxArrayString settings;
        settings.Add(SettingsKeys::Line(SettingsKeys::GEN_GET_INFO, "NO"));
        for (const char* key : AllStartKeys) {
            const bool on = std::find_if(kind->startKeys.begin(), kind->startKeys.end(), [key](const char* k) {
                                return std::string(k) == key;
                            }) != kind->startKeys.end();
            settings.Add(SettingsKeys::Line(key, on ? "ON" : "OFF"));
        }
        if (index.WriteSettingLines(settings)) {
            // The queue is run here, a step at a time, instead of by a main
            // loop that would not say when it fell idle.
            wxGUIEventLoop loop;
            const wxEventLoopActivator activate(&loop);
            Measure::ResetPeakMemory();
            const Clock::time_point start = Clock::now();
            auto* main = new PA_QuenvarMain(nullptr);
            main->Show();
            if (kind->batch) {
                auto* batch = new PX_Edit(main);
                batch->Show();
                batch->ChooseYear(static_cast<int>(batch->YearList()->GetCount() / 2));
            }
            Clock::time_point last = Clock::now();
            while (Clock::now() - last < Quiet && Clock::now() - start < Longest) {
                bool busy = false;
                while (app->Pending()) {
                    app->Dispatch();
                    busy = true;
                }
                if (busy)
                    last = Clock::now();
                else
                    usleep(1000);
            }
            const double idle = std::chrono::duration<double>(last - start).count();
            const double content =
                app->contentShown ? std::chrono::duration<double>(app->contentAt - start).count() : idle;
            const double cpuAfter = app->contentShown ? std::max(0.0, Measure::CpuSeconds() - app->contentCpu) : 0;
            std::printf("%.6f %.6f %.6f %lld\n", idle, content, cpuAfter, Measure::PeakMemory());
            std::fflush(stdout);
            status = 0;
        }
    }
    // The process ends here: the windows need no orderly close.
    _exit(status);
}

}  // namespace WindowOpens
