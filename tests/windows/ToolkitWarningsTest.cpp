// Every window opens and resizes without a GTK warning or critical: GTK
// reports its layout faults only on stderr. The display has a window
// manager, as a user's desktop has: the first show of a frame takes
// another path there.
#include "SearchTestData.h"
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
#include "support/WindowManager.h"

#include <wx/toplevel.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class ToolkitWarningsTest : public WindowDiaryFixture, public ::testing::WithParamInterface<WindowKind> {
protected:
    static void SetUpTestSuite() { manager = std::make_unique<WindowManager>(); }
    static void TearDownTestSuite() { manager.reset(); }
    void SetUp() override
    {
        ASSERT_EQ(manager->Fault(), "");
        WindowDiaryFixture::SetUp();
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

    static std::unique_ptr<WindowManager> manager;
};

std::unique_ptr<WindowManager> ToolkitWarningsTest::manager;

TEST_P(ToolkitWarningsTest, OpensAndResizesWithoutAToolkitWarning)
{
    wxArrayString records;
    for (int day = 1; day <= 28; ++day)
        records.Add(searchdata::Record(std::to_string(1000 + day),
                                       wxString::Format("2020/02/%02d (Sat) 08:00:00", day).utf8_string(), "Sun",
                                       "tea", "", "Theme"));
    WriteMonthFiles(records);
    const ToolkitDiagnostics diagnostics;
    wxTopLevelWindow* frame = GetParam().make();
    frame->Show();
    Settle();
    const wxSize opened = frame->GetSize();
    frame->SetSize(frame->GetMinSize());
    Settle();
    frame->SetSize(opened + wxSize(200, 100));
    Settle();
    EXPECT_EQ(diagnostics.Warnings(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolkitWarningsTest, ::testing::ValuesIn(Windows),
                         [](const ::testing::TestParamInfo<WindowKind>& testCase) { return testCase.param.name; });

}  // namespace
