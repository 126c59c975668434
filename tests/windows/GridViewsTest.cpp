// The three grid views on a temporary diary: their layouts as the grid
// shows them, what a click on a cell opens, the one-click search, and
// their settings dialogs.
#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "editor/P_QuenvarMemo.h"
#include "grids/A_ViewGridTextDiarySetting.h"
#include "grids/A_ViewGridTextFilerSetting.h"
#include "grids/A_ViewGridTextListerSetting.h"
#include "grids/P_ViewGridTextDiary.h"
#include "grids/P_ViewGridTextFile.h"
#include "grids/P_ViewGridTextFileList.h"
#include "grids/P_ViewOneCleckSearch.h"
#include "services/Index.h"
#include "viewers/P_MultiViewer.h"
#include "viewers/P_TextViewer.h"

#include "DialogScript.h"
#include "SearchTestData.h"
#include "WindowDiaryFixture.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colourdata.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using searchdata::BEL;
using searchdata::Record;
using searchdata::U8;

// One diary entry in short form. Write turns it into a full record, and the view tests build their
// diaries from lists of these. The strings hold UTF-8, so Japanese text can stand in them.
struct Entry {
    std::string id;
    // Just year/month/day. Write adds the same " (Sun) 10:00:00" to each date, so the texts
    // expected below say Sun even for a date that falls on another weekday.
    std::string date;
    std::string theme;
    std::string diary;
};

class GridViewsTest : public WindowDiaryFixture {
protected:
    // Writes the entries into their month files in the order given and
    // registers the files.
    void Write(const std::vector<Entry>& entries)
    {
        // The records keep the caller's order, and several tests rely on it: they take a list row
        // or a record index straight from an entry's place in the braces.
        wxArrayString records;
        for (const Entry& e : entries)
            records.Add(Record(e.id, e.date + " (Sun) 10:00:00", "Sun", e.diary, "", e.theme));
        WriteMonthFiles(records);
    }
    // Takes several settings at once, split at line ends. The view tests call it before Open, so
    // that the view starts with these values. A failed write ends only this function, as
    // ASSERT_TRUE does; the test is marked failed but runs on.
    void Set(const wxString& line) { ASSERT_TRUE(Index().WriteSettingLines(wxSplit(line, '\n'))); }

    // Shows a view as a top-level window and lets waiting events run, so that the grid is filled
    // and laid out before a test reads it. The caller gets a plain pointer and no test deletes the
    // view.
    template <typename View>
    View* Open()
    {
        auto* view = new View(nullptr);
        view->Show();
        wxTheApp->Yield();
        return view;
    }
    // Looks up the view's own id for the command and sends it as a tool bar event. The event is
    // handled before this returns, so results can be checked on the next line, but a command that
    // opens a modal dialog must run inside wxTEST_DIALOG, or the test would wait for a user.
    static void Run(GridViewFrame* view, GridViewFrame::Command command)
    {
        RunCommand(view, view->CommandId(command), wxEVT_TOOL);
    }
    // The left and right buttons have separate settings for what they open, so tests pass false to
    // reach the right button's viewer.
    static void Click(GridViewFrame* view, int row, int column, bool left = true)
    {
        ClickGrid(view->Grid(), left ? wxEVT_GRID_CELL_LEFT_CLICK : wxEVT_GRID_CELL_RIGHT_CLICK, row, column);
    }
    // The theme of the entry the left-click editor shows; "new" and the
    // time for a new entry, "none" without an editor.
    static std::string EditorEntry(GridViewFrame* view)
    {
        // The cast gives null both when no such window is open and when it is of another type, so
        // either case reads as "none".
        auto* editor = dynamic_cast<P_QuenvarMemo*>(view->Opened(true, GridOpeners::Editor));
        if (!editor)
            return "none";
        // Must be asked before the theme is read: a new entry is told by its time, which shows the
        // day the click chose.
        if (editor->IsNewEntry())
            return "new " + editor->EntryTimeText().utf8_string();
        return editor->ThemeField()->GetValue().utf8_string();
    }
    // Joins the labels with commas, so that one comparison checks the number, the order and the
    // text of the columns.
    static std::string ColumnLabels(wxGrid* grid)
    {
        std::string labels;
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            labels += (c ? "," : "") + grid->GetColLabelValue(c).utf8_string();
        return labels;
    }
};

