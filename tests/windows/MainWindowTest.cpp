#include "app/CatalogLoader.h"
#include "app/PA_QuenvarMain.h"
#include "services/Index.h"

#include "grids/P_ViewGridTextFile.h"
#include "viewers/DateListBox.h"
#include "viewers/P_ViewDiary.h"
#include "viewers/P_ViewToki.h"

#include "SearchTestData.h"
#include "WindowDiaryFixture.h"
#include "support/PageServer.h"
#include "support/ScopedEnvironment.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/translation.h>

#include <chrono>


namespace {

// Whether the status bar shows its whole text, as wx draws it: two pixels
// in from the field's edges and clear of the size grip at its end.
bool ShowsWholeStatus(PA_QuenvarMain& frame)
{
    wxTheApp->Yield();
    wxStatusBar* bar = frame.GetStatusBar();
    wxRect field;
    bar->GetFieldRect(0, field);
    const int width = bar->GetTextExtent(bar->GetStatusText(0)).x;
    EXPECT_LE(width + 4 + bar->GetSize().y, field.width) << bar->GetStatusText(0);
    return width + 4 + bar->GetSize().y <= field.width;
}

class MainWindowTest : public WindowDiaryFixture {
protected:
    void TearDown() override
    {
        WindowDiaryFixture::TearDown();
        wxTranslations::Set(nullptr);
    }

