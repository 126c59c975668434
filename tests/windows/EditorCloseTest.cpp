// Closing the entry editor with an entry that is not saved: End, the close
// box and the main window's Quit ask Save / Discard / Cancel; nothing is
// asked when there is nothing to lose.
#include "app/PA_QuenvarMain.h"
#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

#include "EditorFixture.h"
#include "support/LineLists.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace {

// The question, answered once its text and buttons are checked.
class ExpectCloseQuestion : public wxExpectModalBase<wxMessageDialog> {
public:
    // The answer is the button id the dialog is to return: wxID_YES stands for Save, wxID_NO for
    // Discard and wxID_CANCEL for Cancel.
    explicit ExpectCloseQuestion(int answer) : answer_(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "The entry holds changes that are not saved.");
        EXPECT_EQ(dialog->GetYesLabel(), "Save");
        EXPECT_EQ(dialog->GetNoLabel(), "Discard");
        EXPECT_EQ(dialog->GetCancelLabel(), "Cancel");
        return answer_;
    }

private:
    int answer_;
};

class EditorCloseTest : public EditorFixture {
protected:
    // Closing a top-level window normally only queues it for deletion, so a test can ask this
    // right after the close, while the pointer is still valid.
    bool IsClosed(wxWindow* window) const { return wxTheApp->IsScheduledForDestruction(window); }
    // The entries stored in the month of now.
    wxArrayString StoredNow() const
    {
        // The month file's name is cut from the record time: "2024/01/05 (Fri) 10:00:00" gives
        // "2024" and "01", hence 202401.txt.
        const wxString now = Index().FormatRecordTime(wxDateTime::Now());
        return Index().ReadRecordLines(now.Left(4) + now.Mid(5, 2) + ".txt");
    }

    PA_QuenvarMain* main = nullptr;
};

TEST_F(EditorCloseTest, NothingIsAskedWithoutChanges)
{
    P_QuenvarMemo& memo = Open();
    EXPECT_FALSE(memo.HasUnsavedChanges());
    Run(P_QuenvarMemo::CmdEnd);
    EXPECT_TRUE(IsClosed(editor));
    // The closed editor is due for deletion, so the fixture's pointer is dropped before it can
    // dangle.
    editor = nullptr;

    // Saved, or loaded and left as it was: nothing to ask either.
    P_QuenvarMemo& second = Open();
    second.ThemeField()->SetValue("Stored");
    Run(P_QuenvarMemo::CmdSave);
    EXPECT_FALSE(second.HasUnsavedChanges());
    ASSERT_EQ(StoredNow().size(), 1u);
    // Loading a record fills the fields from code, which must not count as a change by the user.
    second.EditRecord(StoredNow()[0]);
    EXPECT_FALSE(second.HasUnsavedChanges());
    EXPECT_TRUE(second.Close());
    editor = nullptr;
}

TEST_F(EditorCloseTest, EachAnswerThroughEndAndTheCloseBox)
{
    const struct {
        const char* name;
        int answer;
        bool throughEnd;
        bool closed;
        // How many entries the answer adds, not the total. Save takes the month from 0 to 1;
        // Discard and Cancel then both start at 1 and must leave it at 1.
        size_t stored;
    } cases[] = {
        {"Save", wxID_YES, true, true, 1},
        {"Discard", wxID_NO, false, true, 0},
        {"Cancel", wxID_CANCEL, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = StoredNow().size();
        P_QuenvarMemo& memo = Open();
        memo.DiaryField()->SetValue("Typed and not saved");
        EXPECT_TRUE(memo.HasUnsavedChanges());
        if (c.throughEnd) {
            // wxTEST_DIALOG fails the test if the expected dialog does not appear, so this also
            // proves that the question was asked.
            wxTEST_DIALOG(Run(P_QuenvarMemo::CmdEnd), ExpectCloseQuestion(c.answer));
        } else {
            wxTEST_DIALOG(memo.Close(), ExpectCloseQuestion(c.answer));
        }
        EXPECT_EQ(IsClosed(editor), c.closed);
        EXPECT_EQ(StoredNow().size(), before + c.stored);
        if (!c.closed) {
            EXPECT_EQ(memo.DiaryField()->GetValue(), "Typed and not saved");
            // After Cancel the editor is still open with its unsaved text. Destroy sends no close
            // event, so it removes the window without asking again.
            memo.Destroy();
        }
        // Handles what is still pending from this row before the next one opens its editor.
        wxTheApp->Yield();
        editor = nullptr;
    }
}

TEST_F(EditorCloseTest, TheMainWindowsQuitAsksAndCancelKeepsEverythingOpen)
{
    main = new PA_QuenvarMain(nullptr);
    RunCommand(main, main->CommandId(PA_QuenvarMain::CmdMemo));
    // The main window's command opened this editor, not the fixture's Open(), so it has to be
    // looked up among the windows.
    P_QuenvarMemo* memo = NewestWindow<P_QuenvarMemo>();
    ASSERT_NE(memo, nullptr);
    memo->ThemeField()->SetValue("Typed and not saved");

    // One Cancel in the editor's question must stop the whole Quit: neither window may be closed,
    // and the typed text must survive.
    wxTEST_DIALOG(RunCommand(main, main->CommandId(PA_QuenvarMain::CmdQuit)), ExpectCloseQuestion(wxID_CANCEL));
    EXPECT_FALSE(IsClosed(main));
    EXPECT_FALSE(IsClosed(memo));
    EXPECT_EQ(memo->ThemeField()->GetValue(), "Typed and not saved");

    // The same Quit goes through once the entry is discarded, closing the editor along with the
    // main window and storing nothing.
    wxTEST_DIALOG(RunCommand(main, main->CommandId(PA_QuenvarMain::CmdQuit)), ExpectCloseQuestion(wxID_NO));
    EXPECT_TRUE(IsClosed(memo));
    EXPECT_TRUE(IsClosed(main));
    EXPECT_EQ(StoredNow().size(), 0u);
    wxTheApp->Yield();
    main = nullptr;
}

}  // namespace
