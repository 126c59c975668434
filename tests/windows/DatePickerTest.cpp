/*
 * Puts the date picker through its ways of ending: OK, a double-click on a day, and Cancel. The
 * outcome is read from resultFlag, which tells a chosen day from none, and from resultText, the
 * day as year/month/day. The last test goes through Pick, which shows the dialog modally and hands
 * back the text alone.
 */
#include "common/EditDateCalendar.h"

#include "DatePickerAnswer.h"
#include "ScriptedCommandPrompts.h"
#include "support/TestWorkDir.h"

namespace {

class DatePickerTest : public WorkDirTest {
protected:
    void SetUp() override { work.InstallResources(); }

    // Built along with the fixture, so before SetUp installs the resources; every test gets a
    // fresh picker.
    EditDateCalendar picker{nullptr};
};

TEST_F(DatePickerTest, OpensOnTodayAndHandsBackTheChosenDay)
{
    EXPECT_FALSE(picker.resultFlag);
    EXPECT_TRUE(picker.Calendar()->GetDate().IsSameDate(wxDateTime::Today()));
    EXPECT_TRUE(picker.Calendar()->HasFlag(wxCAL_SUNDAY_FIRST));

    picker.Calendar()->SetDate(wxDateTime(5, wxDateTime::Mar, 2024));
    ASSERT_TRUE(ClickButton(&picker, "OK"));
    EXPECT_TRUE(picker.resultFlag);
    EXPECT_EQ(picker.resultText, "2024/03/05");
}

TEST_F(DatePickerTest, TodayOnlyMovesTheCalendar)
{
    picker.Calendar()->SetDate(wxDateTime(20, wxDateTime::Nov, 1999));
    ASSERT_TRUE(ClickButton(&picker, "Today"));
    EXPECT_TRUE(picker.Calendar()->GetDate().IsSameDate(wxDateTime::Today()));
    EXPECT_FALSE(picker.resultFlag);
    EXPECT_EQ(picker.resultText, "");
}

TEST_F(DatePickerTest, ADoubleClickOnADayChoosesIt)
{
    const wxDateTime day(31, wxDateTime::Dec, 2023);
    DoubleClickDay(picker.Calendar(), day);
    EXPECT_TRUE(picker.resultFlag);
    EXPECT_EQ(picker.resultText, "2023/12/31");
}

TEST_F(DatePickerTest, CancelHandsBackNothing)
{
    picker.Calendar()->SetDate(wxDateTime(5, wxDateTime::Mar, 2024));
    ASSERT_TRUE(ClickButton(&picker, "Cancel"));
    EXPECT_FALSE(picker.resultFlag);

    // Starts as a text Pick would not return, so the empty result proves that the cancelled dialog
    // assigned it.
    wxString picked = "unchanged";
    wxTEST_DIALOG(picked = EditDateCalendar::Pick(nullptr), wxExpectModal<EditDateCalendar>());
    EXPECT_EQ(picked, "");
    wxTEST_DIALOG(picked = EditDateCalendar::Pick(nullptr),
                  wxExpectModal<EditDateCalendar>(wxDateTime(1, wxDateTime::Feb, 2024)));
    EXPECT_EQ(picked, "2024/02/01");
}

}  // namespace
