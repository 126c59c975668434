// The editor's small dialogs, driven through their controls without a
// modal run.
#include "editor/EditDateTime.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoWeather.h"

#include "support/TestWorkDir.h"

#include "Gestures.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/translation.h>

namespace {

class EditorPickersTest : public WorkDirTest {
protected:
    void SetUp() override { work.InstallResources(); }
};

TEST_F(EditorPickersTest, EmojiButtonsHandBackTheirNames)
{
    struct Case {
        int button;
        const char* name;
    } cases[] = {{0, "v388"}, {MemoEmoji::Count - 1, "v442"}};
    for (const Case& c : cases) {
        MemoEmoji picker(nullptr);
        EXPECT_FALSE(picker.resultFlag);
        ClickOn(picker.Button(c.button));
        EXPECT_TRUE(picker.resultFlag);
        EXPECT_EQ(picker.resultName, c.name);
    }
    MemoEmoji closed(nullptr);
    closed.Close();
    EXPECT_FALSE(closed.resultFlag);
    EXPECT_EQ(closed.resultName, "");
    EXPECT_TRUE(closed.Button(0)->GetBitmap().IsOk());
}

TEST_F(EditorPickersTest, WeatherChoiceFlagAndCode)
{
    MemoWeather cloud(nullptr);
    ClickOn(cloud.WeatherButton(7));
    EXPECT_TRUE(cloud.resultFlag);
    EXPECT_EQ(cloud.resultCode, "Cloud");

    MemoWeather storm(nullptr);
    ClickOn(storm.WeatherButton(29));
    EXPECT_EQ(storm.resultCode, "Bigrain");

    MemoWeather none(nullptr);
    ClickOn(none.NoWeatherButton());
    EXPECT_TRUE(none.resultFlag);
    EXPECT_EQ(none.resultCode, "");

    MemoWeather cancel(nullptr);
    ClickOn(cancel.CancelButton());
    EXPECT_FALSE(cancel.resultFlag);
    EXPECT_EQ(cancel.resultCode, "");

    MemoWeather background(nullptr);
    wxWindow* panel = background.FindWindow("ID_PANEL1");
    ASSERT_NE(panel, nullptr);
    SendMouse(panel, wxEVT_RIGHT_DOWN);
    EXPECT_FALSE(background.resultFlag);

    MemoWeather closed(nullptr);
    closed.Close();
    EXPECT_FALSE(closed.resultFlag);
}

TEST_F(EditorPickersTest, DateTimeShowsTheTimeAndHandsBackARecordTime)
{
    EditDateTime dialog(wxString::FromUTF8("2024/03/05 (Sun) 07:08:09"), nullptr);
    const wxDateTime shown = dialog.DatePicker()->GetValue();
    ASSERT_TRUE(shown.IsValid());
    EXPECT_EQ(shown.Format("%Y-%m-%d"), "2024-03-05");
    EXPECT_EQ(dialog.HourChoice()->GetSelection(), 7);
    EXPECT_EQ(dialog.MinuteChoice()->GetSelection(), 8);
    EXPECT_EQ(dialog.SecondChoice()->GetSelection(), 9);
    EXPECT_FALSE(dialog.resultFlag);

    dialog.OnOK();
    EXPECT_TRUE(dialog.resultFlag);
    // The weekday comes from the date, not from the given text.
    EXPECT_EQ(dialog.resultText, "2024/03/05 (Tue) 07:08:09");

    ChooseItem(dialog.PresetChoice(), 14);
    EXPECT_EQ(dialog.HourChoice()->GetSelection(), 14);
    EXPECT_EQ(dialog.MinuteChoice()->GetSelection(), 0);
    EXPECT_EQ(dialog.SecondChoice()->GetSelection(), 0);
    ChooseItem(dialog.MinuteChoice(), 30);
    EXPECT_EQ(dialog.PresetChoice()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialog.HourChoice()->GetSelection(), 14);
    dialog.OnOK();
    EXPECT_EQ(dialog.resultText, "2024/03/05 (Tue) 14:30:00");
}

TEST_F(EditorPickersTest, DateTimeReleaseCancelAndABareDate)
{
    EditDateTime release("2024/03/05 (Tue) 07:08:09", nullptr);
    release.OnRelease();
    EXPECT_TRUE(release.resultFlag);
    EXPECT_EQ(release.resultText, "Release");

    EditDateTime cancel("2024/03/05 (Tue) 07:08:09", nullptr);
    cancel.OnCancel();
    EXPECT_FALSE(cancel.resultFlag);

    EditDateTime bare("2024/12/31", nullptr);
    EXPECT_EQ(bare.HourChoice()->GetSelection(), 0);
    EXPECT_EQ(bare.SecondChoice()->GetSelection(), 0);
    bare.OnOK();
    EXPECT_EQ(bare.resultText, "2024/12/31 (Tue) 00:00:00");

    // A text that names no date leaves the picker empty; OK hands nothing back.
    EditDateTime nothing("soon", nullptr);
    nothing.OnOK();
    EXPECT_FALSE(nothing.resultFlag);
}

}  // namespace
