/*
 * Drives the chronological viewer through its commands and checks which entries its two screens
 * hold, what its status bar says and which dates it lists. The diary is one stream of entries
 * counted from 0: screen 1 begins at the first start position and ends before the second, where
 * screen 2 begins. Tests with entries write them before opening the viewer, since its first page
 * is checked without a reload. The helpers work on the viewer opened last, so opening comes before
 * any command or query.
 */
#include "DayViewFixture.h"
#include "DialogScript.h"

#include "common/HtmlViewSimpleSearch.h"
#include "editor/P_QuenvarMemo.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_SettingViewToki.h"
#include "viewers/P_ViewToki.h"

#include <wx/datectrl.h>
#include <wx/listbox.h>
#include <wx/button.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

using T = P_ViewToki;

// Keeps the opened viewer in `toki`, which is null until OpenToki has run; Do and the reading
// helpers dereference it unchecked.
class TokiViewTest : public DayViewFixture {
protected:
    // Entries 1000 to 1000 + count - 1, one a day from 2012/03/01.
    void WriteDays(int count)
    {
        // The number in the text is the entry's position in the stream: with a count of 12, the
        // last is entry 1011, "entry 11", on 2012/03/12.
        std::vector<Entry> entries;
        for (int i = 0; i < count; ++i) {
            const wxDateTime day = wxDateTime(1, wxDateTime::Mar, 2012) + wxDateSpan::Days(i);
            entries.push_back({std::to_string(1000 + i), day.Format("%Y/%m/%d (%a) 10:00:00").utf8_string(),
                               "entry " + std::to_string(i)});
        }
        Write(entries);
    }
    T& OpenToki()
    {
        // A second call overwrites the pointer without destroying the earlier frame; a test that
        // opens the viewer twice destroys the first one itself.
        toki = new P_ViewToki(nullptr);
        toki->Show();
        wxTheApp->Yield();
        return *toki;
    }
    void Do(T::Command command) { RunCommand(toki, toki->CommandId(command)); }
    std::string Starts() const
    {
        return std::to_string(toki->Pages().Start1()) + "," + std::to_string(toki->Pages().Start2());
    }
    std::string Ids1() const { return searchdata::Ids(toki->Screen1Records()); }
    std::string Status(int field) const { return toki->GetStatusBar()->GetStatusText(field).utf8_string(); }

    P_ViewToki* toki = nullptr;
};

TEST_F(TokiViewTest, OpensOnTheLatestPageAndPagesThroughTheStream)
{
    WriteDays(12);
    OpenToki();
    // With 12 entries and 5 a page, the latest page starts at 12 - 5 = 7. Screen 2 would start at
    // 12, past the last entry, and so is empty.
    EXPECT_EQ(Starts(), "7,12");
    EXPECT_EQ(Ids1(), "1007,1008,1009,1010,1011");
    EXPECT_TRUE(toki->Screen2Records().empty());
    EXPECT_EQ(Status(1), "Display: 5");
    EXPECT_EQ(toki->DateList()->GetString(0), "2012/03/12");

    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Do(T::CmdPreviousPage);
        seen.push_back(Starts());
    }
    // Going back stops at the start of the stream: from 2 a full page would reach -3, so the page
    // becomes 0 to 5, and a further step changes nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"2,7", "0,5", "0,5"}));

    Do(T::CmdLatestPage);
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        Do(T::CmdForwardOne);
        seen.push_back(Starts());
    }
    // The first start moves on by one while the second stays at the end, 12, so the page shrinks
    // to a single entry. One more step goes back to the full latest page, 7 to 12.
    EXPECT_EQ(seen, (std::vector<std::string>{"8,12", "9,12", "10,12", "11,12", "7,12"}));

    Do(T::CmdFirstPage);
    Do(T::CmdTwoScreens);
    EXPECT_TRUE(toki->Screen2()->IsShown());
    // Screen 2 shows the page it was given while it was hidden.
    EXPECT_TRUE(toki->Screen2()->ToText().Contains("entry 5"));
    EXPECT_FALSE(toki->Screen2()->ToText().Contains("entry 11"));
    // With two screens shown, a move passes both pages: from 0 to 10, not to 5. The second start
    // is held at 12, which leaves two entries on screen 1.
    Do(T::CmdNextPage);
    EXPECT_EQ(Starts(), "10,12");
    EXPECT_EQ(Ids1(), "1010,1011");
}

