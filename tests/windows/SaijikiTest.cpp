// The almanac on a temporary diary's saijiki.dat, driven through its tools,
// its grid and its settings dialog.
#include "grids/A_SaijikiSetting.h"
#include "grids/P_Saijiki.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"
#include "support/WindowManager.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

namespace {

// wxString reads a plain char literal in the current locale's encoding, so the Japanese
// expectations name UTF-8 explicitly.
wxString U(const char* text) { return wxString::FromUTF8(text); }

TEST(SaijikiLabelTest, YearColumnsCarryTheEraYearInJapanese)
{
    // Each era is its first year, a colon, its name and a closing comma, newest first. The era
    // year counts the first year as 1: 2024 falls under 2019, and 2024 - 2019 + 1 = 6.
    const wxString eras =
        U("2019:令和,1989:平成,1926:昭和,1912:大正,1868:明治,1865:慶應,1864:元治,1861:文久,1860:万延,");
    EXPECT_EQ(P_Saijiki::ColumnLabel(2024, "ja_JP", eras), U("A.D. 2024\n令和6年"));
    // An era's first year is written 元, not 1.
    EXPECT_EQ(P_Saijiki::ColumnLabel(2019, "ja_JP", eras), U("A.D. 2019\n令和元年"));
    // 1988 is before 1989, so the next entry, 1926, applies: 1988 - 1926 + 1 = 63.
    EXPECT_EQ(P_Saijiki::ColumnLabel(1988, "ja_JP", eras), U("A.D. 1988\n昭和63年"));
    // A year before the oldest era keeps the line break with nothing after it, and so does an
    // empty era list. Outside Japanese the break goes too.
    EXPECT_EQ(P_Saijiki::ColumnLabel(1859, "ja_JP", eras), "A.D. 1859\n");
    EXPECT_EQ(P_Saijiki::ColumnLabel(2024, "ja_JP", ""), "A.D. 2024\n");
    EXPECT_EQ(P_Saijiki::ColumnLabel(2024, "en_US", eras), "A.D. 2024");
}

class SaijikiTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        thisYear = wxDateTime::Now().GetYear();
    }

    // Files and settings that a test wants to see in the window are written before this call.
    // Until then `frame` is null, and Run, Wheel and Status must not be used.
    P_Saijiki* Open()
    {
        frame = new P_Saijiki(nullptr);
        frame->Show();
        return frame;
    }
    void Run(P_Saijiki::Command command) { RunCommand(frame, frame->CommandId(command), wxEVT_TOOL); }
    void Wheel(int rotation) { TurnWheel(frame->Grid(), rotation); }
    // Types into a cell's editor, leaving it open.
    void TypeIntoCell(int row, int column, const wxString& text)
    {
        // The leading :: reaches the free helper, which this method's own name hides. A failed
        // assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(::TypeIntoCell(frame->Grid(), row, column, text));
    }
    wxString Status() const { return frame->GetStatusBar()->GetStatusText(0); }
    std::string File() const { return work.Read("velmora/saijiki.dat"); }
    // Builds one line of saijiki.dat. In 2024, Line(1, "/10,maple,\n") gives "2,2025/10,maple,\n";
    // `rest` has to bring the month, the text, the closing comma and the line end.
    std::string Line(int yearOffset, const std::string& rest) const
    {
        return "2," + std::to_string(thisYear + yearOffset) + rest;
    }

    P_Saijiki* frame = nullptr;
    int thisYear = 0;
};

TEST_F(SaijikiTest, TheGridShowsTwelveMonthsOfSevenYearsFromThisYear)
{
    // Seven columns hold the offsets 0 to 6, so the entry at 6 lands in the last column and the
    // one at 7 lies just outside the grid.
    work.Write("velmora/saijiki.dat", Line(0, "/03,plum<br>rain<comma> warm,\n") + Line(6, "/12,last,\n") +
                                          Line(7, "/01,beyond,\n"));
    Open();
    wxGrid* grid = frame->Grid();
    ASSERT_EQ(grid->GetNumberRows(), 12);
    ASSERT_EQ(grid->GetNumberCols(), 7);
    EXPECT_EQ(frame->FirstYear(), thisYear);
    EXPECT_EQ(grid->GetRowLabelValue(4), " May");
    // Only the first label line is compared, since a Japanese label carries the era year on a
    // second one.
    EXPECT_EQ(grid->GetColLabelValue(0).BeforeFirst('\n'), wxString::Format("A.D. %d", thisYear));
    // Rows count from 0, so month 03 is row 2. Commas separate the file's fields and a line end
    // closes an entry, which is why the text holds <comma> and <br> in their place.
    EXPECT_EQ(grid->GetCellValue(2, 0), "plum\nrain, warm");
    EXPECT_EQ(grid->GetCellValue(11, 6), "last");
    EXPECT_EQ(frame->GetName(), "Saijiki");
    EXPECT_EQ(frame->GetSize().x, 910);
    EXPECT_GE(frame->GetSize().y, 605) << "the settings' height is the least";
    // Lets pending size and layout events run before visibility is asked for.
    wxTheApp->Yield();
    EXPECT_TRUE(grid->IsVisible(11, 0)) << "December shows whole at the default size";
}