// The two entries lie on the same day two years apart, leaving 2011 empty. The full layout keeps a
// column for 2011 and a row for each possible day; the compressed one drops both the empty year
// and the empty days, which leaves two columns and one row.
TEST_F(GridViewsTest, YearGridShowsEveryYearInTheFullLayoutAndOnlyYearsWithEntriesCompressed)
{
    Write({{"1", "2010/01/01", "New year", ""}, {"2", "2012/01/01", "", "Snow"}});
    auto* view = Open<P_ViewGridTextDiary>();
    wxGrid* grid = view->Grid();
    EXPECT_EQ(ColumnLabels(grid), U8("2010年,2011年,2012年").utf8_string());
    EXPECT_EQ(grid->GetNumberRows(), 366);
    // Rows count from 0 and always include the leap day: January's 31 and February's first 28 days
    // take rows 0 to 58, so row 59 is 2/29.
    EXPECT_EQ(grid->GetRowLabelValue(59), "2/29");
    // Two entries on 1/1 over all years: two lines of 17 characters each.
    // Without a catalog the marker is its key.
    EXPECT_EQ(grid->GetCellValue(0, 0), "system:gridtext-m\narkerNew year\n");
    EXPECT_EQ(grid->GetCellValue(0, 1), "");
    // The colour is the default cell background from the settings. It marks cells that hold an
    // entry; the empty 2011 cell beside it must not have it.
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 0), wxColour("#B8F7B8"));
    EXPECT_NE(grid->GetCellBackgroundColour(0, 1), wxColour("#B8F7B8"));
    EXPECT_EQ(view->GetStatusBar()->GetStatusText(1), "Full year");

    Run(view, GridViewFrame::CmdFullYearCompression);
    EXPECT_EQ(ColumnLabels(grid), U8("2010年,2012年").utf8_string());
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetRowLabelValue(0), "1/1");
    EXPECT_EQ(view->GetStatusBar()->GetStatusText(1), "Compression");
    // The layout's name and four one-line entries of a day show whole.
    wxRect field;
    ASSERT_TRUE(view->GetStatusBar()->GetFieldRect(1, field));
    // The last field also holds the size grip, about as wide as the bar is high.
    const wxStatusBar* bar = view->GetStatusBar();
    EXPECT_GT(field.width, bar->GetTextExtent("Compression").x + bar->GetSize().y);
    int lineHeight = 0;
    // The sample mixes Japanese characters with a Latin letter that reaches below the line, so
    // that the measured height covers both kinds of text.
    grid->GetTextExtent(U8("日記Ag"), nullptr, &lineHeight);
    EXPECT_GE(grid->GetRowSize(0), 4 * lineHeight);

    // The toggle was made in the window, while the default setting is Full. A reload that took the
    // layout from the setting again would bring back 366 rows.
    Run(view, GridViewFrame::CmdUpdateDiary);
    EXPECT_EQ(grid->GetNumberRows(), 1) << "a reload keeps the toggled layout";
}

// Row 31 + 29 is 1 March, since the rows include 29 February. Entry 13 is there to give 2024 a
// column. Three clicks on a cell with two entries show First, Second and First again, so the turn
// wraps round at the end.
TEST_F(GridViewsTest, YearGridMemoClicksOpenACellsEntriesInTurnAndANewEntryOnAnEmptyDay)
{
    Write({{"11", "2023/03/01", "First", ""}, {"12", "2023/03/01", "Second", ""}, {"13", "2024/01/01", "", ""}});
    Set("GridTextDiary_FullYearorCompression=Full");
    auto* view = Open<P_ViewGridTextDiary>();
    std::vector<std::string> opened;
    for (int click = 0; click < 3; ++click) {
        Click(view, 31 + 29, 0);
        opened.push_back(EditorEntry(view));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"First", "Second", "First"}));

    // 29 February of 2023 is no day: a new entry on its last day.
    Click(view, 59, 0);
    EXPECT_EQ(EditorEntry(view), "new 2023/02/28 (Tue) 00:00:00");
    // The same row in the 2024 column is a real day, so the new entry keeps the 29th.
    Click(view, 59, 1);
    EXPECT_EQ(EditorEntry(view), "new 2024/02/29 (Thu) 00:00:00");
}

