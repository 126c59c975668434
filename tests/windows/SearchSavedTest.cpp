/*
 * Checks the grid of saved searches in the advanced search dialog and the file behind it. Opening
 * the dialog reads search_list.cfg into rows of a name and a criteria text. The buttons that save,
 * override and delete change only the grid, and the file changes when "Save file" is clicked or
 * OnSaveFile is called. So a test writes the file first, then opens the dialog, edits, and
 * compares both grid and file. Failures are reported through scripted prompts, which collect the
 * messages.
 */
#include "common/HtmlViewDetailedSearch.h"
#include "common/SavedSearches.h"

#include "model/FileLimits.h"

#include "ScriptedCommandPrompts.h"
#include "SearchTestData.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

namespace {

using namespace searchdata;

// Ends each field in the file, the last one of a row too, so a row reads name, U+0007, criteria,
// U+0007, newline.
const std::string B = "\x07";
// The criteria text of a search with only the Rain mark ticked: "Rain " and its end, then eight
// empty parts.
const std::string Rainy = std::string("Rain \x08\x08\x08\x08\x08\x08\x08\x08\x08");

// Opens dialogs that share the fixture's prompts. The dialog gets only a pointer to them, so it
// must not outlive the fixture; the tests keep it in a local variable.
class SavedSearchTest : public SearchDiaryTest {
protected:
    std::unique_ptr<HtmlViewDetailedSearch> Open()
    {
        auto dialog = std::make_unique<HtmlViewDetailedSearch>(wxString(), lines, nullptr);
        dialog->SetPrompts(&prompts);
        return dialog;
    }

    // Joins the rows as "name=content;", which compares number, order and both columns in one
    // string.
    static std::string Rows(const HtmlViewDetailedSearch& dialog)
    {
        std::string rows;
        const wxGrid* grid = dialog.SearchGrid();
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            rows += grid->GetCellValue(row, 0).utf8_string() + "=" + grid->GetCellValue(row, 1).utf8_string() + ";";
        return rows;
    }

    ScriptedCommandPrompts prompts;
};

TEST_F(SavedSearchTest, RowsWithBothFieldsEmptyAreSkippedWhenRead)
{
    // Four rows: a full one, one with both fields empty, one with no separator, which becomes a
    // name without content, and one whose third field is dropped.
    work.Write("velmora/search_list.cfg",
               "rainy" + B + Rainy + B + "\n" + B + B + "\n" + "no columns\n" + "third" + B + "x" + B + "extra" + B + "\n");
    auto dialog = Open();
    EXPECT_EQ(Rows(*dialog), "rainy=" + Rainy + ";no columns=;third=x;");
    EXPECT_EQ(dialog->SearchGrid()->GetColLabelValue(0), "Search name");
    EXPECT_EQ(dialog->SearchGrid()->GetColLabelValue(1), "Search content");
    // -1 means that no row is chosen.
    EXPECT_EQ(dialog->currentRow, -1);
}

TEST_F(SavedSearchTest, NoFileGivesAnEmptyGridAndAnEmptyFile)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->SearchGrid()->GetNumberRows(), 0);
    // Opening alone creates the missing file, with nothing in it.
    EXPECT_TRUE(work.Exists("velmora/search_list.cfg"));
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "");
}

TEST_F(SavedSearchTest, SavedRowsAreWrittenOneALineAndReadBack)
{
    auto dialog = Open();
    dialog->NameField()->ChangeValue("rainy");
    dialog->MarkBox(2)->SetValue(true);
    ASSERT_TRUE(ClickButton(dialog.get(), "Save in DB"));
    // The same name a second time adds another row and does not replace the first.
    ASSERT_TRUE(ClickButton(dialog.get(), "Save in DB"));
    dialog->SearchGrid()->AppendRows(1);  // a row left empty
    EXPECT_FALSE(dialog->resultFlag);
    EXPECT_EQ(dialog->StatusText()->GetLabel(), "");
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "");

    ASSERT_TRUE(ClickButton(dialog.get(), "Save file"));
    EXPECT_EQ(dialog->StatusText()->GetLabel(), "Save completed");
    // The empty row is written as two bare field ends, and reading skips it again. That is why the
    // reopened dialog shows two rows and not three.
    EXPECT_EQ(work.Read("velmora/search_list.cfg"),
              "rainy" + B + Rainy + B + "\n" + "rainy" + B + Rainy + B + "\n" + B + B + "\n");
    EXPECT_EQ(Rows(*Open()), "rainy=" + Rainy + ";rainy=" + Rainy + ";");
}

