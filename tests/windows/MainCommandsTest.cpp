/*
 * Runs the main window's commands on a diary in the fixture's work folder and checks what they
 * leave behind: status bar text, stored settings, files and open windows. The frame's file, folder
 * and browser prompts go to a scripted object that a test fills in before Run and reads
 * afterwards. Modal dialogs are handled by wxTEST_DIALOG, with a script or an expected button.
 * Messages pile up over a whole test, so an expected count is the total so far. The archiver works
 * on after Run has returned, so backup and recovery tests wait until Running() is zero before they
 * read the result.
 */
#include "app/CatalogLoader.h"
#include "app/PA_QuenvarMain.h"
#include "viewers/HtmlWindow.h"
#include "viewers/P_MultiViewer.h"
#include "viewers/P_ViewDiary.h"
#include "viewers/P_ViewToki.h"
#include "app/P_QuenvarMainSetting.h"
#include "grids/P_Saijiki.h"
#include "grids/P_ViewGridTextDiary.h"
#include "grids/P_ViewGridTextFile.h"
#include "grids/P_ViewGridTextFileList.h"
#include "app/VelmoraLanguage.h"
#include "app/VelmoraSetPW.h"
#include "batch/PX_Edit.h"
#include "model/EntryRecords.h"
#include "model/FileLimits.h"
#include "designio/VelmoraExport.h"
#include "designio/VelmoraInport.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "ScriptedCommandPrompts.h"
#include "WindowDiaryFixture.h"

#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <functional>

namespace {

// The frame and its prompts are built anew for a test. `prompts` is a borrowed pointer: the frame
// owns the object behind it, so a test that calls SetPrompts again has to work with a pointer of
// its own from then on.
class MainCommandsTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the main window reads the diary's settings while it
        // is being built.
        WindowDiaryFixture::SetUp();
        frame = new PA_QuenvarMain(nullptr);
        // The raw pointer is taken before the move, since `scripted` is empty afterwards. The
        // frame gets its script only once its constructor has run, so a question asked during
        // construction would not reach the script.
        auto scripted = std::make_unique<ScriptedCommandPrompts>();
        prompts = scripted.get();
        frame->SetPrompts(std::move(scripted));
        frame->Show();
    }
    void Run(PA_QuenvarMain::Command command) { RunCommand(frame, frame->CommandId(command)); }
    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }
    // Reads through a new Index and not from frame->Settings(), so a test can tell what was stored
    // from what the window holds in memory.
    wxString Setting(const char* key) const { return Index().ReadSettingValue(key); }
    // Backups of the given type go to "my backups".
    void UseBackupFolder(const char* type)
    {
        // The empty file is there to make the folder exist before the settings name it.
        work.Write("my backups/.keep", "");
        wxArrayString settings;
        settings.Add("GEN_BACKUP_DIR=" + wxString::FromUTF8(work.Path("my backups")));
        settings.Add(wxString("GEN_ZIPTYPE=") + type);
        ASSERT_TRUE(Index().WriteSettingLines(settings));
    }

    PA_QuenvarMain* frame = nullptr;
    ScriptedCommandPrompts* prompts = nullptr;
};

TEST_F(MainCommandsTest, EveryCommandIsEnabled)
{
    using M = PA_QuenvarMain;
    // The list is kept by hand: a command added to the enum is checked here only once it is added
    // too. On failure the streamed value is the enum's number.
    const M::Command enabled[] = {M::CmdDataBackup, M::CmdDataRecovery, M::CmdQuit, M::CmdSetting,
                                  M::CmdChangeDiary, M::CmdCreateDiary, M::CmdSelectLanguage,
                                  M::CmdPasswordSetting, M::CmdHelp, M::CmdMemo, M::CmdFixedPhraseEditor,
                                  M::CmdKeywordEditor, M::CmdDiary, M::CmdExport, M::CmdImport, M::CmdSaijiki,
                                  M::CmdTokiDiary, M::CmdEditMode, M::CmdAbout, M::CmdInfomation,
                                  M::CmdDesignEditor, M::CmdGridTextFile, M::CmdGridTextDiary,
                                  M::CmdGridTextFileList};
    for (M::Command c : enabled)
        EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(frame->CommandId(c))) << c;
    // The tools work.
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdSetting)));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdHelp)));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdMemo)));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdDiary)));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdSaijiki)));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdGridTextDiary)));
    EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(frame->CommandId(M::CmdGridTextFile)));
}