// A click that the editor's unsaved changes refused still moved the cell
// on to its next entry.
TEST_F(GridViewsTest, YearGridClickRefusedByUnsavedChangesKeepsTheCellsTurn)
{
    // The first click shows First and makes Second next. The refused click must not use up that
    // turn: once the editor is clean again, the third click shows Second. Had the turn been used
    // up, the cell would have wrapped round to First.
    Write({{"11", "2023/03/01", "First", ""}, {"12", "2023/03/01", "Second", ""}});
    Set("GridTextDiary_FullYearorCompression=Full");
    auto* view = Open<P_ViewGridTextDiary>();
    Click(view, 31 + 29, 0);
    auto* editor = dynamic_cast<P_QuenvarMemo*>(view->Opened(true, GridOpeners::Editor));
    ASSERT_NE(editor, nullptr);
    // Changing the field is enough to make the editor count as unsaved. Putting the stored theme
    // back further down lets the next click through without saving.
    editor->ThemeField()->SetValue("typed");
    Click(view, 31 + 29, 0);
    EXPECT_EQ(EditorEntry(view), "typed");
    EXPECT_EQ(view->GetStatusBar()->GetStatusText(0), "The editor holds changes that are not saved.");

    editor->ThemeField()->SetValue("First");
    Click(view, 31 + 29, 0);
    EXPECT_EQ(EditorEntry(view), "Second");
}

TEST_F(GridViewsTest, YearGridShowsACellsEntriesAsADayPageOrAsText)
{
    // A record keeps a line break as \x08. The literal is split after it because the b of "break"
    // is a hex digit and would otherwise become part of the escape.
    Write({{"1", "2023/03/01", "First", ""}, {"2", "2023/03/01", "Second", "line\x08" "break"}});
    Set("GridTextDiary_MouseButtonLeftClick=TextViewer");
    auto* view = Open<P_ViewGridTextDiary>();
    // Right clicks, which open the day page by default. Row 60 is 1 March with both entries and
    // row 61 is the empty 2 March, so three clicks leave two pages in the history.
    Click(view, 60, 0, false);
    Click(view, 60, 0, false);
    Click(view, 61, 0, false);
    auto* pages = dynamic_cast<P_MultiViewer*>(view->Opened(false, GridOpeners::MultiViewer));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->History().Size(), 2u) << "a reused viewer gets a page a click; an empty cell adds none";
    EXPECT_FALSE(pages->IsTokiStyle());
    EXPECT_TRUE(pages->ShownPage().Contains("First") && pages->ShownPage().Contains("Second"));

    Click(view, 60, 0);
    auto* text = dynamic_cast<P_TextViewer*>(view->Opened(true, GridOpeners::TextViewer));
    ASSERT_TRUE(text);
    // Each entry is followed by a line of 59 dashes. Neither the theme nor an empty diary text is
    // left out: First has no text, so a blank line stands before its rule, while Second shows its
    // \x08 as a real line break.
    const std::string rule = "\n" + std::string(59, '-') + "\n";
    EXPECT_EQ(text->TextField()->GetValue(), "2023/03/01 (Sun) 10:00:00Sun\nFirst\n" + rule +
                                                 "2023/03/01 (Sun) 10:00:00Sun\nSecond\nline\nbreak" + rule);
    EXPECT_EQ(view->Opened(true, GridOpeners::MultiViewer), nullptr);
    EXPECT_NE(view->Opened(true, GridOpeners::MultiViewer), pages) << "each button has windows of its own";
}

// Entry i lies on 2019/01/1i and so in row i. With three entries to transfer, a click on row 5
// hands over 5, 6 and 7. At row 9 just one entry is left, and the page holds that one alone rather
// than wrapping round or reaching back.
TEST_F(GridViewsTest, ListHandsTheMarkedEntryAndTheNextOnesToTheMultiViewer)
{
    std::vector<Entry> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back({std::to_string(i), "2019/01/1" + std::to_string(i), "Entry " + std::to_string(i), ""});
    Write(entries);
    Set("GridTextFileList_MouseButtonLeftClick=MultiViewer\nGridTextFileList_NumberToTransfer=3");
    auto* view = Open<P_ViewGridTextFileList>();
    Click(view, 5, 0);
    auto* pages = dynamic_cast<P_MultiViewer*>(view->Opened(true, GridOpeners::MultiViewer));
    ASSERT_TRUE(pages);
    std::string shown;
    // Collects the number of each entry found on the page, so that a missing entry and one too
    // many both show in the failure text.
    for (int i = 0; i < 10; ++i)
        shown += pages->ShownPage().Contains(wxString::Format("Entry %d", i)) ? std::to_string(i) : "";
    EXPECT_EQ(shown, "567");
    Click(view, 9, 1, false);
    EXPECT_EQ(pages->History().Size(), 2u) << "both buttons feed the same viewer";
    EXPECT_TRUE(pages->ShownPage().Contains("Entry 9"));
    EXPECT_FALSE(pages->ShownPage().Contains("Entry 8"));
}

