// The editor's small dialogs, driven through their controls without a
// modal run.
#include "app/CatalogLoader.h"
#include "editor/EditDateTime.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoWeather.h"

#include "support/TestWorkDir.h"

#include "Gestures.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/textctrl.h>
#include <wx/datectrl.h>
#include <wx/translation.h>

namespace {

// The tests build each small dialog directly, act on a button, a choice or a handler, and read the
// result members afterwards. What they establish is the agreement with the caller: resultFlag says
// whether there is an answer at all, and only then does the name, code or text mean anything. No
// dialog is run modally, so it stays alive on the stack after it was closed and can still be
// examined.
class EditorPickersTest : public WorkDirTest {
protected:
    // The resources go into the work folder before a dialog is built, as the pictures and the
    // translation catalogues are looked for there.
    void SetUp() override { work.InstallResources(); }
};

TEST_F(EditorPickersTest, EmojiButtonsHandBackTheirNames)
{
    // The first and the last button are tried, so a list of names shifted by one against the
    // buttons would show at one end or the other.
    struct Case {
        int button;
        const char* name;
    } cases[] = {{0, "v388"}, {MemoEmoji::Count - 1, "v442"}};
    for (const Case& c : cases) {
        // Each case has a new picker, so the flag is known to start as false and the click alone
        // turns it true.
        MemoEmoji picker(nullptr);
        EXPECT_FALSE(picker.resultFlag);
        ClickOn(picker.Button(c.button));
        EXPECT_TRUE(picker.resultFlag);
        EXPECT_EQ(picker.resultName, c.name);
    }
    // Closing the window without a choice counts as no answer, and the name stays empty.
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

    // "No weather" is an answer with an empty code. Cancel below leaves the same empty code, so a
    // caller can tell the two apart only by resultFlag.
    MemoWeather none(nullptr);
    ClickOn(none.NoWeatherButton());
    EXPECT_TRUE(none.resultFlag);
    EXPECT_EQ(none.resultCode, "");

    MemoWeather cancel(nullptr);
    ClickOn(cancel.CancelButton());
    EXPECT_FALSE(cancel.resultFlag);
    EXPECT_EQ(cancel.resultCode, "");

    MemoWeather background(nullptr);
    // The panel is looked up by its window name. The assertion keeps the mouse event from being
    // sent to a null pointer if that name changes.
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
    // The weekday given is deliberately wrong: 5 March 2024 was a Tuesday. The dialog has to
    // accept the text all the same.
    EditDateTime dialog(wxString::FromUTF8("2024/03/05 (Sun) 07:08:09"), nullptr);
    const wxDateTime shown = dialog.DatePicker()->GetValue();
    // Formatting an invalid date is an error in wxWidgets, so validity is settled first.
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

    // The preset is a whole hour: item 14 sets 14:00:00 and overwrites the 07:08:09 shown before.
    ChooseItem(dialog.PresetChoice(), 14);
    EXPECT_EQ(dialog.HourChoice()->GetSelection(), 14);
    EXPECT_EQ(dialog.MinuteChoice()->GetSelection(), 0);
    EXPECT_EQ(dialog.SecondChoice()->GetSelection(), 0);
    // A minute set by hand no longer fits the preset, so the preset loses its selection while the
    // hour it had set remains.
    ChooseItem(dialog.MinuteChoice(), 30);
    EXPECT_EQ(dialog.PresetChoice()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialog.HourChoice()->GetSelection(), 14);
    // OK may be handled again on the same dialog, and the new time replaces the earlier
    // resultText.
    dialog.OnOK();
    EXPECT_EQ(dialog.resultText, "2024/03/05 (Tue) 14:30:00");
}

// The text the user reads in a date picker.
wxComboCtrl* DayField(wxDatePickerCtrl* picker)
{
    // The picker is made of child windows, and the day is shown in the combo control among them.
    // Only direct children are searched.
    for (wxWindow* child : picker->GetChildren())
        if (auto* field = dynamic_cast<wxComboCtrl*>(child))
            return field;
    // A picker without such a child gives null, which the caller has to check before using the
    // field.
    return nullptr;
}

TEST_F(EditorPickersTest, TheDayReadsAsTheProgramWritesDaysInEveryLanguage)
{
    for (const char* language : {"ja_JP", "en_GB"}) {
        SCOPED_TRACE(language);
        // The folder is named by the first two letters, "ja" or "en", while the catalogue is
        // loaded under the full language name. A result of 0 would mean nothing was loaded, and
        // the language would not be tested.
        ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + wxString(language).Left(2),
                                    language),
                  0);
        // The day 13 cannot be a month, so an order such as 13/12/2026 would be plain to see in
        // the comparison.
        EditDateTime dialog(wxString::FromUTF8("2026/12/13 (Sun) 07:08:09"), nullptr);
        wxComboCtrl* field = DayField(dialog.DatePicker());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetValue(), "2026/12/13");
        // 2 January checks the leading zeros, and that day and month are not exchanged when both
        // could be either.
        dialog.DatePicker()->SetValue(wxDateTime(2, wxDateTime::Jan, 2027));
        EXPECT_EQ(field->GetValue(), "2027/01/02");

        // A day chosen on the calendar.
        auto* calendar = dynamic_cast<wxCalendarCtrl*>(field->GetPopupControl()->GetControl());
        ASSERT_NE(calendar, nullptr);
        const wxDateTime day(24, wxDateTime::Mar, 2027);
        calendar->SetDate(day);
        // SetDate moves the calendar without sending an event, so the double click that confirms a
        // day is sent by hand.
        wxCalendarEvent chosen(calendar, day, wxEVT_CALENDAR_DOUBLECLICKED);
        calendar->HandleWindowEvent(chosen);
        // Work that the choice has put off is done here, before the field is read.
        wxTheApp->Yield();
        EXPECT_EQ(field->GetValue(), "2027/03/24");
        EXPECT_TRUE(dialog.DatePicker()->GetValue().IsSameDate(day));

        // The focus leaving the field keeps the day.
        wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetTextCtrl()->GetId());
        left.SetEventObject(field->GetTextCtrl());
        // The text and the picker's own value are both checked after this, since either could
        // change if the text were read back in another order of day and month.
        field->GetTextCtrl()->HandleWindowEvent(left);
        EXPECT_EQ(field->GetValue(), "2027/03/24");
        EXPECT_TRUE(dialog.DatePicker()->GetValue().IsSameDate(day));
    }
    // The catalogues belong to the whole process. They are removed so that later tests do not run
    // in the last language loaded.
    wxTranslations::Set(nullptr);
}

