// The entry editor's commands that bring a file, a phrase, a keyword list
// or settings into the entry, and the main window's list editors.
#include "app/PA_QuenvarMain.h"
#include "common/PicturePlacementBox.h"
#include "editor/A_FiniteEditor.h"
#include "editor/A_KeywordEditor.h"
#include "editor/A_MemoFinite.h"
#include "editor/A_QuenvarMemoSetting.h"
#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "EditorFixture.h"
#include "support/LineLists.h"
#include "support/TestWorkDir.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// The tests open an editor on a temporary diary, run its commands by their menu ids and read the
// result from its fields, its status bar and the diary's files. Commands that open a dialog run
// inside wxTEST_DIALOG with a script that works the dialog's controls, because a modal dialog
// would otherwise wait for a user. Settings and list files are mostly written before Open, so that
// the new editor starts from them. The last test runs the list editors from the main window as
// well.
class EditorCommandsTest : public EditorFixture {
protected:
    // The selection is copied into a std::vector so that it can be compared with a literal list
    // and printed when a check fails.
    std::vector<int> SelectedRows() const
    {
        wxArrayInt rows;
        editor->KeywordList()->GetSelections(rows);
        return std::vector<int>(rows.begin(), rows.end());
    }
    std::string Diary() const { return editor->DiaryField()->GetValue().utf8_string(); }
    wxString PathOf(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }
};

TEST_F(EditorCommandsTest, OpenTextKeepsTheLinesInTheChosenEncoding)
{
    // The lines keep their breaks: run together, the last word of one line
    // and the first of the next would become one.
    // "日本語" and "こんにちは" in Shift-JIS, with Windows line ends.
    work.Write("texts/sjis.txt", "\x93\xfa\x96\x7b\x8c\xea\r\n\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\r\n");
    // The bytes E6 97 A5 are one character in UTF-8. The same file serves both the fixed UTF8
    // setting and the choice by the text.
    work.Write("texts/utf8.txt", "first\nsecond \xE6\x97\xA5\nthird\n");
    // "a日" and "b" as Windows' Notepad writes UTF-16 (with its byte-order
    // mark), and "café" in Latin-1.
    work.Write("texts/utf16.txt", std::string("\xFF\xFE" "a\0\xE5\x65\r\0\n\0" "b\0", 12));
    // E9 would begin a three-byte character in UTF-8, but a line break follows, so the text is not
    // valid UTF-8 and the choice falls through to Latin-1.
    work.Write("texts/latin1.txt", "caf\xE9\n");
    // The expected texts have plain line feeds where the file had Windows line ends, and the break
    // after the last line is gone.
    struct Case {
        const char* encoding;
        const char* file;
        const char* text;
    } cases[] = {
        {"CP932", "texts/sjis.txt", "日本語\nこんにちは"},
        {"UTF8", "texts/utf8.txt", "first\nsecond 日\nthird"},
        // Any other value chooses by the text: a byte-order mark, else
        // UTF-8, else Latin-1.
        {"auto", "texts/utf8.txt", "first\nsecond 日\nthird"},
        {"auto", "texts/utf16.txt", "a日\nb"},
        {"", "texts/latin1.txt", "café"},
    };
    for (const Case& c : cases) {
        // The encoding is written before Open, so the editor of this round starts with the case's
        // own value.
        Index().WriteSettingLines(ToArray({std::string("MEMO_TEXT_ENCORD=") + c.encoding}));
        P_QuenvarMemo& memo = Open();
        // Text already in the field shows that opening a file replaces the diary and does not add
        // to it.
        memo.DiaryField()->SetValue("replaced");
        EXPECT_TRUE(memo.OpenTextFile(PathOf(c.file)));
        EXPECT_EQ(Diary(), c.text) << c.encoding;
        EXPECT_EQ(Status(), "Opened the text");
        // Each case gets an editor of its own. The pointer is cleared because the destroyed window
        // must not be reached through the fixture any more.
        editor->Destroy();
        editor = nullptr;
    }

    P_QuenvarMemo& memo = Open();
    memo.DiaryField()->SetValue("kept");
    // A file that is not there returns false and reports in the status bar, and the text already
    // written must survive.
    EXPECT_FALSE(memo.OpenTextFile(PathOf("texts/gone.txt")));
    EXPECT_EQ(Status(), "Can not open a text");
    EXPECT_EQ(Diary(), "kept");
}

