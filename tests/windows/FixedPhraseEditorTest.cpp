// The fixed-phrase editor and pickers on a temporary diary's
// finite_list.cfg, driven through their controls without a modal run.
#include "editor/A_FiniteEditor.h"
#include "editor/A_MemoFinite.h"
#include "editor/MemoFinite.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"
#include "support/LineLists.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <memory>

namespace {

// In the list file BEL ends each column and BS stands for a line break inside a phrase. They are
// strings of their own because a hex escape swallows the hex digits after it: "\x07A" would be one
// character, not BEL and an A.
const std::string BEL = "\x07";
const std::string BS = "\x08";

class FixedPhraseEditorTest : public WindowDiaryFixture {
protected:
    // Goes straight to the file, so it has to run before the editor or picker that is to show the
    // text is made.
    void WriteList(const std::string& text) const { work.Write("velmora/finite_list.cfg", text); }
    std::string List() const { return work.Read("velmora/finite_list.cfg"); }
};

TEST_F(FixedPhraseEditorTest, AnOldOneColumnListIsWrittenBackWithTwoColumns)
{
    // With one column in a line, its text serves as both name and content, and saving writes it
    // twice.
    WriteList("Good morning\nSee you\n");
    A_FiniteEditor editor(nullptr);
    ASSERT_EQ(editor.Grid()->GetNumberRows(), 2);
    EXPECT_EQ(editor.Grid()->GetCellValue(1, 0), "See you");
    EXPECT_EQ(editor.Grid()->GetCellValue(1, 1), "See you");
    ClickOn(editor.SaveFileButton());
    EXPECT_TRUE(editor.resultFlag);
    EXPECT_EQ(List(), "Good morning" + BEL + "Good morning" + BEL + "\nSee you" + BEL + "See you" + BEL + "\n");
}

TEST_F(FixedPhraseEditorTest, ASemicolonStaysAndLineBreaksAreStoredAsTheirMarker)
{
    WriteList("");
    {
        // The block destroys this editor before the next one opens, so what the second shows can
        // have come from the file alone.
        A_FiniteEditor editor(nullptr);
        EXPECT_EQ(editor.Grid()->GetNumberRows(), 0);
        editor.NameField()->SetValue("Menu");
        editor.ContentField()->SetValue("rice; soup\nfish");
        // Two steps: the first button puts the fields into the grid as a new row, the second
        // writes the grid to the file.
        ClickOn(editor.SaveInButton());
        ClickOn(editor.SaveFileButton());
    }
    EXPECT_EQ(List(), "Menu" + BEL + "rice; soup" + BS + "fish" + BEL + "\n");

    A_FiniteEditor reopened(nullptr);
    ASSERT_EQ(reopened.Grid()->GetNumberRows(), 1);
    // The click copies the row into the fields, where the stored marker has to be a line break
    // again.
    ClickGrid(reopened.Grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, 0);
    EXPECT_EQ(reopened.ContentField()->GetValue(), "rice; soup\nfish");
    // The picker hands the same content to the entry.
    A_MemoFinite picker(nullptr);
    ChooseItem(picker.List(), 0);
    EXPECT_TRUE(picker.resultFlag);
    EXPECT_EQ(picker.resultText, "rice; soup\nfish");
}

TEST_F(FixedPhraseEditorTest, RowButtonsFollowTheChosenRow)
{
    // Four lines: A with "one", an empty phrase, B with "two", and A again with "three". B is the
    // third line of the file but row 1 of the grid.
    WriteList("A" + BEL + "one" + BEL + "\n" + BEL + BEL + "\nB" + BEL + "two" + BEL + "\nA" + BEL + "three" + BEL +
              "\n");
    A_FiniteEditor editor(nullptr);
    // The empty phrase takes no row; both phrases named A stay.
    ASSERT_EQ(editor.Grid()->GetNumberRows(), 3);
    EXPECT_EQ(editor.Grid()->GetCellValue(1, 0), "B");
    EXPECT_FALSE(editor.OverrideButton()->IsEnabled());
    EXPECT_FALSE(editor.DeleteButton()->IsEnabled());

    ClickGrid(editor.Grid(), wxEVT_GRID_CELL_LEFT_CLICK, 1, 0);
    EXPECT_EQ(editor.CurrentRow(), 1);
    EXPECT_TRUE(editor.OverrideButton()->IsEnabled());
    EXPECT_EQ(editor.NameField()->GetValue(), "B");
    // Overwriting with an empty content is ignored: the row keeps "two" until a content is typed.
    editor.ContentField()->SetValue("");
    ClickOn(editor.OverrideButton());
    EXPECT_EQ(editor.Grid()->GetCellValue(1, 1), "two");
    editor.ContentField()->SetValue("second");
    ClickOn(editor.OverrideButton());
    EXPECT_EQ(editor.Grid()->GetCellValue(1, 1), "second");

    // Deleting also ends the choice. The fields are emptied and both row buttons are disabled, so
    // a second click cannot hit the row that moved up.
    ClickOn(editor.DeleteButton());
    EXPECT_EQ(editor.Grid()->GetNumberRows(), 2);
    EXPECT_FALSE(editor.OverrideButton()->IsEnabled());
    EXPECT_FALSE(editor.DeleteButton()->IsEnabled());
    EXPECT_EQ(editor.NameField()->GetValue(), "");
    ClickOn(editor.SaveFileButton());
    // Both phrases named A are written in their old order; the empty line of the loaded file is
    // gone.
    EXPECT_EQ(List(), "A" + BEL + "one" + BEL + "\nA" + BEL + "three" + BEL + "\n");
}

TEST_F(FixedPhraseEditorTest, ACellStillBeingEditedIsSaved)
{
    WriteList("Name" + BEL + "old" + BEL + "\n");
    A_FiniteEditor editor(nullptr);
    editor.Show();
    editor.Grid()->SetGridCursor(0, 0);
    editor.Grid()->EnableCellEditControl();
    ASSERT_TRUE(editor.Grid()->IsCellEditControlShown());
    // GetCellEditor hands out a counted reference, given back by DecRef below. The text control
    // stays valid after that, because the grid still holds the editor.
    wxGridCellEditor* cellEditor = editor.Grid()->GetCellEditor(0, 0);
    auto* field = wxDynamicCast(cellEditor->GetControl(), wxTextCtrl);
    cellEditor->DecRef();
    ASSERT_NE(field, nullptr);
    // The new text is in the edit control and not yet in the cell, so saving has to finish the
    // edit before it reads the grid.
    field->SetValue("Renamed");
    ClickOn(editor.SaveFileButton());
    EXPECT_EQ(List(), "Renamed" + BEL + "old" + BEL + "\n");

    // Cancelled while a cell is edited: nothing is written.
    auto cancelled = std::make_unique<A_FiniteEditor>(nullptr);
    // Made on the heap so that reset can destroy it before the file is compared: neither
    // cancelling nor destroying the editor may write the open edit.
    cancelled->Show();
    cancelled->Grid()->SetGridCursor(0, 1);
    cancelled->Grid()->EnableCellEditControl();
    ClickOn(cancelled->CancelButton());
    cancelled.reset();
    EXPECT_EQ(List(), "Renamed" + BEL + "old" + BEL + "\n");
}

TEST_F(FixedPhraseEditorTest, AFailedWriteIsReportedAndTheRowsStay)
{
    WriteList("Keep" + BEL + "me" + BEL + "\n");
    A_FiniteEditor editor(nullptr);
    editor.Show();
    editor.NameField()->SetValue("New");
    editor.ContentField()->SetValue("phrase");
    ClickOn(editor.SaveInButton());
    // Tests run as root, so a read-only file would still be written: a
    // folder in the list's place makes the write fail.
    std::filesystem::remove(work.Path("velmora/finite_list.cfg"));
    std::filesystem::create_directory(work.Path("velmora/finite_list.cfg"));
    wxTEST_DIALOG(ClickOn(editor.SaveFileButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    // After a failed write the editor stays open with the added row, so the user can try again
    // without typing it anew.
    EXPECT_FALSE(editor.resultFlag);
    EXPECT_TRUE(editor.IsShown());
    EXPECT_EQ(editor.Grid()->GetNumberRows(), 2);
    EXPECT_EQ(editor.Grid()->GetCellValue(1, 0), "New");
}

TEST_F(FixedPhraseEditorTest, CancelLeavesTheFileAsItWas)
{
    const std::string text = "A" + BEL + "one" + BEL + "\n";
    WriteList(text);
    A_FiniteEditor editor(nullptr);
    ClickGrid(editor.Grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, 0);
    // This takes the row out of the grid alone; the file would change with the save button, which
    // is not pressed here.
    ClickOn(editor.DeleteButton());
    ClickOn(editor.CancelButton());
    EXPECT_FALSE(editor.resultFlag);
    EXPECT_EQ(List(), text);
}

TEST_F(FixedPhraseEditorTest, PickersShowTheNamesAndHandBackTheChoice)
{
    A_MemoFinite empty(nullptr);
    EXPECT_EQ(empty.List()->GetCount(), 0u);
    EXPECT_TRUE(work.Exists("velmora/finite_list.cfg"));
    ClickOn(empty.CancelButton());
    EXPECT_FALSE(empty.resultFlag);

    // A phrase without a name but with a content still takes a row, unlike an entirely empty one.
    WriteList(BEL + "nameless" + BEL + "\nA" + BEL + "first" + BEL + "\nA" + BEL + "second" + BEL + "\n");
    A_MemoFinite picker(nullptr);
    ASSERT_EQ(picker.List()->GetCount(), 3u);
    // Shown, no row is chosen yet, so a click on the first one chooses it.
    picker.Show();
    // The toolkit may choose a row while it handles the events that follow showing. A few rounds
    // let them arrive before the check.
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield();
    EXPECT_EQ(picker.List()->GetSelection(), wxNOT_FOUND);
    // Two phrases share the name A, so the result must come from the chosen row and not from a
    // search by name.
    ChooseItem(picker.List(), 2);
    EXPECT_EQ(picker.resultText, "second");

    // The blank name takes no row, so row 1 is B. The size passed in is that of the client area,
    // without the frame.
    MemoFinite names(ToArray({"", "A", "B"}), nullptr, wxID_ANY, wxPoint(30, 40), wxSize(180, 280));
    ASSERT_EQ(names.List()->GetCount(), 2u);
    EXPECT_EQ(names.GetClientSize(), wxSize(180, 280));
    ChooseItem(names.List(), 1);
    EXPECT_TRUE(names.resultFlag);
    EXPECT_EQ(names.resultText, "B");
}

}  // namespace