TEST_F(EditorPickersTest, DateTimeReleaseCancelAndABareDate)
{
    EditDateTime release("2024/03/05 (Tue) 07:08:09", nullptr);
    // Release also sets the flag, but hands back the word "Release" where a time would be. A
    // caller has to look for it before reading the text as a time.
    release.OnRelease();
    EXPECT_TRUE(release.resultFlag);
    EXPECT_EQ(release.resultText, "Release");

    EditDateTime cancel("2024/03/05 (Tue) 07:08:09", nullptr);
    cancel.OnCancel();
    EXPECT_FALSE(cancel.resultFlag);

    // A date without a time counts as midnight, and the weekday is added when the record time is
    // written.
    EditDateTime bare("2024/12/31", nullptr);
    EXPECT_EQ(bare.HourChoice()->GetSelection(), 0);
    EXPECT_EQ(bare.SecondChoice()->GetSelection(), 0);
    bare.OnOK();
    EXPECT_EQ(bare.resultText, "2024/12/31 (Tue) 00:00:00");

    // A text that names no date leaves the picker empty; OK hands nothing back.
    EditDateTime nothing("soon", nullptr);
    // The flag stays false although OK was handled, because there is no valid date to hand back.
    nothing.OnOK();
    EXPECT_FALSE(nothing.resultFlag);
}

}  // namespace
