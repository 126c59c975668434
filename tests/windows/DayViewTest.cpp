/*
 * Runs the day view's commands, calendar and lists, and checks the pages, the status bar and the
 * stored settings. Entries are written to month files before the view opens on them. Shown sums up
 * both screens: "2020/01/09 2020/02/01" is the first entry's date on each, and "none" stands for a
 * not-found page, reported for the second screen even while it is hidden. Modal dialogs are
 * answered by a script wrapped round the command that opens them, so the checks after it see the
 * finished result.
 */
#include "DayViewFixture.h"
#include "DialogScript.h"
#include "ScriptedCommandPrompts.h"

#include "common/DayPicker.h"
#include "common/EditModeGuard.h"
#include "common/HtmlViewSimpleSearch.h"
#include "designio/VelmoraExport.h"
#include "editor/P_QuenvarMemo.h"
#include "viewers/HtmlWindow.h"
#include "viewers/MemoSingleSelect.h"
#include "viewers/P_SettingViewDiary.h"
#include "viewers/P_ViewToki.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/html/htmlcell.h>
#include <wx/log.h>
#include <wx/datectrl.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using P = P_ViewDiary;

// The gaps matter: no date is followed by an entry on the next calendar day, so pairing by
// calendar day and pairing by listed date give different second screens. The dates also span two
// months.
const std::vector<DayViewFixture::Entry> ThreeDates = {
    {"1001", "2020/01/05 (Sun) 08:00:00", "tea in the morning"},
    {"1002", "2020/01/09 (Thu) 12:00:00", "a walk"},
    {"1003", "2020/02/01 (Sat) 07:30:00", "tea again"},
};

class DayViewTest : public DayViewFixture {
protected:
    // Takes months from 1, while wxDateTime::Month counts from 0: Pick(2020, 1, 5) is 5 January.
    void Pick(int year, int month, int day) { view->ShowCalendarDay(wxDateTime(day, wxDateTime::Month(month - 1), year)); }
};

TEST_F(DayViewTest, OpensOnTheLatestDateWithTheDatesNewestFirst)
{
    // Stored oldest first, so the newest-first list and the opening date cannot come from the
    // order of the records.
    Write({{"1001", "2020/01/05 (Sun) 08:00:00", "first"}, {"1002", "2021/03/07 (Sun) 09:00:00", "second"}});
    Open();
    EXPECT_EQ(view->PickedDateText(), "2021/03/07");
    EXPECT_EQ(Shown(), "2021/03/07 none");
    EXPECT_TRUE(view->Page1().Contains("second"));
    EXPECT_EQ(wxJoin(view->DateList()->GetStrings(), ','), "2021/03/07,2020/01/05");
    EXPECT_FALSE(view->Screen2()->IsShown());
    EXPECT_FALSE(view->TwoScreens());
}

TEST_F(DayViewTest, PagesMoveThroughTheListedDatesAndWrapRound)
{
    Write(ThreeDates);
    Open();
    // 6 January has no entry, hence "none" beside 5 January.
    Pick(2020, 1, 5);
    EXPECT_EQ(Shown(), "2020/01/05 none") << "a picked day pairs with the next calendar day";
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Run(P::CmdNextPage);
        seen.push_back(Shown());
    }
    // With one screen a step moves one listed date: 9 January, then 1 February. The third step
    // finds no later date and stays on the last one.
    EXPECT_EQ(seen, (std::vector<std::string>{"2020/01/09 2020/02/01", "2020/02/01 none", "2020/02/01 none"}));

    // This day lies before every listed date. Going back finds nothing earlier and takes the
    // latest date; going forward takes the earliest.
    Pick(2019, 12, 31);
    Run(P::CmdPreviousPage);
    EXPECT_EQ(Shown(), "2020/02/01 none");
    EXPECT_EQ(view->PickedDateText(), "2020/02/01");
    Pick(2019, 12, 31);
    Run(P::CmdNextPage);
    EXPECT_EQ(Shown(), "2020/01/05 2020/01/09");

    const int oneScreenWidth = view->GetSize().x;
    Run(P::CmdTwoScreens);
    EXPECT_TRUE(view->Screen2()->IsShown());
    EXPECT_GT(view->GetSize().x, oneScreenWidth) << "the second screen gets room of its own";
    EXPECT_EQ(Shown(), "2020/01/05 2020/01/09") << "switching renders nothing";
    // With two screens a step moves two dates. From 5 and 9 January it reaches 1 February, and the
    // step back returns to 5 January, where a single step would stop at 9 January.
    Run(P::CmdNextPage);
    EXPECT_EQ(Shown(), "2020/02/01 none");
    Run(P::CmdPreviousPage);
    EXPECT_EQ(Shown(), "2020/01/05 2020/01/09");
    Run(P::CmdTwoScreens);
    EXPECT_FALSE(view->Screen2()->IsShown());
    EXPECT_EQ(view->GetSize().x, oneScreenWidth);
}

