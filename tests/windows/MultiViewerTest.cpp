// The multi viewer on a temporary diary: its page history, its style and
// order switches, ready pages, the information page and its settings.
#include "services/Index.h"
#include "viewers/A_MultiViewerSetting.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_MultiViewer.h"

#include "DialogScript.h"
#include "ScriptedCommandPrompts.h"
#include "SearchTestData.h"
#include "WindowDiaryFixture.h"
#include "support/PageServer.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace {

// Each test gets a viewer of its own with no page in it yet. Expected pages are rendered by the
// test's own Index from the same setting lines the viewer is given, so a comparison turns on which
// entries, style and order the viewer chose, not on the details of the markup.
class MultiViewerTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        // Read once and passed both to AddPage and to the expected renderings; different lines on
        // either side could make equal entries render differently.
        viewSettings = index.ListViewSettingLines(index.ReadSettingLines());
        viewer = new P_MultiViewer(nullptr);
        viewer->Show();
    }
    // Sends the command as a click on its toolbar tool would, so the viewer's event table is
    // exercised too.
    void Run(P_MultiViewer::Command command) { RunCommand(viewer, viewer->CommandId(command), wxEVT_TOOL); }
    // One entry as a page's list. The id doubles as the last digit of the day, so it must be a
    // single digit: "2" gives 2024/03/02. The theme also ends the entry's text, which lets a test
    // find the page by that word.
    static wxArrayString Entry(const std::string& id, const std::string& theme)
    {
        return wxArrayString(1, searchdata::Record(id, "2024/03/0" + id + " (Fri) 10:00:00", "Sun", "text " + theme,
                                                   "", theme));
    }
    // The page expected in Toki style; the order is "L" or "D", as OrderMode() reports it.
    wxString Toki(const wxArrayString& entries, const char* order)
    {
        return index.RenderTokiStylePage(entries, viewSettings, order);
    }
    std::string Status() const { return viewer->GetStatusBar()->GetStatusText(0).utf8_string(); }

    Index index;
    wxArrayString viewSettings;
    P_MultiViewer* viewer = nullptr;
};

// The commands run here with no page to act on, and must leave page and status bar blank.
// CmdSetting has its tooltip checked but is not run, because it opens a dialog that nothing here
// would answer.
TEST_F(MultiViewerTest, ANewViewerIsEmptyAndItsCommandsDoNothing)
{
    EXPECT_EQ(viewer->GetName(), "Multi Viewer");
    for (auto command : {P_MultiViewer::CmdPreviousPage, P_MultiViewer::CmdNextPage, P_MultiViewer::CmdChangeStyle,
                         P_MultiViewer::CmdChangeTitle, P_MultiViewer::CmdSetting}) {
        EXPECT_EQ(viewer->GetToolBar()->GetToolShortHelp(viewer->CommandId(command)), "") << "no tooltip";
        EXPECT_EQ(viewer->GetToolBar()->GetToolLongHelp(viewer->CommandId(command)), "");
        if (command != P_MultiViewer::CmdSetting)
            Run(command);
    }
    EXPECT_EQ(viewer->ShownPage(), "");
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(viewer->IsTokiStyle());
    EXPECT_EQ(viewer->OrderMode(), "L");
}

// The last page added is the one shown, so the walk starts at the newest end.
TEST_F(MultiViewerTest, PreviousAndNextWalkThePagesGivenAndStopAtTheEnds)
{
    const wxArrayString a = Entry("1", "Alpha"), b = Entry("2", "Beta"), c = Entry("3", "Gamma");
    for (const wxArrayString& entries : {a, b, c})
        viewer->AddPage(entries, viewSettings);
    EXPECT_EQ(viewer->ShownPage(), Toki(c, "L"));

    // Three steps back from Gamma give Beta, Alpha and Alpha again; three forward give Beta, Gamma
    // and Gamma again. The repeats are the steps that meet an end, where the page stays and does
    // not wrap round.
    const wxString expected[] = {Toki(b, "L"), Toki(a, "L"), Toki(a, "L"), Toki(b, "L"), Toki(c, "L"), Toki(c, "L")};
    for (int step = 0; step < 6; ++step) {
        Run(step < 3 ? P_MultiViewer::CmdPreviousPage : P_MultiViewer::CmdNextPage);
        EXPECT_EQ(viewer->ShownPage(), expected[step]) << "step " << step;
    }
    // ShownPage() gives the HTML; this looks at the text the HTML window really laid out from it.
    EXPECT_TRUE(viewer->Screen()->ToText().Contains("Gamma"));
}

// The order starts as "L", so the first switch gives "D" and the second returns to "L". Both
// render the current entries again, which is why the history still holds one page.
TEST_F(MultiViewerTest, TheOrderSwitchPutsTheDateThenTheTitleFirstAndLeavesTheHistory)
{
    const wxArrayString a = Entry("1", "Alpha");
    viewer->AddPage(a, viewSettings);

    Run(P_MultiViewer::CmdChangeTitle);
    EXPECT_EQ(Status(), "Toki Style : Top is Date");
    EXPECT_EQ(viewer->ShownPage(), Toki(a, "D"));
    Run(P_MultiViewer::CmdChangeTitle);
    EXPECT_EQ(Status(), "Toki Style : Top is Title");
    EXPECT_EQ(viewer->ShownPage(), Toki(a, "L"));
    EXPECT_EQ(viewer->History().Size(), 1u);
}

