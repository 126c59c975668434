// A tool's tooltip never stays on the screen without the pointer on the
// tool: GTK draws a tip again for a still pointer when a window opens over
// it, and no motion takes that tip away. The tools of every window show
// their tips only while the window is the active one and no command of it
// runs. Windows are framed and focused by a window manager, as on a user's
// desktop; what is checked is the tip GTK is given for each tool.
#include "EveryWindow.h"
#include "ManagedWindowFixture.h"
#include "ScriptedCommandPrompts.h"

#include <wx/frame.h>
#include <wx/toolbar.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The tip of each tool of `toolBar`, separators left out.
std::vector<std::string> Tips(const wxToolBar& toolBar)
{
    std::vector<std::string> tips;
    for (size_t i = 0; i < toolBar.GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = toolBar.GetToolByPos(static_cast<int>(i));
        if (!tool->IsSeparator())
            tips.push_back(tool->GetShortHelp().utf8_string());
    }
    return tips;
}

std::vector<std::string> NoTips(const wxToolBar& toolBar)
{
    return std::vector<std::string>(Tips(toolBar).size());
}

class ToolBarTipsTest : public ManagedWindowFixture<WindowKind> {
protected:
    // Waits until the tool bar's tips are `tips`: the window learns of its
    // activation from the toolkit after the manager has made it active.
    static bool TipsBecome(const wxToolBar& toolBar, const std::vector<std::string>& tips)
    {
        return WaitFor([&] { return Tips(toolBar) == tips; });
    }
};

// The windows whose tools show no tips at all.
const std::set<std::string> Tipless = {"MultiViewer"};

TEST_P(ToolBarTipsTest, ToolsShowTipsOnlyWhileTheirWindowIsActiveAndNoCommandOfItRuns)
{
    wxTopLevelWindow* window = GetParam().make();
    auto* frame = dynamic_cast<wxFrame*>(window);
    wxToolBar* toolBar = frame ? frame->GetToolBar() : nullptr;
    if (!toolBar)
        GTEST_SKIP() << "no tool bar";
    ASSERT_EQ(manager->ShowPlaced(*window), "");
    ASSERT_TRUE(manager->Activate(*window));
    const bool tipless = Tipless.count(GetParam().name) == 1;
    const std::vector<std::string> noTips = NoTips(*toolBar);
    ASSERT_TRUE(WaitFor([&] { return tipless || Tips(*toolBar) != noTips; })) << "no tips while active";
    const std::vector<std::string> shown = Tips(*toolBar);
    ASSERT_FALSE(shown.empty());
    for (const std::string& tip : shown)
        EXPECT_EQ(tip.empty(), tipless) << "tip \"" << tip << "\"";

    // Another window in front.
    auto* other = new wxFrame(nullptr, wxID_ANY, "Other");
    ASSERT_EQ(manager->ShowPlaced(*other), "");
    ASSERT_TRUE(manager->Activate(*other));
    ASSERT_TRUE(WaitFor([window] { return !window->IsActive(); }));
    EXPECT_TRUE(TipsBecome(*toolBar, noTips)) << "behind another window";

    other->Destroy();
    ASSERT_TRUE(manager->Activate(*window));
    EXPECT_TRUE(TipsBecome(*toolBar, shown)) << "in front again";

    // A command from a tool, which may open a window under the still
    // pointer before it returns.
    const int command = wxWindow::NewControlId();
    std::vector<std::string> whileRunning;
    window->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { whileRunning = Tips(*toolBar); }, command);
    RunCommand(toolBar, command, wxEVT_TOOL);
    EXPECT_EQ(whileRunning, noTips) << "while a command runs";
    EXPECT_EQ(Tips(*toolBar), shown) << "once the command is done";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolBarTipsTest, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowKind>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