// A filer column holds one year's entries from the top down, whatever their day. 2019 has three
// and 2020 two, which gives three rows and leaves cell (2, 1) empty.
TEST_F(GridViewsTest, FilerCellsShowTheirEntryAndAClickOpensThatEntry)
{
    Write({{"1", "2019/09/05", "Walk", "Rain.\x08" "Cold."},
           {"2", "2019/10/05", "B", ""},
           {"3", "2019/11/05", "C", ""},
           {"4", "2020/01/09", "D", ""},
           {"5", "2020/02/01", "雨の日は家で本を読み、夕方から近所の公園まで散歩に出かけた", ""}});
    auto* view = Open<P_ViewGridTextFile>();
    wxGrid* grid = view->Grid();
    EXPECT_EQ(ColumnLabels(grid), U8("2019年,2020年").utf8_string());
    EXPECT_EQ(grid->GetNumberRows(), 3);
    // A filled cell has the default four lines, each ended by a line break, with blank ones added
    // at the end. The \x08 in the text is dropped here, so "Rain." and "Cold." run together. An
    // empty cell gets no padding at all.
    EXPECT_EQ(grid->GetCellValue(0, 0), "9/5 Walk\nRain.Cold.\n\n\n") << "English breaks between words";
    EXPECT_EQ(grid->GetCellValue(0, 1), "1/9 D\n\n\n\n");
    EXPECT_EQ(grid->GetCellValue(2, 1), "");
    // Japanese breaks between whole characters that fit the cell.
    const wxString japanese = grid->GetCellValue(1, 1);
    wxString joined = japanese;
    joined.Replace("\n", "");
    // The cell may cut a long text short, so the joined lines need only be its beginning. The
    // length check after it keeps a nearly empty cell from passing.
    EXPECT_TRUE(U8("2/1 雨の日は家で本を読み、夕方から近所の公園まで散歩に出かけた").StartsWith(joined)) << japanese;
    EXPECT_GT(joined.length(), 20u) << japanese;
    // The '\0' turns off wxSplit's escape character, so that a backslash in the text would not
    // change the split.
    for (const wxString& line : wxSplit(japanese, '\n', '\0'))
        EXPECT_LE(grid->GetTextExtent(line).x, grid->GetColSize(1) - 2) << line;

    Click(view, 2, 1);
    EXPECT_EQ(EditorEntry(view), "none") << "an empty cell opens nothing";
    Click(view, 0, 1);
    EXPECT_EQ(EditorEntry(view), "D");
    // The layout maps a cell back to its record. The three entries of 2019 take indexes 0 to 2, so
    // the first cell of 2020 must give 3.
    EXPECT_EQ(view->ShownList()[view->GridLayout().RecordIndexOfCell(0, 1)], view->ShownList()[3]);
}

// The marked row, the cursor and the open editor have to move together: turning the wheel reloads
// the editor with the new row's entry without another click.
TEST_F(GridViewsTest, ListMarksTheClickedRowAndTheWheelMovesTheMarkAndTheEditor)
{
    Write({{"1", "2019/01/01", "A", ""}, {"2", "2019/01/02", "B", "x\x08y"}, {"3", "2019/01/03", "C", ""}});
    auto* view = Open<P_ViewGridTextFileList>();
    wxGrid* grid = view->Grid();
    ASSERT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(ColumnLabels(grid), "Date,Contents");
    EXPECT_EQ(grid->GetCellValue(1, 0), "2019/01/02 (Sun) 10:00:00");
    // Theme and text share the one line of the contents column, with the \x08 dropped: "B" and
    // "x\x08y" give "Bxy".
    EXPECT_EQ(grid->GetCellValue(1, 1), "Bxy");

    Click(view, 1, 1);
    EXPECT_EQ(EditorEntry(view), "B");
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 0), wxColour("#B8F7B8"));
    // Smooth scrolling: three thirds of a notch towards the user move once.
    for (int part = 0; part < 3; ++part)
        TurnWheel(grid, -40);
    EXPECT_EQ(view->Cursor().Row(), 2);
    EXPECT_EQ(EditorEntry(view), "C");
    EXPECT_NE(grid->GetCellBackgroundColour(1, 0), wxColour("#B8F7B8"));
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 1), wxColour("#B8F7B8"));
}