TEST_F(MainCommandsTest, EditOpensOneBatchEditorAndQuitAsksAboutItsEdits)
{
    // The first literals are split on purpose. A \x escape takes in all the hex digits that follow
    // it, so "\x071" would be one character and not the separator followed by a 1.
    work.Write("velmora/data/2023/202305.txt", "5\x07" "1\x07" "2023/05/01 (Mon) 10:00:00\x07\x07\x07x\x07\x07\x07\x07\x07\x07\n");
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=202305.txt")));
    Run(PA_QuenvarMain::CmdEditMode);
    Run(PA_QuenvarMain::CmdEditMode);
    std::vector<PX_Edit*> editors;
    // The command ran twice, so the open windows are searched for editors: finding exactly one
    // shows that the second run did not open another.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* editor = dynamic_cast<PX_Edit*>(window))
            editors.push_back(editor);
    ASSERT_EQ(editors.size(), 1u);
    // An unsaved edit is what makes closing ask. Without it no message box would appear, and the
    // wxExpectModal checks below would fail for want of a dialog.
    editors[0]->SetCell(0, 4, "typed");
    // Cancel keeps both windows; No lets the program close.
    wxTEST_DIALOG(EXPECT_FALSE(frame->Close()), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    // Destroy() on a top-level window only queues it; wx deletes it later from the event loop. The
    // queue is therefore what is checked, and the editor pointer can still be used here and after
    // the second Close().
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(editors[0]));
    wxTEST_DIALOG(EXPECT_TRUE(frame->Close()), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(editors[0]));
    // No drops the edit and does not save it on the way out, so the month file still lacks the
    // typed text.
    EXPECT_EQ(work.Read("velmora/data/2023/202305.txt").find("typed"), std::string::npos);
}

TEST_F(MainCommandsTest, ExportOffersEveryEntryOfTheDiary)
{
    Index index;
    EntryRecord entry;
    // The entry's own time picks the month file, so the record lands in the file of its month.
    const wxString path = index.PrepareMonthFile(wxString::FromUTF8(entry.time));
    ASSERT_TRUE(index.AppendTextFile(path, entry.Line() + "\n"));
    size_t offered = 0;
    // The script runs while the dialog is open and copies the count out, because the dialog should
    // not be touched once the command has returned.
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdExport),
                  DialogScript<VelmoraExport>([&](VelmoraExport& d) { offered = d.ExportLines().size(); }));
    EXPECT_EQ(offered, 1u);
}

TEST_F(MainCommandsTest, ImportAndExportSayInTheStatusBarWhenTheyAreDone)
{
    work.Write("list.txt", "2010/01/01 12:30:00;;;;a;\n");
    const wxString list = wxString::FromUTF8(work.Path("list.txt"));
    // One script serves two imports of the same list. The first stores the entry and reports 1
    // new; the second meets that entry again and reports 0 new, 1 already in the diary, so
    // importing a list twice makes no duplicates.
    auto importList = [&](VelmoraInport& d) {
        d.FormatList()->SetValue("List-semicolon");
        ASSERT_TRUE(d.OpenFile(list));
        d.Import();
    };
    // The empty script leaves the dialog without importing. The bar must not claim a finished
    // import then; only the start of the text is compared, because counts follow it.
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdImport), DialogScript<VelmoraInport>([](VelmoraInport&) {}));
    EXPECT_FALSE(Status().StartsWith("Finished Import")) << Status();
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdImport), DialogScript<VelmoraInport>(importList));
    EXPECT_EQ(Status(), "Finished Import: 1 new entry.");
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdImport), DialogScript<VelmoraInport>(importList));
    EXPECT_EQ(Status(), "Finished Import: 0 new, 1 already in the diary.");

    // The same rule for export: leaving the dialog without writing a file is not reported as
    // finished.
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdExport), DialogScript<VelmoraExport>([](VelmoraExport&) {}));
    EXPECT_NE(Status(), "Finished Export");
    const wxString out = wxString::FromUTF8(work.Path("out.txt"));
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdExport),
                  DialogScript<VelmoraExport>([&](VelmoraExport& d) { EXPECT_TRUE(d.ExportTo(out)); }));
    EXPECT_EQ(Status(), "Finished Export");
}

