// The batch editor on a temporary diary: its lists, loading, sorting,
// saving back to the month files and its questions.
#include "app/CatalogLoader.h"
#include "batch/PX_Edit.h"
#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

#include "WindowDiaryFixture.h"
#include "support/LineLists.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <sys/stat.h>

namespace {

// The byte that ends each field of a record line. It is joined in as its own string because a hex
// escape takes in every hex digit after it, so "\x07" and a following "5" in one literal would not
// stay two characters.
const std::string F = "\x07";

// Builds one month-file line without its newline: eleven fields, each followed by the separator,
// also when it is empty. The grid leaves out the leading "5", so a field's column is its position
// less one: the id is column 0, the time 1, the theme 3 and the diary text 4. The SetCell calls
// below count on this.
std::string Record(const std::string& id, const std::string& time, const std::string& weather = "Sun",
                   const std::string& diary = "text")
{
    return "5" + F + id + F + time + F + weather + F + "theme" + F + diary + F + "" + F + "L" + F + "" + F + "" + F +
           "" + F;
}

// Day(2) gives "2023/05/02 (Mon) 10:00:00". The weekday is fixed text and not worked out from the
// date, so a test that compares it expects the editor to hand the time text back as it was stored.
std::string Day(int day, int hour = 10, const std::string& month = "2023/05")
{
    return wxString::Format("%s/%02d (Mon) %02d:00:00", month, day, hour).utf8_string();
}

// A message box whose text starts as given, answered with `answer`.
class AnswerMessage : public wxExpectModalBase<wxMessageDialog> {
public:
    AnswerMessage(const wxString& start, int answer) : start_(start), answer_(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // EXPECT records a wrong text but lets the method go on, so the dialog still gets its
        // answer and the code that asked can finish.
        EXPECT_TRUE(dialog->GetMessage().StartsWith(start_)) << dialog->GetMessage();
        return answer_;
    }

private:
    wxString start_;
    int answer_;
};

// Each test writes month files with Month, opens the editor on them with Open, and then acts
// through the controls or the editor's own calls. Results are read from three places: the grid
// through Ids, the status bar through Status, and the disk through File. The last shows what a
// save really stored.
class BatchEditorTest : public WindowDiaryFixture {
protected:
    // The first four characters name the year's folder: "202305.txt" lies at
    // velmora/data/2023/202305.txt.
    static std::string PathOf(const std::string& month) { return "velmora/data/" + month.substr(0, 4) + "/" + month; }
    // Writes and registers a month file.
    void Month(const std::string& month, const Lines& records)
    {
        std::string text;
        for (const std::string& record : records)
            text += record + "\n";
        work.Write(PathOf(month), text);
        // The file alone is not enough: its name also goes into the index's settings. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, wxString("NEW_GEN_DATA_FILE=") + month)));
    }
    std::string File(const std::string& month) const { return work.Read(PathOf(month)); }

    // Files and language are set up before this call, since the editor already shows its lists and
    // the last month once it is open. Both members refer to the same window.
    PX_Edit* Open()
    {
        editor = new PX_Edit(nullptr);
        frame = editor;
        editor->Show();
        return editor;
    }
    void Click(const char* name)
    {
        // The cast gives null both for a name not found and for a window that is no button. The
        // ASSERT then leaves the helper before the null pointer is used.
        auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(name, editor));
        ASSERT_NE(button, nullptr) << name;
        ClickOn(button);
    }
    std::string Status(int field) const { return editor->GetStatusBar()->GetStatusText(field).utf8_string(); }
    // Reads the id column from the top row down, so a comparison checks the order of the rows as
    // well as which ones are there.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (int row = 0; row < editor->Grid()->GetNumberRows(); ++row)
            ids.push_back(editor->Grid()->GetCellValue(row, 0).utf8_string());
        return ids;
    }
    static Lines Entries(wxComboBox* list) { return ToLines(list->GetStrings()); }

    PX_Edit* editor = nullptr;
    // wx clears this reference itself when the window is destroyed, while the plain pointer above
    // keeps its old value.
    wxWeakRef<wxFrame> frame;
};