// Two screens widen the frame by one page however often it is reloaded,
// and one screen gives back the configured width.
template <typename View>
void ExpectTwoScreensWidenByOnePageAcrossReloads()
{
    // A view type needs a nested Command with CmdTwoScreens and CmdReload, and a CommandId that
    // maps them to menu ids. The view is made with new because a top-level window is deleted
    // through Destroy, not by its scope.
    auto* view = new View(nullptr);
    view->Show();
    wxTheApp->Yield();
    const auto run = [view](typename View::Command command) { RunCommand(view, view->CommandId(command)); };
    const int configured = view->GetSize().x;
    run(View::CmdTwoScreens);
    const int widened = view->GetSize().x;
    ASSERT_GT(widened, configured);
    // Reloaded twice, so that a page width added at each reload would show as growth.
    for (int reload = 0; reload < 2; ++reload) {
        run(View::CmdReload);
        EXPECT_EQ(view->GetSize().x, widened) << "each screen keeps its page width";
    }
    run(View::CmdTwoScreens);
    EXPECT_EQ(view->GetSize().x, configured);
    // A reload with one screen must not bring the extra width back.
    run(View::CmdReload);
    EXPECT_EQ(view->GetSize().x, configured);
    view->Destroy();
}

TEST_F(DayViewTest, TwoScreensWidenTheConfiguredWidthByOnePageAcrossReloads)
{
    // The inner block ends the first trace before the second view runs, so a failure names the
    // right view. A failed ASSERT in the helper leaves only the helper, and the second view is
    // still tried.
    Write(ThreeDates);
    {
        SCOPED_TRACE("day view");
        ExpectTwoScreensWidenByOnePageAcrossReloads<P_ViewDiary>();
    }
    SCOPED_TRACE("chronological view");
    ExpectTwoScreensWidenByOnePageAcrossReloads<P_ViewToki>();
}

TEST_F(DayViewTest, CalendarStepsKeepTheDayWithinTheTargetMonth)
{
    Write(ThreeDates);
    Open();
    // A day the target month lacks becomes that month's last: 31 January goes to 29 February in
    // the leap year 2020, and from there a year on to 28 February 2021.
    Pick(2020, 1, 31);
    Run(P::CmdNextMonth);
    EXPECT_EQ(view->PickedDateText(), "2020/02/29");
    Run(P::CmdNextYear);
    EXPECT_EQ(view->PickedDateText(), "2021/02/28");
    // Each step starts where the one before ended. The first gives 28 February, not 29: the day
    // once shortened is not remembered.
    const struct {
        P::Command command;
        const char* shown;
    } steps[] = {{P::CmdPreviousYear, "2020/02/28"}, {P::CmdPreviousMonth, "2020/01/28"},
                 {P::CmdPreviousWeek, "2020/01/21"}, {P::CmdNextWeek, "2020/01/28"},
                 {P::CmdPreviousDay, "2020/01/27"}, {P::CmdNextDay, "2020/01/28"}};
    for (const auto& step : steps) {
        Run(step.command);
        EXPECT_EQ(view->PickedDateText(), step.shown) << step.command;
    }
    Pick(2020, 1, 8);
    Run(P::CmdNextDay);
    EXPECT_EQ(Shown(), "2020/01/09 none") << "the calendar day after it, not the next listed date";
}

