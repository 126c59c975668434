// The design editor on a temporary diary: user_design.cfg into the table
// and back, the row buttons, the system designs, "Current setting", the
// picture and colour choices and the preview.
#include "app/PA_QuenvarMain.h"
#include "common/TextListGrid.h"
#include "designio/P_DesignEditer.h"
#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

using Column = P_DesignEditer::Column;

// Reads across as many columns as the grid reports, so comparing the result with a full list
// checks the column count as well as the texts.
std::vector<std::string> Row(wxGrid* grid, int row)
{
    std::vector<std::string> cells;
    for (int col = 0; col < grid->GetNumberCols(); ++col)
        cells.push_back(grid->GetCellValue(row, col).utf8_string());
    return cells;
}

class DesignEditorTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the system designs are written here because the tests
        // build their editor later, when the file has to be in place already.
        WindowDiaryFixture::SetUp();
        // Three system designs, two of which share the name Twin. The twins differ in every value
        // after the name, so a test can tell which of the two lines was used.
        work.Write("share/quenvar/design/design.cfg", "3,Plain,HR,NO,COLOR,#000000,#FFFFFF,#FFFFFF,,,,,\n"
                                                      "3,Twin,NULL,NO,COLOR,#111111,#EEEEEE,#FFFFFF,,,,,\n"
                                                      "3,Twin,IMG,YES,IMG,#222222,#DDDDDD,#CCCCCC,,,,,\n");
    }
    // Call this before building the editor: the table is already filled when the constructor
    // returns, so a later write would not be what the test sees in the grid.
    void WriteDesigns(const std::string& text) const { work.Write("velmora/user_design.cfg", text); }
    // Returns the raw text, so the tests compare separators, the closing comma and line ends, not
    // just the values.
    std::string Designs() const { return work.Read("velmora/user_design.cfg"); }
    // Asks a new Index for every value instead of the editor, so a check covers what was stored
    // and not what the window still holds.
    std::string Setting(const char* key) const { return Index().ReadSettingValue(key).utf8_string(); }
    wxString PathOf(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }
};

// The old line has three values after its name. A lands in the background colour, B in the top
// picture and C in the bottom picture; the other columns are filled with defaults. These differ
// from the starting design of the fields: separator NULL and decoration YES here, against HR and
// NO there.
TEST_F(DesignEditorTest, AnOldLineBecomesARowAndIsSavedAsFormatThreeWithoutComments)
{
    WriteDesigns("# format,thema,background_image,top_image,buttom_image,\n1,name,A,B,C\n");
    P_DesignEditer editor(nullptr);
    // An ASSERT, because the next check reads row 0 and makes no sense without it. The count of 1
    // also shows that the "#" line did not become a row.
    ASSERT_EQ(editor.Grid()->GetNumberRows(), 1);
    EXPECT_EQ(Row(editor.Grid(), 0), (std::vector<std::string>{"name", "NULL", "YES", "COLOR", "#000000", "A",
                                                               "#FFFFFF", "", "", "B", "C"}));
    EXPECT_EQ(editor.Grid()->GetColLabelValue(1), "Sepa-\nrator");
    ClickOn(editor.SaveFileButton());
    // The leading 3 is the format number and is not a table column. Eleven values follow, each
    // closed by a comma, including the last.
    EXPECT_EQ(Designs(), "3,name,NULL,YES,COLOR,#000000,A,#FFFFFF,,,B,C,\n");
}

TEST_F(DesignEditorTest, AMissingFileGivesAnEmptyTableAndSavingCreatesItEmpty)
{
    P_DesignEditer editor(nullptr);
    EXPECT_EQ(editor.Grid()->GetNumberRows(), 0);
    // The starting design.
    EXPECT_EQ(editor.CurrentDesign(), (DesignValues{"", "HR", "NO", "COLOR", "#000000", "#FFFFFF", "#FFFFFF", "",
                                                    "", "", ""}));
    // Both buttons act on a chosen row, and with an empty table there is none.
    EXPECT_FALSE(editor.OverrideButton()->IsEnabled());
    EXPECT_FALSE(editor.DeleteButton()->IsEnabled());
    // Fields follow the kinds of the starting design: HR needs no separator picture, decoration NO
    // switches off the top picture, and COLOR leaves the background colour open but not the
    // background picture.
    EXPECT_FALSE(editor.Field(Column::SeparatorPicture)->IsEnabled());
    EXPECT_FALSE(editor.Field(Column::TopPicture)->IsEnabled());
    EXPECT_TRUE(editor.Field(Column::BackColour)->IsEnabled());
    EXPECT_FALSE(editor.Field(Column::BackPicture)->IsEnabled());
    ClickOn(editor.SaveFileButton());
    // Saving zero rows must still create the file, so its existence and its empty content are
    // checked separately.
    EXPECT_TRUE(work.Exists("velmora/user_design.cfg"));
    EXPECT_EQ(Designs(), "");
}

