// The keyword editor on a temporary diary's keyword_list.cfg and entries,
// driven through its controls without a modal run.
#include "editor/A_KeywordEditor.h"
#include "editor/KeywordLists.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"
#include "support/LineLists.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

// Separates the keywords in a record's keyword field. As a constant of its own it keeps the hex
// escape from taking in a following letter: "\x0BB" would be one character, not the separator and
// a B.
const std::string VT = "\x0B";

class KeywordEditorTest : public WindowDiaryFixture {
protected:
    // Stored entries of one month, with these keyword fields.
    void WriteEntries(const std::string& month, const Lines& keywordFields) const
    {
        Index index;
        // Names the month's file in the settings, as the harvest reads the entries through them.
        index.WriteSettingLines(ToArray({"NEW_GEN_DATA_FILE=" + month + ".txt"}));
        std::string text;
        int id = 1000;
        // Each field becomes one record, with ids counting up from 1000. The month 202402 is cut
        // into 2024 and 02 for both the date and the file's folder.
        for (const std::string& field : keywordFields)
            text += index
                        .BuildRecordLine(ToArray({"Quenvar_Id=" + std::to_string(id++),
                                                  "Quenvar_Time=" + month.substr(0, 4) + "/" + month.substr(4) +
                                                      "/01 (Fri) 09:00:00",
                                                  "Quenvar_Keyword=" + field}))
                        .utf8_string();
        work.Write("velmora/data/" + month.substr(0, 4) + "/" + month + ".txt", text);
    }
    std::string Text(const A_KeywordEditor& editor) const { return editor.Text()->GetValue().utf8_string(); }
};

TEST_F(KeywordEditorTest, TheHarvestAddsEveryKeywordInUseOnceInEntryOrder)
{
    // B occurs in two entries and must be added once; the entry with no keywords adds nothing.
    WriteEntries("202402", {"A" + VT + "B" + VT, "", "B" + VT + "C" + VT});
    // The small c counts as a different keyword from C. "old single" has no separator after it and
    // is taken whole, as one keyword.
    WriteEntries("202403", {"c" + VT + "A" + VT, "old single"});
    work.Write("velmora/keyword_list.cfg", "Z\n");
    A_KeywordEditor editor(nullptr);
    EXPECT_EQ(Text(editor), "Z\n");
    ClickOn(editor.AddButton());
    // Z from the file stays first, then come A and B from the first entry, C from the third, and c
    // and "old single" from the next month, whose A is already there.
    EXPECT_EQ(Text(editor), "Z\nA\nB\nC\nc\nold single\n");
    // Nothing reaches the file before OK.
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "Z\n");
}

TEST_F(KeywordEditorTest, WithoutKeywordsInTheEntriesTheHarvestSaysSo)
{
    WriteEntries("202402", {""});
    A_KeywordEditor editor(nullptr);
    editor.Text()->SetValue("typed");
    // A harvest without a result shows a message and must leave the typed text alone.
    wxTEST_DIALOG(ClickOn(editor.AddButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(Text(editor), "typed");
}

TEST_F(KeywordEditorTest, OkWritesTheNonEmptyLinesAndHandsThemBack)
{
    A_KeywordEditor editor(nullptr);
    // Opening the editor is enough to create the missing list file.
    EXPECT_TRUE(work.Exists("velmora/keyword_list.cfg"));
    // The empty line and the one with two spaces are dropped, but the second walk stays: typed
    // lines are not checked for duplicates as harvested ones are.
    editor.Text()->SetValue("walk\n\n  \nsea\nwalk\n");
    ClickOn(editor.OkButton());
    EXPECT_TRUE(editor.resultFlag);
    EXPECT_EQ(ToLines(editor.keywordLines), Lines({"walk", "sea", "walk"}));
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "walk\nsea\nwalk\n");

    A_KeywordEditor cleared(nullptr);
    EXPECT_EQ(Text(cleared), "walk\nsea\nwalk\n");
    ClickOn(cleared.ClearButton());
    // An empty list is a valid result, and OK empties the file.
    ClickOn(cleared.OkButton());
    EXPECT_TRUE(cleared.keywordLines.empty());
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "");
}

TEST_F(KeywordEditorTest, CancelAndAFailedWriteLeaveTheFileAndReport)
{
    work.Write("velmora/keyword_list.cfg", "walk\n");
    A_KeywordEditor cancelled(nullptr);
    cancelled.Text()->SetValue("other\n");
    ClickOn(cancelled.CancelButton());
    EXPECT_FALSE(cancelled.resultFlag);
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "walk\n");

    A_KeywordEditor editor(nullptr);
    // Shown so that IsShown below can tell whether the failed OK closed the window.
    editor.Show();
    editor.Text()->SetValue("kept\n");
    // Tests run as root, so a read-only file would still be written: a
    // folder in the list's place makes the write fail.
    std::filesystem::remove(work.Path("velmora/keyword_list.cfg"));
    std::filesystem::create_directory(work.Path("velmora/keyword_list.cfg"));
    // After the message the window stays open with its text, so the typed list is not lost.
    wxTEST_DIALOG(ClickOn(editor.OkButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_FALSE(editor.resultFlag);
    EXPECT_TRUE(editor.IsShown());
    EXPECT_EQ(Text(editor), "kept\n");
}

TEST(KeywordListsTest, HarvestKeepsCaseAndLinesDropOnlyBlankOnes)
{
    // The second Tea is dropped, tea is kept, and a field made of separators alone gives no
    // keyword.
    EXPECT_EQ(ToLines(KeywordLists::Harvest(ToArray({"Tea" + VT + "tea" + VT + "Tea" + VT, VT + VT}))),
              Lines({"Tea", "tea"}));
    // The line end \r\n leaves no \r behind, and the spaces around b are kept; lines that are
    // empty or hold just blanks and tabs are dropped.
    EXPECT_EQ(ToLines(KeywordLists::LinesOf(wxString::FromUTF8("a\r\n\n b \n \t\nc"))), Lines({"a", " b ", "c"}));
}

}  // namespace