TEST_F(MultiViewerTest, DiaryStyleRendersTheDayLayoutAndTheSwitchesGoBackToToki)
{
    const wxArrayString a = Entry("1", "Alpha");
    // Set before the page is added, so that AddPage renders it in diary style straight away.
    viewer->SetDiaryStyle(true);
    viewer->AddPage(a, viewSettings);
    EXPECT_EQ(viewer->ShownPage(), index.RenderDiaryStylePage(a, viewSettings));

    // The order switch shows Toki style but leaves the style as it was.
    Run(P_MultiViewer::CmdChangeTitle);
    EXPECT_EQ(viewer->ShownPage(), Toki(a, "D"));
    EXPECT_FALSE(viewer->IsTokiStyle());

    // The page on the screen is already Toki in order "D", so the HTML stays the same here; only
    // the status text and IsTokiStyle() show that the style itself has now changed.
    Run(P_MultiViewer::CmdChangeStyle);
    EXPECT_EQ(Status(), "Change to Toki Style");
    EXPECT_EQ(viewer->ShownPage(), Toki(a, "D"));
    EXPECT_TRUE(viewer->IsTokiStyle());
    Run(P_MultiViewer::CmdChangeStyle);
    EXPECT_EQ(Status(), "Change to Diary Style");
    // The diary rendering takes no order, so the "D" still in force has no effect on it.
    EXPECT_EQ(viewer->ShownPage(), index.RenderDiaryStylePage(a, viewSettings));
    EXPECT_EQ(viewer->History().Size(), 1u);
}

// An empty list is still rendered as a Toki page. The switches then neither render again nor write
// a status text, unlike on a page with entries.
TEST_F(MultiViewerTest, NoEntriesAddAPageButLeaveTheSwitchesIdle)
{
    viewer->AddPage(wxArrayString(), viewSettings);
    const wxString empty = viewer->ShownPage();
    EXPECT_EQ(empty, Toki(wxArrayString(), "L"));
    Run(P_MultiViewer::CmdChangeStyle);
    Run(P_MultiViewer::CmdChangeTitle);
    EXPECT_EQ(viewer->ShownPage(), empty);
    EXPECT_EQ(Status(), "");
}

// SetHtml replaces what is shown without becoming a page of the history. With one page there, Next
// is already at the end, so it shows that page again and the ready one is gone.
TEST_F(MultiViewerTest, AReadyPageLeavesTheHistoryAlone)
{
    const wxArrayString a = Entry("1", "Alpha");
    viewer->AddPage(a, viewSettings);
    viewer->SetHtml("<html><body>About <b>this</b></body></html>");
    EXPECT_EQ(viewer->ShownPage(), "<html><body>About <b>this</b></body></html>");
    EXPECT_EQ(viewer->Screen()->ToText(), "About this");
    Run(P_MultiViewer::CmdNextPage);
    EXPECT_EQ(viewer->ShownPage(), Toki(a, "L"));
}

TEST_F(MultiViewerTest, AFailedFetchShowsTheNetworkPage)
{
    // The test relies on nothing listening at port 1 of the local machine, so the connection fails
    // without any outside network. The variable has to be set before ShowInfoPage() and is held
    // for the rest of the test.
    const ScopedEnvironment unreachable{"QUENVAR_INFO_URL", std::string("http://127.0.0.1:1/info")};
    viewer->ShowInfoPage();
    EXPECT_EQ(viewer->ShownPage(),
              "<html><head><META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\"></head>"
              "Could not connect to network.</body></html>");
    EXPECT_EQ(viewer->Screen()->ToText(), "Could not connect to network.");
}