TEST_F(EditorCommandsTest, ALinkFileBecomesAFileUrlNamedAfterTheFile)
{
    work.Write("docs/plan.txt", "x");
    Open();
    EXPECT_TRUE(editor->OpenLinkFileButton()->IsEnabled());
    editor->LinkFile(PathOf("docs/plan.txt"));
    EXPECT_EQ(editor->LinkPointField()->GetValue().utf8_string(), "file://" + work.Path("docs/plan.txt"));
    EXPECT_EQ(editor->LinkNameField()->GetValue(), "plan.txt");
}

TEST_F(EditorCommandsTest, ClearTextAsksOnlyWhenThereIsDiaryText)
{
    P_QuenvarMemo& memo = Open();
    memo.ThemeField()->SetValue("Theme only");
    memo.LinkPointField()->SetValue("http://example.org/");
    // No dialog is expected here: the theme and the link are filled but the diary is empty, so the
    // command clears them without asking.
    Run(P_QuenvarMemo::CmdClearText);
    EXPECT_EQ(memo.ThemeField()->GetValue(), "");
    EXPECT_EQ(memo.LinkPointField()->GetValue(), "");

    memo.ThemeField()->SetValue("Theme");
    memo.DiaryField()->SetValue("Written");
    // Cancel has to leave the text alone. The same command is then answered with OK, which clears
    // the diary and the theme together.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdClearText), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(Diary(), "Written");
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdClearText), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(Diary(), "");
    EXPECT_EQ(memo.ThemeField()->GetValue(), "");
}

TEST_F(EditorCommandsTest, AFixedPhraseIsAddedAtTheEndWithItsLineBreaks)
{
    // The name stands before the first \x07 and the phrase after it. The \x08 inside the phrase
    // becomes a line break in the diary, as the expected text below shows.
    work.Write("velmora/finite_list.cfg", "Greeting\x07Hello;\x08see you\x07\n");
    P_QuenvarMemo& memo = Open();
    memo.DiaryField()->SetValue("Start ");
    // The cursor is put at the start on purpose: a phrase inserted at the cursor would come before
    // "Start ".
    memo.DiaryField()->SetInsertionPoint(0);
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdFixedPhrase), DialogScript<A_MemoFinite>([](A_MemoFinite& picker) {
                      // A failed ASSERT in this lambda leaves only the lambda, not the test. It
                      // guards the reading of row 0 from an empty list.
                      ASSERT_EQ(picker.List()->GetCount(), 1u);
                      EXPECT_EQ(picker.List()->GetString(0), "Greeting");
                      picker.List()->SetSelection(0);
                      // Choosing the row is enough to take the phrase; no button is clicked
                      // afterwards.
                      ChooseItem(picker.List(), 0);
                  }));
    EXPECT_EQ(Diary(), "Start Hello;\nsee you");

    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdFixedPhrase),
                  DialogScript<A_MemoFinite>([](A_MemoFinite& picker) { ClickOn(picker.CancelButton()); }));
    EXPECT_EQ(Diary(), "Start Hello;\nsee you");
}

TEST_F(EditorCommandsTest, TheKeywordEditorKeepsTheEntrysChosenKeywordsByText)
{
    work.Write("velmora/keyword_list.cfg", "walk\nsea\nrain\n");
    Index().WriteSettingLines(ToArray({"MEMO_START_KEYWORD=walk,"}));
    P_QuenvarMemo& memo = Open();
    // The setting has preselected "walk". It is cleared so that exactly "sea" and "rain", rows 1
    // and 2, are chosen when the keyword editor opens.
    memo.KeywordList()->DeselectAll();
    memo.KeywordList()->SetSelection(1);
    memo.KeywordList()->SetSelection(2);

    // "rain" moves to the top, "walk" goes, "sea" stays.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdKeywordEditor), DialogScript<A_KeywordEditor>([](A_KeywordEditor& dialog) {
                      dialog.Text()->SetValue("rain\nsea\nhill\n");
                      ClickOn(dialog.OkButton());
                  }));
    ASSERT_EQ(memo.KeywordList()->GetCount(), 3u);
    EXPECT_EQ(memo.KeywordList()->GetString(0), "rain");
    // "rain" is now row 0 and "sea" row 1. Had the selection been kept by row number, it would be
    // rows 1 and 2, and the new word "hill" would be chosen in place of "rain".
    EXPECT_EQ(SelectedRows(), std::vector<int>({0, 1}));
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "rain\nsea\nhill\n");

    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdKeywordEditor), DialogScript<A_KeywordEditor>([](A_KeywordEditor& dialog) {
                      // An emptied list is a valid result of OK and leaves the entry with no
                      // keywords to choose from.
                      dialog.Text()->Clear();
                      ClickOn(dialog.OkButton());
                  }));
    EXPECT_EQ(memo.KeywordList()->GetCount(), 0u);
}

