// The batch editor's search and replace, its right-click cell editing and
// the picture files those edits change, on a temporary diary.
#include "app/CatalogLoader.h"
#include "batch/BatchCellEditing.h"
#include "batch/BatchSearchCommands.h"
#include "batch/EditKeyword.h"
#include "batch/EditPhotoPosition.h"
#include "batch/PX_Edit.h"
#include "common/PicturePlacementBox.h"
#include "editor/EditDateTime.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"
#include "support/LineLists.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/weakref.h>

#include <functional>

namespace {

// Ends each field of a stored record. It is a string of its own, joined with +, because a hex
// escape takes in the hex digits that follow it: in a single literal "\x07bbnbnb" the first two
// b's would become part of the escape.
const std::string F = "\x07";

// One record of a month file. Passing {} for a text gives an empty one, not the default: {"1", {},
// "day\x0B"} has no diary text, while {"1"} alone has "text".
struct Entry {
    Entry(std::string idText, std::string diaryText = "text", std::string keywordText = "",
          std::string imageName = "", std::string imageOrgName = "")
        : id(std::move(idText)), diary(std::move(diaryText)), keywords(std::move(keywordText)),
          image(std::move(imageName)), imageOrg(std::move(imageOrgName))
    {
    }
    std::string id;
    std::string diary;
    std::string keywords;  // as stored, each ended by U+000B
    std::string image;
    std::string imageOrg;
    // No constructor argument sets it, so a test whose entries belong to another month than May
    // 2023 assigns it afterwards.
    std::string day = "2023/05/01 (Mon) 10:00:00";
};

// Eleven fields, each ended by F, the last one empty. With | for F, the entry {"2", "sun"} becomes
// 5|2|2023/05/01 (Mon) 10:00:00|Sun|theme|sun||L||||. The tests that compare stored text rely on
// this order.
std::string RecordOf(const Entry& e)
{
    return "5" + F + e.id + F + e.day + F + "Sun" + F + "theme" + F + e.diary + F + e.keywords + F + "L" + F +
           e.image + F + e.imageOrg + F + "" + F;
}

class BatchCellEditingTest : public WindowDiaryFixture {
protected:
    // The year folder is the first four characters of the month: "202305" gives
    // velmora/data/2023/202305.txt.
    static std::string MonthPath(const std::string& month)
    {
        return "velmora/data/" + month.substr(0, 4) + "/" + month + ".txt";
    }
    // Call it before Open, since the tests expect the window to show these rows as soon as it is
    // open. The ASSERT needs a void function and, when it fails, leaves this helper but not the
    // test that called it.
    void Month(const std::string& month, const std::vector<Entry>& entries)
    {
        std::string text;
        for (const Entry& e : entries)
            text += RecordOf(e) + "\n";
        work.Write(MonthPath(month), text);
        ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, wxString("NEW_GEN_DATA_FILE=" + month + ".txt"))));
    }
    // A picture of w x h pixels in the image folder of `year`.
    void Picture(const std::string& year, const std::string& name, int width, int height)
    {
        // SaveFile makes no folders, so this small file is written first to have the image folder
        // there.
        work.Write("velmora/data/" + year + "/img/.keep", "");
        wxImage image(width, height);
        // Saving as PNG needs the image handlers that InstallWxTestHooks registers before the
        // tests run.
        ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(work.Path("velmora/data/" + year + "/img/" + name)),
                                   wxBITMAP_TYPE_PNG));
    }
    bool Exists(const std::string& year, const std::string& name) const
    {
        return work.Exists("velmora/data/" + year + "/img/" + name);
    }
    PX_Edit& Open()
    {
        // A window without a parent, which wx frees after Close or Destroy. Opening a second one
        // points `editor`, and so the helpers below, at the new window.
        editor = new PX_Edit(nullptr);
        frame = editor;
        editor->Show();
        return *editor;
    }
    std::string Status(int field) const { return editor->GetStatusBar()->GetStatusText(field).utf8_string(); }
    std::string Cell(int row, int column) const { return editor->Grid()->GetCellValue(row, column).utf8_string(); }
    wxColour Colour(int row, int column) const { return editor->Grid()->GetCellBackgroundColour(row, column); }
    // Setting a radio button from code sends no event, so the unit and the text are put in place
    // first and the click is what starts the search.
    void Search(const char* text, bool keywords)
    {
        (keywords ? editor->KeywordUnit() : editor->DiaryUnit())->SetValue(true);
        editor->SearchField()->SetValue(text);
        ClickOn(editor->SearchButton());
    }
    void Replace(const char* text, const char* by, bool keywords)
    {
        (keywords ? editor->KeywordUnit() : editor->DiaryUnit())->SetValue(true);
        editor->SearchField()->SetValue(text);
        editor->ReplaceField()->SetValue(by);
        ClickOn(editor->ReplaceButton());
    }

    // Leaves the cell's editor open, with the text not yet taken into the grid. A test calls it
    // directly to see what a save does in the middle of typing; otherwise use Type.
    void StartTyping(int row, int column, const wxString& text)
    {
        ASSERT_TRUE(TypeIntoCell(editor->Grid(), row, column, text));
    }
    // Typed into the cell, its editor closed and the window left to answer.
    void Type(int row, int column, const wxString& text)
    {
        StartTyping(row, column, text);
        editor->Grid()->DisableCellEditControl();
        // Events that closing the editor left pending are handled here, so a message box they
        // raise still opens inside the wxTEST_DIALOG that the caller put around Type.
        wxTheApp->Yield();
    }

    // Not cleared when the window goes: after a Close or Destroy that took effect, call Open
    // before using it or the helpers again.
    PX_Edit* editor = nullptr;
    // Becomes null by itself once the window is deleted, unlike `editor`.
    wxWeakRef<wxFrame> frame;
};