// A step that would leave the diary's days keeps the day (with a beep), its
// text in the field too; the next step from there goes on from it.
TEST_F(DayViewTest, CalendarStepsStayAtTheDiarysFirstAndLastDays)
{
    Write(ThreeDates);
    Open();
    // Reads the text in the picker's own field, apart from the view's date, so that a refused step
    // which altered only one of them is noticed.
    const auto field = [this] { return dynamic_cast<DayPicker*>(view->DatePicker())->ShownText().utf8_string(); };
    // A step over the limit is refused whole, not cut short: a week from 3000/12/25 would be
    // 3001/01/01, so the day stays the 25th and does not become the 31st. The last three rows land
    // exactly on a limit and are allowed.
    const struct {
        int year, month, day;
        P::Command command;
        const char* shown;
    } steps[] = {
        {3000, 12, 31, P::CmdNextDay, "3000/12/31"},     {3000, 12, 31, P::CmdNextWeek, "3000/12/31"},
        {3000, 12, 25, P::CmdNextWeek, "3000/12/25"},    {3000, 12, 1, P::CmdNextMonth, "3000/12/01"},
        {3000, 1, 1, P::CmdNextYear, "3000/01/01"},      {1500, 1, 1, P::CmdPreviousDay, "1500/01/01"},
        {1500, 1, 7, P::CmdPreviousWeek, "1500/01/07"},  {1500, 1, 31, P::CmdPreviousMonth, "1500/01/31"},
        {1500, 12, 31, P::CmdPreviousYear, "1500/12/31"}, {3000, 12, 30, P::CmdNextDay, "3000/12/31"},
        {1500, 1, 8, P::CmdPreviousWeek, "1500/01/01"},  {2999, 12, 31, P::CmdNextYear, "3000/12/31"},
    };
    for (const auto& step : steps) {
        Pick(step.year, step.month, step.day);
        // The second run starts from the day the first one left. In the last three rows that is
        // the limit itself, where the step is now refused, so the same date is expected both
        // times.
        for (int again = 0; again < 2; ++again) {
            Run(step.command);
            EXPECT_EQ(view->PickedDateText(), step.shown) << step.command << " from " << step.year << step.month << step.day;
            EXPECT_EQ(field(), step.shown) << step.command << " from " << step.year << step.month << step.day;
        }
    }
    Pick(3000, 12, 31);
    Run(P::CmdNextDay);
    Run(P::CmdPreviousDay);
    EXPECT_EQ(view->PickedDateText(), "3000/12/30") << "the step back goes from the last day, not from today";
}

TEST_F(DayViewTest, ChoosingInTheListOfDatesPairsWithTheNextListedDate)
{
    Write(ThreeDates);
    Open();
    // Row 1 of the newest-first list is 9 January. Picked in the calendar it would pair with the
    // empty 10 January; chosen here it pairs with 1 February.
    ChooseItem(view->DateList(), 1);
    EXPECT_EQ(Shown(), "2020/01/09 2020/02/01");
}

TEST_F(DayViewTest, TheKeysMoveThroughTheListOfDates)
{
    Write(ThreeDates);
    Open();
    // The list runs newest first, so Down goes back in time: Home is row 0 (1 February), Down row
    // 1 (9 January), End row 2 (5 January).
    const std::vector<std::pair<int, std::string>> steps = {
        {WXK_HOME, "2020/02/01 none"}, {WXK_DOWN, "2020/01/09 2020/02/01"}, {WXK_END, "2020/01/05 2020/01/09"},
        {WXK_UP, "2020/01/09 2020/02/01"}, {WXK_PAGEUP, "2020/02/01 none"}};
    for (const auto& [key, shown] : steps) {
        PressKey(view->DateList(), key);
        EXPECT_EQ(Shown(), shown) << key;
    }
    EXPECT_EQ(view->DateList()->GetSelection(), 0) << "the selection stays";
    Run(P::CmdNextPage);
    EXPECT_EQ(view->DateList()->GetSelection(), 0) << "until the list is filled again";
    Run(P::CmdReload);
    EXPECT_EQ(view->DateList()->GetSelection(), wxNOT_FOUND);
}

