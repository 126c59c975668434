// Every window and every dialog opens and resizes without a GTK warning or
// critical: GTK reports its layout faults only on stderr. The display has
// a window manager, as a user's desktop has: the first show of a frame
// takes another path there.
#include "EveryDialog.h"
#include "EveryWindow.h"

#include "app/CatalogLoader.h"
#include "MonthDiaryFixture.h"

#include "support/ToolkitDiagnostics.h"
#include "support/UnexpectedDialogHook.h"
#include "support/WindowManager.h"

#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

void PrintTo(const DialogOpener& opener, std::ostream* out) { *out << opener.window << " " << opener.name; }

namespace {

// A diary of a month's entries, a window manager, and GTK's warnings
// caught while a window is opened, shrunk to its least size and enlarged.
class ToolkitWarningsTest : public MonthDiaryFixture {
protected:
    static void SetUpTestSuite() { manager = std::make_unique<WindowManager>(); }
    static void TearDownTestSuite() { manager.reset(); }
    void TearDown() override
    {
        MonthDiaryFixture::TearDown();
        wxTranslations::Set(nullptr);
    }
    void SetUp() override
    {
        ASSERT_EQ(manager->Fault(), "");
        MonthDiaryFixture::SetUp();
        WriteMonthAndKeywords(40);
    }

    // GTK sizes and draws on its frame clock: let it run a few frames.
    static void Settle()
    {
        const wxStopWatch clock;
        while (clock.Time() < 300) {
            wxTheApp->Yield();
            wxMilliSleep(5);
        }
    }

    // Settles the shown window, then shrinks and enlarges it.
    static void Resize(wxTopLevelWindow& window)
    {
        Settle();
        const wxSize opened = window.GetSize();
        window.SetSize(window.GetMinSize());
        Settle();
        window.SetSize(opened + wxSize(200, 100));
        Settle();
    }

    static std::unique_ptr<WindowManager> manager;
};

std::unique_ptr<WindowManager> ToolkitWarningsTest::manager;

class WindowWarningsTest : public ToolkitWarningsTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(WindowWarningsTest, OpensAndResizesWithoutAToolkitWarning)
{
    const ToolkitDiagnostics diagnostics;
    wxTopLevelWindow* frame = GetParam().make();
    frame->Show();
    Resize(*frame);
    EXPECT_EQ(diagnostics.Warnings(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowWarningsTest, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowKind>& testCase) { return testCase.param.name; });

// Each dialog in each language: Japanese text lays out taller.
class DialogWarningsTest : public ToolkitWarningsTest,
                           public ::testing::WithParamInterface<std::tuple<DialogOpener, std::string>> {};

// Modal, as its window runs it: the modal loop is where the user meets it.
TEST_P(DialogWarningsTest, OpensAndResizesWithoutAToolkitWarning)
{
    const auto& [opener, language] = GetParam();
    ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/" + language)),
                                language == "ja" ? "ja_JP" : "en_GB"),
              0);
    const ToolkitDiagnostics diagnostics;
    const std::unique_ptr<wxDialog> dialog = opener.make();
    dialog->CallAfter([&dialog] {
        Resize(*dialog);
        dialog->EndModal(wxID_CANCEL);
    });
    const UnexpectedDialogHook::RunsForReal runsForReal(*dialog);
    dialog->ShowModal();
    EXPECT_EQ(diagnostics.Warnings(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogWarningsTest,
                         ::testing::Combine(::testing::ValuesIn(EveryDialog()), ::testing::Values(std::string("en"), std::string("ja"))),
                         [](const ::testing::TestParamInfo<std::tuple<DialogOpener, std::string>>& testCase) {
                             const DialogOpener& opener = std::get<0>(testCase.param);
                             return std::string(opener.window) + "_" + opener.name + "_" +
                                    std::get<1>(testCase.param);
                         });

}  // namespace