TEST_F(TokiViewTest, ThePageCountChangesUntilTheNextLoad)
{
    WriteDays(12);
    ASSERT_TRUE(Index().WriteSettingLines(wxSplit("VIEW_STEP=15", ',')));
    OpenToki();
    EXPECT_EQ(Status(1), "Display: 15");
    // Adding one to 15 gives 10, not 16: the setting may exceed 10, but this command does not go
    // past it.
    Do(T::CmdAddOne);
    EXPECT_EQ(toki->Pages().Step(), 10);
    EXPECT_EQ(Status(1), "Display: 10");
    // Nine steps bring 10 down to 1; the other three show that the count stays there.
    for (int i = 0; i < 12; ++i)
        Do(T::CmdSubtractOne);
    EXPECT_EQ(toki->Pages().Step(), 1);
    EXPECT_EQ(toki->Screen1Records().size(), 1u);
    Do(T::CmdReload);
    EXPECT_EQ(toki->Pages().Step(), 15);

    ASSERT_TRUE(Index().WriteSettingLines(wxSplit("VIEW_STEP=none", ',')));
    Do(T::CmdReload);
    EXPECT_EQ(toki->Pages().Step(), 5) << "a step that is no number takes the default";

    ASSERT_TRUE(Index().WriteSettingLines(wxSplit("VIEW_STEP=25", ',')));
    Do(T::CmdReload);
    EXPECT_EQ(toki->Pages().Step(), 25) << "a step above the settings dialog's 20 is kept";
    EXPECT_EQ(Status(1), "Display: 25");
}

TEST_F(TokiViewTest, APickedDateShowsTheStreamFromItsFirstEntry)
{
    Write({{"1", "2012/03/04 (Sun) 08:00:00", "a"}, {"2", "2012/03/04 (Sun) 09:00:00", "b"},
           {"3", "2012/03/05 (Mon) 08:00:00", "c"}, {"4", "1850/01/01 (Tue) 08:00:00", "old"},
           {"5", "2150/12/31 (Thu) 08:00:00", "far"}});
    OpenToki();
    // Newest first, one row a date: entries 1 and 2 share 2012/03/04, so five entries make four
    // rows.
    EXPECT_EQ(wxJoin(toki->DateList()->GetStrings(), ','), "2150/12/31,2012/03/05,2012/03/04,1850/01/01");
    // The list's event alone, leaving the row unselected for the click below.
    SendCommand(toki->DateList(), wxEVT_LISTBOX, 2, "2012/03/04");
    // Entry 4, from 1850, is at position 0, so the picked day begins at 1. The second start is 1 +
    // 5 = 6 although there are only five entries; here it is not held at the end.
    EXPECT_EQ(Starts(), "1,6") << "the month files stand in order: 1850's first";
    EXPECT_EQ(Ids1(), "1,2,3,5");

    // Leaves the picked page first, so that the positions after the click are the click's own
    // doing.
    Do(T::CmdLatestPage);
    ClickRow(toki->DateList(), 2);
    EXPECT_EQ(Starts(), "1,6") << "a click on the row of 2012/03/04";
    EXPECT_EQ(toki->DateList()->GetSelection(), 2);

    toki->DatePicker()->SetValue(wxDateTime(1, wxDateTime::Jan, 1850));
    toki->ShowPickedDate();
    EXPECT_TRUE(toki->Screen1()->ToText().Contains("The target was not found."));
    EXPECT_EQ(Starts(), "1,6") << "the positions stay";
}

