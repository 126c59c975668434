// The entry editor on a temporary diary: saving, replacing, deleting, its
// refusals, its picture, and how the main window opens it.
#include "app/CatalogLoader.h"
#include "app/PA_QuenvarMain.h"
#include "batch/PX_Edit.h"
#include "common/MemoDnDFile.h"
#include "common/PicturePlacementBox.h"
#include "editor/EditDateTime.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoWeather.h"
#include "editor/P_QuenvarMemo.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "EditorFixture.h"
#include "support/CameraPhoto.h"
#include "support/HostilePictures.h"
#include "support/LineLists.h"
#include "support/PageServer.h"
#include "support/PictureHeaders.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/translation.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>

// The date-and-time dialog answered with a time; the weather picker with
// the cloud button.
template <>
class wxExpectModal<EditDateTime> : public wxExpectModalBase<EditDateTime> {
public:
    explicit wxExpectModal(const wxString& time) : time_(time) {}

protected:
    // The expectation stands in for ShowModal, so no window appears. The answer is left in the
    // dialog's own fields and wxID_CANCEL is returned, so a test using it passes just when the
    // editor goes by resultFlag and resultText and not by the return code.
    int OnInvoked(EditDateTime* dialog) const override
    {
        dialog->resultText = time_;
        dialog->resultFlag = true;
        return wxID_CANCEL;
    }

private:
    wxString time_;
};

// Unlike the time answer, this one goes through the picker's real button handler, so the handler
// has to record the choice itself; the return code says wxID_CANCEL here too.
template <>
class wxExpectModal<MemoWeather> : public wxExpectModalBase<MemoWeather> {
protected:
    int OnInvoked(MemoWeather* dialog) const override
    {
        ClickOn(dialog->WeatherButton(7));
        return wxID_CANCEL;
    }
};

namespace {

// A message box, answered with OK once its text is checked.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog> {
public:
    explicit ExpectMessage(const wxString& start) : start_(start) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // A prefix is enough, so a test can leave out the tail of a long message. On a mismatch
        // the whole text is printed.
        EXPECT_TRUE(dialog->GetMessage().StartsWith(start_)) << dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString start_;
};

// BEL stands between the fields of a record and VT ends each keyword inside the keyword field.
// They are separate strings because a hex escape takes in every hex digit after it: "\x07" written
// directly before "1000" would be read as one oversized escape.
const std::string BEL = "\x07";
const std::string VT = "\x0B";

// A record line of the diary's own format, built by the model.
std::string Record(const std::string& id, const std::string& time, const std::string& theme,
                   const std::string& keywords = "", const std::string& image = "", const std::string& imageOrg = "")
{
    // The result ends with a newline, as a line in the month file does, while lines read back come
    // without it. Comparisons below therefore add "\n" to the one or cut the last character off
    // the other. Weather, text and position are the same in each record, so tests look up entries
    // by identifier, time and theme.
    return Index()
        .BuildRecordLine(ToArray({"Quenvar_Id=" + id, "Quenvar_Time=" + time, "Quenvar_Weather=Sun",
                                  "Quenvar_Theme=" + theme, "Quenvar_Diary=text", "Quenvar_Keyword=" + keywords,
                                  "Quenvar_Position=L", "Quenvar_Imagelin=" + image, "Quenvar_Imageorg=" + imageOrg,
                                  "Quenvar_Hyperlink="}))
        .utf8_string();
}

// The helpers reach the diary in two ways: settings and record lines are read through Index, as
// the program reads them, while month files and pictures are put straight on disk, so a test can
// also set up contents that the program would not write itself.
class EditorWindowTest : public EditorFixture {
protected:
    std::string Setting(const std::string& key) const
    {
        return Index().ReadSettingValue(wxString::FromUTF8(key)).utf8_string();
    }
    // A month file registered in the settings, with these lines.
    void WriteMonth(const std::string& month, const Lines& records)
    {
        // The month is registered as well as written, so that the program knows of the file. The
        // first four digits give the folder: "202403" goes to velmora/data/2024/202403.txt. The
        // records are joined as they are, so each must bring its own newline, and an earlier file
        // of that month is replaced.
        Index().WriteSettingLines(ToArray({"NEW_GEN_DATA_FILE=" + month + ".txt"}));
        std::string text;
        for (const std::string& line : records)
            text += line;
        work.Write("velmora/data/" + month.substr(0, 4) + "/" + month + ".txt", text);
    }
    wxString MonthPath(const std::string& month) const
    {
        return wxString::FromUTF8(work.Path("velmora/data/" + month.substr(0, 4) + "/" + month + ".txt"));
    }
    Lines MonthLines(const std::string& month) const
    {
        // Goes through the program's reader, so the lines have lost their newline; a test that
        // cares about exact bytes reads the file with work.Read instead.
        return ToLines(Index().ReadRecordLines(wxString::FromUTF8(month + ".txt")));
    }
    void WritePicture(const std::string& relative, int width, int height) const
    {
        // wxImage::SaveFile does not create folders, so an empty file is written first to make the
        // place for it. A failed ASSERT below leaves just this helper, not the test that called
        // it.
        work.Write(relative, "");
        wxImage picture(width, height);
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(work.Path(relative)), wxBITMAP_TYPE_PNG));
    }
    // Runs `check` on an editor opened in `language` ("en_GB", "ja_JP"), then
    // closes it and goes back to the source texts.
    template <class Check>
    void InLanguage(const char* language, Check check)
    {
        // Puts the language into the message of each check that fails inside, since the same
        // checks run once per language.
        SCOPED_TRACE(language);
        // The catalog folder is named by the first two letters, so "en_GB" is loaded from
        // locale/en, while the full name is still passed on as the language. This has to come
        // before Open, because the window takes its texts when it is built.
        LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/") + std::string(language, 2)), language);
        check(Open());
        // Destroy on a top-level window just queues it for deletion. The Yield lets that happen
        // while the language is still set, and before the next pass opens another editor.
        editor->Destroy();
        wxTheApp->Yield();
        // The translations are global to the process, so without this the tests that compare
        // English source texts would depend on which test ran before them.
        wxTranslations::Set(nullptr);
    }
};