// The page comes from a server: broken HTML, a script and bytes that are
// not UTF-8 are shown, never run, and its links go to the browser.
TEST_F(MultiViewerTest, TheInformationPageIsShownAsAPageNeverRun)
{
    // Started first, because the address put in the environment needs its port.
    PageServer server;
    const ScopedEnvironment url{"QUENVAR_INFO_URL", "http://127.0.0.1:" + std::to_string(server.Port()) + "/info"};
    // The paragraph, table and link are left unclosed. The six bytes after "News" are two valid
    // UTF-8 characters, while FF and FE can occur nowhere in UTF-8, so the text before and after
    // them shows whether decoding survives a bad byte.
    const std::string page = "<html><body><script>document.write('ran')</script>"
                             "<p>News \xE6\x96\xB0\xE7\x9D\x80 \xFF\xFE<table><tr><td>cell"
                             "<a href=\"http://x.example/n\">more\nVelmora2Version=9.9\nInfomationNumber=3\n";
    // Both language pages answer alike, so the result is the same whichever of them the viewer
    // asks for.
    for (const char* path : {"/info/version_ja.htm", "/info/version_en.htm"})
        server.Respond(path, PageServer::Ok(page));

    viewer->ShowInfoPage();
    const wxString text = viewer->Screen()->ToText();
    EXPECT_TRUE(text.Contains(wxString::FromUTF8("News \xE6\x96\xB0\xE7\x9D\x80"))) << text;
    EXPECT_TRUE(text.Contains("cell"));
    // The word would appear if the script ran and wrote it, and also if the script's source were
    // shown as text; nothing else in the page contains it.
    EXPECT_FALSE(text.Contains("ran"));
    EXPECT_FALSE(text.Contains("document.write"));

    // The window takes ownership through the unique_ptr; the plain pointer is kept only to read
    // what was recorded, and is good while the window keeps these prompts.
    auto* prompts = new ScriptedCommandPrompts;
    viewer->Screen()->SetPrompts(std::unique_ptr<CommandPrompts>(prompts));
    viewer->Screen()->OnLinkClicked(wxHtmlLinkInfo("http://x.example/n"));
    ASSERT_EQ(prompts->urls.size(), 1u);
    EXPECT_EQ(prompts->urls[0], "http://x.example/n");
    // The link was handed to the prompts and the viewer did not follow it, so its text is
    // unchanged.
    EXPECT_EQ(viewer->Screen()->ToText(), text);
}

// Tags found in the laid-out text would mean that the file was shown as source.
TEST_F(MultiViewerTest, AHelpPageShowsAsAPageWithItsPicturesAndItsOwnAnchors)
{
    const wxString help = index.GetHelpIndexPath();
    ASSERT_TRUE(viewer->ShowFile(help));
    const wxString text = viewer->Screen()->ToText();
    EXPECT_FALSE(text.Contains("<h1")) << "shown as source";
    EXPECT_FALSE(text.Contains("<p>"));
    EXPECT_FALSE(text.empty());

    auto* prompts = new ScriptedCommandPrompts;
    viewer->Screen()->SetPrompts(std::unique_ptr<CommandPrompts>(prompts));
    // An anchor within the page is the viewer's own business, so no address reaches the prompts,
    // unlike the full link of the information page.
    viewer->Screen()->OnLinkClicked(wxHtmlLinkInfo("#backup"));
    EXPECT_TRUE(prompts->urls.empty());
    EXPECT_FALSE(viewer->ShowFile(wxString::FromUTF8(work.Path("missing.htm"))));
}

TEST_F(MultiViewerTest, SettingsResizeTheViewerAndAreStored)
{
    // Differs from the 600 the dialog's width field starts with, so the effect of the current size
    // button can be seen.
    viewer->SetSize(700, 650);
    wxTEST_DIALOG(Run(P_MultiViewer::CmdSetting),
                  DialogScript<A_MultiViewerSetting>([](A_MultiViewerSetting& dialog) {
                      EXPECT_EQ(dialog.GetTitle(), "Setting");
                      EXPECT_EQ(dialog.WidthField()->GetValue(), "600");
                      ClickOn(dialog.CurrentSizeButton());
                      EXPECT_EQ(dialog.WidthField()->GetValue(), "700");
                      EXPECT_EQ(dialog.HeightField()->GetValue(), "650");
                      // Typed over the 650 the button filled in: the result must combine the
                      // button's width with the typed height, 700 by 480.
                      dialog.HeightField()->ChangeValue("480");
                      ClickOn(dialog.OKButton());
                      EXPECT_TRUE(dialog.resultFlag);
                      EXPECT_EQ(dialog.resultLines,
                                wxArrayString(wxSplit("MultiViewer_FrameSizeWidth=700,MultiViewer_FrameSizeHeight=480",
                                                      ',')));
                  }));
    // After OK the new size is both written to the settings and applied to the open viewer.
    EXPECT_EQ(index.ReadSettingValue("MultiViewer_FrameSizeHeight"), "480");
    EXPECT_EQ(viewer->GetSize(), wxSize(700, 480));
}

// A size that is no number takes the default rather than nothing, and no
// size makes the viewer larger than its screen.
TEST_F(MultiViewerTest, UnusableSizesGiveAVisibleViewerOnTheScreen)
{
    // Width "abc" and an empty height each fall back to 600.
    viewer->ApplyFrameSize(wxSplit("MultiViewer_FrameSizeWidth=abc,MultiViewer_FrameSizeHeight=", ','));
    EXPECT_EQ(viewer->GetSize(), wxSize(600, 600));
    viewer->ApplyFrameSize(wxSplit("MultiViewer_FrameSizeWidth=9000,MultiViewer_FrameSizeHeight=9000", ','));
    // The screen's size varies from machine to machine, so only the upper bound is checked. The
    // client area leaves out task bars and the like.
    const wxSize screen = wxDisplay(viewer).GetClientArea().GetSize();
    EXPECT_LE(viewer->GetSize().x, screen.x);
    EXPECT_LE(viewer->GetSize().y, screen.y);
}

}  // namespace