// The search heeds case and finds the text inside a word: "brain" and "rainy" match, "Rain" does
// not. The count is of cells, not of hits, so the two in "rain and rain" add one and the message
// says 3.
TEST_F(BatchCellEditingTest, SearchMarksTheDiaryCellsThatHoldTheText)
{
    Month("202305", {{"1", "rain and rain"}, {"2", "sun"}, {"3", "brain"}, {"4", "Rain"}, {"5", "rainy"}});
    Open();
    Search("rain", false);
    const wxColour found(BatchSearchCommands::FoundColour);
    const wxColour cleared(BatchSearchCommands::ClearedColour);
    EXPECT_EQ(Colour(0, BatchRow::Diary), found);
    EXPECT_EQ(Colour(1, BatchRow::Diary), cleared);
    EXPECT_EQ(Colour(2, BatchRow::Diary), found);
    EXPECT_EQ(Colour(3, BatchRow::Diary), cleared);
    EXPECT_EQ(Colour(4, BatchRow::Diary), found);
    EXPECT_EQ(Status(PX_Edit::MessageField), "3 : It was to find the ID");
    // A search colours cells but is no edit, so the marker stays empty.
    EXPECT_EQ(Status(PX_Edit::EditedField), "");

    // A search without a hit still takes away the marks of the one before.
    Search("snow", false);
    EXPECT_EQ(Colour(0, BatchRow::Diary), cleared);
    EXPECT_EQ(Status(PX_Edit::MessageField), "The search was not found");
    // An empty text is not reported as "not found"; the message is blanked instead.
    Search("", false);
    EXPECT_EQ(Status(PX_Edit::MessageField), "");
    EXPECT_FALSE(editor->HasUnsavedEdits());
}