TEST_F(EditorWindowTest, FirstSaveOfAYearStartsAt1000AndResetsTheWindow)
{
    // The counter is set well above 1000 to show that it is not simply continued: with nothing
    // stored for the current year, the entry gets 1000 and the counter goes down from 1500 to
    // match.
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1500"}));
    P_QuenvarMemo& memo = Open();
    memo.ThemeField()->SetValue("First");
    memo.DiaryField()->SetValue("line one\nline two");
    Run(P_QuenvarMemo::CmdSave);

    const std::string year = wxDateTime::Now().Format("%Y").utf8_string();
    const std::string month = wxDateTime::Now().Format("%Y%m").utf8_string();
    const Lines lines = MonthLines(month);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match at the very start and nowhere else, so this reads as "starts
    // with". The same form is used for the record checks further down.
    EXPECT_EQ(lines[0].rfind("5" + BEL + "1000" + BEL, 0), 0u) << lines[0];
    // A line break in the text is stored as the byte 0x08, which keeps the record on one line. The
    // escape ends before "line" because l is not a hex digit.
    EXPECT_NE(lines[0].find(BEL + "First" + BEL + "line one\x08line two" + BEL), std::string::npos);
    EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), "1000");
    EXPECT_NE(Status().find("Save completed"), std::string::npos) << Status();
    // The picture folder is made by the save even though this entry has no picture.
    EXPECT_TRUE(work.Exists("velmora/data/" + year + "/img"));
    EXPECT_EQ(memo.ThemeField()->GetValue(), "");
    EXPECT_TRUE(memo.IsNewEntry() && memo.IsAtNow());
    EXPECT_EQ(work.Read("velmora/DataIsChanged.flg"), "DataIsChanged_ForCentral");

    // The year now has an entry, so this save counts on from the stored 1000 and does not start
    // over.
    memo.ThemeField()->SetValue("Second");
    Run(P_QuenvarMemo::CmdSave);
    ASSERT_EQ(MonthLines(month).size(), 2u);
    EXPECT_EQ(MonthLines(month)[1].rfind("5" + BEL + "1001" + BEL, 0), 0u);
    EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), "1001");
}

TEST_F(EditorWindowTest, StatusShowsTheDiaryAndVersionAndNewsWhenTheSharedCounterIsDue)
{
    PageServer server;
    // Without a listening port the address built below would lead nowhere, so the test stops here.
    ASSERT_NE(server.Port(), 0);
    server.Respond("/info/version_ja.htm", PageServer::Ok("<p>\nVelmora2Version=4001000\nInfomationNumber=3\n</p>\n"));
    // Sends the editor's news request to the local server for the length of this test. It is
    // declared after the server, so it is undone before the server goes away.
    const ScopedEnvironment infoUrl("QUENVAR_INFO_URL", "http://127.0.0.1:" + std::to_string(server.Port()) + "/info/");
    // A run count of 10 makes the check due, and the stored number 2 is below the 3 on the page.
    // Opening the editor therefore shows the announcement, stores 3 and starts the count again at
    // 1.
    Index().WriteSettingLines(ToArray({"GEN_DIARY_NAME=Days", "GEN_RUN_COUNT=10", "GEN_INFO_NUMBER=2"}));
    Open();
    EXPECT_EQ(Status(), "Days ...Quenvar Diary Ver. 4.1.0  There are new announcements.");
    EXPECT_EQ(Setting("GEN_RUN_COUNT"), "1");
    EXPECT_EQ(Setting("GEN_INFO_NUMBER"), "3");
    editor->Destroy();

    // Not due: no fetch.
    Open();
    EXPECT_EQ(Status(), "Days ...Quenvar Diary Ver. 4.1.0");
    // The one request is from the first opening; the second, with the count at 1, added none.
    EXPECT_EQ(server.Requested().size(), 1u);
}

TEST_F(EditorWindowTest, TheDateLabelShowsTheWholeWeatherNameAtTheDefaultSize)
{
    std::string record = Record("1007", "2024/03/10 (Sun) 09:00:00", "Late");
    // Searching with a separator on both sides finds the weather field and passes over the "(Sun)"
    // in the time. The 5 characters replaced are the two separators and the three letters between
    // them.
    record.replace(record.find(BEL + "Sun" + BEL), 5, BEL + "Sun_then_Cloud" + BEL);
    for (const char* language : {"en_GB", "ja_JP"})
        InLanguage(language, [&](P_QuenvarMemo& memo) {
            memo.EditRecord(wxString::FromUTF8(record));
            // Lets pending layout and size events run, so the sizes measured below are the ones a
            // user would see.
            wxTheApp->Yield();
            const wxStaticText* label = memo.DateLabel();
            EXPECT_TRUE(label->GetLabel().Contains(Index().GetWeatherName("Sun_then_Cloud"))) << label->GetLabel();
            // Whole within the label, and the label clear of the field beside it.
            int height = 0;
            // The label has several lines, and each is measured by itself for width while the
            // heights add up. The 0 turns off the escape character, so a backslash in the text
            // would stay as it is.
            for (const wxString& line : wxSplit(label->GetLabel(), '\n', 0)) {
                const wxSize extent = label->GetTextExtent(line);
                EXPECT_LE(extent.x, label->GetSize().x) << line;
                height += extent.y;
            }
            EXPECT_LE(height, label->GetSize().y);
            // GetRight is the last column inside the label, so a strictly smaller value means that
            // the two do not share a column.
            EXPECT_LT(label->GetRect().GetRight(), memo.PhotoSizeField()->GetRect().GetLeft());
        });
}