TEST_F(TokiViewTest, SearchesShowTheirResultsUntilCleared)
{
    WriteDays(12);
    OpenToki();
    wxTEST_DIALOG(Do(T::CmdSimpleSearch), DialogScript<HtmlViewSimpleSearch>([](HtmlViewSimpleSearch& dialog) {
                      // Any of the words is enough, and a word matches inside a number: 1 finds
                      // entries 1, 10 and 11, and 3 finds entry 3. Only the text counts, as every
                      // date here holds a 1.
                      dialog.Form().AnyWords()->ChangeValue("1 3");
                      dialog.OnSearch();
                  }));
    EXPECT_EQ(Status(0), "Number of searches: 4");
    EXPECT_EQ(Ids1(), "1001,1003,1010,1011");
    EXPECT_EQ(toki->DateList()->GetCount(), 4u);
    Do(T::CmdClearSearch);
    EXPECT_EQ(Status(0), "Has been deleted the search criteria");
    EXPECT_EQ(Ids1(), "1001,1003,1010,1011") << "the page stays until the next move";
    EXPECT_EQ(toki->DateList()->GetCount(), 12u);
}

TEST_F(TokiViewTest, AOneClickSearchMovesTheDatePickerToTheLastFoundDate)
{
    WriteDays(12);
    work.Write("velmora/search_list.cfg", "one\a" + std::string(6, '\b') + "1\b\b\b\a\n");
    OpenToki();
    ASSERT_EQ(toki->SearchList()->GetCount(), 1u);
    // A date far from every entry, so that the picker must have moved to pass. The stored search
    // for 1 finds entries 1, 10 and 11, the last of them on 2012/03/12.
    toki->DatePicker()->SetValue(wxDateTime(1, wxDateTime::Jan, 2000));
    ChooseItem(toki->SearchList(), 0);
    EXPECT_EQ(Status(0), "Number of searches: 3");
    EXPECT_EQ(toki->DatePicker()->GetValue().Format("%Y/%m/%d"), "2012/03/12") << "entry 1011's day";
}

TEST_F(TokiViewTest, AConfirmedSettingIsStoredAndReadAgain)
{
    WriteDays(12);
    OpenToki();
    wxTEST_DIALOG(Do(T::CmdSetting), DialogScript<P_SettingViewToki>([](P_SettingViewToki& dialog) {
                      dialog.StepSpin()->SetValue(3);
                      ClickOn(dialog.OKButton());
                  }));
    EXPECT_NE(work.Read("velmora/velmora.cfg").find("VIEW_STEP=3\n"), std::string::npos);
    EXPECT_EQ(toki->Pages().Step(), 3);
    // The new step is in force without a reload command: 12 - 3 = 9.
    EXPECT_EQ(Starts(), "9,12");
}

TEST_F(TokiViewTest, PrintPreviewsRenderAndNothingIsPrintedWithoutEntries)
{
    OpenToki();
    Do(T::CmdPrintPreviewAll);
    Do(T::CmdPrintPreview);
    Do(T::CmdPrint);
    EXPECT_EQ(OpenWindows<wxPreviewFrame>(), 0);
    // Destroy only queues a frame for deletion; the Yield lets the event loop carry it out before
    // the next viewer opens.
    toki->Destroy();
    wxTheApp->Yield();

    WriteDays(3);
    OpenToki();
    Do(T::CmdPrintPreviewAll);
    Do(T::CmdPrintPreview);
    wxTheApp->Yield();
    EXPECT_EQ(OpenWindows<wxPreviewFrame>(), 2);
    ClosePrintPreviews();
}

TEST_F(TokiViewTest, RecordingFixesKeepsWhatTheEditorHoldsUnsaved)
{
    WriteDays(1);
    OpenToki();
    Do(T::CmdRecordingFixes);
    // The cast gives null both when no editor was opened and when it is of another type, and the
    // assertion stops the test before the pointer is used.
    auto* editor = dynamic_cast<P_QuenvarMemo*>(toki->Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "entry 0");
    editor->DiaryField()->SetValue("typed, not saved");

    // The same command again must neither open a second editor nor load the entry over the typed
    // text.
    Do(T::CmdRecordingFixes);
    EXPECT_EQ(toki->Editor(), editor);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "typed, not saved");
    EXPECT_EQ(Status(0), "The editor holds changes that are not saved.");
}

}  // namespace
