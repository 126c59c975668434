/*
 * Compares the CPU time and memory of showing pages of pictures in the program's HtmlWindow and in
 * a plain wxHtmlWindow. TimeAll writes the pictures, starts a virtual display and runs a fresh
 * child process for each round, page and reader; Run is the child's side and prints two figures,
 * which TimePage reads back. Parent and child share only the page's name, the reader's name and
 * the folder, so both rely on the same Pages table and PicturePath.
 */
#include "PagePicturesBench.h"

#include "Measure.h"
#include "VirtualDisplay.h"

#include "viewers/HtmlWindow.h"
#include "viewers/PagePictures.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A page of `count` pictures of `width` x `height`, each a JPEG of its own,
// and the most its CPU may be as a ratio to the plain page's.
struct Page {
    // The key that picks the page in the child and begins its picture files' names, so it must be
    // unique; `line` is only printed.
    const char* name;
    const char* line;
    int count;
    int width;
    int height;
    double goal;
};
const Page Pages[] = {
    {"camera", "one 24 MP camera JPEG", 1, 6000, 4000, 1.3},
    {"ten", "ten 12 MP JPEGs at their size", 10, 4000, 3000, 1.3},
    {"copies", "100 distinct 200 px display copies", 100, 200, 150, 1.5},
};

std::string PicturePath(const std::string& folder, const Page& page, int n)
{
    // Used both to write a picture and to link it, for example "<folder>/page-pictures/ten-3.jpg".
    return folder + "/page-pictures/" + page.name + "-" + std::to_string(n) + ".jpg";
}

// A photograph's worth of detail: smooth shades with grain, different for
// each `seed`, written as a camera writes it (quality 92).
bool WritePhoto(const std::string& path, int width, int height, unsigned seed)
{
    // The pixels are left uncleared, since the loop sets every byte.
    wxImage photo(width, height, false);
    unsigned char* pixel = photo.GetData();
    unsigned noise = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps, so a seed gives the same picture on every run. The grain
            // is 0 to 31, and the seed shifts the red: at x 0, seed 7 gives 259 plus grain, which
            // the mask brings to 3 to 34.
            noise = noise * 1103515245u + 12345u;
            const unsigned grain = (noise >> 16) & 31;
            *pixel++ = static_cast<unsigned char>((x * 255 / width + seed * 37 + grain) & 0xFF);
            *pixel++ = static_cast<unsigned char>((y * 255 / height + grain) & 0xFF);
            *pixel++ = static_cast<unsigned char>(((x + y) * 128 / (width + height) + 64 + grain) & 0xFF);
        }
    photo.SetOption(wxIMAGE_OPTION_QUALITY, 92);
    return photo.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_JPEG);
}

wxString PageHtml(const std::string& folder, const Page& page)
{
    wxString html = "<html><body>";
    // No size is given in the tags, so the reader has to get it from each picture.
    for (int n = 0; n < page.count; ++n)
        html += "<p><img src=\"" + wxString::FromUTF8(PicturePath(folder, page, n)) + "\"></p>";
    return html + "</body></html>";
}

struct Figures {
    // Seconds of CPU from setting the page until its events have settled.
    double cpu = 0;
    // Bytes by which the peak resident memory rose above what was held just before the page was
    // set.
    long long added = 0;
};

bool TimePage(const Page& page, const char* reader, const std::string& folder, Figures& figures)
{
    std::istringstream output(Measure::RunChild({"--page", page.name, reader, folder}));
    // A failed child gives empty output, so the extraction fails and the result is false. The
    // order must match what Run prints.
    return static_cast<bool>(output >> figures.cpu >> figures.added);
}

// Runs the queue until nothing has happened for a while.
void Settle(wxApp& app)
{
    const auto quiet = std::chrono::milliseconds(150);
    auto last = std::chrono::steady_clock::now();
    // The wait starts over after every batch of events, so this returns 150 ms after the last one.
    // The short sleep keeps an idle wait from adding much to the CPU time measured around it.
    while (std::chrono::steady_clock::now() - last < quiet) {
        bool busy = false;
        while (app.Pending()) {
            app.Dispatch();
            busy = true;
        }
        if (busy)
            last = std::chrono::steady_clock::now();
        else
            usleep(1000);
    }
}

class PageApp : public wxApp {
public:
    // Run makes the window itself after the start, so there is nothing to do here but let the
    // start go on.
    bool OnInit() override { return true; }
};

}  // namespace

