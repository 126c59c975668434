#include "common/BrowserLaunch.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <memory>

namespace {

struct LaunchState {
    bool ended = false;
    int status = -1;
};

// Reports the end of `xdg-open`, which may come after the watch gave up
// on it, and then deletes itself.
class LaunchWatch : public wxProcess {
public:
    explicit LaunchWatch(std::shared_ptr<LaunchState> state) : state_(std::move(state)) {}

    void OnTerminate(int, int status) override
    {
        state_->ended = true;
        state_->status = status;
        delete this;
    }

private:
    std::shared_ptr<LaunchState> state_;
};

}  // namespace

bool BrowserLaunch::Open(const wxString& url)
{
    auto state = std::make_shared<LaunchState>();
    const wxString command = "xdg-open";
    const wchar_t* argv[] = {command.wc_str(), url.wc_str(), nullptr};
    auto* watch = new LaunchWatch(state);
    long pid = 0;
    {
        // A missing xdg-open makes the child log its failed exec: the
        // caller says what went wrong instead.
        const wxLogNull quiet;
        pid = wxExecute(argv, wxEXEC_ASYNC, watch);
    }
    if (pid == 0) {
        if (!state->ended)
            delete watch;
        return false;
    }
    // The windows take no input meanwhile.
    const wxWindowDisabler noInput;
    const wxStopWatch clock;
    while (!state->ended && clock.Time() < WatchMilliseconds) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    return !state->ended || state->status == 0;
}