TEST_F(EditorWindowTest, SavingAStoredEntryKeepsItsIdentifierAndTimeAndSortsTheMonth)
{
    const std::string late = Record("1007", "2024/03/10 (Sun) 09:00:00", "Late");
    const std::string early = Record("1008", "2024/03/05 (Tue) 09:00:00", "Early");
    // The later entry is put first on purpose: the save has to sort the month by time, which moves
    // the entry of 5 March ahead of the one of 10 March.
    WriteMonth("202403", {late, early});
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1008"}));

    P_QuenvarMemo& memo = Open();
    memo.EditRecord(wxString::FromUTF8(late));
    EXPECT_EQ(memo.ThemeField()->GetValue(), "Late");
    EXPECT_FALSE(memo.IsNewEntry());
    memo.ThemeField()->SetValue("Later");
    Run(P_QuenvarMemo::CmdSave);

    const Lines lines = MonthLines("202403");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0] + "\n", early);
    // The identifier and time are those of the loaded record, not the next number and the current
    // time.
    EXPECT_EQ(lines[1].rfind("5" + BEL + "1007" + BEL + "2024/03/10 (Sun) 09:00:00" + BEL, 0), 0u);
    EXPECT_NE(lines[1].find(BEL + "Later" + BEL), std::string::npos);
    EXPECT_NE(Status().find("Change has been applied"), std::string::npos);
    // Changing a stored entry uses up no identifier, so the counter stays where it was.
    EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), "1008");
    EXPECT_TRUE(memo.IsNewEntry());
}

TEST_F(EditorWindowTest, TheStatusOfAChangedStoredEntrySaysTheEntryWasSavedInEachLanguage)
{
    const std::string stored = Record("1007", "2024/03/10 (Sun) 09:00:00", "Late");
    const struct {
        const char* language;
        const char* said;
    } cases[] = {{"en_GB", "The changes to the entry have been saved."}, {"ja_JP", "変更を保存しました"}};
    for (const auto& c : cases) {
        // The first pass leaves the theme "Later" in the file, so the month is written again for
        // each language. Otherwise the record loaded below would no longer be the one on file.
        WriteMonth("202403", {stored});
        InLanguage(c.language, [&](P_QuenvarMemo& memo) {
            memo.EditRecord(wxString::FromUTF8(stored));
            memo.ThemeField()->SetValue("Later");
            Run(P_QuenvarMemo::CmdSave);
            // After the time of the save.
            const std::string status = Status();
            const std::string said = c.said;
            // Compares the end of the status, since the time before it varies. The length taken is
            // the sentence and one space, for the English text 41 + 1 = 42 bytes; min keeps the
            // subtraction from going below zero when the status is shorter than that.
            EXPECT_EQ(status.substr(status.size() - std::min(status.size(), said.size() + 1)), " " + said) << status;
        });
    }
}

TEST_F(EditorWindowTest, TheStatusOfAFailedSaveSaysTheEntryWasNotSavedInEachLanguage)
{
    // A file where the year's folder belongs: nothing can be stored there.
    work.Write("velmora/data/2024", "not a folder");
    const struct {
        const char* language;
        const char* said;
    } cases[] = {{"en_GB", "The entry could not be saved."}, {"ja_JP", "保存できません！"}};
    for (const auto& c : cases)
        InLanguage(c.language, [&](P_QuenvarMemo& memo) {
            // The entry gets a fixed day in 2024 so that the save heads for the blocked folder,
            // whatever the current year is.
            memo.SetEntry(true, wxDateTime(5, wxDateTime::Mar, 2024, 12, 0, 0), wxString());
            memo.ThemeField()->SetValue("Precious");
            // wxTEST_DIALOG fails the test if the expected dialog does not come up. This answer
            // accepts any text, because the message differs by language and just the status is
            // compared.
            wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSave), wxExpectModal<wxMessageDialog>(wxID_OK));
            EXPECT_EQ(Status(), c.said);
        });
}

TEST_F(EditorWindowTest, SaveAndTrashAreRefusedWhileTheBatchEditorIsOpen)
{
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Stays");
    WriteMonth("202403", {stored});
    P_QuenvarMemo& memo = Open();
    // The window is never shown: that it exists is enough for the editor to refuse.
    auto* batch = new PX_Edit(nullptr);
    memo.ThemeField()->SetValue("Kept");
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSave),
                  ExpectMessage("Edit Mode has been opened. Can not be saved.\nPlease close the Edit Mode."));
    EXPECT_EQ(work.Read("velmora/DataIsChanged.flg"), "DataIsChanged_ForCentral");
    // A refused save leaves the entry marked as changed, keeps the typed theme and reports no
    // saved record, so the user can close the batch editor and save again.
    EXPECT_TRUE(memo.EntryChanged());
    EXPECT_EQ(memo.LastSavedRecordLine(), "");
    EXPECT_EQ(memo.ThemeField()->GetValue(), "Kept");
    // The refusal comes before anything is prepared on disk, so not even the folder of the current
    // year is made.
    EXPECT_FALSE(work.Exists("velmora/data/" + wxDateTime::Now().Format("%Y").utf8_string()));

    memo.EditRecord(wxString::FromUTF8(stored));
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdTrash),
                  ExpectMessage("Edit Mode has been opened. Can not be saved.\nPlease close the Edit Mode."));
    EXPECT_EQ(MonthLines("202403"), Lines({stored.substr(0, stored.size() - 1)}));
    EXPECT_FALSE(memo.EntryDeleted());
    // The refusal depends on this window being there, so it is removed before other tests save or
    // delete entries.
    batch->Destroy();
}