TEST_F(BatchEditorTest, ListsShowEachMonthAndYearAndItOpensOnTheLastMonth)
{
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "GEN_LANGUAGE=en_GB")));
    Month("202211.txt", {Record("1", Day(3, 10, "2022/11")), Record("2", Day(4, 10, "2022/11"))});
    Month("202301.txt", {Record("3", Day(5, 10, "2023/01"))});
    Month("202305.txt", {Record("4", Day(1)), Record("5", Day(2)), Record("6", Day(3))});
    Open();
    // A year's count is the sum of its months: 2022 has the 2 entries of November, and 2023 has 1
    // from January and 3 from May, so 4.
    EXPECT_EQ(Entries(editor->YearList()), (Lines{"  2022  (2) ", "  2023  (4) "}));
    EXPECT_EQ(Entries(editor->MonthList()), (Lines{"  2022/11  (2) ", "  2023/01  (1) ", "  2023/05  (3) "}));
    EXPECT_EQ(editor->MonthList()->GetSelection(), 2);
    EXPECT_EQ(Status(PX_Edit::ModeField), "Month");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_TRUE(editor->DiaryUnit()->GetValue());
    EXPECT_TRUE(editor->SortById()->GetValue());

    // A year loads all its month files in registered order.
    ASSERT_TRUE(editor->ChooseYear(1));
    // Index 1 is 2023, so entry 3 from January comes before 4 to 6 from May, and the two entries
    // of 2022 stay out.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"3", "4", "5", "6"}));
    EXPECT_EQ(Status(PX_Edit::ModeField), "Year");
    EXPECT_EQ(editor->MonthList()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(editor->YearList()->GetSelection(), 1);
    // What the user sees: the chosen list shows its choice, the other none.
    EXPECT_EQ(editor->YearList()->GetValue(), "  2023  (4) ");
    EXPECT_EQ(editor->MonthList()->GetValue(), "");
    ASSERT_TRUE(editor->ChooseMonth(0));
    EXPECT_EQ(editor->MonthList()->GetValue(), "  2022/11  (2) ");
    EXPECT_EQ(editor->YearList()->GetValue(), "");
}

// The editor opens at its own size and draws its grid once: a frame given
// its client size before it is shown is laid out and drawn again when wx
// takes back the size it asked GTK for.
TEST_F(BatchEditorTest, OpensAtItsSizeAndDrawsItsGridOnce)
{
    Month("202305.txt", {Record("1", Day(1)), Record("2", Day(2))});
    Open();
    int paints = 0;
    editor->Grid()->GetGridWindow()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        // Without Skip the grid's own paint handler would not run, and the count would be of a
        // window that never draws itself.
        event.Skip();
    });
    const wxStopWatch clock;
    // Half a second of event handling gives a late second layout time to cause its repaint, which
    // would then be counted. The short sleep keeps the loop from taking the whole processor.
    while (clock.Time() < 500) {
        wxTheApp->Yield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(editor->GetClientSize(), editor->FromDIP(wxSize(1202, 560)));
}

TEST_F(BatchEditorTest, JapaneseEntriesAndYearsWithoutFiles)
{
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "GEN_LANGUAGE=ja_JP")));
    Month("201904.txt", {Record("1", Day(3, 10, "2019/04"))});
    Month("202305.txt", {Record("4", Day(1)), Record("5", Day(2))});
    Open();
    EXPECT_EQ(Entries(editor->MonthList())[1], "  2023年05月  (2) ");
    const Lines years = Entries(editor->YearList());
    ASSERT_EQ(years.size(), 5u);
    // The year list has no gaps: files in 2019 and 2023 give five entries, and index 2 is 2021
    // with a count of zero. Choosing such a year is allowed and gives an empty grid.
    EXPECT_EQ(years[2], "  2021年  (0) ");
    ASSERT_TRUE(editor->ChooseYear(2));
    EXPECT_EQ(editor->Grid()->GetNumberRows(), 0);
}

TEST_F(BatchEditorTest, SortByIdIsNumericAndSwitchingAfterItAsks)
{
    Month("202304.txt", {Record("1", Day(1, 10, "2023/04"))});
    // These ids tell a numeric sort from a sort by text, which would give 1000, 20000, 999.
    Month("202305.txt", {Record("20000", Day(1)), Record("999", Day(2)), Record("1000", Day(3))});
    const std::string before = File("202305.txt");
    Open();
    // Sorting alone counts as an edit, because a save writes the rows in grid order. That is why
    // leaving the month below brings up the question.
    Click("ID_BUTTON_SORT");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"999", "1000", "20000"}));
    EXPECT_EQ(Status(PX_Edit::EditedField), "Edit");

    // No drops the sort.
    wxTEST_DIALOG(editor->ChooseMonth(0), AnswerMessage("Data have been edited. \nDo you want to save?", wxID_NO));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(File("202305.txt"), before);
    EXPECT_EQ(Status(PX_Edit::EditedField), "");
}

