// A message opens modal to the window whose action raised it, never over
// the main window by default: after OK the toolkit hands the focus back to
// the message's parent, and on a small screen that parent stays above the
// window the user was working in.
#include "app/PA_QuenvarMain.h"
#include "app/VelmoraSetPW.h"
#include "common/EditModeGuard.h"
#include "editor/A_KeywordEditor.h"
#include "editor/P_QuenvarMemo.h"
#include "viewers/P_ViewDiary.h"
#include "viewers/P_ViewToki.h"

#include "DialogScript.h"
#include "ScriptedCommandPrompts.h"
#include "WindowDiaryFixture.h"

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <functional>

namespace {

// The main window is open and is the application's top window, as in the
// program; each test opens the window that raises a message above it.
class MessageParentTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        main = new PA_QuenvarMain(nullptr);
        main->Show();
        wxTheApp->SetTopWindow(main);
        wxTheApp->Yield();
    }
    template <typename Window>
    Window* Shown(Window* window)
    {
        window->Show();
        wxTheApp->Yield();
        return window;
    }
    // The window shown after a frame named as the batch editor is, so that
    // it refuses to edit.
    template <typename Window>
    Window* BesideTheBatchEditor(Window* window)
    {
        Shown(new wxFrame(nullptr, wxID_ANY, "Edit", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                          EditModeGuard::BatchEditorName));
        return Shown(window);
    }

    // The window the message box that `action` shows is modal to; the box
    // is answered with OK. The focus is first put on the main window: when
    // a message is raised it may be anywhere (on no window of ours just
    // after a file chooser closed), and wx gives a box without a parent to
    // the window that holds it.
    wxWindow* ParentOfMessage(const std::function<void()>& action)
    {
        main->SetFocus();
        wxWindow* parent = nullptr;
        wxTEST_DIALOG(action(), DialogAnswer<wxMessageDialog>([&parent](wxMessageDialog& box) {
                          parent = box.GetParent();
                          return wxID_OK;
                      }));
        return parent;
    }

    PA_QuenvarMain* main = nullptr;
};

// A frame's menu command, run on the frame given.
template <typename Frame>
std::function<void(wxWindow*)> Command(typename Frame::Command command)
{
    return [command](wxWindow* window) {
        auto* frame = dynamic_cast<Frame*>(window);
        RunCommand(frame, frame->CommandId(command));
    };
}

std::string NameOf(const wxWindow* window)
{
    if (!window)
        return "no window";
    return (wxString(window->GetClassInfo()->GetClassName()) + " \"" + window->GetLabel() + "\"").utf8_string();
}

TEST_F(MessageParentTest, TheEditorsPictureRefusalOpensOverTheEditor)
{
    work.Write("pictures/notes.png", "a text, not a picture\n");
    P_QuenvarMemo* editor = Shown(new P_QuenvarMemo(main));
    const wxWindow* parent = ParentOfMessage(
        [&] { EXPECT_FALSE(editor->ChoosePicture(wxString::FromUTF8(work.Path("pictures/notes.png")))); });
    EXPECT_EQ(parent, editor) << NameOf(parent);
}

// Each window's own message, raised by the window's command or button.
TEST_F(MessageParentTest, EachWindowsMessageOpensOverThatWindow)
{
    struct Case {
        const char* what;
        std::function<wxWindow*()> open;
        std::function<void(wxWindow*)> raise;
    } cases[] = {
        {"the editor's refusal to save beside the batch editor",
         [&] { return BesideTheBatchEditor(new P_QuenvarMemo(main)); },
         Command<P_QuenvarMemo>(P_QuenvarMemo::CmdSave)},
        {"the day view's refusal to edit beside the batch editor",
         [&] { return BesideTheBatchEditor(new P_ViewDiary(main)); },
         Command<P_ViewDiary>(P_ViewDiary::CmdRecordingFixes)},
        {"the chronological view's empty diary", [&] { return Shown(new P_ViewToki(main)); },
         Command<P_ViewToki>(P_ViewToki::CmdRecordingFixes)},
        {"the keyword editor's empty harvest", [&] { return Shown(new A_KeywordEditor(main)); },
         [](wxWindow* w) { ClickOn(dynamic_cast<A_KeywordEditor*>(w)->AddButton()); }},
        {"the password dialog's refusal of a password typed twice differently",
         [&] { return Shown(new VelmoraSetPW(wxString(), main)); },
         [](wxWindow* w) {
             auto* dialog = dynamic_cast<VelmoraSetPW*>(w);
             dialog->FirstEntry()->ChangeValue("abc");
             dialog->SecondEntry()->ChangeValue("abd");
             ClickButton(dialog, "OK");
         }},
    };
    for (const Case& c : cases) {
        wxWindow* window = c.open();
        const wxWindow* parent = ParentOfMessage([&] { c.raise(window); });
        EXPECT_EQ(parent, window) << c.what << ": over " << NameOf(parent);
        for (wxWindow* open : wxTopLevelWindows)
            if (open != main)
                open->Destroy();
        wxTheApp->Yield();
    }
}

// A dialog the main window opens asks over itself, not over the main
// window whose prompts it was opened with.
TEST_F(MessageParentTest, ADialogOfTheMainWindowAsksOverItself)
{
    wxWindow* dialogShown = nullptr;
    wxWindow* parent = nullptr;
    wxTEST_DIALOG(RunCommand(main, main->CommandId(PA_QuenvarMain::CmdPasswordSetting)),
                  DialogScript<VelmoraSetPW>([&](VelmoraSetPW& dialog) {
                      // Answered dialogs are never shown, and a hidden window
                      // can be no message's parent: shown here as a user sees it.
                      dialog.Show();
                      dialogShown = &dialog;
                      dialog.FirstEntry()->ChangeValue("abc");
                      dialog.SecondEntry()->ChangeValue("abd");
                      parent = ParentOfMessage([&] { ClickButton(&dialog, "OK"); });
                      dialog.Hide();
                  }));
    ASSERT_NE(dialogShown, nullptr);
    EXPECT_EQ(parent, dialogShown) << NameOf(parent);
}

}  // namespace