TEST_F(EditorWindowTest, TrashRemovesTheEntryAndALaterSaveCannotReplaceIt)
{
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Gone");
    const std::string other = Record("1004", "2024/03/06 (Wed) 09:00:00", "Stays");
    WriteMonth("202403", {stored, other});
    P_QuenvarMemo& memo = Open();

    // With no stored entry loaded there is nothing to delete. The command asks no question, as no
    // dialog is expected here, and answers in the status line.
    Run(P_QuenvarMemo::CmdTrash);
    EXPECT_NE(Status().find("I can't find the target file."), std::string::npos);

    memo.EditRecord(wxString::FromUTF8(stored));
    // The one expected dialog is the question before the deletion, answered with OK.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdTrash), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(MonthLines("202403"), Lines({other.substr(0, other.size() - 1)}));
    EXPECT_TRUE(memo.EntryDeleted());
    EXPECT_NE(Status().find("Remove it."), std::string::npos);

    // The window still holds the deleted entry, and its record is no longer in the month. The save
    // is refused instead of storing the text as a new entry or putting the old one back, and the
    // words stay in the window.
    memo.ThemeField()->SetValue("Written after the trash");
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSave), ExpectMessage("The entry is no longer in " + MonthPath("202403")));
    EXPECT_EQ(Status(), "Can not save!");
    EXPECT_EQ(memo.ThemeField()->GetValue(), "Written after the trash");
    EXPECT_EQ(MonthLines("202403").size(), 1u);
}

TEST_F(EditorWindowTest, TrashWhileAnEarlierSaveWaitsNamesTheFileAndRemovesNothing)
{
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Stays");
    WriteMonth("202403", {stored});
    P_QuenvarMemo& memo = Open();
    // A save whose month cannot be put in place, on any try, is kept by its
    // record and waits.
    SafeFile::SetStepHookForTesting([](SafeFile::Step step, const std::string& path) {
        // The hook is asked before a step and returns an error number to make it fail, or 0 to let
        // it go on. Just the rename that puts the April file in place fails, and it does so on
        // each try, so a retry does not help.
        return step == SafeFile::Step::Rename && path.find("202404.txt") != std::string::npos ? EIO : 0;
    });
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtTime;
    draft.time = "2024/04/02 (Tue) 09:00:00";
    draft.fieldLines = ToArray({"Quenvar_Theme=Kept"});
    const EntrySaveResult kept = Index().SaveEntry(draft);
    // The save counts as stored although its month file is not yet in place; the unfinished part
    // names the file that is waiting.
    ASSERT_TRUE(kept.stored);
    ASSERT_TRUE(kept.unfinished.file.EndsWith("202404.txt")) << kept.unfinished.file;

    memo.EditRecord(wxString::FromUTF8(stored));
    wxString told;
    // Two dialogs are expected in this order: the question, answered with OK, and then the message
    // that the deletion did not go through. The second is copied out so that its text can be
    // checked afterwards.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdTrash), wxExpectModal<wxMessageDialog>(wxID_OK),
                  DialogAnswer<wxMessageDialog>([&told](wxMessageDialog& box) {
                      told = box.GetMessage();
                      return wxID_OK;
                  }));
    // The message names the April file that holds things up, not the March file the entry is in.
    EXPECT_TRUE(told.Contains(kept.unfinished.file)) << told;
    EXPECT_FALSE(memo.EntryDeleted());
    EXPECT_EQ(MonthLines("202403"), Lines({stored.substr(0, stored.size() - 1)}));

    // Once the failure clears, the kept save goes in and the trash works.
    SafeFile::SetStepHookForTesting(nullptr);
    // This time the question is the single dialog expected, so an error message after it would
    // fail the test.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdTrash), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_TRUE(memo.EntryDeleted());
    // Nothing saved April again: the trash command finished the waiting save before it did its own
    // work.
    EXPECT_EQ(MonthLines("202404").size(), 1u);
}

// The step of the kind on a path that ends so fails on its try and its
// retry, and only then.
SafeFile::Step failingKind = SafeFile::Step::Sync;
// These are shared between the test and the hook below, and the test sets all three before it
// installs the hook.
std::string failingEnding;
// Counts down as steps fail. At 0 the hook lets everything through, and a test can see from it
// that the failures it planned were really met.
int failuresLeft = 0;

int FailTwice(SafeFile::Step step, const std::string& path)
{
    // Compares the end of the path. With "data/2024" as the ending, the year's folder matches but
    // data/2024/202403.txt does not. The size is checked first because a shorter path would make
    // the subtraction wrap around.
    const bool fails = step == failingKind && failuresLeft > 0 && path.size() >= failingEnding.size() &&
                       path.compare(path.size() - failingEnding.size(), failingEnding.size(), failingEnding) == 0;
    failuresLeft -= fails ? 1 : 0;
    return fails ? EIO : 0;
}

// The save is kept by its record for a step to be done again; the editor's
// own rewrite of the settings right after it finishes that record as the
// next holder of the diary's lock, so the editor does not say that
// anything waits, and the settings stay as the save wrote them.
TEST_F(EditorWindowTest, ASaveThatTheEditorsOwnSettingsWriteFinishedIsNotSaidToWait)
{
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Before");
    const struct {
        const char* what;
        bool isNew;
        SafeFile::Step step;
        const char* ending;
        const char* said;
    } cases[] = {
        {"a stored entry, its month's folder not synced", false, SafeFile::Step::Sync, "data/2024",
         "Change has been applied"},
        {"a new entry, the settings not put in place", true, SafeFile::Step::Rename, "velmora.cfg", "Save completed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteMonth("202403", {stored});
        // The second case stores a new entry, so the counter and the month are put back before
        // each pass; 1003 then leads to 1004.
        Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1003"}));
        P_QuenvarMemo& memo = Open();
        if (c.isNew)
            memo.SetEntry(true, wxDateTime(6, wxDateTime::Mar, 2024, 12, 0, 0), wxString());
        else
            memo.EditRecord(wxString::FromUTF8(stored));
        memo.ThemeField()->SetValue("After");
        failingKind = c.step;
        failingEnding = c.ending;
        // One failure for the save's first try and one for its retry. With a single failure the
        // retry would succeed and no record would be left to finish.
        failuresLeft = 2;
        SafeFile::SetStepHookForTesting(FailTwice);
        Run(P_QuenvarMemo::CmdSave);
        SafeFile::SetStepHookForTesting(nullptr);
        EXPECT_EQ(failuresLeft, 0) << "the save's try and retry";
        // The record of the unfinished save is gone, which shows that it was carried out and not
        // just left unmentioned.
        EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
        EXPECT_NE(Status().find(c.said), std::string::npos) << Status();
        const Lines lines = MonthLines("202403");
        ASSERT_EQ(lines.size(), c.isNew ? 2u : 1u);
        // The changed entry is last in both cases: it is either the one line, or the new entry of
        // 6 March, sorted after the stored one of 5 March.
        EXPECT_NE(lines.back().find(BEL + "After" + BEL), std::string::npos);
        EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), c.isNew ? "1004" : "1003");
        editor->Destroy();
        wxTheApp->Yield();
    }
}