    // Opens the main window, hands it to `check`, closes it.
    template <typename Check>
    void WithMainWindow(Check check)
    {
        auto* frame = new PA_QuenvarMain(nullptr);
        frame->Show();
        check(*frame);
        frame->Destroy();
        wxTheApp->Yield();
    }
};

TEST_F(MainWindowTest, StartRewritesTheSettingsAndShowsTheVersion)
{
    // A hand-edited settings file: an unknown key, a missing one.
    std::string settings = work.Read("velmora/velmora.cfg");
    const std::string name = "GEN_DIARY_NAME=";
    settings.replace(settings.find(name), name.size(), "GEN_DIARY_NAME=My days\n# old name:");
    work.Write("velmora/velmora.cfg", settings + "NO_SUCH_KEY=1\n");

    WithMainWindow([&](PA_QuenvarMain& frame) {
        EXPECT_EQ(frame.GetStatusBar()->GetStatusText(0), "Quenvar Ver. 4.1.0");
        EXPECT_EQ(frame.Settings().diaryName, "My days");
        EXPECT_EQ(frame.GetTitle(), "Quenvar Diary");
    });
    const std::string rewritten = work.Read("velmora/velmora.cfg");
    EXPECT_EQ(rewritten.find("NO_SUCH_KEY"), std::string::npos);
    EXPECT_NE(rewritten.find("GEN_DIARY_NAME=My days\n"), std::string::npos);
    EXPECT_NE(rewritten.find("GEN_VERSION=4.001.000\n"), std::string::npos);
}

TEST_F(MainWindowTest, MenusFollowTheLanguageOfTheCatalogs)
{
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/ja")), "ja_JP");
    WithMainWindow([](PA_QuenvarMain& frame) {
        EXPECT_EQ(frame.GetMenuBar()->GetMenuLabelText(0), wxString::FromUTF8("ファイル"));
        EXPECT_TRUE(frame.GetMenuBar()->IsEnabled(frame.CommandId(PA_QuenvarMain::CmdQuit)));
    });
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/en")), "en_GB");
    WithMainWindow([](PA_QuenvarMain& frame) {
        EXPECT_EQ(frame.GetMenuBar()->GetMenuLabelText(0), "File");
        EXPECT_EQ(frame.GetMenuBar()->GetMenuLabelText(3), "Help");
        // The English catalog puts the built-in texts into plain English.
        EXPECT_EQ(frame.GetMenuBar()->GetLabel(frame.CommandId(PA_QuenvarMain::CmdTokiDiary)), "Timeline");
        EXPECT_EQ(frame.GetMenuBar()->GetLabel(frame.CommandId(PA_QuenvarMain::CmdInfomation)), "Information");
    });
}

// An archive name such as 20261212_104037.zip keeps its underscore: the bar
// is taller than the Japanese text it shows.
TEST_F(MainWindowTest, StatusBarHoldsTheWholeHeightOfItsText)
{
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/ja")), "ja_JP");
    WithMainWindow([](PA_QuenvarMain& frame) {
        wxStatusBar* bar = frame.GetStatusBar();
        int height = 0;
        bar->GetTextExtent(wxString::FromUTF8("日記_20261212_104037.zip"), nullptr, &height);
        EXPECT_GE(bar->GetSize().y, height + 6);
    });
}

// The longest texts the bar shows, at the window's default size, in either
// language: the version line with news, a finished backup's archive.
TEST_F(MainWindowTest, StatusTextsShowWholeAtTheDefaultSize)
{
    for (const char* language : {"ja_JP", "en_GB"}) {
        LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/") + std::string(language, 2)), language);
        WithMainWindow([](PA_QuenvarMain& frame) {
            const wxSize start = frame.GetSize();
            frame.ShowStatus(_("Quenvar Ver. ") + "4.1.0 " + _(" The newest version has been published.") +
                             _(" There are new announcements."));
            EXPECT_TRUE(ShowsWholeStatus(frame));
            frame.ShowStatus(_("Finished backup") + ": 20261213_104037.7z");
            EXPECT_TRUE(ShowsWholeStatus(frame));
            frame.ShowStatus(_("Please restart"));
            EXPECT_GE(frame.GetSize().x, start.x) << "a short text never narrows the window";
        });
    }
}

TEST_F(MainWindowTest, VersionCheckReportsNewsFromTheServer)
{
    PageServer server;
    ASSERT_NE(server.Port(), 0);
    server.Respond("/info/version_ja.htm", PageServer::Ok("<p>\nVelmora2Version=4002000\nInfomationNumber=7\n</p>\n"));
    const ScopedEnvironment infoUrl("QUENVAR_INFO_URL", "http://127.0.0.1:" + std::to_string(server.Port()) + "/info/");
    wxArrayString due;
    due.Add("GEN_RUN_COUNT=10");
    due.Add("GEN_RESET_COUNT=10");
    ASSERT_TRUE(Index().WriteSettingLines(due));

    WithMainWindow([](PA_QuenvarMain& frame) {
        EXPECT_EQ(frame.GetStatusBar()->GetStatusText(0),
                  "Quenvar Ver. 4.1.0  The newest version has been published. There are new announcements.");
        EXPECT_TRUE(ShowsWholeStatus(frame));
    });
    EXPECT_EQ(Index().ReadSettingValue("GEN_INFO_NUMBER"), "7");
    EXPECT_EQ(Index().ReadSettingValue("GEN_RUN_COUNT"), "1");

    // Not due yet: no fetch, the version alone.
    WithMainWindow([](PA_QuenvarMain& frame) {
        EXPECT_EQ(frame.GetStatusBar()->GetStatusText(0), "Quenvar Ver. 4.1.0");
    });
    EXPECT_EQ(server.Requested().size(), 1u);
}

// A server that sends a byte now and then kept the main window from
// showing for as long as it went on. What the program spends beside the
// fetch depends on the machine (a sanitizer build on a busy one takes
// seconds to show a window), so the fetch's share is taken from the server:
// the program gives up on it within the ten seconds of its wait.
TEST_F(MainWindowTest, ADrippingServerHoldsTheStartForTenSecondsAtMost)
{
    PageServer server;
    ASSERT_NE(server.Port(), 0);
    server.Drip("/info/version_ja.htm", "HTTP/1.0 200 OK\r\nX-Padding: " + std::string(100, 'x'),
                std::chrono::seconds(1));
    const ScopedEnvironment infoUrl("QUENVAR_INFO_URL", "http://127.0.0.1:" + std::to_string(server.Port()) + "/info/");
    wxArrayString due;
    due.Add("GEN_RUN_COUNT=10");
    due.Add("GEN_RESET_COUNT=10");
    ASSERT_TRUE(Index().WriteSettingLines(due));

    WithMainWindow([&](PA_QuenvarMain& frame) {
        EXPECT_TRUE(frame.IsShown());
        EXPECT_EQ(frame.GetStatusBar()->GetStatusText(0), "Quenvar Ver. 4.1.0");
    });
    const auto heldOpen = server.ClientGaveUpAfter("/info/version_ja.htm");
    EXPECT_GT(heldOpen.count(), 0) << "the program never gave the server up";
    EXPECT_LT(heldOpen, std::chrono::seconds(11));
}

// The day view, the chronological view and the per-year grid opened at the
// start take one read of the diary, made while the windows are built: each
// holds every entry, and a reload reads what was stored since.
TEST_F(MainWindowTest, StartViewsHoldEveryEntryAndReloadWhatWasStoredSince)
{
    using searchdata::Ids;
    using searchdata::Record;
    wxArrayString records;
    records.Add(Record("1", "2020/01/05 (Sun) 08:00:00"));
    records.Add(Record("2", "2020/01/09 (Thu) 12:00:00"));
    records.Add(Record("3", "2020/02/01 (Sat) 07:30:00"));
    WriteMonthFiles(records);
    wxArrayString start;
    start.Add("GEN_START_DIARY=ON");
    start.Add("GEN_START_TOKI=ON");
    start.Add("GEN_START_VGT_FILE=ON");
    ASSERT_TRUE(Index().WriteSettingLines(start));

    WithMainWindow([&](PA_QuenvarMain&) {
        auto* day = NewestWindow<P_ViewDiary>();
        auto* toki = NewestWindow<P_ViewToki>();
        auto* grid = NewestWindow<P_ViewGridTextFile>();
        ASSERT_TRUE(day && toki && grid);
        EXPECT_EQ(Ids(grid->ShownList()), "1,2,3");
        EXPECT_EQ(Ids(day->Book().records), "1,2,3");
        EXPECT_EQ(Ids(toki->Read().records), "1,2,3");
        EXPECT_EQ(day->PickedDateText(), "2020/02/01");
        EXPECT_EQ(day->DateList()->GetCount(), 3u);
        EXPECT_EQ(wxJoin(day->Screen1Records(), '|'), records[2]);

        records.Add(Record("4", "2020/02/03 (Mon) 09:00:00"));
        WriteMonthFiles(records);
        day->LoadDiary();
        toki->LoadDiary();
        EXPECT_EQ(Ids(day->Book().records), "1,2,3,4");
        EXPECT_EQ(day->DateList()->GetCount(), 4u);
        EXPECT_EQ(Ids(toki->Read().records), "1,2,3,4");
    });
}

}  // namespace
