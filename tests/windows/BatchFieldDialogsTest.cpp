// The batch editor's field dialogs for the hyperlink, the keywords, the
// diary text and the picture position, driven through their controls.
#include "batch/DropTarget.h"
#include "batch/EditJournal.h"
#include "batch/EditKeyword.h"
#include "batch/EditPhotoPosition.h"
#include "batch/VelmoraHyperlink.h"
#include "common/PicturePlacementBox.h"
#include "editor/MemoEmoji.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// Two marks used inside a field. BS divides the parts of a hyperlink and stands for a line break
// in diary text and phrases. VT closes a hyperlink.
const std::string BS = "\x08";
const std::string VT = "\x0B";

wxString W(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

class BatchFieldDialogsTest : public WindowDiaryFixture {
protected:
};

TEST_F(BatchFieldDialogsTest, TheHyperlinkDialogReadsBothFormsAndWritesTheCurrentOne)
{
    // A stored link is a digit, the name and the target. The digit says which radio button is
    // chosen: 0 leaves the Return button off and 1 turns it on. The two-part form has no digit, is
    // read as 1, and OK writes it in full.
    const struct {
        std::string cell;
        bool returnChosen;
        std::string afterOk;
    } cases[] = {
        {"0" + BS + "n" + BS + "t" + BS + VT, false, "0" + BS + "n" + BS + "t" + BS + VT},
        {"1" + BS + "n" + BS + "t" + BS + VT, true, "1" + BS + "n" + BS + "t" + BS + VT},
        {"n" + BS + "t", true, "1" + BS + "n" + BS + "t" + BS + VT},  // an older two-part field
    };
    for (const auto& c : cases) {
        VelmoraHyperlink dialog(W(c.cell), nullptr);
        EXPECT_EQ(dialog.NameBox()->GetValue(), "n");
        EXPECT_EQ(dialog.TargetBox()->GetValue(), "t");
        EXPECT_EQ(dialog.ReturnButton()->GetValue(), c.returnChosen);
        // Reading a field, even one in the older form, is no change by itself. The flag is set by
        // OK, also when the text written equals the text read.
        EXPECT_FALSE(dialog.changed);
        ClickOn(dialog.OkButton());
        EXPECT_TRUE(dialog.changed);
        EXPECT_EQ(dialog.resultField.utf8_string(), c.afterOk);
    }
}

TEST_F(BatchFieldDialogsTest, TheHyperlinkDialogsOkNeedsBothBoxesOrNeither)
{
    // An empty field has two meanings that only the flag tells apart: with changed true the link
    // is to be removed, and with changed false OK was refused and the cell keeps what it had.
    const struct {
        const char* name;
        const char* target;
        bool changed;
        std::string field;
    } cases[] = {
        {"n", "t", true, "0" + BS + "n" + BS + "t" + BS + VT},
        {"", "", true, ""},  // removes the link
        {"n", "", false, ""},
        {"", "t", false, ""},
        {"\x07", "t", false, ""},  // a name of nothing storable counts as empty
    };
    for (const auto& c : cases) {
        VelmoraHyperlink dialog(wxString(), nullptr);
        // A dialog opened on an empty cell starts with the Space button, which gives the leading 0
        // in the first case.
        EXPECT_TRUE(dialog.SpaceButton()->GetValue());
        dialog.NameBox()->SetValue(c.name);
        dialog.TargetBox()->SetValue(c.target);
        ClickOn(dialog.OkButton());
        EXPECT_EQ(dialog.changed, c.changed) << c.name << "|" << c.target;
        EXPECT_EQ(dialog.resultField.utf8_string(), c.field) << c.name << "|" << c.target;
    }
}

TEST_F(BatchFieldDialogsTest, TheHyperlinkDialogsReleaseClearAndCancel)
{
    const wxString stored = W("0" + BS + "n" + BS + "t" + BS + VT);
    VelmoraHyperlink cleared(stored, nullptr);
    // Clearing the target leaves the name alone in its box, so the OK below is refused as for any
    // half-filled link.
    ClickOn(cleared.TargetClearButton());
    EXPECT_EQ(cleared.TargetBox()->GetValue(), "");
    ClickOn(cleared.OkButton());
    EXPECT_FALSE(cleared.changed);

    VelmoraHyperlink released(stored, nullptr);
    // Release needs no OK: it sets the flag and the empty field at once, although both boxes were
    // filled.
    ClickOn(released.ReleaseButton());
    EXPECT_TRUE(released.changed);
    EXPECT_EQ(released.resultField, "");

    VelmoraHyperlink cancelled(stored, nullptr);
    ClickOn(cancelled.NameClearButton());
    EXPECT_EQ(cancelled.NameBox()->GetValue(), "");
    ClickOn(cancelled.CancelButton());
    EXPECT_FALSE(cancelled.changed);
}

TEST_F(BatchFieldDialogsTest, ALinkedFileIsAFileUrlAndADroppedFileItsPath)
{
    VelmoraHyperlink dialog(wxString(), nullptr);
    dialog.LinkFile("/home/u/notes/plan.txt");
    EXPECT_EQ(dialog.TargetBox()->GetValue(), "file:///home/u/notes/plan.txt");
    EXPECT_EQ(dialog.NameBox()->GetValue(), "plan.txt");
    dialog.NameBox()->SetValue("My plan");
    dialog.LinkFile("/home/u/other.txt");
    EXPECT_EQ(dialog.NameBox()->GetValue(), "My plan");

    wxArrayString dropped;
    dropped.Add("/home/u/picture.png");
    EXPECT_TRUE(dialog.TargetDrop()->OnDropFiles(0, 0, dropped));
    EXPECT_EQ(dialog.TargetBox()->GetValue(), "/home/u/picture.png");
    EXPECT_EQ(dialog.NameBox()->GetValue(), "My plan");
}

TEST_F(BatchFieldDialogsTest, ThePositionDialogStartsFromTheGivenCode)
{
    // Each row pairs a code with the getter of the button it should select. A code other than L, C
    // or R falls back on the right button.
    const struct {
        const char* given;
        wxRadioButton* (PicturePlacementBox::*selected)() const;
    } cases[] = {{"L", &PicturePlacementBox::Left},
                 {"C", &PicturePlacementBox::Center},
                 {"R", &PicturePlacementBox::Right},
                 {"", &PicturePlacementBox::Right},
                 {"X", &PicturePlacementBox::Right}};
    for (const auto& c : cases) {
        EditPhotoPosition dialog(c.given, false, nullptr);
        EXPECT_TRUE((dialog.Placement().*c.selected)()->GetValue()) << c.given;
        ClickOn(dialog.OkButton());
        EXPECT_TRUE(dialog.resultFlag);
        // The fallback is only what the buttons show. Until one is chosen, OK hands back the code
        // as it was given, even "" or "X".
        EXPECT_EQ(dialog.position, c.given);
        EXPECT_EQ(dialog.scope, "Only");
    }

    EditPhotoPosition chosen("L", false, nullptr);
    // Entry 1 of the area box stands for all rows and entry 0 for this row only.
    ChooseInBox(chosen.AreaBox(), 1);
    EXPECT_EQ(chosen.position, "L");  // the scope leaves the position alone
    ChooseRadio(chosen.Placement().Right());
    ClickOn(chosen.OkButton());
    EXPECT_EQ(chosen.position, "R");
    EXPECT_EQ(chosen.scope, "All");

    EditPhotoPosition cancelled("L", false, nullptr);
    ClickOn(cancelled.CancelButton());
    EXPECT_FALSE(cancelled.resultFlag);
    EditPhotoPosition rightClicked("L", false, nullptr);
    // A right click on the panel counts as a way out and not as an OK, so the flag stays false.
    SendMouse(rightClicked.Panel(), wxEVT_RIGHT_DOWN);
    EXPECT_FALSE(rightClicked.resultFlag);
}

TEST_F(BatchFieldDialogsTest, ALargePictureKeepsItsRowCentredButLetsAllRowsChoose)
{
    // The second argument marks the picture as large. The given L is replaced by C as the dialog
    // opens, before any control is touched.
    EditPhotoPosition dialog("L", true, nullptr);
    EXPECT_EQ(dialog.position, "C");
    EXPECT_TRUE(dialog.Placement().Center()->GetValue());
    EXPECT_FALSE(dialog.Placement().Left()->IsEnabled());
    EXPECT_FALSE(dialog.Placement().Right()->IsEnabled());

    // The limit holds for the single row only, so choosing all rows enables the side buttons.
    // Going back to the one row puts C in again and locks them, which discards the L chosen in
    // between.
    ChooseInBox(dialog.AreaBox(), 1);
    EXPECT_TRUE(dialog.Placement().Left()->IsEnabled());
    ChooseRadio(dialog.Placement().Left());
    EXPECT_EQ(dialog.position, "L");
    ChooseInBox(dialog.AreaBox(), 0);
    EXPECT_EQ(dialog.position, "C");
    EXPECT_TRUE(dialog.Placement().Center()->GetValue());
    EXPECT_FALSE(dialog.Placement().Right()->IsEnabled());
    EXPECT_EQ(dialog.scope, "Only");
}

TEST_F(BatchFieldDialogsTest, TheKeywordDialogHandsBackTheChosenKeywordsInListOrder)
{
    work.Write("velmora/keyword_list.cfg", "work\nhome\ntrip\n");
    EditKeyword dialog(nullptr);
    ASSERT_EQ(dialog.KeywordList()->GetCount(), 3u);
    wxArrayInt none;
    EXPECT_EQ(dialog.KeywordList()->GetSelections(none), 0);
    // Selected from the bottom up, so the result shows that the order is the list's and not that
    // of the clicks. Each keyword is followed by a comma, the last one too.
    dialog.KeywordList()->SetSelection(2);
    dialog.KeywordList()->SetSelection(0);
    // Changing the area there and back must not lose the keywords already selected.
    ChooseInBox(dialog.AreaBox(), 1);
    ChooseInBox(dialog.AreaBox(), 0);
    ClickOn(dialog.OkButton());
    EXPECT_TRUE(dialog.resultFlag);
    EXPECT_EQ(dialog.resultText, "work,trip,");
    EXPECT_EQ(dialog.scope, "Only");

    EditKeyword nothing(nullptr);
    ChooseInBox(nothing.AreaBox(), 1);
    ClickOn(nothing.OkButton());
    // OK with nothing selected is a valid answer with an empty text. The flag alone tells it from
    // a cancel.
    EXPECT_TRUE(nothing.resultFlag);
    EXPECT_EQ(nothing.resultText, "");
    EXPECT_EQ(nothing.scope, "All");

    EditKeyword deleted(nullptr);
    // "home" is selected here to show that Delete ignores the selection: it answers at once with
    // an empty text.
    deleted.KeywordList()->SetSelection(1);
    ClickOn(deleted.DeleteButton());
    EXPECT_TRUE(deleted.resultFlag);
    EXPECT_EQ(deleted.resultText, "");

    EditKeyword cancelled(nullptr);
    ClickOn(cancelled.CancelButton());
    EXPECT_FALSE(cancelled.resultFlag);
}

TEST_F(BatchFieldDialogsTest, TheDiaryTextDialogShowsLineBreaksAndStoresThemAsMarks)
{
    // Two marks make three lines in the text box, and OK turns the line breaks back into the same
    // marks.
    const wxString stored = W("one" + BS + "two" + BS + "three");
    EditJournal dialog(stored, nullptr);
    EXPECT_EQ(dialog.TextBox()->GetNumberOfLines(), 3);
    ClickOn(dialog.OkButton());
    EXPECT_TRUE(dialog.resultFlag);
    EXPECT_EQ(dialog.resultText, stored);

    EditJournal typed(wxString(), nullptr);
    typed.TextBox()->SetValue("a\nb");
    ClickOn(typed.OkButton());
    EXPECT_EQ(typed.resultText.utf8_string(), "a" + BS + "b");

    EditJournal cancelled(stored, nullptr);
    ClickOn(cancelled.CancelButton());
    EXPECT_FALSE(cancelled.resultFlag);
    EXPECT_EQ(cancelled.resultText, "");
}

TEST_F(BatchFieldDialogsTest, PhrasesAndEmojiAreAppendedAtTheEnd)
{
    // The list opens 10 lower and beside the given point: 480 further right for x = 100, but 180
    // to the left for x = 500.
    EXPECT_EQ(EditJournal::PhraseListPosition(wxPoint(100, 50)), wxPoint(580, 60));
    EXPECT_EQ(EditJournal::PhraseListPosition(wxPoint(500, 50)), wxPoint(320, 60));

    const std::string BEL = "\x07";
    // Each line holds a heading and a phrase, both closed by BEL. "Hi" is given twice, with
    // another heading between, so that one request has to collect phrases from separate lines.
    work.Write("velmora/finite_list.cfg", "Hi" + BEL + "Hello" + BS + "there" + BEL + "\n" + "Bye" + BEL + "bye" +
                                              BEL + "\n" + "Hi" + BEL + "again" + BEL + "\n");
    EditJournal dialog(W("start"), nullptr);
    // Puts the caret at the front, so a phrase inserted at the caret would show up before "start".
    dialog.TextBox()->SetInsertionPoint(0);
    // Both "Hi" phrases are added in file order with nothing between them: "start", "Hello" and
    // "there" on two lines, then "again".
    dialog.AppendPhrases("Hi");
    EXPECT_EQ(dialog.TextBox()->GetValue(), "startHello\nthereagain");

    // The picker is modal, so its click is prepared beforehand and runs while the emoji button's
    // handler waits for it.
    wxTEST_DIALOG(ClickOn(dialog.EmojiButton()),
                  DialogScript<MemoEmoji>([](MemoEmoji& picker) { ClickOn(picker.Button(0)); }));
    ClickOn(dialog.OkButton());
    EXPECT_EQ(dialog.resultText.utf8_string(), "startHello" + BS + "thereagain_[v388]_");
}

}  // namespace