// At start the almanac is the process's first frame, measured before the
// window manager has told any border size.
TEST_F(SaijikiTest, DecemberShowsWholeWhenTheAlmanacIsTheFirstFrameUnderAWindowManager)
{
    // The manager has to be running before the frame is made. Its checks return a text that is
    // empty when all went well, so a failed assertion prints the reason.
    const WindowManager manager;
    ASSERT_EQ(manager.Fault(), "");
    Open();
    ASSERT_EQ(manager.ShowPlaced(*frame), "");
    EXPECT_TRUE(frame->Grid()->IsVisible(11, 0)) << "client " << frame->GetClientSize().x << "x"
                                                  << frame->GetClientSize().y;
}

// Negative sizes hid the labels, cut the first column and made GTK print
// critical warnings.
TEST_F(SaijikiTest, SizesFromTheSettingsAreKeptWithinWhatCanBeSeen)
{
    // wxSplit cuts the text into one name=value line per setting.
    ASSERT_TRUE(Index().WriteSettingLines(
        wxSplit("Saijiki_CellSizeWidth=-120,Saijiki_CellSizeHeight=-5,Saijiki_LabelSizeWidth=-50,"
                "Saijiki_LabelSizeHeight=99999",
                ',')));
    Open();
    wxGrid* grid = frame->Grid();
    // Values are held between 20 and 2000. The two label settings act crosswise: the width of -50
    // becomes a column label height of 20, and the height of 99999 a row label width of 2000.
    EXPECT_EQ(grid->GetColSize(0), 20);
    EXPECT_EQ(grid->GetRowSize(0), 20);
    EXPECT_EQ(grid->GetColLabelSize(), 20);
    EXPECT_EQ(grid->GetRowLabelSize(), 2000);
}

TEST_F(SaijikiTest, SaveMergesTheShownYearsIntoTheFileAndSaysSo)
{
    // 1999 is outside the shown years, so its line has to come through the save untouched.
    const std::string older = "2,1999/01,old year,\n";
    work.Write("velmora/saijiki.dat", older + Line(0, "/01,replaced,\n"));
    Open();
    // An emptied cell takes its entry out of the file: the January line is gone from the expected
    // text below.
    frame->Grid()->SetCellValue(0, 0, "");
    frame->Grid()->SetCellValue(2, 0, "plum\nrain, warm");
    // Typed but not yet confirmed: it is saved too.
    TypeIntoCell(9, 1, "maple");
    EXPECT_TRUE(frame->HasUnsavedEdits());
    Run(P_Saijiki::CmdSave);
    EXPECT_EQ(File(), older + Line(0, "/03,plum<br>rain<comma> warm,\n") + Line(1, "/10,maple,\n"));
    EXPECT_EQ(Status(), "Save completed");
    EXPECT_FALSE(frame->HasUnsavedEdits());
}