TEST_F(SavedSearchTest, ChoosingOverridingAndDeletingRows)
{
    work.Write("velmora/search_list.cfg", "one" + B + "a" + B + "\n" + "two" + B + "b" + B + "\n");
    auto dialog = Open();
    // Row -1 with column -1 is the corner of the grid, which chooses nothing. A real row with
    // column -1, as below, is that row's label.
    ClickGrid(dialog->SearchGrid(), wxEVT_GRID_LABEL_LEFT_CLICK, -1, -1);
    EXPECT_FALSE(dialog->OverrideButton()->IsEnabled());
    EXPECT_EQ(dialog->currentRow, -1);

    ClickGrid(dialog->SearchGrid(), wxEVT_GRID_LABEL_LEFT_CLICK, 1, -1);
    EXPECT_EQ(dialog->currentRow, 1);
    EXPECT_TRUE(dialog->OverrideButton()->IsEnabled());
    EXPECT_TRUE(dialog->DeleteButton()->IsEnabled());
    EXPECT_TRUE(dialog->SearchGrid()->IsInSelection(1, 0));

    dialog->NameField()->ChangeValue("rainy");
    dialog->MarkBox(2)->SetValue(true);
    ASSERT_TRUE(ClickButton(dialog.get(), "Override on DB"));
    EXPECT_EQ(Rows(*dialog), "one=a;rainy=" + Rainy + ";");

    // Without a selection the buttons do nothing, enabled as they are.
    dialog->SearchGrid()->ClearSelection();
    dialog->NameField()->ChangeValue("other");
    ASSERT_TRUE(ClickButton(dialog.get(), "Override on DB"));
    ASSERT_TRUE(ClickButton(dialog.get(), "Delete from DB"));
    EXPECT_EQ(Rows(*dialog), "one=a;rainy=" + Rainy + ";");

    ClickGrid(dialog->SearchGrid(), wxEVT_GRID_LABEL_LEFT_CLICK, 0, -1);
    ASSERT_TRUE(ClickButton(dialog.get(), "Delete from DB"));
    EXPECT_EQ(Rows(*dialog), "rainy=" + Rainy + ";");
    EXPECT_FALSE(dialog->OverrideButton()->IsEnabled());
    EXPECT_FALSE(dialog->DeleteButton()->IsEnabled());
    // Override and delete have reached only the grid so far; the file still holds both old rows.
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "one" + B + "a" + B + "\n" + "two" + B + "b" + B + "\n");
    ASSERT_TRUE(ClickButton(dialog.get(), "Save file"));
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "rainy" + B + Rainy + B + "\n");
}

TEST_F(SavedSearchTest, ADoubleClickTakesTheRowIntoTheControls)
{
    // Three U+0008 end the marks and the two empty dates, so "Tokyo tea " is part 3, the keywords
    // that must all be there. Six more complete the nine parts.
    const std::string weekend = std::string(" (\xE5\x9C\x9F)  ") + "\x08\x08\x08Tokyo tea \x08\x08\x08\x08\x08\x08";
    work.Write("velmora/search_list.cfg", "weekend" + B + weekend + B + "\n");
    auto dialog = Open();
    // Ticked before each double click to show that old control values are replaced. The corner
    // unticks it as well, but chooses no row.
    dialog->MarkBox(0)->SetValue(true);
    ClickGrid(dialog->SearchGrid(), wxEVT_GRID_LABEL_LEFT_DCLICK, -1, -1);
    EXPECT_FALSE(dialog->MarkBox(0)->GetValue());
    EXPECT_EQ(dialog->currentRow, -1);

    dialog->MarkBox(0)->SetValue(true);
    ClickGrid(dialog->SearchGrid(), wxEVT_GRID_LABEL_LEFT_DCLICK, 0, -1);
    EXPECT_EQ(dialog->currentRow, 0);
    EXPECT_TRUE(dialog->OverrideButton()->IsEnabled());
    EXPECT_EQ(dialog->NameField()->GetValue(), "weekend");
    EXPECT_EQ(dialog->searchName, "weekend");
    EXPECT_FALSE(dialog->MarkBox(0)->GetValue());
    EXPECT_TRUE(dialog->MarkBox(12)->GetValue());
    ASSERT_TRUE(ClickButton(dialog.get(), "Search"));
    EXPECT_EQ(dialog->criteria, Criteria(" (\xE5\x9C\x9F)  |||Tokyo tea "));
    // mar16 is the only Saturday but has the keyword Tokyo Tower; apr1 has Tokyo and tea but is a
    // Monday.
    EXPECT_EQ(Ids(dialog->results), "");
}

