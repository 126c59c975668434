// A link or the help opens in the browser only when `xdg-open` finds one:
// an `xdg-open` that fails (no browser installed) or is missing is a
// failure, so the caller shows the page itself or says so. The `xdg-open`
// here is a script of the test's, first on the PATH.
#include "common/BrowserLaunch.h"
#include "common/CommandPrompts.h"

#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"

#include <gtest/gtest.h>
#include <wx/stopwatch.h>

#include <sys/stat.h>

#include <string>

namespace {

class BrowserLaunchTest : public WorkDirTest {
protected:
    // An xdg-open that notes its argument and then runs `body`.
    void FakeLauncher(const std::string& body)
    {
        work.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + work.Path("asked") + "\"\n" + body + "\n");
        ::chmod(work.Path("bin/xdg-open").c_str(), 0755);
    }

    ScopedEnvironment path_{"PATH", work.Path("bin") + ":/usr/bin:/bin"};
};

TEST_F(BrowserLaunchTest, OnlyALauncherThatSucceedsOrKeepsRunningCountsAsOpened)
{
    const struct {
        const char* body;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"exit 3", false},   // xdg-open: no program to open the page with
        {"exit 4", false},   // xdg-open: the program it found failed
        {"exec sleep 5", true},  // a browser running in the foreground
    };
    for (const auto& c : cases) {
        FakeLauncher(c.body);
        EXPECT_EQ(BrowserLaunch::Open("file:///tmp/a%20page.html"), c.opened) << c.body;
        EXPECT_EQ(work.Read("asked"), "file:///tmp/a%20page.html") << c.body;
    }
}

TEST_F(BrowserLaunchTest, AMissingLauncherIsAFailureWithoutAMessageBox)
{
    path_.Set(work.Path("bin"));
    const wxStopWatch clock;
    EXPECT_FALSE(DialogCommandPrompts(nullptr).OpenInBrowser("http://example.org/"));
    EXPECT_LT(clock.Time(), BrowserLaunch::WatchMilliseconds);
}

}  // namespace