// The contents column reaches the grid's right edge as the window grows,
// and never gets narrower than its set width.
TEST_F(GridViewsTest, ListContentsColumnFillsTheWindowWidth)
{
    Write({{"1", "2019/01/01", "A", ""}});
    Set("GridTextFileList_ColSize_Contents=250");
    auto* view = Open<P_ViewGridTextFileList>();
    wxGrid* grid = view->Grid();
    // Wide first, then narrow, so that the column has to shrink again after it has grown.
    for (const int width : {1200, 400}) {
        view->SetSize(width, 600);
        // The new size has to reach the grid before it is measured, hence the size event and the
        // Yield; without them the old widths could be read.
        view->SendSizeEvent();
        wxTheApp->Yield();
        const int room = grid->GetClientSize().x - grid->GetRowLabelSize() - grid->GetColSize(0);
        EXPECT_EQ(grid->GetColSize(1), std::max(250, room)) << width;
        // Keeps the test honest: if the room came out too small, the set width of 250 alone would
        // satisfy the comparison above.
        if (width == 1200) {
            EXPECT_GT(grid->GetColSize(1), 600);
        }
    }
    EXPECT_EQ(grid->GetCellFitMode(0, 1).GetEllipsizeMode(), wxELLIPSIZE_END) << "a longer text is seen to go on";
}

TEST_F(GridViewsTest, OneClickSearchShowsTheMatchesOfThePickedSavedSearch)
{
    Write({{"1", "2019/01/01", "A", "rain"}, {"2", "2019/01/02", "B", "sun"}, {"3", "2020/01/03", "C", "rain"}});
    const wxString rain = searchdata::Criteria("||||||rain");
    const wxString snow = searchdata::Criteria("||||||snow");
    // Each line is a name and its criteria, both ended by BEL. The row a test picks is the line's
    // place in this list: 0 for Rain, 1 for Snow.
    ASSERT_TRUE(Index().WriteSearchList(Index().diaryFolder, "Rain" + BEL + rain + BEL + "\nSnow" + BEL + snow + BEL +
                                                                 "\nEmpty" + BEL + BEL + "\n"));
    auto* view = Open<P_ViewGridTextFile>();
    // Choosing the row is all the script does; no OK button is pressed. The command has finished
    // once this returns, so the view can be checked at once.
    const auto pick = [view](int row) {
        wxTEST_DIALOG(Run(view, GridViewFrame::CmdOneClickSearch),
                      DialogScript<P_ViewOneCleckSearch>([row](P_ViewOneCleckSearch& chooser) {
                          ChooseItem(chooser.List(), row);
                      }));
    };
    pick(0);
    EXPECT_TRUE(view->Searching());
    EXPECT_EQ(searchdata::Ids(view->ShownList()), "1,3");
    EXPECT_EQ(view->GetStatusBar()->GetStatusText(0), "Number of searches: 2");
    // The filer grid is rebuilt from the matches alone: one entry in each of two years makes one
    // row. After the search is cleared, 2019 has two entries again and the grid two rows.
    EXPECT_EQ(view->Grid()->GetNumberRows(), 1);

    pick(1);
    // A search without matches changes only the status text. The list and the criteria both stay
    // those of the Rain search, so the view never shows results that don't belong to its criteria.
    EXPECT_EQ(view->GetStatusBar()->GetStatusText(0), "The target was not found.");
    EXPECT_EQ(searchdata::Ids(view->ShownList()), "1,3") << "the earlier results stay";
    EXPECT_EQ(view->Criteria(), rain);

    Run(view, GridViewFrame::CmdClearSearch);
    EXPECT_FALSE(view->Searching());
    EXPECT_EQ(view->Grid()->GetNumberRows(), 2);
    EXPECT_EQ(view->GetStatusBar()->GetStatusText(0), "Has been deleted the search criteria");
}