// Row 0 holds "rain" in both months, so the search at the start of each pass has a cell to mark
// whichever month the pass before has loaded. Without that the second pass could succeed with
// nothing to clear.
TEST_F(BatchCellEditingTest, MarksGoWhenAnotherMonthOrYearIsLoaded)
{
    // As many rows as May's: the grid keeps its size.
    std::vector<Entry> april = {{"8", "rain in april"}, {"9", "dry"}};
    // The default day lies in May, and these entries go into April's file.
    for (Entry& entry : april)
        entry.day = "2023/04/01 (Sat) 10:00:00";
    Month("202304", april);
    Month("202305", {{"1", "rain"}, {"2", "sun"}});
    Open();
    Search("rain", false);
    // Replacing in row 1 leaves the found mark on row 0, so both kinds of mark are on the grid. It
    // also leaves an unsaved edit.
    Replace("sun", "snow", false);
    ASSERT_EQ(Colour(0, BatchRow::Diary), wxColour(BatchSearchCommands::FoundColour));
    ASSERT_EQ(Colour(1, BatchRow::Diary), wxColour(BatchSearchCommands::ReplacedColour));
    const wxColour unmarked = editor->Grid()->GetDefaultCellBackgroundColour();
    const struct {
        const char* load;
        std::function<bool()> choose;
    } loads[] = {{"another month", [this] { return editor->ChooseMonth(0); }},
                 {"a year", [this] { return editor->ChooseYear(0); }}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.load);
        Search("rain", false);
        // The replacement above is unsaved, so the first load may ask about it, and No goes on
        // without saving. By the second load there may be nothing left to ask about, hence
        // Optional.
        wxTEST_DIALOG(EXPECT_TRUE(load.choose()), wxExpectModal<wxMessageDialog>(wxID_NO).Optional());
        for (int column : {BatchRow::Diary, BatchRow::Keyword})
            EXPECT_EQ(Colour(0, column), unmarked);
    }
}

// "day" matches the whole keyword "day" and the end of "Sunday", but not "days", where it is
// followed by more letters. That makes two rows. The cell shows the stored U+000B separators as
// commas.
TEST_F(BatchCellEditingTest, KeywordSearchFindsKeywordsThatEndWithTheText)
{
    const std::string VT = "\x0B";
    Month("202305", {{"1", {}, "day" + VT + "home" + VT}, {"2", {}, "Sunday" + VT}, {"3", {}, "days" + VT}});
    Open();
    EXPECT_EQ(Cell(0, BatchRow::Keyword), "day,home,");
    Search("day", true);
    const wxColour found(BatchSearchCommands::FoundColour);
    EXPECT_EQ(Colour(0, BatchRow::Keyword), found);
    EXPECT_EQ(Colour(1, BatchRow::Keyword), found);
    EXPECT_NE(Colour(2, BatchRow::Keyword), found);
    EXPECT_EQ(Status(PX_Edit::MessageField), "2 : It was to find the ID");
}

// Replacing works on the cells, and the month file keeps its old content until SaveRecords. The
// same text is therefore read before the window opens and compared after the replacements.
TEST_F(BatchCellEditingTest, ReplaceChangesTheGridOnlyAndMarksTheChangedCells)
{
    const std::string VT = "\x0B";
    Month("202305", {{"1", "banana", "work" + VT + "home" + VT}, {"2", "cherry", "trip" + VT}});
    const std::string stored = work.Read(MonthPath("202305"));
    Open();
    Replace("x", "y", false);
    EXPECT_EQ(Status(PX_Edit::MessageField), "The replacement was not found");
    // A miss among the keywords has a message of its own, different from the one for diary texts,
    // and neither miss counts as an edit.
    Replace("x", "y", true);
    EXPECT_EQ(Status(PX_Edit::MessageField), "Replacement could not be");
    EXPECT_EQ(Status(PX_Edit::EditedField), "");

    // Each "a" is replaced, not just the first: "banana" becomes "bbnbnb". The message counts
    // changed entries, so three replaced letters in one row give 1.
    Replace("a", "b", false);
    EXPECT_EQ(Cell(0, BatchRow::Diary), "bbnbnb");
    EXPECT_EQ(Colour(0, BatchRow::Diary), wxColour(BatchSearchCommands::ReplacedColour));
    EXPECT_EQ(Status(PX_Edit::MessageField), "1 : It was to replace the ID");
    EXPECT_EQ(Status(PX_Edit::EditedField), "Edit");

    Replace("work", "job", true);
    EXPECT_EQ(Cell(0, BatchRow::Keyword), "job,home,");
    EXPECT_EQ(Cell(1, BatchRow::Keyword), "trip,");
    EXPECT_EQ(work.Read(MonthPath("202305")), stored);

    ASSERT_TRUE(editor->SaveRecords());
    // The commas of the cell are U+000B again in the file. The F at both ends makes the search
    // match the two whole fields and not a part of them.
    EXPECT_NE(work.Read(MonthPath("202305")).find(F + "bbnbnb" + F + "job" + VT + "home" + VT + F),
              std::string::npos);
}