namespace PagePicturesBench {

bool TimeAll(const std::string& folder, int runs)
{
    wxInitAllImageHandlers();
    std::filesystem::create_directories(folder + "/page-pictures");
    const double making = Measure::Seconds([&] {
        // Counts on across the pages, so each of the 111 pictures gets a seed of its own.
        unsigned seed = 0;
        for (const Page& page : Pages)
            for (int n = 0; n < page.count; ++n)
                WritePhoto(PicturePath(folder, page, n), page.width, page.height, ++seed);
    });
    std::printf("pages: the pictures made in %.1f s\n", making);
    std::fflush(stdout);  // before the display's processes are forked
    const VirtualDisplay display(folder);
    if (!display.IsOk()) {
        std::puts("pages: no virtual X server (Xvfb) could be started; the page lines are left out");
        return false;
    }
    // The order matters: index 0 is ours and index 1 plain in `rounds` and in the ratio below.
    const char* const readers[] = {"ours", "plain"};
    std::vector<Figures> rounds[std::size(Pages)][2];
    // An untimed round brings the pictures into the cache; then the pages
    // and the two readers in turn, so that a slow moment of the machine
    // spreads over all of them.
    for (int round = -1; round < runs; ++round)
        for (size_t p = 0; p < std::size(Pages); ++p)
            for (size_t r = 0; r < 2; ++r) {
                Figures figures;
                // The child runs before the round is tested, so round -1 does its work and only
                // its figures are dropped. A failed child just leaves its round out.
                if (TimePage(Pages[p], readers[r], folder, figures) && round >= 0)
                    rounds[p][r].push_back(figures);
            }
    // Turns false only when a page has no figures for one of its readers; a missed goal does not
    // change it.
    bool all = true;
    std::printf("pages (a fresh process each, %d rounds, medians; CPU of laying out and drawing the page, and the "
                "memory it added at its peak):\n",
                runs);
    for (size_t p = 0; p < std::size(Pages); ++p) {
        const Page& page = Pages[p];
        if (rounds[p][0].empty() || rounds[p][1].empty()) {
            std::printf("page: %-36s FAILED: a page's process failed\n", page.line);
            all = false;
            continue;
        }
        double cpu[2], added[2];
        for (size_t r = 0; r < 2; ++r) {
            // CPU and memory get separate medians, so the two printed for a reader may come from
            // different rounds.
            std::vector<double> cpus, adds;
            for (const Figures& figures : rounds[p][r]) {
                cpus.push_back(figures.cpu);
                adds.push_back(static_cast<double>(figures.added));
            }
            cpu[r] = Measure::MedianOf(cpus);
            added[r] = Measure::MedianOf(adds);
        }
        // Ours over plain: 240 ms against 200 ms is 1.2.
        const double ratio = cpu[1] > 0 ? cpu[0] / cpu[1] : 0;
        std::printf("page: %-36s %8.1f ms CPU, +%6.1f MB; plain wxHtmlWindow %8.1f ms, +%6.1f MB: %5.2f x "
                    "(target <= %g x: %s)\n",
                    page.line, cpu[0] * 1000, Measure::Megabytes(static_cast<long long>(added[0])), cpu[1] * 1000,
                    Measure::Megabytes(static_cast<long long>(added[1])), ratio, page.goal,
                    ratio <= page.goal ? "met" : "MISSED");
    }
    return all;
}

int Run(const std::string& name, const std::string& reader, const std::string& folder)
{
    const Page* page = nullptr;
    for (const Page& p : Pages)
        if (name == p.name)
            page = &p;
    // Any nonzero exit makes RunChild return an empty string, so the parent counts this child as
    // failed.
    if (!page || (reader != "ours" && reader != "plain"))
        return 2;
    auto* app = new PageApp;
    if (!Measure::StartWindows(app))
        return 1;
    // As each starts: the program installs its page reader at start-up, a
    // plain page reader has wx's image handlers alone.
    wxInitAllImageHandlers();
    const bool ours = reader == "ours";
    if (ours)
        PagePictures::Install();
    wxLogNull quiet;
    wxGUIEventLoop loop;
    // The app's Pending and Dispatch work on the active loop, and no main loop runs here. Without
    // this Settle would see no events and just wait out its time.
    const wxEventLoopActivator activate(&loop);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1000, 700));
    wxHtmlWindow* window = ours ? new HtmlWindow(frame) : new wxHtmlWindow(frame);
    frame->Show();
    // The empty window's own first drawing is finished here, so that it does not count towards the
    // page.
    Settle(*app);
    const wxString html = PageHtml(folder, *page);
    // The peak is reset and the starting figures taken after the HTML is built, so only the
    // reader's work is measured.
    Measure::ResetPeakMemory();
    const long long before = Measure::ResidentMemory();
    const double start = Measure::CpuSeconds();
    window->SetPage(html);
    window->Refresh();
    // Update draws at once what Refresh marked; the Settle that follows brings work left in the
    // queue into the measured time.
    window->Update();
    Settle(*app);
    const double cpu = Measure::CpuSeconds() - start;
    std::printf("%.6f %lld\n", cpu, Measure::PeakMemory() - before);
    // _exit does not flush stdio, so without this the figures would never reach the parent's pipe.
    std::fflush(stdout);
    // The process ends here: the window needs no orderly close.
    _exit(0);
}

}  // namespace PagePicturesBench