TEST_F(DayViewTest, ASearchListsTheMatchingDatesUntilItIsCleared)
{
    // Two of the five texts hold "tea", and 2020/06/01 lies between them, so paging through the
    // results has a date to skip.
    Write({{"1001", "2019/05/01 (Wed) 08:00:00", "coffee"},
           {"1002", "2020/01/05 (Sun) 08:00:00", "green tea"},
           {"1003", "2020/06/01 (Mon) 08:00:00", "water"},
           {"1004", "2021/03/07 (Sun) 08:00:00", "tea"},
           {"1005", "2021/04/01 (Thu) 08:00:00", "juice"}});
    Open();
    wxTEST_DIALOG(Run(P::CmdSimpleSearch), DialogScript<HtmlViewSimpleSearch>([](HtmlViewSimpleSearch& dialog) {
                      dialog.Form().AllWords()->ChangeValue("tea");
                      dialog.OnSearch();
                  }));
    EXPECT_EQ(Status(), "Number of searches: 2");
    EXPECT_EQ(wxJoin(view->DateList()->GetStrings(), ','), "2021/03/07,2020/01/05");
    EXPECT_EQ(Shown(), "2021/03/07 none");
    EXPECT_FALSE(view->Criteria().empty());
    // Pages now move through the matches alone: back from 2021/03/07 is 2020/01/05, past the entry
    // in June, and the second screen shows the next match.
    Run(P::CmdPreviousPage);
    EXPECT_EQ(Shown(), "2020/01/05 2021/03/07");

    Run(P::CmdClearSearch);
    EXPECT_EQ(Status(), "Has been deleted the search criteria");
    EXPECT_EQ(view->DateList()->GetCount(), 5u);
    EXPECT_TRUE(view->Criteria().empty());

    // A saved search run with one click; one that matches nothing shows the
    // not-found page and keeps the lists.
    work.Write("velmora/search_list.cfg", "tea\a" + std::string(6, '\b') + "tea\b\b\b\a\nnone\a" +
                                              std::string(6, '\b') + "nothing-like-this\b\b\b\a\n");
    // The reload picks up the saved searches just written. In each, the name ends at \a, and the
    // words sought are the seventh of ten fields parted by \b.
    Run(P::CmdReload);
    ASSERT_EQ(view->SearchList()->GetCount(), 2u);
    // The search without a match goes first, while all five dates are listed; after the other one
    // the list would already be down to two.
    ChooseItem(view->SearchList(), 1);
    EXPECT_EQ(Status(), "Number of searches: 0");
    EXPECT_TRUE(view->Screen1()->ToText().Contains("The target was not found."));
    EXPECT_EQ(view->DateList()->GetCount(), 5u);
    ChooseItem(view->SearchList(), 0);
    EXPECT_EQ(Status(), "Number of searches: 2");
    EXPECT_EQ(view->DateList()->GetCount(), 2u);

    // Export offers the search's results; closed without an export, nothing
    // is said.
    EXPECT_TRUE(view->GetMenuBar()->IsEnabled(view->CommandId(P::CmdExport)));
    wxTEST_DIALOG(Run(P::CmdExport), DialogScript<VelmoraExport>([](VelmoraExport&) {}));
    EXPECT_EQ(Status(), "Number of searches: 2");
}