TEST_F(SaijikiTest, AFailedSaveIsReportedAndTheFileStays)
{
    const std::string kept = Line(0, "/01,kept,\n");
    work.Write("velmora/saijiki.dat", kept);
    // Mode 0444 leaves the file readable, so the grid still loads and only the save fails.
    ASSERT_EQ(::chmod(work.Path("velmora/saijiki.dat").c_str(), 0444), 0);
    Open();
    frame->Grid()->SetCellValue(0, 0, "changed");
    // wxTEST_DIALOG answers the modal dialogs in the order listed. The test fails if an expected
    // one doesn't appear or another one does.
    wxTEST_DIALOG(Run(P_Saijiki::CmdSave), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(File(), kept);
    EXPECT_NE(Status(), "Save completed");
    // The edit stays in the grid after the failed save, so the user's work isn't lost.
    EXPECT_EQ(frame->Grid()->GetCellValue(0, 0), "changed");
}

TEST_F(SaijikiTest, AnUnreadableFileIsNeverSavedOver)
{
    // The byte 0xFF never occurs in UTF-8, so the first line can't be read as text while the
    // second can. The space after \xff ends the escape; a hex digit there would be taken into it.
    const std::string damaged = Line(0, "/01,bad \xff byte,\n") + Line(0, "/02,fine,\n");
    work.Write("velmora/saijiki.dat", damaged);
    Open();
    EXPECT_EQ(frame->Grid()->GetCellValue(1, 0), "fine");
    EXPECT_FALSE(Status().empty());
    // Even an edit to the line that was read well must not be saved, because writing the file anew
    // would lose the damaged line.
    frame->Grid()->SetCellValue(1, 0, "changed");
    wxTEST_DIALOG(Run(P_Saijiki::CmdSave), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(File(), damaged);
}

TEST_F(SaijikiTest, YearMovesAskBeforeDroppingEdits)
{
    work.Write("velmora/saijiki.dat", Line(1, "/01,next year,\n"));
    Open();
    Run(P_Saijiki::CmdNextYear);
    EXPECT_EQ(frame->FirstYear(), thisYear + 1);
    EXPECT_EQ(frame->Grid()->GetCellValue(0, 0), "next year");

    // Cancel keeps the years and the edit.
    TypeIntoCell(0, 0, "edited");
    wxTEST_DIALOG(Run(P_Saijiki::CmdPreviousYear), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(frame->FirstYear(), thisYear + 1);
    EXPECT_EQ(frame->Grid()->GetCellValue(0, 0), "edited");

    // Discard drops it.
    wxTEST_DIALOG(Run(P_Saijiki::CmdPreviousYear), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(frame->FirstYear(), thisYear);
    Run(P_Saijiki::CmdNextYear);
    // Coming back loads the year from the file again, which shows that the discarded edit was
    // never written.
    EXPECT_EQ(frame->Grid()->GetCellValue(0, 0), "next year");

    // Save writes it first; then the move.
    frame->Grid()->SetCellValue(0, 0, "saved");
    wxTEST_DIALOG(Run(P_Saijiki::CmdThisYear), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(frame->FirstYear(), thisYear);
    // The entry is stored under the year it was typed in, one after this year, and not under the
    // year the move leads to.
    EXPECT_EQ(File(), Line(1, "/01,saved,\n"));
}

TEST_F(SaijikiTest, AWheelNotchMovesOneYear)
{
    Open();
    frame->SetStatusText("old", 0);
    // A full notch is 120. A turn of 100 doesn't move the years yet, but it already clears the
    // status text.
    Wheel(100);
    EXPECT_EQ(frame->FirstYear(), thisYear);
    EXPECT_EQ(Status(), "");
    Wheel(20);  // with the 100 before, one notch
    EXPECT_EQ(frame->FirstYear(), thisYear - 1);
    // Turning up goes back a year and turning down goes forward: from one year before, two notches
    // down end one year after this year.
    Wheel(-120);
    Wheel(-120);
    EXPECT_EQ(frame->FirstYear(), thisYear + 1);

    frame->Grid()->SetCellValue(0, 0, "edited");
    wxTEST_DIALOG(Wheel(120), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(frame->FirstYear(), thisYear + 1);
}

TEST_F(SaijikiTest, EndAsksAboutUnsavedEdits)
{
    Open();
    frame->Grid()->SetCellValue(3, 2, "edited");
    wxTEST_DIALOG(Run(P_Saijiki::CmdEnd), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    // A destroyed top-level window is only put on a list and deleted later, when events are
    // handled, so the pointer can still be compared here.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    wxTEST_DIALOG(Run(P_Saijiki::CmdEnd), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_EQ(File(), Line(2, "/04,edited,\n"));
    frame = nullptr;
}

TEST_F(SaijikiTest, SettingsDialogFillsDefaultsAndHandsBackWhatIsTyped)
{
    // The dialog is never run modally; its buttons are clicked directly and the result is read
    // from its members.
    A_SaijikiSetting dialog(nullptr);
    // The Current_ lines fill no field. They are kept for the button that copies the current frame
    // size.
    dialog.LoadSettingLines(wxSplit("Saijiki_FrameSizeWidth=1,Current_FrameSizeWidth=800,Current_FrameSizeHeight=500",
                                    ','));
    EXPECT_EQ(dialog.FieldCtrl(A_SaijikiSetting::FrameWidth)->GetValue(), "1");
    EXPECT_EQ(dialog.FieldCtrl(A_SaijikiSetting::Period)->GetValue(), "");
    ClickOn(dialog.SetDefaultButton());
    // In the order of the Field enumeration: frame width and height, cell width and height, years.
    // The loop runs to FieldCount, so a new field needs its default here too, or the loop reads
    // past the array.
    const char* defaults[] = {"910", "605", "120", "40", "7"};
    for (int field = 0; field < A_SaijikiSetting::FieldCount; ++field)
        EXPECT_EQ(dialog.FieldCtrl(static_cast<A_SaijikiSetting::Field>(field))->GetValue(), defaults[field]);
    ClickOn(dialog.CurrentSizeButton());
    EXPECT_EQ(dialog.FieldCtrl(A_SaijikiSetting::FrameWidth)->GetValue(), "800");
    EXPECT_EQ(dialog.FieldCtrl(A_SaijikiSetting::FrameHeight)->GetValue(), "500");
    EXPECT_EQ(dialog.FieldCtrl(A_SaijikiSetting::CellWidth)->GetValue(), "120");

    // The leading space and the emptied field come back exactly as typed; the dialog doesn't tidy
    // or refuse them.
    dialog.FieldCtrl(A_SaijikiSetting::CellHeight)->ChangeValue(" 55");
    dialog.FieldCtrl(A_SaijikiSetting::Period)->ChangeValue("");
    ClickOn(dialog.OKButton());
    EXPECT_TRUE(dialog.resultFlag);
    EXPECT_EQ(dialog.resultLines,
              wxSplit("Saijiki_FrameSizeWidth=800,Saijiki_FrameSizeHeight=500,Saijiki_CellSizeWidth=120,"
                      "Saijiki_CellSizeHeight= 55,Saijiki_APeriodOfYears=",
                      ','));
}

TEST_F(SaijikiTest, ANewShapeIsStoredAndBuildsTheGridAfreshAfterAsking)
{
    Open();
    // Starting a year ahead lets the test see that the rebuilt grid returns to this year.
    Run(P_Saijiki::CmdNextYear);
    frame->Grid()->SetCellValue(0, 0, "edited");
    const auto setThreeYears = [](A_SaijikiSetting& dialog) {
        dialog.FieldCtrl(A_SaijikiSetting::Period)->ChangeValue("3");
        ClickOn(dialog.OKButton());
    };
    // Cancelled at the question: nothing is stored.
    wxTEST_DIALOG(Run(P_Saijiki::CmdSetting), DialogScript<A_SaijikiSetting>(setThreeYears),
                  wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_EQ(Index().ReadSettingValue("Saijiki_APeriodOfYears="), "7");
    EXPECT_EQ(frame->Grid()->GetNumberCols(), 7);

    wxTEST_DIALOG(Run(P_Saijiki::CmdSetting), DialogScript<A_SaijikiSetting>(setThreeYears),
                  wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(Index().ReadSettingValue("Saijiki_APeriodOfYears="), "3");
    EXPECT_EQ(frame->Grid()->GetNumberCols(), 3);
    EXPECT_EQ(frame->FirstYear(), thisYear);
    // Column 1 is now the year where "edited" was typed, and the discarded text is not there.
    EXPECT_EQ(frame->Grid()->GetCellValue(0, 1), "");
    EXPECT_EQ(Status(), "Change has been applied");

    // A new frame size alone keeps the years and the edits, without a question.
    Run(P_Saijiki::CmdNextYear);
    frame->Grid()->SetCellValue(0, 0, "kept");
    // No message box is listed here, so a question about the unsaved edit would fail the test.
    wxTEST_DIALOG(Run(P_Saijiki::CmdSetting), DialogScript<A_SaijikiSetting>([](A_SaijikiSetting& dialog) {
                      dialog.FieldCtrl(A_SaijikiSetting::FrameWidth)->ChangeValue("700");
                      ClickOn(dialog.OKButton());
                  }));
    EXPECT_EQ(frame->FirstYear(), thisYear + 1);
    EXPECT_EQ(frame->Grid()->GetCellValue(0, 0), "kept");
    EXPECT_EQ(frame->GetSize().x, 700);
}

TEST_F(SaijikiTest, ASettingThatCannotBeStoredSaysSoAndLeavesTheGridAsItWas)
{
    Open();
    // Read after opening, so that the comparison covers only what the settings command does.
    const std::string before = work.Read("velmora/velmora.cfg");
    ASSERT_EQ(::chmod(work.Path("velmora/velmora.cfg").c_str(), 0444), 0);
    wxTEST_DIALOG(Run(P_Saijiki::CmdSetting), DialogScript<A_SaijikiSetting>([](A_SaijikiSetting& dialog) {
                      dialog.FieldCtrl(A_SaijikiSetting::Period)->ChangeValue("3");
                      ClickOn(dialog.OKButton());
                  }),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the settings could not be saved"));
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), before);
    EXPECT_EQ(frame->Grid()->GetNumberCols(), 7);
    EXPECT_NE(Status().utf8_string(), "Change has been applied");
}

}  // namespace