// The marker of unsaved edits has its own catalog entry, apart from the
// window's title, and the removal question keeps the id apart from its text.
TEST_F(BatchCellEditingTest, CatalogsNameTheEditedMarkerAndTheEntryToRemove)
{
    Month("202305", {{"1023"}});
    const struct {
        const char* folder;
        const char* code;
        const char* title;
        const char* marker;
        const char* question;
    } languages[] = {
        {"en", "en_GB", "Batch editor", "Edited", "Delete entry 1023?"},
        {"ja", "ja_JP", "一括編集", "編集あり", "日記 1023 を削除します。よろしいですか？"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.folder);
        // The catalog has to be in place before Open, because the title is compared as the new
        // window shows it.
        ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + language.folder,
                                    language.code),
                  0);
        Open();
        EXPECT_EQ(editor->GetTitle(), wxString::FromUTF8(language.title));
        // Sets the marker directly, so no row has to be changed to see its text.
        editor->MarkDataEdited(true);
        EXPECT_EQ(editor->GetStatusBar()->GetStatusText(PX_Edit::EditedField), wxString::FromUTF8(language.marker));
        const wxString question = wxString::FromUTF8(language.question);
        wxTEST_DIALOG(editor->CellEditing().EditCell(0, BatchRow::Id),
                      DialogAnswer<wxMessageDialog>([&question](wxMessageDialog& ask) {
                          EXPECT_EQ(ask.GetMessage(), question);
                          return wxID_CANCEL;
                      }));
        // Destroy passes over the close handler, which would ask about the edits marked above. The
        // window is deleted later from the event loop, so Yield gives that a chance before the
        // next language opens its own.
        editor->Destroy();
        wxTheApp->Yield();
    }
    // The translations are global to the process. Later tests compare the untranslated texts, such
    // as "1023Remove it. Are you ready?".
    wxTranslations::Set(nullptr);
}