TEST_F(DayViewTest, AConfirmedSettingIsStoredAndTheSameDateShownAgain)
{
    Write(ThreeDates);
    Open();
    Pick(2020, 1, 9);
    // Index 1 is used here and for the design box below, so the box must list the designs in the
    // order ReadAllDesigns gives, and at least two must be installed.
    const wxString design = Index().ReadAllDesigns()[1];
    wxTEST_DIALOG(Run(P::CmdSetting), DialogScript<P_SettingViewDiary>([](P_SettingViewDiary& dialog) {
                      EXPECT_EQ(dialog.WidthField()->GetValue(), "706");
                      dialog.WidthField()->ChangeValue("820");
                      dialog.DefaultDesignBox()->SetSelection(1);
                      ClickOn(dialog.OKButton());
                  }));
    const std::string cfg = work.Read("velmora/velmora.cfg");
    EXPECT_NE(cfg.find("ViewDiary_FrameSizeWidth=820\n"), std::string::npos);
    EXPECT_NE(cfg.find(("ViewDiary_Design=" + design + "\n").utf8_string()), std::string::npos);
    // Storing the settings must keep the file's other lines; without this one the month's entries
    // would no longer be registered.
    EXPECT_NE(cfg.find("GEN_DATA_FILE=202001.txt"), std::string::npos) << "the month files stay registered";
    EXPECT_EQ(view->GetSize().x, 820);
    // The date is kept but paired anew: the pick had put the empty 10 January beside it, and now
    // the next listed date stands there.
    EXPECT_EQ(Shown(), "2020/01/09 2020/02/01");
    EXPECT_EQ(Status(), "Has been deleted the search criteria");
    const wxString colour = Index().GetDesignValue(design, "VIEW_COLOR_BACK");
    EXPECT_TRUE(view->Page1().Contains("bgcolor=" + colour)) << view->Page1();

    // Cancelled: nothing is written.
    wxTEST_DIALOG(Run(P::CmdSetting), DialogScript<P_SettingViewDiary>([](P_SettingViewDiary& dialog) {
                      dialog.WidthField()->ChangeValue("900");
                      ClickOn(dialog.CancelButton());
                  }));
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), cfg);
}

TEST_F(DayViewTest, AFrameSizeThatIsNoNumberOpensTheViewAtItsDefaultSize)
{
    Write(ThreeDates);
    // Written before the view is opened. One value is no number at all, the other a number that
    // cannot be a height; each gives way to 706.
    ASSERT_TRUE(Index().WriteSettingLines(wxSplit("ViewDiary_FrameSizeWidth=wide,ViewDiary_FrameSizeHeight=-3", ',')));
    Open();
    EXPECT_EQ(view->GetSize(), wxSize(706, 706));
}

TEST_F(DayViewTest, RecordingFixesOpensTheEntryAndReloadShowsTheSave)
{
    Write({{"1001", "2020/01/05 (Sun) 08:00:00", "morning"},
           {"1002", "2020/01/05 (Sun) 20:00:00", "evening"},
           {"1003", "2020/01/09 (Thu) 12:00:00", "a walk"}});
    Open();
    // The latest date has a single entry, so the editor opens on it without a chooser.
    Run(P::CmdRecordingFixes);
    auto* editor = dynamic_cast<P_QuenvarMemo*>(view->Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "a walk");

    editor->DiaryField()->SetValue("a long walk");
    RunCommand(editor, editor->CommandId(P_QuenvarMemo::CmdSave));
    // Saving in the editor does not redraw the view. The check can tell the two texts apart, as "a
    // long walk" does not contain "a walk".
    EXPECT_TRUE(view->Page1().Contains("a walk"));
    Run(P::CmdReload);
    EXPECT_TRUE(view->Page1().Contains("a long walk"));
    EXPECT_EQ(Status(), "Has been deleted the search criteria");

    // Two entries on the date: the chooser offers both in stored order and
    // the open editor takes the chosen one.
    Run(P::CmdPreviousPage);
    wxTEST_DIALOG(Run(P::CmdRecordingFixes), DialogScript<MemoSingleSelect>([](MemoSingleSelect& chooser) {
                      ASSERT_EQ(chooser.List()->GetCount(), 2u);
                      EXPECT_EQ(chooser.List()->GetString(0), "2020/01/05 (Sun) 08:00:00");
                      chooser.Choose(1);
                  }));
    // The editor already open is used again, not a second one beside it.
    EXPECT_EQ(view->Editor(), editor);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "evening");
    wxTEST_DIALOG(Run(P::CmdRecordingFixes), DialogScript<MemoSingleSelect>([](MemoSingleSelect&) {}));
    EXPECT_EQ(editor->DiaryField()->GetValue(), "evening") << "a chooser closed without a choice changes nothing";

    // A day without entries opens neither chooser nor editor and is answered in the status bar.
    Pick(2020, 1, 20);
    Run(P::CmdRecordingFixes);
    EXPECT_EQ(Status(), "There is no data.");
}

