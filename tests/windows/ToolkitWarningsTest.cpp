// Every window and every dialog opens and resizes without a GTK warning or
// critical: GTK reports its layout faults only on stderr. The display has
// a window manager, as a user's desktop has: the first show of a frame
// takes another path there.
#include "EveryDialog.h"
#include "SearchTestData.h"

#include "app/CatalogLoader.h"
#include "WindowDiaryFixture.h"

#include "app/PA_QuenvarMain.h"
#include "batch/PX_Edit.h"
#include "designio/P_DesignEditer.h"
#include "editor/P_QuenvarMemo.h"
#include "grids/P_Saijiki.h"
#include "grids/P_ViewGridTextDiary.h"
#include "grids/P_ViewGridTextFile.h"
#include "grids/P_ViewGridTextFileList.h"
#include "viewers/P_MultiViewer.h"
#include "viewers/P_TextViewer.h"
#include "viewers/P_ViewDiary.h"
#include "viewers/P_ViewToki.h"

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

struct WindowKind {
    const char* name;
    std::function<wxTopLevelWindow*()> make;
};

const WindowKind Windows[] = {
    {"MainWindow", [] { return new PA_QuenvarMain(nullptr); }},
    {"DayView", [] { return new P_ViewDiary(nullptr); }},
    {"ChronologicalView", [] { return new P_ViewToki(nullptr); }},
    {"DaysByYearsGrid", [] { return new P_ViewGridTextDiary(nullptr); }},
    {"PerYearGrid", [] { return new P_ViewGridTextFile(nullptr); }},
    {"ListGrid", [] { return new P_ViewGridTextFileList(nullptr); }},
    {"Almanac", [] { return new P_Saijiki(nullptr); }},
    {"BatchEditor", [] { return new PX_Edit(nullptr); }},
    {"Editor", [] { return new P_QuenvarMemo(nullptr); }},
    {"MultiViewer", [] { return new P_MultiViewer(nullptr); }},
    {"TextViewer", [] { return new P_TextViewer(nullptr); }},
    {"DesignEditor", [] { return new P_DesignEditer(nullptr); }},
};

// A diary of a month's entries, a window manager, and GTK's warnings
// caught while a window is opened, shrunk to its least size and enlarged.
class ToolkitWarningsTest : public WindowDiaryFixture {
protected:
    static void SetUpTestSuite() { manager = std::make_unique<WindowManager>(); }
    static void TearDownTestSuite() { manager.reset(); }
    void TearDown() override
    {
        WindowDiaryFixture::TearDown();
        wxTranslations::Set(nullptr);
    }
    void SetUp() override
    {
        ASSERT_EQ(manager->Fault(), "");
        WindowDiaryFixture::SetUp();
        wxArrayString records;
        for (int day = 1; day <= 28; ++day)
            records.Add(searchdata::Record(std::to_string(1000 + day),
                                           wxString::Format("2020/02/%02d (Sat) 08:00:00", day).utf8_string(),
                                           "Sun", "tea", "", "Theme"));
        WriteMonthFiles(records);
        // More keywords than a list shows: its scroll bar appears.
        wxArrayString keywords;
        for (int keyword = 1; keyword <= 40; ++keyword)
            keywords.Add(wxString::Format("keyword %d", keyword));
        ASSERT_TRUE(Index().WriteKeywordList(wxString(), keywords));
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

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowWarningsTest, ::testing::ValuesIn(Windows),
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