TEST_F(EditorWindowTest, AFailedWriteIsReportedAndTheEntryStaysInTheWindow)
{
    // A file where the year's folder belongs: nothing can be stored there.
    work.Write("velmora/data/2024", "not a folder");
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1010"}));
    P_QuenvarMemo& memo = Open();
    memo.SetEntry(true, wxDateTime(5, wxDateTime::Mar, 2024, 12, 0, 0), wxString());
    memo.ThemeField()->SetValue("Precious");
    memo.DiaryField()->SetValue("Do not lose me");
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSave),
                  ExpectMessage(wxString::FromUTF8(work.Path("velmora/data/2024")) +
                                " is a file, but the diary needs a folder there. Move or rename the file, then save "
                                "again."));

    EXPECT_EQ(Status(), "Can not save!");
    EXPECT_EQ(memo.ThemeField()->GetValue(), "Precious");
    EXPECT_EQ(memo.DiaryField()->GetValue(), "Do not lose me");
    EXPECT_TRUE(memo.IsNewEntry());
    // The chosen day survives the failure too. Had the window gone back to the current time, a
    // second try would store the entry under another date.
    EXPECT_FALSE(memo.IsAtNow());
    // No number is used up by a save that failed.
    EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), "1010");
    EXPECT_EQ(work.Read("velmora/data/2024"), "not a folder");
}

TEST_F(EditorWindowTest, AMonthFileThatDoesNotDecodeIsLeftAsItIsAndTheWindowSaysWhy)
{
    // The second record holds the single byte 0xE9 with a separator after it, which is not valid
    // UTF-8. The first record is sound, so one bad line is enough to keep the whole month from
    // being rewritten.
    WriteMonth("202403", {Record("1001", "2024/03/01 (Fri) 09:00:00", "Cafe"),
                          "5" + BEL + "1002" + BEL + "2024/03/02 (Sat) 09:00:00" + BEL + "Caf\xE9" + BEL + "\n"});
    const std::string before = work.Read("velmora/data/2024/202403.txt");
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1010"}));
    P_QuenvarMemo& memo = Open();
    memo.SetEntry(true, wxDateTime(5, wxDateTime::Mar, 2024, 12, 0, 0), wxString());
    memo.ThemeField()->SetValue("Precious");
    // Saves twice, so that a first refusal cannot leave something behind that lets the second one
    // overwrite the file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSave),
                      ExpectMessage(MonthPath("202403") + " holds text that cannot be read"));
        EXPECT_EQ(Status(), "Can not save!");
        EXPECT_EQ(work.Read("velmora/data/2024/202403.txt"), before);
    }
    EXPECT_EQ(memo.ThemeField()->GetValue(), "Precious");
    EXPECT_FALSE(memo.IsAtNow());
    EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), "1010");
}

TEST_F(EditorWindowTest, ANewEntryNeverReusesAnIdentifierOfItsMonthOrDay)
{
    // The counter at 1000 would give 1001 next, but a record of the month has it. 1002 is taken by
    // a picture file of the same day, though no record mentions it. So the entry gets 1003, and
    // the counter follows.
    WriteMonth("202403", {Record("1001", "2024/03/01 (Fri) 09:00:00", "Taken")});
    WritePicture("velmora/data/2024/img/20240305_1002_org.png", 4, 4);
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1000"}));
    P_QuenvarMemo& memo = Open();
    memo.SetEntry(true, wxDateTime(5, wxDateTime::Mar, 2024, 12, 0, 0), wxString());
    EXPECT_FALSE(memo.IsAtNow());
    Run(P_QuenvarMemo::CmdSave);

    const Lines lines = MonthLines("202403");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("5" + BEL + "1003" + BEL + "2024/03/05 (Tue) 12:00:00" + BEL, 0), 0u) << lines[1];
    EXPECT_EQ(Setting("GEN_DATA_LAST_ID"), "1003");
}

TEST_F(EditorWindowTest, KeywordsAreSelectedAndStoredByWholeKeywordInListOrder)
{
    // The order of this file gives the rows: walk 0, sea 1, seaside 2, rain 3. "sea" is there
    // because it is the start of "seaside": a search for part of the text would select row 1 as
    // well.
    work.Write("velmora/keyword_list.cfg", "walk\nsea\nseaside\nrain\n");
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Beach", "seaside" + VT);
    WriteMonth("202403", {stored});
    P_QuenvarMemo& memo = Open();
    memo.EditRecord(wxString::FromUTF8(stored));
    wxArrayInt rows;
    memo.KeywordList()->GetSelections(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], 2);

    // Clicked rain first, then walk: stored in the list's order.
    memo.KeywordList()->DeselectAll();
    memo.KeywordList()->SetSelection(3);
    memo.KeywordList()->SetSelection(0);
    Run(P_QuenvarMemo::CmdSave);
    // The separators on both sides fix the whole field, so an additional keyword or another order
    // would not match.
    EXPECT_NE(MonthLines("202403")[0].find(BEL + "walk" + VT + "rain" + VT + BEL), std::string::npos);
}