// Removing a row takes it out of the grid at once, while its record and pictures stay on disk
// until SaveRecords. The test goes both ways: closing with No keeps them, saving deletes them.
TEST_F(BatchCellEditingTest, ARemovedEntrysPicturesGoOnlyWhenTheRowsAreSaved)
{
    Month("202305", {{"1023", {}, {}, "20230501_1023_lin.png", "20230501_1023_org.png"}, {"1024"}});
    Picture("2023", "20230501_1023_lin.png", 30, 20);
    Picture("2023", "20230501_1023_org.png", 60, 40);
    Open();
    wxTEST_DIALOG(editor->CellEditing().EditCell(0, BatchRow::Id),
                  DialogAnswer<wxMessageDialog>([](wxMessageDialog& ask) {
                      EXPECT_EQ(ask.GetMessage(), "1023Remove it. Are you ready?");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(editor->RowCount(), 2);  // cancelled

    wxTEST_DIALOG(editor->CellEditing().EditCell(0, BatchRow::Id), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(editor->RowCount(), 1);
    EXPECT_TRUE(Exists("2023", "20230501_1023_lin.png"));
    // Closing without saving keeps the entry and its pictures.
    wxTEST_DIALOG(editor->Close(), DialogAnswer<wxMessageDialog>([](wxMessageDialog& ask) {
                      EXPECT_TRUE(ask.GetMessage().StartsWith("Image has been removed."));
                      return wxID_NO;
                  }));
    wxTheApp->Yield();
    EXPECT_TRUE(Exists("2023", "20230501_1023_lin.png"));
    EXPECT_TRUE(Exists("2023", "20230501_1023_org.png"));
    // With F on both sides only a whole field matches. A bare "1023" would also be found inside
    // the picture names.
    EXPECT_NE(work.Read(MonthPath("202305")).find(F + "1023" + F), std::string::npos);

    // Reads the month from disk again, where nothing has changed, so entry 1023 is back in row 0.
    Open();
    wxTEST_DIALOG(editor->CellEditing().EditCell(0, BatchRow::Id), wxExpectModal<wxMessageDialog>(wxID_OK));
    ASSERT_TRUE(editor->SaveRecords());
    EXPECT_FALSE(Exists("2023", "20230501_1023_lin.png"));
    EXPECT_FALSE(Exists("2023", "20230501_1023_org.png"));
    EXPECT_EQ(work.Read(MonthPath("202305")).find(F + "1023" + F), std::string::npos);
}

}  // namespace

namespace {

// A new date waits in the row until SaveRecords, which then moves the record to the other month's
// file and renames its pictures for the new day, keeping the id: 20230501_7_lin.png in 2023
// becomes 20240102_7_lin.png in 2024.
TEST_F(BatchCellEditingTest, ADateMoveHappensAtTheSaveWithThePicturesAndOnlyOnce)
{
    Month("202305", {{"7", "text", {}, "20230501_7_lin.png", "20230501_7_org.png"}, {"8"}});
    Picture("2023", "20230501_7_lin.png", 30, 20);
    Picture("2023", "20230501_7_org.png", 60, 40);
    Open();
    // Stands in for the user: sets the result fields that the editor reads once the dialog has
    // ended.
    const auto moveTo = [](const char* time) {
        return DialogScript<EditDateTime>([time](EditDateTime& dialog) {
            dialog.resultFlag = true;
            dialog.resultText = time;
        });
    };
    // "Release" is an answer of the dialog and not a time. The cell keeps the date it had, yet the
    // row counts as edited.
    wxTEST_DIALOG(editor->CellEditing().EditCell(0, BatchRow::Time), moveTo("Release"));
    EXPECT_EQ(Cell(0, BatchRow::Time), "2023/05/01 (Mon) 10:00:00");
    EXPECT_TRUE(editor->HasUnsavedEdits());
    wxTEST_DIALOG(editor->CellEditing().EditCell(0, BatchRow::Time), moveTo("2024/01/02 (Tue) 09:00:00"));
    // Nothing moves before the save.
    EXPECT_EQ(editor->RowCount(), 2);
    EXPECT_FALSE(work.Exists(MonthPath("202401")));
    EXPECT_TRUE(Exists("2023", "20230501_7_org.png"));

    ASSERT_TRUE(editor->SaveRecords());
    // The second save finds the move already done. Had it been repeated, the comparison of the
    // whole file below, which allows for one record, would fail.
    ASSERT_TRUE(editor->SaveRecords());
    const std::string moved = work.Read(MonthPath("202401"));
    EXPECT_EQ(moved, "5" + F + "7" + F + "2024/01/02 (Tue) 09:00:00" + F + "Sun" + F + "theme" + F + "text" + F + F +
                         "L" + F + "20240102_7_lin.png" + F + "20240102_7_org.png" + F + F + "\n");
    EXPECT_EQ(work.Read(MonthPath("202305")).find(F + "7" + F), std::string::npos);
    EXPECT_TRUE(Exists("2024", "20240102_7_lin.png"));
    EXPECT_TRUE(Exists("2024", "20240102_7_org.png"));
    EXPECT_FALSE(Exists("2023", "20230501_7_lin.png"));
    EXPECT_FALSE(Exists("2023", "20230501_7_org.png"));
    // A month that had no file before must also be named in the settings.
    EXPECT_NE(Index().ReadSettingLines().Index("GEN_DATA_FILE=202401.txt"), wxNOT_FOUND);
}

// The position dialog is answered with "All" and the keyword dialog with its scope left alone, so
// the first reaches further than the row it was opened on and the second does not.
TEST_F(BatchCellEditingTest, KeywordsAndPositionsReachOneRowOrEveryRowShown)
{
    work.Write("velmora/keyword_list.cfg", "work\nhome\n");
    Month("202305", {{"1", {}, {}, "20230501_1_lin.png", "20230501_1_org.png"}, {"2"}, {"3"}});
    Picture("2023", "20230501_1_lin.png", 240, 100);
    Picture("2023", "20230501_1_org.png", 480, 200);
    Open();
    EXPECT_TRUE(editor->CellEditing().HasLargePicture(0));
    EXPECT_FALSE(editor->CellEditing().HasLargePicture(1));

    // Opened on row 1, "All" also changes row 2 but passes over row 0, the one with the large
    // picture, which reads C although its record was written with L.
    wxTEST_DIALOG(editor->CellEditing().EditCell(1, BatchRow::Position),
                  DialogScript<EditPhotoPosition>([](EditPhotoPosition& dialog) {
                      EXPECT_TRUE(dialog.Placement().Left()->IsEnabled());
                      dialog.scope = "All";
                      dialog.position = "R";
                      dialog.resultFlag = true;
                  }));
    EXPECT_EQ(Cell(0, BatchRow::Position), "C");
    EXPECT_EQ(Cell(1, BatchRow::Position), "R");
    EXPECT_EQ(Cell(2, BatchRow::Position), "R");

    // Row 1 keeps its empty keywords, so the answer went to the row that was edited and no other.
    wxTEST_DIALOG(editor->CellEditing().EditCell(2, BatchRow::Keyword),
                  DialogScript<EditKeyword>([](EditKeyword& dialog) {
                      dialog.resultText = "home,";
                      dialog.resultFlag = true;
                  }));
    EXPECT_EQ(Cell(1, BatchRow::Keyword), "");
    EXPECT_EQ(Cell(2, BatchRow::Keyword), "home,");

    editor->CellEditing().EditCell(0, BatchRow::Theme);  // edited in its cell: nothing opens
    EXPECT_EQ(Status(PX_Edit::EditedField), "");
}

// A keyword holding "," was stored as two keywords once its cell was
// edited: typed, replaced, or chosen in the keyword dialog.
TEST_F(BatchCellEditingTest, AKeywordHoldingACommaStaysWholeInItsCell)
{
    const std::string VT = "\x0B";
    Month("202305", {{"1", "text", "tea, coffee" + VT}, {"2", "text", "walk" + VT}});
    Open();
    // A keyword with a comma in it is shown in quotes, which tells its comma from those that end
    // each keyword.
    EXPECT_EQ(Cell(0, BatchRow::Keyword), "\"tea, coffee\",");
    // Typed without the closing comma; the cell adds it when it takes the text.
    Type(0, BatchRow::Keyword, "\"tea, coffee\",walk");
    EXPECT_EQ(Cell(0, BatchRow::Keyword), "\"tea, coffee\",walk,");
    // Reaches "walk" in both rows. The new keyword holds a comma itself, so it appears quoted in
    // each cell, but the file below has it without quotes.
    Replace("walk", "sea, sky", true);
    EXPECT_EQ(Cell(0, BatchRow::Keyword), "\"tea, coffee\",\"sea, sky\",");
    EXPECT_EQ(Cell(1, BatchRow::Keyword), "\"sea, sky\",");
    ASSERT_TRUE(editor->SaveRecords());
    const std::string file = work.Read(MonthPath("202305"));
    EXPECT_NE(file.find(F + "tea, coffee" + VT + "sea, sky" + VT + F), std::string::npos) << file;
    EXPECT_NE(file.find(F + "sea, sky" + VT + F), std::string::npos) << file;

    // Text that reads as no keywords is refused, and the cell keeps its own.
    wxTEST_DIALOG(Type(1, BatchRow::Keyword, "\"sea, sky"), DialogAnswer<wxMessageDialog>([](wxMessageDialog& ask) {
                      EXPECT_TRUE(ask.GetMessage().StartsWith("This cannot be read as keywords"));
                      EXPECT_TRUE(ask.GetMessage().Contains("\n\"sea, sky\n")) << ask.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_EQ(Cell(1, BatchRow::Keyword), "\"sea, sky\",");
    EXPECT_FALSE(editor->HasUnsavedEdits());
}

// A typed date was stored as it stood, "saved" with a month and a time
// that do not exist.
TEST_F(BatchCellEditingTest, ATypedDateMustBeARealDayAndTime)
{
    Month("202305", {{"1"}});
    const std::string stored = work.Read(MonthPath("202305"));
    Open();
    const wxString impossible = wxString::FromUTF8("2025/13/45 (\xE6\x9C\x88) 25:61:00");
    // A day outside the diary's years is none of its days.
    for (const wxString& typed : {impossible, wxString("2023/02/29 10:00:00"), wxString("2023/05/02 24:00:00"),
                                  wxString("tomorrow"), wxString("25/12/01 10:00:00"), wxString("1499/12/31 10:00:00"),
                                  wxString("3001/01/01 10:00:00")}) {
        // The cases cover a month and day out of range, 29 February in a common year, hour 24, a
        // word, a two-digit year and days outside the accepted years. 3001/01/01 is refused here,
        // while 3000/12/31 is taken further down.
        SCOPED_TRACE(typed.utf8_string());
        wxTEST_DIALOG(Type(0, BatchRow::Time, typed), DialogAnswer<wxMessageDialog>([&typed](wxMessageDialog& ask) {
                          EXPECT_TRUE(ask.GetMessage().StartsWith("This is no real date and time"));
                          EXPECT_TRUE(ask.GetMessage().Contains("\n" + typed + "\n")) << ask.GetMessage();
                          return wxID_OK;
                      }));
        EXPECT_EQ(Cell(0, BatchRow::Time), "2023/05/01 (Mon) 10:00:00");
    }
    EXPECT_FALSE(editor->HasUnsavedEdits());
    // With the refused texts gone there is nothing to change, and saving must give back the same
    // file, byte for byte.
    ASSERT_TRUE(editor->SaveRecords());
    EXPECT_EQ(work.Read(MonthPath("202305")), stored);

    // A real one is written as the diary writes times, its weekday
    // computed; spaces around it are no part of it, as in a date picker.
    const struct {
        const char* typed;
        const char* stored;
    } taken[] = {
        {" 2025/01/02 10:00:00 ", "2025/01/02 (Thu) 10:00:00"},
        {"\t2024/02/29 (Sun) 23:59:59  ", "2024/02/29 (Thu) 23:59:59"},
        {"  3000/12/31", "3000/12/31 (Wed) 00:00:00"},
        {"2023/5/2 8:05", "2023/05/02 (Tue) 08:05:00"},
    };
    // Each date overwrites the one before in the same cell, so the last of them, 2023/05/02 (Tue)
    // 08:05:00, is what the cell must fall back to below.
    for (const auto& t : taken) {
        Type(0, BatchRow::Time, t.typed);
        EXPECT_EQ(Cell(0, BatchRow::Time), t.stored) << '"' << t.typed << '"';
    }
    // Typed and saved at once: Save takes the cell's editor first.
    StartTyping(0, BatchRow::Time, impossible);
    wxTEST_DIALOG(EXPECT_FALSE(editor->SaveRecords()), wxExpectModal<wxMessageDialog>(wxID_OK));
    // The dates accepted above are still unsaved at this point. One refused cell holds back the
    // whole save, so the file is as it was at the start.
    EXPECT_EQ(work.Read(MonthPath("202305")), stored) << "nothing is saved while a typed date is refused";
    EXPECT_EQ(Cell(0, BatchRow::Time), "2023/05/02 (Tue) 08:05:00");
}

}  // namespace