TEST_F(MainCommandsTest, SettingStoresTheDialogsLines)
{
    wxArrayString stored;
    stored.Add("GEN_ZIPTYPE=ZIP");
    stored.Add("GEN_START_RENYO=ON");
    ASSERT_TRUE(Index().WriteSettingLines(stored));
    // The frame was built before these lines were stored, so it has to go over the settings again.
    frame->RewriteSettings();

    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdSetting), DialogScript<P_QuenvarMainSetting>([](P_QuenvarMainSetting& d) {
                      EXPECT_FALSE(d.ZipChoice()->GetValue());
                      // ChangeValue sets the text without sending a text event, so the name can
                      // only be stored if OK reads the control itself.
                      d.DiaryNameEntry()->ChangeValue("Days in the hills");
                      EXPECT_TRUE(ClickButton(&d, "OK"));
                  }));
    EXPECT_EQ(Status(), "Change has been applied");
    // OK also stores settings the script did not touch. ZIP and ON were written at the start, and
    // after OK the file holds 7z and OFF: the state of the dialog's controls replaces the former
    // lines.
    EXPECT_EQ(Setting("GEN_ZIPTYPE="), "7z");
    EXPECT_EQ(Setting("GEN_START_RENYO="), "OFF");
    EXPECT_EQ(Setting("GEN_DIARY_NAME="), "Days in the hills");
    // The new name has to be in the running window as well as in the file, without a restart.
    EXPECT_EQ(frame->Settings().diaryName, "Days in the hills");

    // Cancel stores nothing; what the last command said is gone.
    frame->SetStatusText("before");
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdSetting), DialogScript<P_QuenvarMainSetting>([](P_QuenvarMainSetting& d) {
                      d.DiaryNameEntry()->ChangeValue("Dropped");
                      EXPECT_TRUE(ClickButton(&d, "Cancel"));
                  }));
    EXPECT_EQ(Status(), "Quenvar Ver. 4.1.0");
    EXPECT_EQ(Setting("GEN_DIARY_NAME="), "Days in the hills");
}

// Settings that would take velmora.cfg past the size it is read with are
// not saved, and the message says that the file is full.
TEST_F(MainCommandsTest, SettingsThatWouldOverfillTheirFileAreRefusedAsFull)
{
    const std::string before = work.Read("velmora/velmora.cfg");
    // Sets the limits for this test and puts them back in the destructor, which also runs when an
    // ASSERT leaves the test early. Otherwise the small limit would stay on for later tests in the
    // same process. The settings limit is the file's present size: a file of 900 bytes gets a
    // limit of 900, so it still fits as it is but has no room to grow.
    struct SmallLimits {
        explicit SmallLimits(std::uint64_t settings) { FileLimits::SetForTesting(1 << 20, settings); }
        ~SmallLimits() { FileLimits::SetForTesting(0, 0); }
    } limits(before.size());
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdSetting), DialogScript<P_QuenvarMainSetting>([](P_QuenvarMainSetting& d) {
                      // The name is 45 characters long, to push the file past a limit that leaves
                      // no spare byte.
                      d.DiaryNameEntry()->ChangeValue("Days in the hills, and a long way beyond them");
                      EXPECT_TRUE(ClickButton(&d, "OK"));
                  }));
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(prompts->messages[0].StartsWith("The settings could not be saved.")) << prompts->messages[0];
    EXPECT_TRUE(prompts->messages[0].Contains("velmora/velmora.cfg is full")) << prompts->messages[0];
    // A refused save leaves the file byte for byte as it was, not cut short or half written.
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), before);
}