TEST_F(DesignEditorTest, CurrentSettingStoresTheTenValuesOfThePreviewedDesign)
{
    P_DesignEditer editor(nullptr);
    // The name is never stored here, so a "," in it is no reason to refuse.
    editor.Field(Column::Name)->SetValue("Red, white");
    // Setting a field's text leaves the current design as it was until Preview is clicked, which
    // the first half of this test relies on.
    editor.Field(Column::BackColour)->SetValue("#102030");
    // Typed but not yet previewed: not part of the current design.
    ClickOn(editor.CurrentSettingButton());
    EXPECT_TRUE(editor.resultFlag);
    // The field already shows #102030, but the stored value is still the starting #FFFFFF, because
    // the button stores the current design and not the fields.
    EXPECT_EQ(Setting("VIEW_COLOR_BACK"), "#FFFFFF");

    // Preview takes the fields over into the current design, so the same button now stores
    // #102030.
    ClickOn(editor.PreviewButton());
    ClickOn(editor.CurrentSettingButton());
    // A design has eleven values; without the name, ten remain, one for each key here. Unused
    // pictures are expected as empty texts.
    const std::pair<const char*, const char*> stored[] = {
        {"VIEW_SEPARATOR", "HR"},         {"VIEW_DECORATION", "NO"},      {"VIEW_BACK", "COLOR"},
        {"VIEW_COLOR_FONT", "#000000"},   {"VIEW_COLOR_BACK", "#102030"}, {"VIEW_COLOR_DECO_BACK", "#FFFFFF"},
        {"VIEW_IMAGE_SEPARATOR", ""},     {"VIEW_IMAGE_BACK", ""},        {"VIEW_IMAGE_TOP", ""},
        {"VIEW_IMAGE_BUTTOM", ""}};
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Setting(key), value) << key;
    // Searches the settings file itself, since the key must be absent altogether and not merely
    // empty.
    EXPECT_EQ(work.Read("velmora/velmora.cfg").find("VIEW_THEMA"), std::string::npos);
}

TEST_F(DesignEditorTest, PicturesInsideTheDesignOrDiaryFolderAreStoredWithTheirMarker)
{
    P_DesignEditer editor(nullptr);
    // Before a picture has been chosen, the folder offered is the root of the temporary tree.
    EXPECT_EQ(editor.ImageFolder(), wxString::FromUTF8(work.Root()));
    const struct {
        std::string chosen;
        std::string stored;
    } cases[] = {
        {work.Path("share/quenvar/design/x.png"), "$(sys)/x.png"},
        {work.Path("velmora/img/a.png"), "$(user)/img/a.png"},
        // A folder whose name only starts with the diary's is not the diary.
        {work.Path("velmora2/x.png"), work.Path("velmora2/x.png")},
    };
    // The order of the cases matters: the check after the loop expects the folder of the last one.
    for (const auto& c : cases) {
        // Two steps: TakeChosenPicture turns the full path into the form to store and remembers
        // its folder, then SetPicture puts that text into both the field and the current design,
        // with no click on Preview.
        editor.SetPicture(Column::TopPicture, editor.TakeChosenPicture(wxString::FromUTF8(c.chosen)));
        EXPECT_EQ(editor.Field(Column::TopPicture)->GetValue().utf8_string(), c.stored);
        EXPECT_EQ(editor.CurrentDesign()[Column::TopPicture].utf8_string(), c.stored);
    }
    // The remembered folder is a real path, even though the earlier choices were stored with a
    // marker.
    EXPECT_EQ(editor.ImageFolder(), PathOf("velmora2"));
}

