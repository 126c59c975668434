// The entry editor's settings dialog on a temporary diary, driven through
// its controls without a modal run.
#include "common/PicturePlacementBox.h"
#include "editor/A_QuenvarMemoSetting.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"
#include "support/LineLists.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

#include <cstring>

namespace {

// The tests put settings into a temporary diary, build the dialog from them and work its controls
// as a user would. They then compare what the dialog hands back in resultFlag and resultLines with
// what was stored. The dialog is never run modally, so its state can still be read after OK or
// Cancel. Settings must be written before a dialog is constructed, because its controls are
// expected to show them straight away. Where the code under test opens a message box, the step is
// wrapped in wxTEST_DIALOG, which answers the box and fails if none appears.
class EditorSettingDialogTest : public WindowDiaryFixture {
protected:
    // Each read goes through an Index made for that one call, not through the dialog under test,
    // so the checks look at the stored value and not at a control.
    std::string Setting(const char* key) const { return Index().ReadSettingValue(key).utf8_string(); }
    wxSize PictureSize(const std::string& relative) const
    {
        // A picture that is absent or unreadable gives wxSize(), which is 0 by 0. A portrait that
        // was never written therefore fails the size comparison with a readable message.
        wxImage image;
        if (!image.LoadFile(wxString::FromUTF8(work.Path(relative))))
            return wxSize();
        return image.GetSize();
    }
};

TEST_F(EditorSettingDialogTest, OkWritesTheTenLinesAndHandsThemBack)
{
    // "Tea" is the beginning of "Teatime", so a search by part of a word would select row 0 as
    // well. Only row 1 may be selected for the stored "Teatime,".
    work.Write("velmora/keyword_list.cfg", "Tea\nTeatime\nwalk\n");
    Index().WriteSettingLines(ToArray({"MEMO_START_KEYWORD=Teatime,", "MEMO_PORTRAIT=ON"}));
    A_QuenvarMemoSetting dialog(nullptr);
    // Start keywords are chosen by whole keyword, as the editor chooses them.
    EXPECT_FALSE(dialog.KeywordList()->IsSelected(0));
    EXPECT_TRUE(dialog.KeywordList()->IsSelected(1));
    EXPECT_TRUE(dialog.PortraitBox()->GetValue());
    EXPECT_EQ(dialog.EncodingBox()->GetSelection(), 0);

    // In this multiple-selection list SetSelection adds a row and leaves row 1 selected, which is
    // why the saved value becomes "Teatime,walk,".
    dialog.KeywordList()->SetSelection(2);
    dialog.PortraitBox()->SetValue(false);
    ChooseItem(dialog.EncodingBox(), 1);
    dialog.TitleField()->SetValue("Today");
    dialog.SentenceField()->SetValue("Dear diary");
    dialog.WidthField()->SetValue("800");
    dialog.HeightField()->SetValue("500");
    ClickOn(dialog.OkButton());

    // The flag is asserted before the lines are compared, since without a successful OK there is
    // nothing to compare.
    ASSERT_TRUE(dialog.resultFlag);
    // The comparison covers order as well as content. Settings that were not touched are written
    // too: the picture size comes out as 200 and the position as L.
    EXPECT_EQ(ToLines(dialog.resultLines),
              Lines({"MEMO_PORTRAIT=", "MEMO_PORTRAIT_DIR=", "MEMO_TEXT_ENCORD=UTF8",
                     "MEMO_START_KEYWORD=Teatime,walk,", "MEMO_START_TITLE=Today", "MEMO_START_TEXT=Dear diary",
                     "MEMO_START_IMAGE_SIZE=200", "MEMO_START_IMAGE_POSITION=L", "MEMO_FRAME_SIZE_WIDTH=800",
                     "MEMO_FRAME_SIZE_HEIGHT=500"}));
    EXPECT_EQ(Setting("MEMO_TEXT_ENCORD"), "UTF8");
    EXPECT_EQ(Setting("MEMO_START_KEYWORD"), "Teatime,walk,");
    // A cleared box is stored as an empty value, not as a word opposite to ON.
    EXPECT_EQ(Setting("MEMO_PORTRAIT"), "");

    // A second dialog shows that the choice survives the trip through the settings file: UTF8
    // comes back as item 1.
    A_QuenvarMemoSetting reopened(nullptr);
    EXPECT_EQ(reopened.EncodingBox()->GetSelection(), 1);
}

TEST_F(EditorSettingDialogTest, APressOfTheArrowsStepsOnceThoughGtkAlsoReportsTheirReturnToTheMiddle)
{
    Index().WriteSettingLines(ToArray({"MEMO_START_IMAGE_SIZE=120"}));
    A_QuenvarMemoSetting dialog(nullptr);
    wxSpinButton* arrows = dialog.Placement().Arrows();
    // The rest position is read from the control, so the reports below are relative to it and do
    // not depend on its range.
    const int middle = arrows->GetValue();
    // What GTK sends for one press up and one press down: the press, then
    // the arrows' return to the middle as a press the other way.
    const struct {
        wxEventType type;
        int position;
    } reports[] = {{wxEVT_SPIN_UP, middle + 1}, {wxEVT_SPIN_DOWN, middle}, {wxEVT_SPIN_UP, middle + 1},
                   {wxEVT_SPIN_DOWN, middle}, {wxEVT_SPIN_DOWN, middle - 1}, {wxEVT_SPIN_UP, middle}};
    // A report whose position is the middle is the arrows' return and must not count. The three
    // real presses are up, up and down, so 120 goes to 160, 200 and back to 160. If all six
    // reports counted, ups and downs would cancel out and leave 120.
    for (const auto& report : reports) {
        wxSpinEvent event(report.type, arrows->GetId());
        event.SetPosition(report.position);
        event.SetEventObject(arrows);
        // The handlers run inside this call, so the next report meets the size already changed by
        // the one before, with no event loop needed.
        arrows->ProcessWindowEvent(event);
    }
    EXPECT_EQ(dialog.ImageSizeField()->GetValue(), "160");
    EXPECT_EQ(arrows->GetValue(), middle);
}

TEST_F(EditorSettingDialogTest, SizeStepsAndTheCentreRule)
{
    // A picture of 240 stands in the centre whatever position is stored, so the stored R must not
    // show yet.
    Index().WriteSettingLines(ToArray({"MEMO_START_IMAGE_SIZE=240", "MEMO_START_IMAGE_POSITION=R"}));
    A_QuenvarMemoSetting dialog(nullptr);
    EXPECT_TRUE(dialog.Placement().Center()->GetValue());
    EXPECT_FALSE(dialog.Placement().Left()->IsEnabled());
    StepSpin(dialog.Placement().Arrows(), wxEVT_SPIN_DOWN);
    EXPECT_EQ(dialog.ImageSizeField()->GetValue(), "200");
    EXPECT_TRUE(dialog.Placement().Left()->IsEnabled());
    // One step down gives 200, where the sides are allowed again, and the stored R comes back. The
    // dialog has to remember the position while the centre is forced on it.
    EXPECT_TRUE(dialog.Placement().Right()->GetValue());
    // Steps are 40 wide, so eight presses take 200 to the upper limit of 520 and the last two
    // change nothing.
    for (int i = 0; i < 10; ++i)
        StepSpin(dialog.Placement().Arrows(), wxEVT_SPIN_UP);
    EXPECT_EQ(dialog.ImageSizeField()->GetValue(), "520");
    // Twelve presses bring 520 down to the lower limit of 40, and the other eight must not go
    // below it.
    for (int i = 0; i < 20; ++i)
        StepSpin(dialog.Placement().Arrows(), wxEVT_SPIN_DOWN);
    EXPECT_EQ(dialog.ImageSizeField()->GetValue(), "40");

    // A typed size is kept within the limits; a word is not a size.
    dialog.ImageSizeField()->SetValue("9999");
    ClickOn(dialog.OkButton());
    EXPECT_EQ(Setting("MEMO_START_IMAGE_SIZE"), "520");
    // This dialog starts from the 520 just saved. A word in the field leaves that stored size in
    // force; it does not fall back to the default of 200.
    A_QuenvarMemoSetting typed(nullptr);
    typed.ImageSizeField()->SetValue("big");
    ClickOn(typed.OkButton());
    EXPECT_EQ(Setting("MEMO_START_IMAGE_SIZE"), "520");
}

TEST_F(EditorSettingDialogTest, DefaultsAndCurrentSizeWriteNothingUntilOk)
{
    Index().WriteSettingLines(ToArray({"MEMO_START_TITLE=Mine"}));
    // The whole file is kept for comparison, after the title has been written, so a change to any
    // setting would be noticed at the end.
    const std::string before = work.Read("velmora/velmora.cfg");
    A_QuenvarMemoSetting dialog(nullptr);
    // These two lines carry the editor's present window size and are no stored settings. They must
    // not disturb the title that was read from the diary, and they reach the fields only through
    // the current-size button.
    dialog.LoadSettings(ToArray({"Current_FrameSizeWidth=812", "Current_FrameSizeHeight=433"}));
    EXPECT_EQ(dialog.TitleField()->GetValue(), "Mine");
    // The defaults fill the controls only: the stored title "Mine" disappears from the field but
    // stays in the file.
    ClickOn(dialog.DefaultButton());
    EXPECT_EQ(dialog.TitleField()->GetValue(), "");
    EXPECT_EQ(dialog.WidthField()->GetValue(), "740");
    ClickOn(dialog.CurrentSizeButton());
    EXPECT_EQ(dialog.WidthField()->GetValue(), "812");
    EXPECT_EQ(dialog.HeightField()->GetValue(), "433");
    ClickOn(dialog.CancelButton());
    EXPECT_FALSE(dialog.resultFlag);
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), before);
}