TEST_F(EditorWindowTest, AStoredPictureIsShownSizedAndKeptWhenOnlyItsDisplayCopyIsLeft)
{
    // The full-size file is gone; the 300-pixel display copy remains.
    WritePicture("velmora/data/2024/img/20240305_1003_lin.png", 300, 200);
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Photo", "", "20240305_1003_lin.png",
                                      "20240305_1003_org.png");
    WriteMonth("202403", {stored});
    P_QuenvarMemo& memo = Open();
    memo.EditRecord(wxString::FromUTF8(stored));
    // The size is worked out from the display copy: 300 pixels wide gives 320 in the field. At
    // that size the position is C, although the record says L.
    EXPECT_EQ(memo.PhotoSizeField()->GetValue(), "320");
    EXPECT_EQ(memo.ImagePosition(), "C");
    Run(P_QuenvarMemo::CmdSave);

    const wxString line = wxString::FromUTF8(MonthLines("202403")[0]);
    const wxString image = Index().GetRecordField(line, EntryFieldKeys::Image);
    const wxString org = Index().GetRecordField(line, EntryFieldKeys::ImageOrg);
    // The names may change with the save, so the test does not fix them. What counts is that both
    // fields are filled and that the files they name exist.
    EXPECT_FALSE(image.empty());
    EXPECT_FALSE(org.empty());
    EXPECT_TRUE(work.Exists("velmora/data/2024/img/" + image.utf8_string()));
    EXPECT_TRUE(work.Exists("velmora/data/2024/img/" + org.utf8_string()));
}

TEST_F(EditorWindowTest, SavingAStoredEntryAgainKeepsItsPictureFilesByteForByte)
{
    const struct {
        const char* picture;
        wxBitmapType type;
        const char* typedSize;
    } cases[] = {{"pictures/photo.jpg", wxBITMAP_TYPE_JPEG, "200"}, {"pictures/drawing.png", wxBITMAP_TYPE_PNG, "210"}};
    P_QuenvarMemo& memo = Open();
    for (const auto& c : cases) {
        const wxString chosen = wxString::FromUTF8(work.Path(c.picture));
        work.Write(c.picture, "");
        ASSERT_TRUE(WriteCameraPhoto(chosen, 800, 600, c.type));
        ASSERT_TRUE(memo.ChoosePicture(chosen)) << c.picture;
        // The size is typed in and not reached with the buttons, so the value 210, which lies
        // between two of their steps, is tried as well.
        memo.PhotoSizeField()->SetValue(c.typedSize);
        memo.DiaryField()->SetValue("first words");
        Run(P_QuenvarMemo::CmdSave);
        const wxString saved = memo.LastSavedRecordLine();
        ASSERT_FALSE(saved.empty()) << c.picture;
        const wxString folder = Index().GetImageFolder(Index().GetRecordField(saved, EntryFieldKeys::Time));
        std::map<wxString, std::string> before;
        // Keeps the bytes of the display copy and of the full-size picture under their stored
        // names, for comparison after the second save.
        for (const EntryFieldKeys::Field field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg}) {
            const wxString name = Index().GetRecordField(saved, field);
            ASSERT_FALSE(name.empty()) << c.picture;
            before[name] = work.Read((folder + name).utf8_string());
        }

        memo.EditRecord(saved);
        // Just the text changes. Encoding the JPEG again would lose a little quality on each save,
        // which is why the files are compared byte by byte.
        memo.DiaryField()->SetValue("other words");
        Run(P_QuenvarMemo::CmdSave);
        const wxString again = memo.LastSavedRecordLine();
        // The record did change, so the second save really took place and the comparison below
        // means something.
        EXPECT_NE(again, saved) << c.picture;
        for (const EntryFieldKeys::Field field : {EntryFieldKeys::Image, EntryFieldKeys::ImageOrg}) {
            const wxString name = Index().GetRecordField(again, field);
            // Has to come before the lookup: operator[] on a name that is not in the map would add
            // it with empty contents.
            ASSERT_EQ(before.count(name), 1u) << c.picture << " " << name;
            // EXPECT_TRUE with == keeps the picture bytes out of the output when they differ;
            // EXPECT_EQ would print them.
            EXPECT_TRUE(work.Read((folder + name).utf8_string()) == before[name]) << c.picture << " " << name;
        }
    }
}

TEST_F(EditorWindowTest, AStoredPictureOfATypeTheStoreDoesNotCopyKeepsItsNames)
{
    // The contents are no complete picture, so the names have to come through from the record
    // without the files being decoded.
    work.Write("velmora/data/2024/img/20240305_1003_org.tif", "II*");
    work.Write("velmora/data/2024/img/20240305_1003_lin.tif", "II*");
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Scan", "", "20240305_1003_lin.tif",
                                      "20240305_1003_org.tif");
    WriteMonth("202403", {stored});
    P_QuenvarMemo& memo = Open();
    memo.EditRecord(wxString::FromUTF8(stored));
    Run(P_QuenvarMemo::CmdSave);
    const wxString line = wxString::FromUTF8(MonthLines("202403")[0]);
    EXPECT_EQ(Index().GetRecordField(line, EntryFieldKeys::Image), "20240305_1003_lin.tif");
    EXPECT_EQ(Index().GetRecordField(line, EntryFieldKeys::ImageOrg), "20240305_1003_org.tif");
}

TEST_F(EditorWindowTest, TheWindowTakesItsSizeFromTheSettingsWithinTheScreen)
{
    // The width is taken as set, while a height of 5000 is cut down to the usable area of the
    // screen.
    Index().WriteSettingLines(ToArray({"MEMO_FRAME_SIZE_WIDTH=900", "MEMO_FRAME_SIZE_HEIGHT=5000"}));
    P_QuenvarMemo& memo = Open();
    EXPECT_EQ(memo.GetSize().x, 900);
    EXPECT_LE(memo.GetSize().y, wxGetClientDisplayRect().height);
    EXPECT_EQ(memo.GetName(), "Memo");
}