TEST_F(MainCommandsTest, ChangeDiaryTakesOnlyADiarysSettingsFile)
{
    work.Write("other/.keep", "");
    ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("other"))));
    wxArrayString name;
    name.Add("GEN_DIARY_NAME=Other diary");
    // CreateDiary has made the new diary the current one, so this name goes into its settings.
    // WriteCurrentConfig below points back to the first diary, which is where the command is to
    // start from.
    ASSERT_TRUE(Index().WriteSettingLines(name));
    const wxString otherSettings = wxString::FromUTF8(work.Path("other/velmora/velmora.cfg"));
    ASSERT_TRUE(Index().WriteCurrentConfig(wxString::FromUTF8(work.Path("velmora/velmora.cfg"))));
    work.Write("notes.cfg", "a note\n");
    // A copy of real settings under an unusual name, against notes.cfg with the usual ending but
    // other content: the content decides, not the file name.
    work.Write("renamed.cfg", work.Read("other/velmora/velmora.cfg"));

    frame->SetStatusText("before");
    prompts->file = wxString::FromUTF8(work.Path("notes.cfg"));
    Run(PA_QuenvarMain::CmdChangeDiary);
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(prompts->messages[0].Contains("is not the settings file of a diary"));
    // current.cfg holds nothing but the path of the current diary's settings file. A refused
    // choice must leave it on the old diary.
    EXPECT_EQ(work.Read("current.cfg"), work.Path("velmora/velmora.cfg"));
    EXPECT_EQ(Status(), "Quenvar Ver. 4.1.0");

    // A settings file under another name still holds its diary's id.
    prompts->file = wxString::FromUTF8(work.Path("renamed.cfg"));
    Run(PA_QuenvarMain::CmdChangeDiary);
    EXPECT_EQ(work.Read("current.cfg"), work.Path("renamed.cfg"));

    prompts->file = otherSettings;
    Run(PA_QuenvarMain::CmdChangeDiary);
    // Still the one message from notes.cfg: neither of the two accepted files added another.
    EXPECT_EQ(prompts->messages.size(), 1u);
    EXPECT_EQ(work.Read("current.cfg"), work.Path("other/velmora/velmora.cfg"));
    EXPECT_EQ(Status(), "I changed the configuration file.");
    EXPECT_EQ(frame->Settings().diaryName, "Other diary");
}

TEST_F(MainCommandsTest, CreateDiaryMakesItCurrentInTheLanguageOfTheDiaryItReplaces)
{
    ASSERT_TRUE(Index().WriteLanguage("en_GB"));
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/en")), "en_GB");
    // An old report is put in the bar so that the check below can tell whether the command
    // replaced it.
    frame->SetStatusText("The recovery failed.");
    work.Write("new one/.keep", "");
    prompts->folder = wxString::FromUTF8(work.Path("new one"));
    Run(PA_QuenvarMain::CmdCreateDiary);
    EXPECT_TRUE(prompts->messages.empty());
    EXPECT_TRUE(work.Exists("new one/velmora/velmora.cfg"));
    EXPECT_EQ(work.Read("current.cfg"), work.Path("new one/velmora/velmora.cfg"));
    // The frame's list of month files has to follow the switch; entries of the former diary left
    // in it would belong to the wrong folder.
    EXPECT_TRUE(frame->MonthFiles().empty());
    EXPECT_EQ(Setting("GEN_LANGUAGE="), "en_GB");
    EXPECT_EQ(Status(), "A new diary was created.");

    // A diary that is already there keeps its own language.
    ASSERT_TRUE(Index().WriteLanguage("ja_JP"));
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/en")), "en_GB");
    // The folder prompt still answers with the diary made above, so this time the command finds
    // one there. Its stored ja_JP differs from the English catalog just loaded, so a command that
    // wrote the running language over it would be caught.
    Run(PA_QuenvarMain::CmdCreateDiary);
    EXPECT_EQ(Setting("GEN_LANGUAGE="), "ja_JP");

    prompts->folder = wxString::FromUTF8(work.Path("no such folder"));
    Run(PA_QuenvarMain::CmdCreateDiary);
    // The first message of the test, so the two runs before it were silent.
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_EQ(prompts->captions[0], "Create a new diary");
    // When creation fails, the diary that was current stays current.
    EXPECT_EQ(work.Read("current.cfg"), work.Path("new one/velmora/velmora.cfg"));
    EXPECT_EQ(Status(), "Quenvar Ver. 4.1.0");
}

TEST_F(MainCommandsTest, CreateDiaryBeforeRestartTakesTheLanguageJustChosen)
{
    ASSERT_TRUE(Index().WriteLanguage("ja_JP"));
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/ja")), "ja_JP");
    // The choice is stored for the next start while the Japanese catalog stays loaded. The two now
    // disagree, and the new diary has to take the stored choice, not the language on screen.
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdSelectLanguage), DialogScript<VelmoraLanguage>([](VelmoraLanguage& d) {
                      d.resultCode = "en_GB";
                      d.resultFlag = true;
                  }));
    work.Write("new one/.keep", "");
    prompts->folder = wxString::FromUTF8(work.Path("new one"));
    Run(PA_QuenvarMain::CmdCreateDiary);
    // This has to hold before the language is read. ReadLanguage reads the current diary, and the
    // old one holds en_GB as well, so without this check the last line could pass with no new
    // diary in use.
    ASSERT_EQ(work.Read("current.cfg"), work.Path("new one/velmora/velmora.cfg"));
    EXPECT_EQ(Index().ReadLanguage(), "en_GB");
}