TEST_F(DesignEditorTest, ThePreviewShowsTheChosenColours)
{
    P_DesignEditer editor(nullptr);
    // The starting background colour must be on the page before anything is changed, otherwise the
    // searches below would prove little.
    EXPECT_NE(editor.PreviewPage().Find("#FFFFFF"), wxNOT_FOUND);
    editor.Field(Column::BackColour)->SetValue("#123456");
    // An edited field alone must not reach the page; the click on Preview makes the difference
    // between this check and the next.
    EXPECT_EQ(editor.PreviewPage().Find("#123456"), wxNOT_FOUND);
    ClickOn(editor.PreviewButton());
    EXPECT_NE(editor.PreviewPage().Find("#123456"), wxNOT_FOUND);

    // A colour confirmed in the colour dialog: the field, the preview and
    // the shared custom colours.
    wxColourData data = editor.PrepareColourData(Column::FontColour);
    // The dialog data opens at the colour now in the field, here the starting black.
    EXPECT_EQ(data.GetColour(), wxColour("#000000"));
    // Slot 15 is the last of the sixteen custom colours, so this shows that the default fills the
    // list to its end.
    EXPECT_EQ(data.GetCustomColour(15), wxColour("#40BFBF"));
    // These two calls play the user's part in the colour dialog, so the test needs no dialog on
    // screen.
    data.SetColour(wxColour(0xAB, 0xCD, 0xEF));
    data.SetCustomColour(0, wxColour(1, 2, 3));
    editor.TakeChosenColour(Column::FontColour, data);
    EXPECT_EQ(editor.Field(Column::FontColour)->GetValue(), "#ABCDEF");
    EXPECT_NE(editor.PreviewPage().Find("#ABCDEF"), wxNOT_FOUND);
    // All sixteen slots are stored, not just the changed one: slot 0 as #010203, then fifteen
    // defaults, with a comma after the last one too.
    std::string expected = "#010203,";
    for (int i = 1; i < 16; ++i)
        expected += "#40BFBF,";
    EXPECT_EQ(Setting("VIEW_CUSTOM_BGCOLOR"), expected);
    // An empty decoration colour opens at white; a list of two fills two slots.
    Index().WriteSettingLines(wxArrayString(1, wxString("VIEW_CUSTOM_BGCOLOR=#FF0000,#00FF00,")));
    editor.Field(Column::DecorationColour)->SetValue("");
    data = editor.PrepareColourData(Column::DecorationColour);
    EXPECT_EQ(data.GetColour(), wxColour("#FFFFFF"));
    EXPECT_EQ(data.GetCustomColour(1), wxColour("#00FF00"));
    // A stored list replaces the defaults as a whole. Two entries fill slots 0 and 1, and slot 2
    // stays without a valid colour instead of getting #40BFBF.
    EXPECT_FALSE(data.GetCustomColour(2).IsOk());
}