TEST_F(EditorCommandsTest, SettingsAppliedByOkBecomeTheEntrysStartValues)
{
    work.Write("velmora/keyword_list.cfg", "walk\nsea\n");
    P_QuenvarMemo& memo = Open();
    // Row 0 is chosen before the dialog opens, to show that the new start keyword replaces the
    // entry's choice and is not added to it.
    memo.KeywordList()->SetSelection(0);
    const wxSize size = memo.GetSize();
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSetting), DialogScript<A_QuenvarMemoSetting>([&](A_QuenvarMemoSetting& d) {
                      // The editor hands its present size for "Current size".
                      ClickOn(d.CurrentSizeButton());
                      EXPECT_EQ(d.WidthField()->GetValue(), wxString::Format("%d", size.x));
                      d.KeywordList()->DeselectAll();
                      d.KeywordList()->SetSelection(1);
                      // 120 is small enough for a picture to stand at a side, so the choice of
                      // Right below can take effect.
                      d.ImageSizeField()->SetValue("120");
                      ChooseRadio(d.Placement().Right());
                      ClickOn(d.OkButton());
                  }));
    // The checks go from the stored setting to the open editor: OK has to save the values and also
    // apply them to the entry being written.
    EXPECT_EQ(Index().ReadSettingValue("MEMO_START_KEYWORD"), "sea,");
    EXPECT_EQ(memo.ImageSize(), 120);
    EXPECT_EQ(memo.ImagePosition(), "R");
    EXPECT_TRUE(memo.Placement().Right()->GetValue());
    EXPECT_EQ(SelectedRows(), std::vector<int>({1}));
    // The dialog took over the window's own size, so applying the settings must leave the window
    // as it was.
    EXPECT_EQ(memo.GetSize(), size);

    // Cancel changes nothing.
    memo.KeywordList()->DeselectAll();
    // The list was emptied of choices just before. If Cancel applied the start values again, "sea"
    // would be selected and the size might change from 120.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdSetting), DialogScript<A_QuenvarMemoSetting>([](A_QuenvarMemoSetting& d) {
                      d.ImageSizeField()->SetValue("40");
                      ClickOn(d.CancelButton());
                  }));
    EXPECT_EQ(memo.ImageSize(), 120);
    EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(EditorCommandsTest, TheListEditorsAreOpenedFromTheEditorAndTheMainWindow)
{
    Open();
    bool finite = false;
    bool keywords = false;
    // The scripts only record that a dialog of the expected class came up. The flags are captured
    // by reference, so they can be checked once both commands have returned.
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdFixedPhraseEditor),
                  DialogScript<A_FiniteEditor>([&](A_FiniteEditor&) { finite = true; }));
    wxTEST_DIALOG(Run(P_QuenvarMemo::CmdKeywordEditor),
                  DialogScript<A_KeywordEditor>([&](A_KeywordEditor&) { keywords = true; }));
    EXPECT_TRUE(finite && keywords);

    auto* main = new PA_QuenvarMain(nullptr);
    // Both commands must be enabled in the menu bar before they are run, since running a command
    // by its id does not by itself show that a user could pick it.
    for (PA_QuenvarMain::Command command : {PA_QuenvarMain::CmdFixedPhraseEditor, PA_QuenvarMain::CmdKeywordEditor})
        EXPECT_TRUE(main->GetMenuBar()->IsEnabled(main->CommandId(command)));
    // The flags are still true from the editor's half and are reset, or the second check would
    // pass without the main window opening anything.
    finite = keywords = false;
    wxTEST_DIALOG(RunCommand(main, main->CommandId(PA_QuenvarMain::CmdFixedPhraseEditor)),
                  DialogScript<A_FiniteEditor>([&](A_FiniteEditor&) { finite = true; }));
    wxTEST_DIALOG(RunCommand(main, main->CommandId(PA_QuenvarMain::CmdKeywordEditor)),
                  DialogScript<A_KeywordEditor>([&](A_KeywordEditor&) { keywords = true; }));
    EXPECT_TRUE(finite && keywords);
    main->Destroy();
    // Destroy puts off the deletion of a top-level window. Yield lets the pending work run while
    // the test's diary still exists.
    wxTheApp->Yield();
}

}  // namespace