// Tokyo and Tower chosen together are written "Tokyo Tower ", as the
// keyword Tokyo Tower is: the next dialog gets them as chosen.
TEST_F(GridViewsTest, TheNextSearchDialogShowsTheKeywordsAsChosen)
{
    // The order of these lines gives the list positions used below: Tokyo is 2, Tower is 3 and the
    // single keyword Tokyo Tower is 4. A dialog that rebuilt its choice from the joined text could
    // pick 4 instead.
    work.Write("velmora/keyword_list.cfg", "rain\nwalk\nTokyo\nTower\nTokyo Tower\nsea\n");
    wxArrayString records;
    records.Add(Record("1", "2019/01/01 (Tue) 10:00:00", "Sun", "", "Tokyo,Tower"));
    records.Add(Record("2", "2019/01/02 (Wed) 10:00:00", "Sun", "", "Tokyo Tower"));
    WriteMonthFiles(records);
    auto* view = Open<P_ViewGridTextFile>();
    wxTEST_DIALOG(Run(view, GridViewFrame::CmdAdvancedSearch),
                  DialogScript<HtmlViewDetailedSearch>([](HtmlViewDetailedSearch& dialog) {
                      // The list allows several selections, so the second call adds to the first
                      // and both keywords stay chosen.
                      dialog.Form().KeywordList(SearchForm::AllKeywords)->SetSelection(2);
                      dialog.Form().KeywordList(SearchForm::AllKeywords)->SetSelection(3);
                      dialog.OnSearch();
                  }));
    // Entry 1 has the two keywords, entry 2 the single one that reads the same. Only entry 1 may
    // match.
    EXPECT_EQ(searchdata::Ids(view->ShownList()), "1");
    wxTEST_DIALOG(Run(view, GridViewFrame::CmdSimpleSearch),
                  DialogScript<HtmlViewSimpleSearch>([](HtmlViewSimpleSearch& dialog) {
                      wxArrayInt chosen;
                      dialog.Form().KeywordList(SearchForm::AllKeywords)->GetSelections(chosen);
                      ASSERT_EQ(chosen.size(), 2u);
                      EXPECT_EQ(chosen[0], 2);
                      EXPECT_EQ(chosen[1], 3);
                      // Searches with the form untouched, which shows that the restored choice
                      // also finds the same entry.
                      dialog.OnSearch();
                  }));
    EXPECT_EQ(searchdata::Ids(view->ShownList()), "1");
}

// Drives the chooser without showing it. Each choice sets the result afresh, so picking a line
// without criteria must take back the success of the pick before it.
TEST_F(GridViewsTest, SavedSearchChooserHandsBackThePickedCriteria)
{
    P_ViewOneCleckSearch chooser(nullptr);
    wxArrayString lines;
    lines.Add("One" + BEL + "c1" + BEL);
    lines.Add("Two" + BEL + BEL);
    lines.Add("Three" + BEL + "c3" + BEL);
    // A line without BEL is still listed under its whole text, but it has no criteria to hand
    // back.
    lines.Add("No column end");
    chooser.LoadSearchList(lines);
    ASSERT_EQ(chooser.List()->GetCount(), 4u);
    EXPECT_EQ(chooser.List()->GetString(3), "No column end");
    ChooseItem(chooser.List(), 2);
    EXPECT_TRUE(chooser.resultFlag);
    EXPECT_EQ(chooser.resultText, "c3");
    ChooseItem(chooser.List(), 1);
    EXPECT_FALSE(chooser.resultFlag) << "empty criteria are no choice";
    ChooseItem(chooser.List(), 3);
    EXPECT_FALSE(chooser.resultFlag);
    ClickOn(chooser.CancelButton());
    EXPECT_FALSE(chooser.resultFlag);
}

// The lines each settings dialog hands back on OK, loaded with the built-in
// defaults and the given lines.
template <typename Dialog>
wxArrayString OkLines(const wxArrayString& extra)
{
    Dialog dialog(nullptr);
    // The defaults come first and the given lines after them. When a key occurs twice the dialog
    // takes the later line, so the given values win.
    wxArrayString lines = Index().MakeDefaultSettingLines();
    WX_APPEND_ARRAY(lines, extra);
    dialog.LoadSettingLines(lines);
    ClickOn(dialog.OKButton());
    EXPECT_TRUE(dialog.resultFlag);
    return dialog.resultLines;
}

