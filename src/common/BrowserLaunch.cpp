#include "common/BrowserLaunch.h"

#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <memory>

namespace {

// Hands the end of `xdg-open` to its caller, whenever it comes, and then
// deletes itself.
class LaunchWatch : public wxProcess {
public:
    LaunchWatch(std::function<void(bool)> ended, std::shared_ptr<bool> terminated)
        : ended_(std::move(ended)), terminated_(std::move(terminated))
    {
    }

    void OnTerminate(int, int status) override
    {
        *terminated_ = true;
        const std::function<void(bool)> ended = std::move(ended_);
        delete this;
        ended(status == 0);
    }

private:
    std::function<void(bool)> ended_;
    std::shared_ptr<bool> terminated_;
};

}  // namespace

void BrowserLaunch::Open(const wxString& url, std::function<void(bool opened)> ended)
{
    const wxString command = "xdg-open";
    const wchar_t* argv[] = {command.wc_str(), url.wc_str(), nullptr};
    auto terminated = std::make_shared<bool>(false);
    auto* watch = new LaunchWatch(ended, terminated);
    long pid = 0;
    {
        // A missing xdg-open makes the child log its failed exec: the
        // caller says what went wrong instead.
        const wxLogNull quiet;
        pid = wxExecute(argv, wxEXEC_ASYNC, watch);
    }
    if (pid == 0 && !*terminated) {
        delete watch;
        ended(false);
    }
}