TEST_F(EditorWindowTest, SizeAndPositionFollowTheirRules)
{
    P_QuenvarMemo& memo = Open();
    EXPECT_EQ(memo.ImageSize(), 200);
    EXPECT_EQ(memo.ImagePosition(), "L");
    // One step is 40, so 200 becomes 240. That is too wide for a side position: the picture goes
    // to C and the side choice is switched off.
    Run(P_QuenvarMemo::CmdImageSizeUp);
    EXPECT_EQ(memo.PhotoSizeField()->GetValue(), "240");
    EXPECT_EQ(memo.ImagePosition(), "C");
    EXPECT_FALSE(memo.Placement().Left()->IsEnabled());
    // At this size the position commands have no effect.
    Run(P_QuenvarMemo::CmdPositionRight);
    EXPECT_EQ(memo.ImagePosition(), "C");
    Run(P_QuenvarMemo::CmdImageSizeDown);
    // Back at 200 the earlier side returns, so the switch to C did not overwrite the user's
    // choice.
    EXPECT_EQ(memo.ImagePosition(), "L");
    EXPECT_TRUE(memo.Placement().Left()->IsEnabled());
    // With two sides, either command changes to the other one: the left command leads from L to R,
    // and the right command leads back.
    Run(P_QuenvarMemo::CmdPositionLeft);
    EXPECT_EQ(memo.ImagePosition(), "R");
    Run(P_QuenvarMemo::CmdPositionRight);
    EXPECT_EQ(memo.ImagePosition(), "L");
    // Four steps lead from 200 over 160, 120 and 80 to 40. The other two show that the size stops
    // there.
    for (int i = 0; i < 6; ++i)
        Run(P_QuenvarMemo::CmdImageSizeDown);
    EXPECT_EQ(memo.ImageSize(), 40);
}