TEST_F(BatchEditorTest, MonthSaveWritesTheGridOrderAndEmptiesAFileWithoutRows)
{
    // Stored out of order, so that the sorted file differs from the one loaded.
    Month("202305.txt", {Record("3", Day(3)), Record("1", Day(1)), Record("2", Day(2))});
    Open();
    Click("ID_BUTTON_SORT");
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(File("202305.txt"), Record("1", Day(1)) + "\n" + Record("2", Day(2)) + "\n" + Record("3", Day(3)) + "\n");
    EXPECT_EQ(Status(PX_Edit::MessageField), "Save completed");
    EXPECT_EQ(Status(PX_Edit::EditedField), "");
    EXPECT_EQ(work.Read("velmora/DataIsChanged.flg"), "DataIsChanged_ForCentral");

    // With no rows left, the save must still write the month, or the old three entries would stay
    // in its file.
    while (editor->RowCount() > 0)
        editor->RemoveRow(0);
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(File("202305.txt"), "");
}

TEST_F(BatchEditorTest, ARegisteredMonthWithoutAFileGetsNoneFromASave)
{
    // Registers April without writing its file, which Month would have done.
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=202304.txt")));
    Month("202305.txt", {Record("1", Day(1))});
    Open();
    // The only year is 2023, so both months are loaded and the save has to deal with April too. It
    // has no rows and no file, and the save must not create an empty one.
    ASSERT_TRUE(editor->ChooseYear(0));
    EXPECT_EQ(editor->MonthList()->GetCount(), 2u);
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(Status(PX_Edit::MessageField), "Save completed");
    EXPECT_FALSE(work.Exists(PathOf("202304.txt")));
    EXPECT_EQ(File("202305.txt"), Record("1", Day(1)) + "\n");
}

TEST_F(BatchEditorTest, ARowRetypedToAnotherMonthMovesToThatMonthsFile)
{
    Month("202305.txt", {Record("1", Day(1)), Record("2", Day(2)), Record("3", Day(3))});
    Open();
    ASSERT_TRUE(editor->ChooseYear(0));
    // Row 1 is entry 2 and column 1 its time. The year and month in that text choose the file at
    // the save: 2023/06 leads to 202306.txt, which does not exist yet.
    editor->SetCell(1, 1, "2023/06/02 (Fri) 10:00:00");
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(File("202305.txt"), Record("1", Day(1)) + "\n" + Record("3", Day(3)) + "\n");
    EXPECT_EQ(File("202306.txt"), Record("2", "2023/06/02 (Fri) 10:00:00") + "\n");
    Index index;
    // Writing the new file is not enough: unless the save also registers it, the month would be
    // missing from the index's list of data files.
    EXPECT_NE(index.ListDataFiles(index.ReadSettingLines()).Index("202306.txt"), wxNOT_FOUND);
    // The June file joined the loaded year: saving again writes each once.
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(File("202306.txt"), Record("2", "2023/06/02 (Fri) 10:00:00") + "\n");
    EXPECT_EQ(editor->RowCount(), 3);

    // In month mode the moved row leaves the grid once it is saved.
    ASSERT_TRUE(editor->ChooseMonth(0));
    // May now holds entries 1 and 3, so row 0 is entry 1. Its new time lies outside the loaded
    // month, and only entry 3 is left in the grid. In the year mode above the moved row stayed,
    // because June belongs to the same year.
    editor->SetCell(0, 1, "2024/01/01 (Mon) 10:00:00");
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"3"}));
    EXPECT_EQ(File("202401.txt"), Record("1", "2024/01/01 (Mon) 10:00:00") + "\n");
}