TEST_F(MainCommandsTest, SelectLanguageThenOKWithoutAClickKeepsTheLanguage)
{
    for (const char* code : {"ja_JP", "en_GB"}) {
        ASSERT_TRUE(Index().WriteLanguage(code));
        // The catalog folders go by the first two letters of the code: Left(2) turns "ja_JP" into
        // "ja" and so gives locale/ja.
        LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + wxString(code).Left(2), code);
        wxTEST_DIALOG(Run(PA_QuenvarMain::CmdSelectLanguage), DialogScript<VelmoraLanguage>([](VelmoraLanguage& d) {
                          d.LanguageList()->SetFocus();
                          // Lets the focus events be handled before the click, so that a list
                          // which changed its selection on gaining focus would show up as a
                          // changed language.
                          wxTheApp->Yield();
                          // OK is found by its id because the loop runs in two languages, where a
                          // search by label would depend on the catalog.
                          ClickOn(d.FindWindow(wxID_OK));
                      }));
        EXPECT_EQ(Index().ReadLanguage(), code);
    }
}

TEST_F(MainCommandsTest, SelectLanguageStoresTheCodeForTheNextStart)
{
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdSelectLanguage), DialogScript<VelmoraLanguage>([](VelmoraLanguage& d) {
                      // The command takes the choice from these two members, so the script sets
                      // them directly and does without a click in the list.
                      d.resultCode = "en_GB";
                      d.resultFlag = true;
                  }));
    EXPECT_EQ(Status(), "Please restart");
    EXPECT_EQ(Index().ReadLanguage(), "en_GB");
}

TEST_F(MainCommandsTest, PasswordIsSetAndReleased)
{
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdPasswordSetting), DialogScript<VelmoraSetPW>([](VelmoraSetPW& d) {
                      d.FirstEntry()->ChangeValue("abcd1234");
                      d.SecondEntry()->ChangeValue("abcd1234");
                      EXPECT_TRUE(ClickButton(&d, "OK"));
                  }));
    EXPECT_EQ(Status(), "I set a password.");
    // The file's presence goes with a password being set: it appears here and is gone again after
    // Release.
    ASSERT_TRUE(work.Exists("share/quenvar/design/user.cfg"));
    EXPECT_TRUE(Index().CheckPassword("abcd1234"));
    // While a password is set, an empty one must not pass.
    EXPECT_FALSE(Index().CheckPassword(""));

    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdPasswordSetting), DialogScript<VelmoraSetPW>([](VelmoraSetPW& d) {
                      // The second argument limits the search to this dialog, so a label in
                      // another window cannot satisfy it.
                      EXPECT_TRUE(wxWindow::FindWindowByLabel("Password set. You can change or release.", &d));
                      EXPECT_TRUE(ClickButton(&d, "Release"));
                  }));
    EXPECT_EQ(Status(), "The password has been released.");
    EXPECT_FALSE(work.Exists("share/quenvar/design/user.cfg"));

    // Release with no password: a message, and the last command's report
    // is gone.
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdPasswordSetting), DialogScript<VelmoraSetPW>([](VelmoraSetPW& d) {
                      EXPECT_TRUE(wxWindow::FindWindowByLabel("Currently, password is not set", &d));
                      EXPECT_TRUE(ClickButton(&d, "Release"));
                  }));
    // The first message of the whole test: setting and releasing a password report in the status
    // bar, and only the release with nothing to release uses a message.
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_EQ(prompts->messages[0], "Password is not set");
    EXPECT_EQ(prompts->captions[0], "Setting a Password");
    EXPECT_EQ(Status(), "Quenvar Ver. 4.1.0");
}