TEST_F(DesignEditorTest, AValueWithACommaOrAnEqualsSignIsRefusedAndTheFileKept)
{
    const std::string text = "3,Kept,HR,NO,COLOR,#000000,#FFFFFF,#FFFFFF,,,,,\n";
    WriteDesigns(text);
    P_DesignEditer editor(nullptr);
    // The window must be shown, or the later check that a refused "save and close" leaves it open
    // would fail from the start.
    editor.Show();
    // Typed straight into the grid, so the check made on saving has to look at the cells and not
    // just the fields. Written out, this name would read back as two values and shift the rest.
    editor.Grid()->SetCellValue(0, 0, "Red, white");
    wxTEST_DIALOG(ClickOn(editor.SaveFileButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    wxTEST_DIALOG(ClickOn(editor.SaveAndCloseButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(Designs(), text);
    EXPECT_TRUE(editor.IsShown());

    // Here the fields are at fault. The refusal must come before a row is appended, so the count
    // stays at 1.
    editor.Field(Column::FontColour)->SetValue("a=b");
    wxTEST_DIALOG(ClickOn(editor.SaveInButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(editor.Grid()->GetNumberRows(), 1);
}

TEST_F(DesignEditorTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    // The byte E9 followed by a comma is not valid UTF-8, which makes the file unreadable as text.
    const std::string damaged = "3,Caf\xe9,HR,NO,COLOR,#000000,#FFFFFF,#FFFFFF,,,,,\n";
    WriteDesigns(damaged);
    P_DesignEditer editor(nullptr);
    editor.Show();
    // Gives the table a row that could be saved. Without the refusal, the next click would replace
    // the damaged file with it.
    ClickOn(editor.SaveInButton());
    wxTEST_DIALOG(ClickOn(editor.SaveAndCloseButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(Designs(), damaged);
    EXPECT_TRUE(editor.IsShown());
}

TEST_F(DesignEditorTest, RowButtonsWorkOnTheChosenRow)
{
    // Each row holds one unknown kind: IMAGE as the background of the first, ODD as the separator
    // of the second.
    WriteDesigns("3,First,HR,NO,IMAGE,#000000,#FFFFFF,#FFFFFF,,$(sys)/b.png,,,\n"
                 "3,Second,ODD,YES,COLOR,#111111,#222222,#333333,,,t.png,u.png,\n");
    P_DesignEditer editor(nullptr);
    wxGrid* grid = editor.Grid();
    // A row is chosen by a click on its label or a cell; a column label
    // chooses nothing.
    ClickGrid(grid, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 3);
    EXPECT_FALSE(editor.OverrideButton()->IsEnabled());
    ClickGrid(grid, wxEVT_GRID_LABEL_LEFT_CLICK, 1, -1);
    EXPECT_TRUE(editor.OverrideButton()->IsEnabled());
    EXPECT_EQ(editor.SelectedRow(), 1);
    // A single click enables the row buttons but loads nothing, so the fields keep their values.
    EXPECT_EQ(editor.Field(Column::Name)->GetValue(), "");

    // A double click loads the row; an unknown kind shows as its fallback,
    // which the refresh then takes on.
    ChooseItem(editor.DesignChoice(), 1);
    ClickGrid(grid, wxEVT_GRID_CELL_LEFT_DCLICK, 1, 4);
    // The system design chosen just before gave the list a selection to lose; loading a row puts
    // it back to the prompt.
    EXPECT_EQ(editor.DesignChoice()->GetSelection(), 0);
    EXPECT_EQ(editor.Field(Column::TopPicture)->GetValue(), "t.png");
    // ODD falls back to the third separator choice, NULL.
    EXPECT_TRUE(editor.SeparatorRadio(2)->GetValue());
    EXPECT_TRUE(editor.DecorationBox()->GetValue());
    EXPECT_TRUE(editor.Field(Column::TopPicture)->IsEnabled());
    EXPECT_EQ(editor.CurrentDesign()[Column::SeparatorKind], "NULL");
    // Override takes the fields as they stand. The new name is written although Preview was not
    // clicked.
    editor.Field(Column::Name)->SetValue("Changed");
    ClickOn(editor.OverrideButton());
    EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Changed", "NULL", "YES", "COLOR", "#111111", "#222222",
                                                      "#333333", "", "", "t.png", "u.png"}));

    ClickGrid(grid, wxEVT_GRID_CELL_LEFT_DCLICK, 0, 0);
    // IMAGE falls back to IMG, the second background choice, and so opens the picture field. The
    // cell gets the new kind through the override below.
    EXPECT_TRUE(editor.BackgroundRadio(1)->GetValue());
    EXPECT_TRUE(editor.Field(Column::BackPicture)->IsEnabled());
    ClickOn(editor.OverrideButton());
    EXPECT_EQ(grid->GetCellValue(0, Column::BackgroundKind), "IMG");

    // "Save in DB" appends whatever the fields hold, twice if asked twice.
    ClickOn(editor.SaveInButton());
    ClickOn(editor.SaveInButton());
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(Row(grid, 2), Row(grid, 3));

    // After the appends the rows are First, Changed, First, First. Deleting row 0 moves Changed to
    // the top and clears the choice, so a second click cannot delete the row that moved up.
    ClickGrid(grid, wxEVT_GRID_CELL_LEFT_CLICK, 0, 0);
    ClickOn(editor.DeleteButton());
    EXPECT_FALSE(editor.DeleteButton()->IsEnabled());
    ASSERT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetCellValue(0, 0), "Changed");
    ClickOn(editor.SaveFileButton());
    EXPECT_EQ(Designs(), "3,Changed,NULL,YES,COLOR,#111111,#222222,#333333,,,t.png,u.png,\n"
                         "3,First,HR,NO,IMG,#000000,#FFFFFF,#FFFFFF,,$(sys)/b.png,,,\n"
                         "3,First,HR,NO,IMG,#000000,#FFFFFF,#FFFFFF,,$(sys)/b.png,,,\n");
}

TEST_F(DesignEditorTest, ASystemDesignFillsTheFieldsAndTheLaterOfTwinsWins)
{
    WriteDesigns("3,Row,HR,NO,COLOR,#000000,#FFFFFF,#FFFFFF,,,,,\n");
    P_DesignEditer editor(nullptr);
    wxChoice* choice = editor.DesignChoice();
    // The prompt takes item 0 and the three designs follow. Twins are both listed, not merged.
    ASSERT_EQ(choice->GetCount(), 4u);
    ClickGrid(editor.Grid(), wxEVT_GRID_CELL_LEFT_CLICK, 0, 0);
    ChooseItem(choice, 2);
    // Choosing a system design drops the chosen row, so Override cannot write the design over it
    // by accident.
    EXPECT_FALSE(editor.OverrideButton()->IsEnabled());
    EXPECT_FALSE(editor.Grid()->IsSelection());
    // #222222 comes from the last line of design.cfg; the first Twin would have given #111111.
    EXPECT_EQ(editor.Field(Column::FontColour)->GetValue(), "#222222");
    EXPECT_TRUE(editor.SeparatorRadio(1)->GetValue());
    EXPECT_EQ(editor.CurrentDesign()[Column::BackgroundKind], "IMG");
    // The prompt changes nothing.
    ChooseItem(choice, 0);
    EXPECT_EQ(editor.Field(Column::FontColour)->GetValue(), "#222222");
}

TEST_F(DesignEditorTest, KindControlsAndClearButtonsChangeTheDesignAtOnce)
{
    P_DesignEditer editor(nullptr);
    // Unlike typed text, a kind control changes the current design without Preview, and it also
    // enables the field that belongs to the kind.
    ChooseRadio(editor.SeparatorRadio(1));
    EXPECT_EQ(editor.CurrentDesign()[Column::SeparatorKind], "IMG");
    EXPECT_TRUE(editor.Field(Column::SeparatorPicture)->IsEnabled());

    editor.SetPicture(Column::SeparatorPicture, "$(sys)/autumn_separator.png");
    EXPECT_NE(editor.PreviewPage().Find("autumn_separator.png"), wxNOT_FOUND);
    // Clearing has to empty the field and the current design together, or the preview would go on
    // showing the picture.
    ClickOn(editor.ClearButton(Column::SeparatorPicture));
    EXPECT_EQ(editor.Field(Column::SeparatorPicture)->GetValue(), "");
    EXPECT_EQ(editor.CurrentDesign()[Column::SeparatorPicture], "");

    Tick(editor.DecorationBox(), true);
    EXPECT_EQ(editor.CurrentDesign()[Column::Decoration], "YES");
    EXPECT_TRUE(editor.Field(Column::DecorationColour)->IsEnabled());
}

TEST_F(DesignEditorTest, TheMainWindowAndTheEditorOpenItAndNoneIsLeftOpen)
{
    // Created with new because Destroy, called below, deletes the window itself.
    auto* main = new PA_QuenvarMain(nullptr);
    const int command = main->CommandId(PA_QuenvarMain::CmdDesignEditor);
    EXPECT_TRUE(main->GetMenuBar()->IsEnabled(command));
    // Set from inside the dialog's script, so it proves that the command really opened the editor.
    bool opened = false;
    wxTEST_DIALOG(RunCommand(main, command), DialogScript<P_DesignEditer>([&](P_DesignEditer& editor) {
                      opened = true;
                      ClickOn(editor.CurrentSettingButton());
                  }));
    EXPECT_TRUE(opened);
    // Ending a modal dialog merely hides it; the count shows that the window which opened it also
    // destroyed it.
    EXPECT_EQ(OpenWindows<P_DesignEditer>(), 0);
    main->Destroy();

    auto* memo = new P_QuenvarMemo(nullptr);
    const int memoCommand = memo->CommandId(P_QuenvarMemo::CmdDesignEditor);
    EXPECT_TRUE(memo->GetMenuBar()->IsEnabled(memoCommand));
    // Reset first, or the value left from the main window would let the memo's check pass without
    // an editor.
    opened = false;
    wxTEST_DIALOG(RunCommand(memo, memoCommand),
                  DialogScript<P_DesignEditer>([&](P_DesignEditer&) { opened = true; }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(OpenWindows<P_DesignEditer>(), 0);
    memo->Destroy();
    // Destroy on a frame only schedules the deletion; handling pending events here lets it happen
    // before the test ends.
    wxTheApp->Yield();
}

}  // namespace