// A Japanese user reads the mode and the counts in Japanese, the counts as
// the files hold them after a save that moved an entry to another month.
TEST_F(BatchEditorTest, TheListsCountWhatASaveWroteAndTheModeReadsInTheProgramsLanguage)
{
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "GEN_LANGUAGE=ja_JP")));
    // The mode text is translated through this catalog, so the test stops here if no message could
    // be loaded.
    ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/ja")), "ja_JP"), 0);
    Month("202612.txt", {Record("1", Day(1, 10, "2026/12")), Record("2", Day(2, 10, "2026/12")),
                         Record("3", Day(3, 10, "2026/12")), Record("4", Day(4, 10, "2026/12")),
                         Record("5", Day(5, 10, "2026/12"))});
    Open();
    EXPECT_EQ(Status(PX_Edit::ModeField), "月");
    // Entry 2 goes from December to November: the months then count 4 and 1, and the year still
    // counts 5.
    editor->SetCell(1, 1, "2026/11/02 (Mon) 10:00:00");
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(editor->RowCount(), 4);
    EXPECT_EQ(Entries(editor->MonthList()), (Lines{"  2026年11月  (1) ", "  2026年12月  (4) "}));
    // November is now listed ahead of December, which moves from index 0 to 1. The choice has to
    // follow the month and not the old index.
    EXPECT_EQ(editor->MonthList()->GetValue(), wxString::FromUTF8("  2026年12月  (4) "));
    EXPECT_EQ(Entries(editor->YearList()), (Lines{"  2026年  (5) "}));
    ASSERT_TRUE(editor->ChooseYear(0));
    EXPECT_EQ(Status(PX_Edit::ModeField), "年");
    // The translations belong to the whole process, so they are removed here to keep later tests
    // from reading Japanese texts.
    wxTranslations::Set(nullptr);
}

TEST_F(BatchEditorTest, AnUntouchedRowSurvivesASaveByteForByte)
{
    const std::string odd = Record("1", Day(1), "Hailstorm", "a,b");
    Month("202305.txt", {odd, Record("2", Day(2))});
    Open();
    // Only the second row is edited, yet the save writes the whole file again. The first row
    // therefore has to come out with the same bytes it was read with, its weather text and its
    // comma included.
    editor->SetCell(1, 4, "changed");
    Click("ID_BUTTON_SAVE");
    EXPECT_EQ(File("202305.txt"), odd + "\n" + Record("2", Day(2), "Sun", "changed") + "\n");
}

TEST_F(BatchEditorTest, AFailedWriteIsReportedAndTheFileKept)
{
    Month("202305.txt", {Record("1", Day(1)), Record("2", Day(2))});
    const std::string before = File("202305.txt");
    Open();
    editor->SetCell(0, 4, "changed");
    // Takes away write permission, so the save fails at the file itself. This needs an ordinary
    // user, since root may write in spite of the mode.
    ASSERT_EQ(chmod(work.Path(PathOf("202305.txt")).c_str(), 0444), 0);
    wxTEST_DIALOG(Click("ID_BUTTON_SAVE"), AnswerMessage("Could not save.\n", wxID_OK));
    EXPECT_EQ(File("202305.txt"), before);
    EXPECT_EQ(Status(PX_Edit::MessageField), "Could not save.");
    // The edit must still count as unsaved after the failure, so that the user can try again and
    // is asked before it is lost.
    EXPECT_TRUE(editor->HasUnsavedEdits());
}

TEST_F(BatchEditorTest, SaveIsRefusedAfterTheCurrentDiaryChanged)
{
    Month("202305.txt", {Record("1", Day(1))});
    Open();
    editor->SetCell(0, 4, "changed");
    // Another diary becomes current, with a month file of the same name.
    const wxString other = wxString::FromUTF8(work.Path("other"));
    ASSERT_TRUE(wxMkdir(other));
    // Creating the diary also makes it the current one, while the editor still holds rows loaded
    // from the first. A save that went by the month's name alone would replace the other diary's
    // 202305.txt.
    ASSERT_TRUE(Index().CreateDiary(other));
    work.Write("other/velmora/data/2023/202305.txt", "theirs\n");
    wxTEST_DIALOG(Click("ID_BUTTON_SAVE"), AnswerMessage("Could not save.\nAnother diary", wxID_OK));
    EXPECT_EQ(work.Read("other/velmora/data/2023/202305.txt"), "theirs\n");
    // A refused save leaves no change mark in the other diary either.
    EXPECT_FALSE(work.Exists("other/velmora/DataIsChanged.flg"));
}

TEST_F(BatchEditorTest, ClosingAsksAboutUnsavedEditsAndTypedCellsCount)
{
    Month("202305.txt", {Record("1", Day(1))});
    Open();
    editor->SetCell(0, 4, "typed");
    wxTEST_DIALOG(editor->Close(), AnswerMessage("Data have been edited.", wxID_CANCEL));
    // Close does not delete a top-level window at once: wx puts it on a list and destroys it
    // later. The pointer can therefore still be used here, and the list tells whether the close
    // went through. Cancel keeps the window, Yes saves and then lets it go.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(editor));
    wxTEST_DIALOG(editor->Close(), AnswerMessage("Data have been edited.", wxID_YES));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(editor));
    EXPECT_EQ(File("202305.txt"), Record("1", Day(1), "Sun", "typed") + "\n");
}

