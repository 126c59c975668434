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
    // Brings `window` to the front until it is the active one: the manager
    // may hold a window back from the keyboard, as when the user was busy
    // elsewhere, and a click would ask again.
    static bool Activate(wxTopLevelWindow* window)
    {
        bool active = false;
        for (int attempt = 0; attempt < 5 && !active; ++attempt) {
            window->Raise();
            active = WaitFor([window] { return window->IsActive(); }, 2000);
        }
        return active;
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
    ASSERT_TRUE(Activate(window));
    const std::vector<std::string> shown = Tips(*toolBar);
    ASSERT_FALSE(shown.empty());
    for (const std::string& tip : shown)
        EXPECT_EQ(tip.empty(), Tipless.count(GetParam().name) == 1) << "tip \"" << tip << "\"";

    // Another window in front.
    auto* other = new wxFrame(nullptr, wxID_ANY, "Other");
    ASSERT_EQ(manager->ShowPlaced(*other), "");
    ASSERT_TRUE(Activate(other));
    ASSERT_TRUE(WaitFor([window] { return !window->IsActive(); }));
    EXPECT_EQ(Tips(*toolBar), NoTips(*toolBar)) << "behind another window";

    other->Destroy();
    ASSERT_TRUE(Activate(window));
    EXPECT_EQ(Tips(*toolBar), shown) << "in front again";

    // A command from a tool, which may open a window under the still
    // pointer before it returns.
    const int command = wxWindow::NewControlId();
    std::vector<std::string> whileRunning;
    window->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { whileRunning = Tips(*toolBar); }, command);
    RunCommand(toolBar, command, wxEVT_TOOL);
    EXPECT_EQ(whileRunning, NoTips(*toolBar)) << "while a command runs";
    EXPECT_EQ(Tips(*toolBar), shown) << "once the command is done";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolBarTipsTest, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowKind>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