// The open editor took the next entry and dropped what was typed in it.
TEST_F(DayViewTest, RecordingFixesKeepsWhatTheEditorHoldsUnsaved)
{
    Write(ThreeDates);
    Open();
    Run(P::CmdRecordingFixes);
    auto* editor = dynamic_cast<P_QuenvarMemo*>(view->Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "tea again");
    editor->DiaryField()->SetValue("typed, not saved");

    Pick(2020, 1, 9);
    Run(P::CmdRecordingFixes);
    EXPECT_EQ(view->Editor(), editor);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "typed, not saved");
    EXPECT_EQ(Status(), "The editor holds changes that are not saved.");

    // Putting the stored text back counts as having nothing unsaved, though the field was changed
    // twice: what matters is the content, not that something was typed.
    editor->DiaryField()->SetValue("tea again");
    Run(P::CmdRecordingFixes);
    EXPECT_EQ(editor->DiaryField()->GetValue(), "a walk") << "with nothing unsaved the editor takes the entry";
}

TEST_F(DayViewTest, RecordingFixesIsRefusedWhileTheBatchEditorIsOpen)
{
    Write(ThreeDates);
    Open();
    // A plain frame with the batch editor's window name is enough for the guard to take it for
    // one.
    auto* batch = new wxFrame(nullptr, wxID_ANY, "Edit", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                              EditModeGuard::BatchEditorName);
    EXPECT_TRUE(EditModeGuard::IsBatchEditorOpen());
    wxTEST_DIALOG(Run(P::CmdRecordingFixes), wxExpectModal<wxMessageDialog>(wxID_OK).Describe("Close [Edit] mode"));
    EXPECT_EQ(view->Editor(), nullptr);
    // Close on a frame leads to Destroy, which puts the deletion off, so the window object still
    // exists when the guard is asked again.
    batch->Close();
    EXPECT_FALSE(EditModeGuard::IsBatchEditorOpen()) << "a closed editor waiting for deletion counts as gone";
}

TEST_F(DayViewTest, PrintPreviewShowsTheFirstScreensPage)
{
    // No entries are written yet, so the view has no date to print and both commands must do
    // nothing.
    Open();
    Run(P::CmdPrintPreview);
    Run(P::CmdPrint);
    EXPECT_EQ(OpenWindows<wxPreviewFrame>(), 0) << "nothing to print before a date is shown";
    // The first view goes before the second opens, since Open overwrites the fixture's pointer to
    // it.
    view->Destroy();
    wxTheApp->Yield();

    Write(ThreeDates);
    Open();
    Run(P::CmdPrintPreview);
    wxTheApp->Yield();
    EXPECT_EQ(OpenWindows<wxPreviewFrame>(), 1);
    ClosePrintPreviews();
}