TEST_F(MainCommandsTest, HelpOpensTheIndexPageInTheBrowserOrInTheProgram)
{
    Run(PA_QuenvarMain::CmdHelp);
    ASSERT_EQ(prompts->urls.size(), 1u);
    // The two checks fix the start and the end of the address and leave the language folder
    // between them open.
    EXPECT_TRUE(prompts->urls[0].StartsWith("file://" + wxString::FromUTF8(work.Root()) + "/share/quenvar/help/"))
        << prompts->urls[0];
    EXPECT_TRUE(prompts->urls[0].EndsWith("/index.htm"));
    // While the browser starts, no page viewer is created at all.
    EXPECT_EQ(frame->PageViewer(), nullptr);

    // With a browser that does not start, the command falls back to the program's own viewer and
    // treats this as no error, hence no message.
    prompts->browserStarts = false;
    Run(PA_QuenvarMain::CmdHelp);
    EXPECT_TRUE(prompts->messages.empty());
    P_MultiViewer* viewer = frame->PageViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsShown());
    // ShownPage gives the page's source, so it can be compared with the file as a whole.
    EXPECT_EQ(viewer->ShownPage(), wxString::FromUTF8(work.Read("share/quenvar/help/ja/index.htm")));

    // The browser works again and both language pages are removed, so the message below can only
    // come from the missing page, not from a failed browser or a page in the other language.
    prompts->browserStarts = true;
    for (const char* language : {"ja", "en"})
        wxRemoveFile(wxString::FromUTF8(work.Path("share/quenvar/help/" + std::string(language) + "/index.htm")));
    Run(PA_QuenvarMain::CmdHelp);
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(prompts->messages[0].Contains("/share/quenvar/help/")) << prompts->messages[0];
    EXPECT_EQ(prompts->captions[0], "Help");
}

TEST_F(MainCommandsTest, AboutAndInformationShareOnePageViewer)
{
    // An address on this machine where no server is expected makes the fetch fail without needing
    // a network, which brings up the page for that case.
    const ScopedEnvironment unreachable{"QUENVAR_INFO_URL", std::string("http://127.0.0.1:1/info")};
    Run(PA_QuenvarMain::CmdInfomation);
    P_MultiViewer* viewer = frame->PageViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->ShownPage(), P_MultiViewer::NoNetworkPage());
    const wxSize client = viewer->GetClientSize();
    // The size is given in device-independent pixels: where wx scales by 2, 420 by 315 becomes 840
    // by 630.
    EXPECT_EQ(client, viewer->FromDIP(wxSize(420, 315)));

    Run(PA_QuenvarMain::CmdAbout);
    // The second command reuses the open viewer, and the size check below shows that changing the
    // page does not resize it.
    EXPECT_EQ(frame->PageViewer(), viewer);
    EXPECT_EQ(viewer->ShownPage(), Index().GetVersionComment("VersionComment"));
    EXPECT_EQ(viewer->GetClientSize(), client);
    // Pages put up by a command do not enter the history, so there is nothing to go back to from
    // About to Information.
    EXPECT_EQ(viewer->History().Size(), 0u);
    EXPECT_TRUE(viewer->Screen()->ToText().Contains(wxString::FromUTF8("バージョン"))) << viewer->Screen()->ToText();

    // Only the stored language changes; no catalog is loaded and the viewer stays open. The page
    // still turns English, because its text is chosen by the stored language each time the command
    // runs.
    ASSERT_TRUE(Index().WriteLanguage("en_GB"));
    Run(PA_QuenvarMain::CmdAbout);
    EXPECT_TRUE(viewer->Screen()->ToText().Contains("Version number: 4.1.0")) << viewer->Screen()->ToText();
}

TEST_F(MainCommandsTest, BackupAndRecoveryReportWhenTheArchiverHasEnded)
{
    // Without a backup folder the command ends with a message. This message stays in the count for
    // the rest of the test.
    Run(PA_QuenvarMain::CmdDataBackup);
    ASSERT_EQ(prompts->messages.size(), 1u);
    EXPECT_TRUE(prompts->messages[0].StartsWith("The backup folder is not set."));

    UseBackupFolder("7z");
    Run(PA_QuenvarMain::CmdDataBackup);
    // Run returns while the archiver is still at work, so this interim text is read before
    // waiting. The final report replaces it.
    EXPECT_EQ(Status(), "Making the backup...");
    ASSERT_TRUE(WaitFor([&] { return frame->Archiver().Running() == 0; }));
    const wxString finished = "Finished backup: ";
    ASSERT_TRUE(Status().StartsWith(finished)) << Status();
    EXPECT_TRUE(Status().EndsWith(".7z")) << Status();
    // The file name is cut from the report: "Finished backup: " is 17 characters long, so Mid(17)
    // of "Finished backup: 20261212_104037.7z" gives "20261212_104037.7z".
    const wxString archive = wxString::FromUTF8(work.Path("my backups/")) + Status().Mid(finished.length());
    EXPECT_TRUE(wxFileExists(archive)) << archive;

    wxArrayString renamed;
    renamed.Add("GEN_DIARY_NAME=Renamed after the backup");
    // A change made after the backup gives the restore something to undo; without it, a restore
    // that did nothing would look the same.
    ASSERT_TRUE(Index().WriteSettingLines(renamed));
    prompts->file = archive;
    Run(PA_QuenvarMain::CmdDataRecovery);
    ASSERT_TRUE(WaitFor([&] { return frame->Archiver().Running() == 0; }));
    EXPECT_EQ(Status(), "Finished Recovery");
    EXPECT_NE(frame->Settings().diaryName, "Renamed after the backup");
    // The window has to reload its settings after a restore. Comparing them with the stored value
    // catches a frame that kept its old copy.
    EXPECT_EQ(frame->Settings().diaryName, Index().ReadSettingValue("GEN_DIARY_NAME="));
    EXPECT_EQ(prompts->messages.size(), 1u);

    // An empty file is no archive, so the archiver starts and fails. That is reported both in the
    // bar and as the second message.
    prompts->file = wxString::FromUTF8(work.Path("my backups/.keep"));
    Run(PA_QuenvarMain::CmdDataRecovery);
    ASSERT_TRUE(WaitFor([&] { return frame->Archiver().Running() == 0; }));
    EXPECT_EQ(Status(), "The recovery failed.");
    EXPECT_EQ(prompts->messages.size(), 2u);
}