TEST_F(EditorSettingDialogTest, APortraitPictureGivesItsThreeFiles)
{
    // The medium picture has its longer side at 200 and the small one its shorter side at 28, both
    // in proportion. For 400 by 300 that gives 200 by 150, and 28 * 400 / 300 = 37.3, cut to 37.
    // The 90 by 90 case shows that a smaller picture is enlarged for the medium size.
    struct Case {
        int width;
        int height;
        wxSize medium;
        wxSize small;
    } cases[] = {
        {400, 300, wxSize(200, 150), wxSize(37, 28)},
        {300, 400, wxSize(150, 200), wxSize(28, 37)},
        {90, 90, wxSize(200, 200), wxSize(28, 28)},
    };
    for (const Case& c : cases) {
        // Transparent: JPEG has no alpha, so it is laid on white.
        wxImage picture(c.width, c.height);
        picture.InitAlpha();
        // Alpha 0 makes each pixel fully transparent. The pixels themselves are black, so a
        // conversion that merely dropped the alpha would give a black portrait.
        memset(picture.GetAlpha(), 0, static_cast<size_t>(c.width) * c.height);
        work.Write("pictures/face.png", "");
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(work.Path("pictures/face.png")), wxBITMAP_TYPE_PNG));
        A_QuenvarMemoSetting dialog(nullptr);
        EXPECT_TRUE(dialog.ChoosePortrait(wxString::FromUTF8(work.Path("pictures/face.png"))));
        // The large file keeps the size of the chosen picture.
        EXPECT_EQ(PictureSize("velmora/img/portrait_L.jpg"), wxSize(c.width, c.height));
        EXPECT_EQ(PictureSize("velmora/img/portrait_M.jpg"), c.medium);
        EXPECT_EQ(PictureSize("velmora/img/portrait_S.jpg"), c.small);
        wxImage large(wxString::FromUTF8(work.Path("velmora/img/portrait_L.jpg")));
        // JPEG is lossy, so white need not come back as exactly 255. The bound still tells it
        // clearly from black.
        EXPECT_GT(large.GetRed(0, 0), 240);
    }

    // A file that is no picture: reported, its path kept for OK.
    work.Write("pictures/notes.txt", "text");
    A_QuenvarMemoSetting dialog(nullptr);
    // The message box is modal and would wait for a user, so it is expected and answered here.
    // ChoosePortrait itself returns false.
    wxTEST_DIALOG(EXPECT_FALSE(dialog.ChoosePortrait(wxString::FromUTF8(work.Path("pictures/notes.txt")))),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    ClickOn(dialog.OkButton());
    EXPECT_EQ(Setting("MEMO_PORTRAIT_DIR"), work.Path("pictures/notes.txt"));
}

TEST_F(EditorSettingDialogTest, OkThatCannotSaveSaysSoAndHandsNothingBack)
{
    const std::string before = work.Read("velmora/velmora.cfg");
    // The file has to be read-only before OK is clicked. If chmod failed, the save would succeed
    // and the expected message would never come, so the test stops here instead.
    ASSERT_EQ(::chmod(work.Path("velmora/velmora.cfg").c_str(), 0444), 0);
    A_QuenvarMemoSetting dialog(nullptr);
    wxTEST_DIALOG(ClickOn(dialog.OkButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_FALSE(dialog.resultFlag);
    // The caller must not get settings that were not stored, so the lines stay empty together with
    // the false flag.
    EXPECT_TRUE(dialog.resultLines.empty());
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), before);
}

}  // namespace