TEST_F(SavedSearchTest, SaveFileTakesTheCellBeingEdited)
{
    work.Write("velmora/search_list.cfg", "one" + B + "a" + B + "\n");
    auto dialog = Open();
    // The dialog must be on screen, or the edit control would not count as shown.
    dialog->Show();
    wxGrid* grid = dialog->SearchGrid();
    grid->SetGridCursor(0, 0);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditor* cellEditor = grid->GetCellEditor(0, 0);
    auto* editor = dynamic_cast<wxTextCtrl*>(cellEditor->GetControl());
    // GetCellEditor hands out a counted reference, which has to be given back. The grid keeps its
    // own, so the text control stays valid.
    cellEditor->DecRef();
    ASSERT_NE(editor, nullptr);
    // Text in an open editor is not in the cell yet, so saving has to close the editor first.
    // U+0007 would end the name early and is written as a blank.
    editor->SetValue("typed\x07name");
    ASSERT_TRUE(ClickButton(dialog.get(), "Save file"));
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "typed name" + B + "a" + B + "\n");
    EXPECT_FALSE(grid->IsCellEditControlShown());
    dialog->Hide();
}

TEST_F(SavedSearchTest, ClosingWhileACellIsEditedLeavesNoEditorBehind)
{
    work.Write("velmora/search_list.cfg", "one" + B + "a" + B + "\n");
    auto dialog = Open();
    dialog->Show();
    dialog->SearchGrid()->SetGridCursor(0, 1);
    dialog->SearchGrid()->EnableCellEditControl();
    ASSERT_TRUE(dialog->SearchGrid()->IsCellEditControlShown());
    ASSERT_TRUE(ClickButton(dialog.get(), "Cancel"));
    // Destroys the dialog within the test, so trouble from an editor left open would show up here.
    dialog.reset();
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "one" + B + "a" + B + "\n");
}

// A list that does not decode is never written over: its bytes would be
// lost.
TEST_F(SavedSearchTest, AFailedWriteIsReportedAndKeepsTheRowsAndTheFile)
{
    // These bytes are not valid UTF-8, so the list cannot be decoded.
    const std::string shiftJis = "\x89\xAB\x82\xCC\x93\xFA" + B + Rainy + B + "\n";
    for (const bool folderInItsPlace : {false, true}) {
        SCOPED_TRACE(folderInItsPlace);
        // The prompts serve both passes, and each pass expects exactly one message.
        prompts.messages.clear();
        work.Write("velmora/search_list.cfg", folderInItsPlace ? "one" + B + "a" + B + "\n" : shiftJis);
        auto dialog = Open();
        // The swap comes after Open, so the list was read normally and only the write fails.
        if (folderInItsPlace) {
            // A folder where the file should be cannot be replaced by a file.
            ASSERT_EQ(::remove(work.Path("velmora/search_list.cfg").c_str()), 0);
            ASSERT_EQ(::mkdir(work.Path("velmora/search_list.cfg").c_str(), 0777), 0);
        }
        ASSERT_TRUE(ClickButton(dialog.get(), "Save in DB"));
        // Called directly because its return value tells of the failure, which a click would not
        // pass on.
        EXPECT_FALSE(dialog->OnSaveFile());
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].StartsWith(
            "Can not save!\nsearch_list.cfg could not be read or written, so it stays as it was."))
            << prompts.messages[0];
        // A folder in its place is named as what it is.
        EXPECT_EQ(prompts.messages[0].Contains("search_list.cfg is not a plain file"), folderInItsPlace)
            << prompts.messages[0];
        EXPECT_EQ(dialog->StatusText()->GetLabel(), "");
        // One row from opening and one from "Save in DB"; the failed write drops neither.
        EXPECT_EQ(dialog->SearchGrid()->GetNumberRows(), 2);
        EXPECT_FALSE(dialog->resultFlag);
        if (!folderInItsPlace) {
            EXPECT_EQ(work.Read("velmora/search_list.cfg"), shiftJis);
        }
    }
}

// A row that would take the list past the size it is read with is not
// saved, and the message says that the list is full.
TEST_F(SavedSearchTest, ARowThatWouldOverfillTheListIsRefusedAsFull)
{
    std::string full;
    for (int n = 0; n < 100; ++n)
        full += "one" + B + "a" + B + "\n";
    work.Write("velmora/search_list.cfg", full);
    // Sets the limit for this test only. The destructor also runs when an ASSERT returns early, so
    // the small limit cannot reach later tests.
    struct SmallLimits {
        explicit SmallLimits(std::uint64_t settings) { FileLimits::SetForTesting(1 << 20, settings); }
        ~SmallLimits() { FileLimits::SetForTesting(0, 0); }
    } limits(full.size());
    auto dialog = Open();
    dialog->NameField()->ChangeValue("rainy");
    dialog->MarkBox(2)->SetValue(true);
    ASSERT_TRUE(ClickButton(dialog.get(), "Save in DB"));
    EXPECT_FALSE(dialog->OnSaveFile());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].Contains("velmora/search_list.cfg is full")) << prompts.messages[0];
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), full);
    EXPECT_EQ(dialog->SearchGrid()->GetNumberRows(), 101) << "the new row stays to be saved elsewhere";
}

}  // namespace