// All three dialogs get the same odd lines, and each hands back just the keys of its own view, in
// a fixed order. Unknown choices come back as one the dialog offers: "Sometimes" becomes Compress
// and the filer's "Keyword" becomes Thema&Diary, while the lister does offer Keyword and keeps it.
// Typed text such as "-3 typed" is returned unchanged.
TEST_F(GridViewsTest, SettingsDialogsHandBackEveryKeyInOrder)
{
    wxArrayString odd;
    odd.Add("GridTextDiary_FullYearorCompression=Sometimes");
    odd.Add("GridTextDiary_MouseButtonRightClick=multiviewer");
    odd.Add("GridTextFiler_ContentsOftheCell=Keyword");
    odd.Add("GridTextFileList_ContentsOftheCell=Keyword");
    odd.Add("GridTextFiler_WordSize=-3 typed");
    EXPECT_EQ(wxJoin(OkLines<A_ViewGridTextDiarySetting>(odd), '|'),
              "GridTextDiary_FrameSizeWidth=630|GridTextDiary_FrameSizeHeight=700|"
              "GridTextDiary_CellBackgroundColour=#B8F7B8|GridTextDiary_CellSizeWidth=180|"
              "GridTextDiary_CellSizeHeight=65|GridTextDiary_WordSize=17|GridTextDiary_LineSizeOne=4|"
              "GridTextDiary_LineSizeTwo=2|GridTextDiary_LineSizeThree=1|GridTextDiary_LineSizeFour=1|"
              "GridTextDiary_MouseButtonLeftClick=Memo|GridTextDiary_MouseButtonRightClick=MultiViewer|"
              "GridTextDiary_FullYearorCompression=Compress");
    EXPECT_EQ(wxJoin(OkLines<A_ViewGridTextFilerSetting>(odd), '|'),
              "GridTextFiler_FrameSizeWidth=630|GridTextFiler_FrameSizeHeight=700|"
              "GridTextFiler_CellBackgroundColour=#B8B9F7|GridTextFiler_CellSizeWidth=180|"
              "GridTextFiler_CellSizeHeight=65|GridTextFiler_WordSize=-3 typed|GridTextFiler_LineSize=4|"
              "GridTextFiler_MouseButtonLeftClick=Memo|GridTextFiler_MouseButtonRightClick=MultiViewer|"
              "GridTextFiler_ContentsOftheCell=Thema&Diary");
    EXPECT_EQ(wxJoin(OkLines<A_ViewGridTextListerSetting>(odd), '|'),
              "GridTextFileList_FrameSizeWidth=630|GridTextFileList_FrameSizeHeight=700|"
              "GridTextFileList_CellBackgroundColour=#B8F7B8|GridTextFileList_MouseButtonLeftClick=Memo|"
              "GridTextFileList_MouseButtonRightClick=MultiViewer|GridTextFileList_ContentsOftheCell=Keyword");
    // With nothing but the defaults the last line is Full, so the Compress above comes from the
    // odd value.
    EXPECT_EQ(wxJoin(OkLines<A_ViewGridTextDiarySetting>(wxArrayString()), '|').AfterLast('|'),
              "GridTextDiary_FullYearorCompression=Full");
}

TEST_F(GridViewsTest, SettingDefaultsAndCurrentSize)
{
    // Loaded without the defaults, so a key that has no line leaves its field empty. The same key
    // given twice, 5 and then 6, shows 6.
    A_ViewGridTextFilerSetting dialog(nullptr);
    wxArrayString lines;
    lines.Add("GridTextFiler_CellSizeWidth=5");
    lines.Add("GridTextFiler_CellSizeWidth=6");
    lines.Add("Current_FrameSizeWidth=811");
    lines.Add("Current_FrameSizeHeight=622");
    dialog.LoadSettingLines(lines);
    EXPECT_EQ(dialog.Field("GridTextFiler_CellSizeWidth")->GetValue(), "6");
    EXPECT_EQ(dialog.Field("GridTextFiler_FrameSizeWidth")->GetValue(), "");
    ClickOn(dialog.SetDefaultButton());
    EXPECT_EQ(dialog.Field("GridTextFiler_CellSizeWidth")->GetValue(), "180");
    // The window's present size comes in through the two Current_ lines; the button copies it into
    // the frame fields, over the defaults set just before.
    ClickOn(dialog.CurrentSizeButton());
    EXPECT_EQ(dialog.Field("GridTextFiler_FrameSizeWidth")->GetValue(), "811");
    EXPECT_EQ(dialog.Field("GridTextFiler_FrameSizeHeight")->GetValue(), "622");
    ClickOn(dialog.CancelButton());
    EXPECT_FALSE(dialog.resultFlag);
}