// The question before a restore is the real message box, answered No and
// then Yes as a user would.
class DialogConfirmPrompts : public ScriptedCommandPrompts {
public:
    // Notes the question before asking it, since the text of a message box cannot be read once it
    // has closed, and passes on the box's answer. Choosing the file stays scripted by the base
    // class.
    bool Confirm(const wxString& question, const wxString& caption) override
    {
        questions.push_back(question);
        return DialogCommandPrompts(nullptr).Confirm(question, caption);
    }
};

TEST_F(MainCommandsTest, RecoveryAsksFirstNamingTheArchiveAndItsDate)
{
    auto dialogPrompts = std::make_unique<DialogConfirmPrompts>();
    DialogConfirmPrompts* asking = dialogPrompts.get();
    // From here on `asking` takes the place of the fixture's `prompts`.
    frame->SetPrompts(std::move(dialogPrompts));
    UseBackupFolder("zip");
    Run(PA_QuenvarMain::CmdDataBackup);
    ASSERT_TRUE(WaitFor([&] { return frame->Archiver().Running() == 0; }));
    const wxString archive =
        wxString::FromUTF8(work.Path("my backups/")) + Status().Mid(wxString("Finished backup: ").length());
    ASSERT_TRUE(wxFileExists(archive)) << archive;
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, "GEN_DIARY_NAME=Written after the backup")));
    // Taken after the rename, so it is the state that a No has to leave untouched.
    const std::string settingsBefore = work.Read("velmora/velmora.cfg");

    asking->file = archive;
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdDataRecovery), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(frame->Archiver().Running(), 0u) << "a restore started without a Yes";
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), settingsBefore);
    ASSERT_EQ(asking->questions.size(), 1u);
    // The archive was made moments ago, so the date named in the question is today's.
    const wxString today = wxDateTime::Now().Format("%Y/%m/%d");
    EXPECT_TRUE(asking->questions[0].Contains(archive)) << asking->questions[0];
    EXPECT_TRUE(asking->questions[0].Contains(today)) << asking->questions[0];
    EXPECT_TRUE(asking->questions[0].Contains("replaced by the content of this archive")) << asking->questions[0];

    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdDataRecovery), wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_TRUE(WaitFor([&] { return frame->Archiver().Running() == 0; }));
    EXPECT_EQ(Status(), "Finished Recovery");
    // After Yes the later name is gone, which shows that the archive's settings replaced the file.
    EXPECT_NE(Index().ReadSettingValue("GEN_DIARY_NAME="), "Written after the backup");
}

}  // namespace

namespace {

// Opens the frames at the command given twice and, after they are gone, at
// the start of a main window whose start key is on; counts both times.
template <typename Frame>
void OpenTwiceThenAtStart(const std::function<void()>& command, const char* startKey, int& fromCommand,
                          int& atStart)
{
    // The command runs twice so that the count tells two kinds of window apart: 2 where a new
    // frame opens each time, 1 where the open one is reused.
    command();
    command();
    fromCommand = OpenWindows<Frame>();
    // Destroying inside the walk leaves the list intact, because wx only queues top-level windows
    // for deletion. The Yield afterwards lets them go, so they are not counted again in atStart.
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<Frame*>(window))
            window->Destroy();
    wxTheApp->Yield();

