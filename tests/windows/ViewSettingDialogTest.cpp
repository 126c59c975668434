/*
 * Loads the setting dialogs of the two diary viewers with known lines, clicks their buttons and
 * compares the lines they hand back. The dialogs are never shown: the clicks run their handlers
 * directly, so one dialog can be accepted several times. Its fields keep their state from one
 * click to the next, which makes the order of the steps in each test matter.
 */
#include "DialogScript.h"

#include "services/Index.h"
#include "viewers/P_SettingViewDiary.h"
#include "viewers/P_SettingViewToki.h"

#include "WindowDiaryFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

class ViewSettingDialogTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        // One user design, named Mine, to tell the user's designs from the system's in the boxes.
        work.Write("velmora/user_design.cfg", "3,Mine,HR,NO,COLOR,#101010,#EEEEEE,#FFFFFF,,,,,\n");
    }
    // Holds both viewers' sizes, so each dialog has to pick out those with its own prefix. The
    // Current_ size matters only once the current-size button is clicked.
    static wxArrayString Loaded()
    {
        return wxSplit("ViewDiary_FrameSizeWidth=640,ViewDiary_FrameSizeHeight=480,ViewToki_FrameSizeWidth=1000,"
                       "ViewToki_FrameSizeHeight=900,VIEW_STEP=12,VIEW_MOON_AGE=Img,VIEW_WEATHER_TRANSPARENT=YES,"
                       "Current_FrameSizeWidth=777,Current_FrameSizeHeight=555",
                       ',', 0);
    }
};

TEST_F(ViewSettingDialogTest, TheDayViewsDialogHandsBackItsFourLinesAndADesignWhenOneIsPicked)
{
    P_SettingViewDiary dialog(nullptr);
    dialog.LoadSettingLines(Loaded());
    EXPECT_EQ(dialog.StepSpin(), nullptr);
    // The loaded value Img selects the image choice, and OK hands it back as IMAGE.
    EXPECT_TRUE(dialog.MoonRadio(ViewSettingForm::MoonImage)->GetValue());
    // The box has the opposite sense of its setting: VIEW_WEATHER_TRANSPARENT=YES leaves it
    // unchecked.
    EXPECT_FALSE(dialog.WeatherBox()->GetValue());
    EXPECT_EQ(dialog.DefaultDesignBox()->GetSelection(), wxNOT_FOUND);
    const unsigned systemDesigns = Index().ReadDefaultDesigns().size();
    ASSERT_EQ(dialog.DefaultDesignBox()->GetCount(), systemDesigns + 1) << "the user's designs follow the system's";
    EXPECT_EQ(dialog.DefaultDesignBox()->GetString(systemDesigns), "Mine");
    ASSERT_EQ(dialog.UserDesignBox()->GetCount(), 1u);

    ClickOn(dialog.OKButton());
    EXPECT_TRUE(dialog.resultFlag);
    // No design was picked, so no design line is handed back and a stored design would not be
    // overwritten by one.
    EXPECT_EQ(wxJoin(dialog.resultLines, '|', 0), "ViewDiary_FrameSizeWidth=640|ViewDiary_FrameSizeHeight=480|"
                                                  "VIEW_MOON_AGE=IMAGE|VIEW_WEATHER_TRANSPARENT=YES");

    ClickOn(dialog.SetDefaultButton());
    ClickOn(dialog.OKButton());
    EXPECT_EQ(wxJoin(dialog.resultLines, '|', 0), "ViewDiary_FrameSizeWidth=706|ViewDiary_FrameSizeHeight=706|"
                                                  "VIEW_MOON_AGE=NULL|VIEW_WEATHER_TRANSPARENT=YES");

    ClickOn(dialog.CurrentSizeButton());
    dialog.UserDesignBox()->SetSelection(0);
    ClickOn(dialog.OKButton());
    // Four setting lines at 0 to 3, the design line at 4 and ten design values at 5 to 14. #101010
    // stands three fields after HR in the design line, as index 8 stands three after 5.
    ASSERT_EQ(dialog.resultLines.size(), 15u);
    EXPECT_EQ(dialog.resultLines[0], "ViewDiary_FrameSizeWidth=777");
    EXPECT_EQ(dialog.resultLines[4], "ViewDiary_Design=3,Mine,HR,NO,COLOR,#101010,#EEEEEE,#FFFFFF,,,,,");
    EXPECT_EQ(dialog.resultLines[8], "VIEW_COLOR_FONT=#101010") << "the design values in the design line's order";

    // SetSelection sends no event, so it is left to the OK handler to choose between the two
    // boxes.
    dialog.DefaultDesignBox()->SetSelection(0);
    ClickOn(dialog.OKButton());
    EXPECT_EQ(dialog.resultLines[4], "ViewDiary_Design=" + Index().ReadDefaultDesigns()[0])
        << "a pick in the default-theme box wins";

    // The flag is still true from the last OK; Cancel has to reset it.
    ClickOn(dialog.CancelButton());
    EXPECT_FALSE(dialog.resultFlag);
}

TEST_F(ViewSettingDialogTest, TheChronologicalViewsDialogAddsTheEntriesPerPage)
{
    P_SettingViewToki dialog(nullptr);
    dialog.LoadSettingLines(Loaded());
    ASSERT_NE(dialog.StepSpin(), nullptr);
    EXPECT_EQ(dialog.StepSpin()->GetValue(), 12);
    EXPECT_EQ(dialog.StepSpin()->GetMin(), 1);
    EXPECT_EQ(dialog.StepSpin()->GetMax(), 20);
    EXPECT_EQ(dialog.DefaultDesignBox()->GetCount(), Index().ReadDefaultDesigns().size())
        << "the system designs only";
    ClickOn(dialog.OKButton());
    // The step line stands between the size and the moon lines; the day view's dialog has none.
    EXPECT_EQ(wxJoin(dialog.resultLines, '|', 0), "ViewToki_FrameSizeWidth=1000|ViewToki_FrameSizeHeight=900|"
                                                  "VIEW_STEP=12|VIEW_MOON_AGE=IMAGE|VIEW_WEATHER_TRANSPARENT=YES");
    ClickOn(dialog.SetDefaultButton());
    ClickOn(dialog.OKButton());
    // The defaults also replace the step, 12 becoming 5.
    EXPECT_EQ(wxJoin(dialog.resultLines, '|', 0), "ViewToki_FrameSizeWidth=706|ViewToki_FrameSizeHeight=706|"
                                                  "VIEW_STEP=5|VIEW_MOON_AGE=NULL|VIEW_WEATHER_TRANSPARENT=YES");
}

}  // namespace