// The custom colours are written to the settings as soon as the colour dialog's choice is taken,
// without OK in the settings dialog. The cell colour only goes into its field.
TEST_F(GridViewsTest, ColourChooserStoresItsCustomColoursAtOnce)
{
    A_ViewGridTextListerSetting dialog(nullptr);
    dialog.LoadSettingLines(Index().MakeDefaultSettingLines());
    wxColourData choices = dialog.ColourChoices();
    EXPECT_EQ(choices.GetColour(), wxColour("#B8F7B8"));
    EXPECT_EQ(choices.GetCustomColour(15), wxColour("#40BFBF"));
    choices.SetColour(wxColour(1, 2, 250));
    dialog.TakeColourChoice(choices);
    // Red 1, green 2 and blue 250 become 01, 02 and FA, each as two hex digits.
    EXPECT_EQ(dialog.Field("GridTextFileList_CellBackgroundColour")->GetValue(), "#0102FA");
    // All sixteen places are stored, those still at the fallback too, and each colour ends with a
    // comma, the last one included.
    wxString sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << "#40BFBF,";
    EXPECT_EQ(Index().ReadSettingValue("VIEW_CUSTOM_BGCOLOR"), sixteen);

    // Stored colours that are missing or no colour offer the fallback.
    Set("VIEW_CUSTOM_BGCOLOR=#102030,nonsense,");
    dialog.Field("GridTextFileList_CellBackgroundColour")->ChangeValue("not a colour");
    // The choices are read from the settings and the field anew, so the same dialog sees the
    // change. Place 0 is valid, place 1 holds no colour and place 2 is missing; the last two get
    // the fallback, as does the unreadable cell colour.
    choices = dialog.ColourChoices();
    EXPECT_EQ(choices.GetCustomColour(0), wxColour("#102030"));
    EXPECT_EQ(choices.GetCustomColour(1), wxColour("#40BFBF"));
    EXPECT_EQ(choices.GetCustomColour(2), wxColour("#40BFBF"));
    EXPECT_EQ(choices.GetColour(), wxColour("#40BFBF"));
}

TEST_F(GridViewsTest, ConfirmedSettingStoresTheLinesAndEndsTheSearch)
{
    Write({{"1", "2019/01/01", "A", "rain"}, {"2", "2020/01/02", "B", "sun"}});
    // Both values lie far outside a usable range, and the view still has to open with them.
    Set("GridTextDiary_CellSizeWidth=-40\nGridTextDiary_WordSize=999999999");
    auto* view = Open<P_ViewGridTextDiary>();
    EXPECT_EQ(view->Grid()->GetColSize(0), 20) << "a negative width gives the narrowest column";
    wxTEST_DIALOG(Run(view, GridViewFrame::CmdSetting),
                  DialogScript<A_ViewGridTextDiarySetting>([](A_ViewGridTextDiarySetting& dialog) {
                      // The dialog shows the stored -40 and not the 20 the grid made of it: the
                      // limit applies to the drawing and leaves the setting as it was typed.
                      EXPECT_EQ(dialog.Field("GridTextDiary_CellSizeWidth")->GetValue(), "-40");
                      dialog.Field("GridTextDiary_CellSizeWidth")->ChangeValue("90");
                      dialog.CompressionBox()->SetValue(true);
                      ClickOn(dialog.OKButton());
                  }));
    EXPECT_EQ(Index().ReadSettingValue("GridTextDiary_CellSizeWidth"), "90");
    EXPECT_EQ(Index().ReadSettingValue("GridTextDiary_FullYearorCompression"), "Compress");
    // The open view takes over the new settings as soon as the dialog closes. The two entries lie
    // on 1/1 and 1/2, so the compressed layout has two rows.
    EXPECT_EQ(view->Grid()->GetColSize(0), 90);
    EXPECT_EQ(view->Grid()->GetNumberRows(), 2);
}

}  // namespace