    // The key is stored before the second main window is built, as the constructor is where it
    // takes effect: the frames are counted right after `new`, without Show. The text has no comma,
    // so wxSplit simply makes an array of one line.
    ASSERT_TRUE(Index().WriteSettingLines(wxSplit(wxString(startKey) + "=ON", ',')));
    auto* started = new PA_QuenvarMain(nullptr);
    atStart = OpenWindows<Frame>();
    started->Destroy();
    wxTheApp->Yield();
}

TEST_F(MainCommandsTest, DiaryOpensANewDayViewEachTimeAndAtStartWhenAsked)
{
    int fromCommand = 0;
    int atStart = 0;
    OpenTwiceThenAtStart<P_ViewDiary>([this] { Run(PA_QuenvarMain::CmdDiary); }, "GEN_START_DIARY", fromCommand,
                                      atStart);
    EXPECT_EQ(fromCommand, 2);
    EXPECT_EQ(atStart, 1);
}

TEST_F(MainCommandsTest, GridViewsOpenANewFrameEachTimeAndTheirStartKeysOpenThem)
{
    int fromCommand = 0;
    int atStart = 0;
    OpenTwiceThenAtStart<P_ViewGridTextDiary>([this] { Run(PA_QuenvarMain::CmdGridTextDiary); },
                                              "GEN_START_VGT_DIARY", fromCommand, atStart);
    EXPECT_EQ(fromCommand, 2);
    EXPECT_EQ(atStart, 1);
    // The start key from the call above is still on, so its grid opens at this start too. It does
    // not disturb the result, because only windows of the given frame type are counted.
    OpenTwiceThenAtStart<P_ViewGridTextFile>([this] { Run(PA_QuenvarMain::CmdGridTextFile); }, "GEN_START_VGT_FILE",
                                             fromCommand, atStart);
    EXPECT_EQ(fromCommand, 2);
    EXPECT_EQ(atStart, 1);
    // The list has no start key of its own.
    OpenTwiceThenAtStart<P_ViewGridTextFileList>([this] { Run(PA_QuenvarMain::CmdGridTextFileList); },
                                                 "GEN_START_VGT_FILELIST", fromCommand, atStart);
    EXPECT_EQ(fromCommand, 2);
    EXPECT_EQ(atStart, 0);
}

TEST_F(MainCommandsTest, SaijikiShowsOneAlmanacAndOpensItAtStartWhenAsked)
{
    int fromCommand = 0;
    int atStart = 0;
    OpenTwiceThenAtStart<P_Saijiki>([this] { Run(PA_QuenvarMain::CmdSaijiki); }, "GEN_START_SAIJIKI", fromCommand,
                                    atStart);
    // The second command does not open another almanac, unlike the day view and the grids.
    EXPECT_EQ(fromCommand, 1);
    EXPECT_EQ(atStart, 1);
    // The helper destroys just the main window it started, so the almanac opened by that window
    // has to go with it.
    EXPECT_EQ(OpenWindows<P_Saijiki>(), 0);
}

TEST_F(MainCommandsTest, QuitAsksTheAlmanacAboutUnsavedEdits)
{
    Run(PA_QuenvarMain::CmdSaijiki);
    P_Saijiki* almanac = NewestWindow<P_Saijiki>();
    ASSERT_NE(almanac, nullptr);
    // Gives the almanac an unsaved edit; without one, quitting would have nothing to ask and the
    // expected box would not appear.
    almanac->Grid()->SetCellValue(0, 0, "typed");
    wxTEST_DIALOG(Run(PA_QuenvarMain::CmdQuit), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    // One Cancel stops the whole quit: neither window is queued for deletion and the typed text is
    // still in the grid.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(almanac));
    EXPECT_EQ(almanac->Grid()->GetCellValue(0, 0), "typed");
}

}  // namespace

namespace {

TEST_F(MainCommandsTest, RaziRararOpensANewChronologicalViewEachTime)
{
    Run(PA_QuenvarMain::CmdTokiDiary);
    Run(PA_QuenvarMain::CmdTokiDiary);
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<P_ViewToki*>(window)) {
            // Counted and destroyed in the same pass. The window is only queued for deletion, so
            // the walk can go on, and the Yield below clears it away before the test ends.
            ++count;
            window->Destroy();
        }
    wxTheApp->Yield();
    EXPECT_EQ(count, 2);
}

}  // namespace