// The chooser shows camera pictures and never opens in the working folder,
// where the editors keep their own work pictures.
TEST_F(EditorWindowTest, PictureChooserListsCameraPicturesAndStartsOutsideTheWorkingFolder)
{
    // The wildcard alternates descriptions and patterns, separated by "|", so item 1 holds the
    // patterns of the first choice, which are separated by ";".
    const wxArrayString filters =
        wxSplit(PictureTypes::ChooserWildcard(_("Pictures"), _("All files")), '|', 0);
    const wxArrayString first = wxSplit(filters[1], ';', 0);
    // wxMatchWild compares letters with their case, so "a.JPG" needs a pattern in capitals;
    // cameras often name their files that way.
    for (const char* name : {"a.JPG", "b.jpeg", "c.png"}) {
        EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                                [&](const wxString& pattern) { return wxMatchWild(pattern, name, false); }))
            << name;
    }

    P_QuenvarMemo& memo = Open();
    const wxString home = wxGetHomeDir();
    // There is no Pictures folder yet, so the chooser falls back to the home folder. Once the
    // folder exists, it is used instead.
    EXPECT_EQ(memo.PictureChooserFolder(), home);
    EXPECT_NE(memo.PictureChooserFolder(), wxGetCwd());
    work.Write(home.utf8_string() + "/Pictures/.keep", "");
    EXPECT_EQ(memo.PictureChooserFolder(), home + "/Pictures");

    work.Write("camera/.keep", "");
    ASSERT_TRUE(wxImage(40, 30).SaveFile(wxString::FromUTF8(work.Path("camera/IMG_0001.JPG")), wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(memo.ChoosePicture(wxString::FromUTF8(work.Path("camera/IMG_0001.JPG"))));
    // After a picture was chosen, its folder comes before the Pictures folder.
    EXPECT_EQ(memo.PictureChooserFolder(), wxString::FromUTF8(work.Path("camera")));
}

// A picture its decoder refuses says why, as its check would: not that
// its type cannot be stored.
TEST_F(EditorWindowTest, APictureItsDecoderRefusesSaysWhy)
{
    // Both files are small and get refused for what reading them would cost: the JPEG measures
    // just 64 by 48 but takes too long, and the GIF claims 20000 by 20000, which is 400 million
    // pixels against a limit of 120 million.
    const struct {
        const char* name;
        std::string bytes;
        const char* words;
    } cases[] = {
        {"scans.jpg", HostilePictures::Jpeg(64, 48, true, 1000),
         " would take the program longer to read than the largest picture it takes"},
        {"frame.gif", GifClaiming(1, 1, 20000, 20000), " has more than 120 million pixels"},
    };
    P_QuenvarMemo& memo = Open();
    const std::string base = memo.WorkImageBase().utf8_string();
    for (const auto& c : cases) {
        work.Write(std::string("pictures/") + c.name, c.bytes);
        const wxString path = wxString::FromUTF8(work.Path(std::string("pictures/") + c.name));
        wxTEST_DIALOG(EXPECT_FALSE(memo.ChoosePicture(path)), ExpectMessage(path + c.words));
        // The refused picture leaves no working copy under the editor's base name, so a later save
        // has nothing to pick up by mistake.
        EXPECT_FALSE(work.Exists(base + "_org.jpg")) << c.name;
        EXPECT_FALSE(work.Exists(base + "_org.gif")) << c.name;
    }
    memo.Close(true);
    wxTheApp->Yield();
}

TEST_F(EditorWindowTest, PicturesTheEntryCannotStoreAreRefused)
{
    WritePicture("pictures/good.png", 50, 30);
    WritePicture("pictures/other.png", 60, 60);
    work.Write("pictures/scan.tif", "II*\0");
    work.Write("pictures/notes.txt", "text");
    P_QuenvarMemo& memo = Open();
    const std::string base = memo.WorkImageBase().utf8_string();

    wxTEST_DIALOG(EXPECT_FALSE(memo.ChoosePicture(wxString::FromUTF8(work.Path("pictures/scan.tif")))),
                  ExpectMessage("This picture can not be stored with the diary."));
    EXPECT_FALSE(work.Exists(base + "_org.txt"));
    // More pixels than the program decodes, told from the header at once.
    work.Write("pictures/huge.png", PngClaiming(20000, 20000));
    const wxString huge = wxString::FromUTF8(work.Path("pictures/huge.png"));
    wxTEST_DIALOG(EXPECT_FALSE(memo.ChoosePicture(huge)), ExpectMessage(huge + " has more than 120 million pixels"));
    EXPECT_FALSE(work.Exists(base + "_org.txt"));
    EXPECT_TRUE(memo.ChoosePicture(wxString::FromUTF8(work.Path("pictures/good.png"))));
    EXPECT_TRUE(work.Exists(base + "_org.png"));

    // A drop of a text file and a picture takes the picture; a drop of
    // nothing usable leaves the current one.
    MemoDnDFile drop(memo.PhotoBitmap(), 180, memo.WorkImageBase());
    // False means that nothing was taken from the drop. The working copy of the picture chosen
    // before it has to stay.
    EXPECT_FALSE(drop.OnDropFiles(0, 0, ToArray({work.Path("pictures/notes.txt")})));
    EXPECT_TRUE(work.Exists(base + "_org.png"));
    EXPECT_TRUE(drop.OnDropFiles(0, 0, ToArray({work.Path("pictures/notes.txt"), work.Path("pictures/other.png")})));
    // The name kept is the path of the dropped file itself, not that of the working copy.
    EXPECT_EQ(drop.droppedName.utf8_string(), work.Path("pictures/other.png"));
    // The dropped picture is 60 pixels wide and is shown at 180, the width given to the drop
    // target.
    EXPECT_EQ(memo.PhotoBitmap()->GetBitmap().GetWidth(), 180);

    // The forced close cannot be vetoed, and the Yield lets the window be deleted. The fixture's
    // pointer is then cleared so that it does not refer to a window that is gone.
    memo.Close(true);
    wxTheApp->Yield();
    editor = nullptr;
    // Closing the editor removes its working picture.
    EXPECT_FALSE(work.Exists(base + "_org.png"));
}

TEST_F(EditorWindowTest, EmojiAndWeatherGoIntoTheEntry)
{
    P_QuenvarMemo& memo = Open();
    memo.DiaryField()->SetValue("Hello");
    // The cursor is put at the start to show that it does not matter: the emoji is added after the
    // last character.
    memo.DiaryField()->SetInsertionPoint(0);
    MemoEmoji picker(&memo);
    ClickOn(picker.Button(0));
    // The editor is given the name just when the picker reports a choice, so the flag has to be
    // set before resultName is used.
    ASSERT_TRUE(picker.resultFlag);
    memo.AppendEmoji(picker.resultName);
    EXPECT_EQ(memo.DiaryField()->GetValue(), "Hello_[v388]_");
}

TEST_F(EditorWindowTest, ANewTimeMakesTheLoadedEntryANewOneAndTheOldStays)
{
    const std::string stored = Record("1003", "2024/03/05 (Tue) 09:00:00", "Original");
    WriteMonth("202403", {stored});
    Index().WriteSettingLines(ToArray({"GEN_DATA_LAST_ID=1003"}));
    P_QuenvarMemo& memo = Open();
    memo.EditRecord(wxString::FromUTF8(stored));
    // Choosing another time for a loaded entry does not move it. The window turns it into a new
    // entry, with its own identifier on saving, and the stored one stays.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdChangeTime), wxExpectModal<EditDateTime>("2024/03/01 (Fri) 08:00:00"));
    EXPECT_TRUE(memo.IsNewEntry());
    EXPECT_FALSE(memo.IsAtNow());
    EXPECT_NE(Status().find("2024/03/01 (Fri) 08:00:00"), std::string::npos);
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdWeather), wxExpectModal<MemoWeather>());
    EXPECT_EQ(memo.WeatherCode(), "Cloud");
    Run(P_QuenvarMemo::CmdSave);

    // Sorted by time: the new entry comes first, the old one is untouched.
    const Lines lines = MonthLines("202403");
    ASSERT_EQ(lines.size(), 2u);
    // The number is 1004, one above the counter, and the weather is the one picked after the time
    // was changed.
    EXPECT_EQ(lines[0].rfind("5" + BEL + "1004" + BEL + "2024/03/01 (Fri) 08:00:00" + BEL + "Cloud" + BEL, 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1] + "\n", stored);
}

TEST_F(EditorWindowTest, TheMainWindowOpensOneEditorAndAtStartWhenAsked)
{
    // Declared before the lambda, which holds it by reference, so the same count works for the
    // second main window too. Comparing the parent leaves out editors that belong to something
    // else.
    PA_QuenvarMain* main = nullptr;
    const auto editors = [&main] {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<P_QuenvarMemo*>(window) && window->GetParent() == main)
                ++count;
        return count;
    };
    main = new PA_QuenvarMain(nullptr);
    EXPECT_EQ(editors(), 0);
    const wxWindowID memo = main->CommandId(PA_QuenvarMain::CmdMemo);
    EXPECT_TRUE(main->GetMenuBar()->IsEnabled(memo));
    // The second command has to find the editor already open and not create another.
    for (int i = 0; i < 2; ++i) {
        RunCommand(main, memo);
    }
    EXPECT_EQ(editors(), 1);
    // The editor is a child of the main window and goes with it, so the count for the next main
    // window starts from nothing.
    main->Destroy();
    wxTheApp->Yield();

    // With this setting the constructor opens the editor itself; no command is sent before the
    // count.
    Index().WriteSettingLines(ToArray({"GEN_START_MEMO=ON"}));
    main = new PA_QuenvarMain(nullptr);
    EXPECT_EQ(editors(), 1);
    main->Destroy();
    wxTheApp->Yield();
}

}  // namespace
