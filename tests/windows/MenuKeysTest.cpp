// Every key a window's menu assigns runs the menu's command whatever
// control of the window has the keyboard: a control that would take the key
// for itself (the date field opens its calendar on F4) does not get it
// first. Real keys, in windows framed and focused by a window manager.
#include "EveryWindow.h"
#include "ManagedWindowFixture.h"
#include "ScriptedCommandPrompts.h"

#include "viewers/P_ViewDiary.h"

#include <wx/accel.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

struct MenuKey {
    int command;
    int flags;  // wxACCEL_CTRL, wxACCEL_ALT, wxACCEL_SHIFT
    int key;
    std::string label;
};

void AddMenuKeys(const wxMenu& menu, std::vector<MenuKey>& keys)
{
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->GetSubMenu()) {
            AddMenuKeys(*item->GetSubMenu(), keys);
            continue;
        }
        const wxAcceleratorEntry* accel = item->GetAccel();
        if (accel && item->IsEnabled())
            keys.push_back({item->GetId(), accel->GetFlags(), accel->GetKeyCode(), accel->ToString().utf8_string()});
        delete accel;
    }
}

std::vector<MenuKey> MenuKeys(const wxFrame& frame)
{
    std::vector<MenuKey> keys;
    if (const wxMenuBar* bar = frame.GetMenuBar())
        for (size_t m = 0; m < bar->GetMenuCount(); ++m)
            AddMenuKeys(*bar->GetMenu(m), keys);
    return keys;
}

int Modifiers(int accelFlags)
{
    return (accelFlags & wxACCEL_CTRL ? wxMOD_CONTROL : 0) | (accelFlags & wxACCEL_ALT ? wxMOD_ALT : 0) |
           (accelFlags & wxACCEL_SHIFT ? wxMOD_SHIFT : 0);
}

// The controls of `window` that take the keyboard.
void AddFocusable(wxWindow& window, std::vector<wxWindow*>& controls)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen())
            continue;
        if (child->CanAcceptFocus())
            controls.push_back(child);
        AddFocusable(*child, controls);
    }
}

bool Within(const wxWindow* window, const wxWindow* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

// Notes the menu commands the window receives and keeps them from running,
// so that a key's command changes nothing that the next key meets.
class CommandCatcher : public wxEventFilter {
public:
    CommandCatcher() { wxEvtHandler::AddFilter(this); }
    ~CommandCatcher() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_MENU)
            return Event_Skip;
        commands.push_back(event.GetId());
        return Event_Processed;
    }
    std::vector<int> commands;
};

// Closes what a key may have dropped down from a combo field.
void CloseDropDowns(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child); combo && combo->IsPopupShown())
            combo->HidePopup();
        CloseDropDowns(*child);
    }
}

class MenuKeysTest : public ManagedWindowFixture<WindowKind> {
protected:
    // Gives `control` the keyboard; false when it does not take it.
    static bool Focus(wxWindow* control)
    {
        return WaitFor(
            [control] {
                if (!Within(wxWindow::FindFocus(), control))
                    control->SetFocus();
                return Within(wxWindow::FindFocus(), control);
            },
            5000);
    }

    wxUIActionSimulator keys;
};

TEST_P(MenuKeysTest, EveryMenuKeyRunsItsCommandWhateverControlHasTheKeyboard)
{
    auto* frame = dynamic_cast<wxFrame*>(GetParam().make());
    const std::vector<MenuKey> menuKeys = frame ? MenuKeys(*frame) : std::vector<MenuKey>();
    if (menuKeys.empty())
        GTEST_SKIP() << "no key in the menus";
    if (std::string(GetParam().name) == "Editor")
        GTEST_SKIP() << "its text moves the cursor by the Ctrl keys of the picture commands";
    ASSERT_EQ(manager->ShowPlaced(*frame), "");
    ASSERT_TRUE(manager->Activate(*frame));
    std::vector<wxWindow*> controls;
    AddFocusable(*frame, controls);
    ASSERT_FALSE(controls.empty());
    CommandCatcher catcher;
    for (wxWindow* control : controls) {
        const std::string name =
            wxString(control->GetClassInfo()->GetClassName()).utf8_string() + " " + control->GetName().utf8_string();
        if (!Focus(control))
            continue;
        for (const MenuKey& key : menuKeys) {
            SCOPED_TRACE(name + ", " + key.label);
            catcher.commands.clear();
            keys.Char(key.key, Modifiers(key.flags));
            EXPECT_TRUE(WaitFor([&catcher] { return !catcher.commands.empty(); }, 3000)) << "no command";
            // Whatever else the key would do has been done by now.
            wxTheApp->Yield();
            EXPECT_EQ(catcher.commands, std::vector<int>{key.command});
            CloseDropDowns(*frame);
            ASSERT_TRUE(manager->Activate(*frame));
            ASSERT_TRUE(Focus(control));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MenuKeysTest, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowKind>& testCase) {
                             return std::string(testCase.param.name);
                         });

// The day view opens with the keyboard in its date field: F4 there steps
// the month, and the calendar still drops down on Alt+Down.
TEST_F(MenuKeysTest, F4InTheDayViewsDateFieldStepsTheMonthAndAltDownOpensTheCalendar)
{
    auto* view = new P_ViewDiary(nullptr);
    ASSERT_EQ(manager->ShowPlaced(*view), "");
    ASSERT_TRUE(manager->Activate(*view));
    wxComboCtrl* field = nullptr;
    for (wxWindow* child : view->DatePicker()->GetChildren())
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child))
            field = combo;
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(Focus(view->DatePicker()));
    ASSERT_EQ(view->PickedDateText(), "2020/02/28");

    keys.Char(WXK_F4);
    EXPECT_TRUE(WaitFor([view] { return view->PickedDateText() == "2020/03/28"; }, 5000))
        << view->PickedDateText();
    wxTheApp->Yield();
    EXPECT_FALSE(field->IsPopupShown());
    CloseDropDowns(*view);

    ASSERT_TRUE(Focus(view->DatePicker()));
    keys.Char(WXK_DOWN, wxMOD_ALT);
    EXPECT_TRUE(WaitFor([field] { return field->IsPopupShown(); }, 5000));
    CloseDropDowns(*view);
}

}  // namespace