TEST_F(BatchEditorTest, ARowWhoseIdWasClearedIsNoEditOnceSaved)
{
    Month("202305.txt", {Record("1", Day(1)), Record("2", Day(2))});
    Open();
    editor->SetCell(0, BatchRow::Id, "");
    EXPECT_TRUE(editor->HasUnsavedEdits()) << "a save drops its entry";
    ASSERT_TRUE(editor->SaveRecords());
    EXPECT_EQ(File("202305.txt"), Record("2", Day(2)) + "\n");
    EXPECT_FALSE(editor->HasUnsavedEdits());
    // The row with the cleared id stayed in the grid after the save, so it can get its id back.
    // Unsaved edits are thus judged by what a save would change in the file: with an id the entry
    // would return, and without one nothing would differ.
    editor->SetCell(0, BatchRow::Id, "1");
    EXPECT_TRUE(editor->HasUnsavedEdits()) << "a save would store it again";
    editor->SetCell(0, BatchRow::Id, "");
    // No answer is prepared for this close, as no question may come.
    editor->Close();
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(editor)) << "closed without a question";
}

TEST_F(BatchEditorTest, ARowLabelDoubleClickOpensTheEntryInTheEditorThatCannotSave)
{
    Month("202305.txt", {Record("1", Day(1)), Record("2", Day(2))});
    Open();
    // This title is not saved, so finding it in the opened entry shows that the entry is filled
    // from the grid and not from the file.
    editor->SetCell(1, 3, "retitled");
    // The click goes to a row label, which lies outside the columns, hence column -1.
    ClickGrid(editor->Grid(), wxEVT_GRID_LABEL_LEFT_DCLICK, 1, -1);
    P_QuenvarMemo* memo = nullptr;
    // The entry's window is made as a child of the batch editor, so it is found by its type among
    // the children.
    for (wxWindow* window : editor->GetChildren())
        if (auto* found = dynamic_cast<P_QuenvarMemo*>(window))
            memo = found;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->EntryTimeText(), Day(2));
    EXPECT_FALSE(memo->IsNewEntry());
    EXPECT_EQ(memo->ThemeField()->GetValue(), "retitled");
    wxTEST_DIALOG(
        {
            RunCommand(memo, memo->CommandId(P_QuenvarMemo::CmdSave), wxEVT_TOOL);
        },
        AnswerMessage("Edit Mode has been opened. Can not be saved.\nPlease close the Edit Mode.", wxID_OK));
    EXPECT_EQ(File("202305.txt"), Record("1", Day(1)) + "\n" + Record("2", Day(2)) + "\n");
}

TEST_F(BatchEditorTest, AFileChangedElsewhereOrUnreadableIsNotSavedOver)
{
    Month("202304.txt", {Record("1", Day(1, 10, "2023/04"))});
    Month("202305.txt", {Record("2", Day(2))});
    Open();
    editor->SetCell(0, 4, "mine");
    // Another program adds an entry after the load.
    const std::string theirs = File("202305.txt") + Record("3", Day(3)) + "\n";
    work.Write(PathOf("202305.txt"), theirs);
    wxTEST_DIALOG(Click("ID_BUTTON_SAVE"), AnswerMessage("Could not save.\n202305.txt was changed elsewhere", wxID_OK));
    EXPECT_EQ(File("202305.txt"), theirs);

    // A month whose bytes are not UTF-8 is never rewritten from what was
    // made of it.
    const std::string damaged = Record("1", Day(1, 10, "2023/04")) + "\n" + "5\x07" "9\x07\xff\xfe\n";
    work.Write(PathOf("202304.txt"), damaged);
    // The damaged bytes are on disk before April is loaded. Answering No drops the May edit left
    // from the refused save.
    wxTEST_DIALOG(editor->ChooseMonth(0), AnswerMessage("Data have been edited.", wxID_NO));
    editor->SetCell(0, 4, "mine");
    wxTEST_DIALOG(Click("ID_BUTTON_SAVE"), AnswerMessage("Could not save.\n202304.txt cannot be read whole", wxID_OK));
    EXPECT_EQ(File("202304.txt"), damaged);
}

}  // namespace
