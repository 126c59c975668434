// A link or the help opens in the browser only when `xdg-open` finds one:
// an `xdg-open` that fails (no browser installed), however late, or is
// missing is a failure, so the caller shows the page itself or says so. The
// `xdg-open` here is a script of the test's, first on the PATH.
#include "app/PA_QuenvarMain.h"
#include "common/BrowserLaunch.h"
#include "common/CommandPrompts.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_MultiViewer.h"

#include "ScriptedCommandPrompts.h"
#include "WindowDiaryFixture.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/testing.h>

#include <sys/stat.h>

#include <optional>
#include <string>

namespace {

class BrowserLaunchTest : public WindowDiaryFixture {
protected:
    // An xdg-open that notes its argument and then runs `body`.
    void FakeLauncher(const std::string& body)
    {
        work.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + work.Path("asked") + "\"\n" + body + "\n");
        ::chmod(work.Path("bin/xdg-open").c_str(), 0755);
    }

    ScopedEnvironment path_{"PATH", work.Path("bin") + ":/usr/bin:/bin"};
};

// xdg-open's exit status when a loaded machine takes seconds to find that
// no browser is there.
const char* const kLateFailure = "sleep 4; exit 3";

TEST_F(BrowserLaunchTest, TheLaunchIsJudgedByTheLaunchersExitWhenever)
{
    const struct {
        const char* body;
        bool opened;
    } cases[] = {
        {"exit 0", true},
        {"exit 3", false},  // xdg-open: no program to open the page with
        {"exit 4", false},  // xdg-open: the program it found failed
        {"sleep 3; exit 0", true},  // a browser running in the foreground, closed well
        {kLateFailure, false},
    };
    for (const auto& c : cases) {
        FakeLauncher(c.body);
        std::optional<bool> opened;
        const wxStopWatch clock;
        BrowserLaunch::Open("file:///tmp/a%20page.html", [&](bool ok) { opened = ok; });
        // The window goes on taking input meanwhile.
        EXPECT_LT(clock.Time(), 1000) << c.body;
        ASSERT_TRUE(WaitFor([&] { return opened.has_value(); }, 15000)) << c.body;
        EXPECT_EQ(*opened, c.opened) << c.body;
        EXPECT_EQ(work.Read("asked"), "file:///tmp/a%20page.html") << c.body;
    }
}

TEST_F(BrowserLaunchTest, AMissingLauncherIsAFailureWithoutAMessageBox)
{
    path_.Set(work.Path("bin"));
    bool failed = false;
    DialogCommandPrompts(nullptr).OpenInBrowser("http://example.org/", [&] { failed = true; });
    EXPECT_TRUE(WaitFor([&] { return failed; }, 5000));
}

TEST_F(BrowserLaunchTest, HelpFallsBackOnThePageViewerWhenTheLauncherFailsLate)
{
    FakeLauncher(kLateFailure);
    auto* frame = new PA_QuenvarMain(nullptr);
    frame->SetPrompts(std::make_unique<DialogCommandPrompts>(frame));
    frame->Show();
    RunCommand(frame, frame->CommandId(PA_QuenvarMain::CmdHelp));
    EXPECT_EQ(frame->PageViewer(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return frame->PageViewer() != nullptr; }, 15000));
    EXPECT_TRUE(frame->PageViewer()->IsShown());
    EXPECT_TRUE(frame->PageViewer()->ShownPage().Contains("<")) << frame->PageViewer()->ShownPage();
}

TEST_F(BrowserLaunchTest, ALinkThatFailsLateIsNamedInAMessage)
{
    FakeLauncher(kLateFailure);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Page");
    auto* page = new HtmlWindow(frame);
    frame->Show();
    page->OnLinkClicked(wxHtmlLinkInfo("http://example.org/late"));
    // The message comes while the event loop runs, once xdg-open ended.
    wxTEST_DIALOG(WaitFor([] { return false; }, 6000),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the link could not be opened"));
    frame->Destroy();
}

TEST_F(BrowserLaunchTest, ALateAnswerForAClosedWindowIsDropped)
{
    FakeLauncher("sleep 1; exit 3");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Page");
    auto* page = new HtmlWindow(frame);
    frame->Show();
    page->OnLinkClicked(wxHtmlLinkInfo("http://example.org/closed"));
    frame->Destroy();
    WaitFor([] { return false; }, 3000);
}

}  // namespace