// The missing-picture marks a window draws: pixels of the mark's red cross.
int MissingMarkPixels(wxHtmlWindow* html)
{
    // Draws the page's whole cell tree into a bitmap of the page's own size, so neither the
    // window's size nor its scroll position hides a mark.
    wxHtmlContainerCell* page = html->GetInternalRepresentation();
    wxBitmap canvas(page->GetWidth(), page->GetHeight());
    {
        // The inner block ends the DC before the bitmap is converted; until then the bitmap is
        // still selected into it.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxDefaultHtmlRenderingStyle style(html);
        wxHtmlRenderingInfo info;
        info.SetStyle(&style);
        // The range from 0 to INT_MAX is the visible height, so no cell is left out as lying off
        // the view.
        page->Draw(dc, 0, 0, 0, INT_MAX, info);
    }
    const wxImage drawn = canvas.ConvertToImage();
    int red = 0;
    // Counts exact matches of the one colour, each comparison adding 0 or 1; blended pixels at an
    // edge do not count.
    for (int y = 0; y < drawn.GetHeight(); ++y)
        for (int x = 0; x < drawn.GetWidth(); ++x)
            red += drawn.GetRed(x, y) == 190 && drawn.GetGreen(x, y) == 60 && drawn.GetBlue(x, y) == 60;
    return red;
}

// Picture files that hold no picture open the view without a box (the
// toolkit's log shows its errors as boxes: wxLogGui, as in the program),
// each shown as the missing-picture mark.
TEST_F(DayViewTest, DamagedPicturesShowTheMissingMarkWithoutAMessage)
{
    wxArrayString records;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "20200105_" + std::to_string(i) + "_lin.jpg";
        work.Write("velmora/data/2020/img/" + name, "no picture here");
        // The escape character 0 turns escaping off in wxSplit and wxJoin, so the record's fields
        // come back as they were. The loop's number gives the hour: entry 3 is at 03:00.
        wxArrayString fields =
            wxSplit(searchdata::Record(std::to_string(i), "2020/01/05 (Sun) 0" + std::to_string(i) + ":00:00"), '\a', 0);
        fields[8] = fields[9] = wxString::FromUTF8(name);
        records.Add(wxJoin(fields, '\a', 0));
    }
    WriteMonthFiles(records);
    // SetActiveTarget returns the target it replaces, which is kept so it can be put back.
    wxLog* const previous = wxLog::SetActiveTarget(new wxLogGui);
    Open();
    // wxLogGui collects messages and shows them when flushed, so an error logged while the view
    // opened would bring up its box here, before the target is swapped.
    wxLog::FlushActive();
    // Putting the old target back returns the wxLogGui, which the caller must delete.
    delete wxLog::SetActiveTarget(previous);
    EXPECT_EQ(view->Screen1Records().size(), 5u);
    // Asks for more than 20 red pixels, over four on average for each of the five pictures.
    EXPECT_GT(MissingMarkPixels(view->Screen1()), 5 * 4);
}

TEST_F(DayViewTest, AClickedLinkGoesToTheBrowserAndThePageStays)
{
    Write(ThreeDates);
    Open();
    // The screen takes ownership through the unique_ptr; the raw pointer is kept to read what was
    // recorded and holds only while the screen keeps these prompts.
    auto* prompts = new ScriptedCommandPrompts;
    view->Screen1()->SetPrompts(std::unique_ptr<CommandPrompts>(prompts));
    const wxString page = view->Screen1()->ToText();
    work.Write("velmora/picture.png", "");
    const wxString picture = wxString::FromUTF8(work.Path("velmora/picture.png"));
    for (const wxString& target : {wxString("http://example.org/a"), wxString("#top"), picture}) {
        view->Screen1()->OnLinkClicked(wxHtmlLinkInfo(target));
    }
    ASSERT_EQ(prompts->urls.size(), 3u);
    EXPECT_EQ(prompts->urls[0], "http://example.org/a");
    EXPECT_EQ(prompts->urls[1], "#top");
    EXPECT_EQ(prompts->urls[2], "file://" + picture);
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_EQ(view->Screen1()->ToText(), page);

    // From here the scripted browser fails to start, and the user must be told which address was
    // not opened.
    prompts->browserStarts = false;
    view->Screen1()->OnLinkClicked(wxHtmlLinkInfo("http://example.org/b"));
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(prompts->messages[0].Contains("http://example.org/b"));
}

}  // namespace
