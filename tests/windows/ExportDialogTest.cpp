/*
 * Drives the export dialog through its controls and its ExportTo method, then compares the
 * preview, the state of the controls and the files written in the working folder. A test opens the
 * dialog on a list of record lines, sets options, and either reads the preview or exports to a
 * path below the working folder. Message boxes and date pickers are answered by the expectations
 * given to wxTEST_DIALOG. Two results are told apart throughout: what ExportTo returns and the
 * dialog's resultFlag.
 */
#include "designio/VelmoraExport.h"

#include "app/CatalogLoader.h"

#include "DatePickerAnswer.h"
#include "DialogScript.h"
#include "model/EntryRecords.h"
#include "WindowDiaryFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Holds the dialog for the tests, so one test can open several in turn and the fixture destroys
// the last.
class ExportDialogTest : public WindowDiaryFixture {
protected:
    void TearDown() override
    {
        // Destroyed before the base fixture takes down what it set up, so no dialog is left alive
        // without it.
        dialog.reset();
        WindowDiaryFixture::TearDown();
    }

    // The new dialog is made before the assignment deletes the previous one, so a second Open
    // starts with fresh controls and options.
    void Open(const wxArrayString& lines) { dialog = std::make_unique<VelmoraExport>(lines, nullptr); }

    // ExportTo takes a full path, while the work helpers take paths relative to the working
    // folder.
    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }

    std::unique_ptr<VelmoraExport> dialog;
};

TEST_F(ExportDialogTest, PreviewShowsTheLastTwentyOrAll)
{
    // Entry n is dated n January 2010. Of 25 entries the last 20 are 6 to 25, so the short preview
    // must start at 6 January.
    Open(DailyEntries(25));
    const wxString shortPreview = dialog->PreviewBox()->GetValue();
    EXPECT_TRUE(shortPreview.StartsWith("2010/01/06 (Fri) 12:30:00\n\nentry 6\n\n")) << shortPreview;
    EXPECT_TRUE(shortPreview.EndsWith("entry 25\n\n"));
    ClickOn(dialog->AllPreviewButton());
    EXPECT_TRUE(dialog->PreviewBox()->GetValue().StartsWith("2010/01/01 (Fri) 12:30:00\n\nentry 1\n\n"));
    ClickOn(dialog->LastPreviewButton());
    EXPECT_EQ(dialog->PreviewBox()->GetValue(), shortPreview);
}

// The words beside the buttons say what the preview shows: the last 20
// entries, or after "Preview all" every one, until an option changed or
// "Preview the last 20" shows the short preview again.
TEST_F(ExportDialogTest, TheWordsBelowThePreviewSayWhatItShows)
{
    const struct {
        const char* language;
        const char* folder;
        const char* last;
        const char* all;
    } rows[] = {
        {"en_GB", "en", "The preview shows the last 20 entries. Click \"Preview all\" to see them all.",
         "The preview shows all entries. Click \"Preview the last 20\" to see only those."},
        {"ja_JP", "ja",
         "最後の20件を表示しています。すべて見るには「全件プレビュー」を押してください。",
         "全件を表示しています。最後の20件だけを見るには「20件プレビュー」を押してください。"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        // The catalog is loaded before Open, so that the dialog made next has its words in the
        // row's language.
        ASSERT_GT(LoadCatalogFolder(Abs("share/quenvar/locale/") + row.folder, row.language), 0);
        Open(DailyEntries(25));
        // Captures this and reads the label at each call, so it reports the words shown at that
        // moment.
        const auto note = [this] { return dialog->PreviewNote()->GetLabel().utf8_string(); };
        EXPECT_EQ(note(), row.last);
        ClickOn(dialog->AllPreviewButton());
        EXPECT_EQ(note(), row.all);
        Tick(dialog->BreakBox(), true);
        EXPECT_EQ(note(), row.last) << "an option changed shows the short preview again";
        ClickOn(dialog->AllPreviewButton());
        ClickOn(dialog->LastPreviewButton());
        EXPECT_EQ(note(), row.last);
    }
    // The translations are global to the process; without this the Japanese catalog would stay in
    // force for the tests that follow.
    wxTranslations::Set(nullptr);
}

TEST_F(ExportDialogTest, FormatDecidesWhichOptionsApply)
{
    Open(DailyEntries(2));
    // Ticked first, so that the format chosen next has a tick to remove.
    Tick(dialog->WrapBox(), true);
    EXPECT_TRUE(dialog->WrapWidth()->IsEnabled());
    ChooseItem(dialog->FormatList(), "List-comma");
    EXPECT_FALSE(dialog->WrapBox()->IsEnabled());
    EXPECT_FALSE(dialog->WrapBox()->IsChecked());
    EXPECT_FALSE(dialog->WrapWidth()->IsEnabled());
    // An entry with just a date and a text leaves weather, picture and key empty: hence the four
    // commas in a row between "12:30:00" and "entry 1" in the preview below.
    EXPECT_EQ(dialog->TemplateBox()->GetValue(), "$date,$weather,$orgimage,$key,$diary,\n");
    EXPECT_EQ(dialog->PreviewBox()->GetValue(), "2010/01/01 (Fri) 12:30:00,,,,entry 1,\n2010/01/02 (Fri) 12:30:00,,,,entry 2,\n");

    // A format that permits wrapping enables the box again but does not bring the earlier tick
    // back, so the width stays disabled.
    ChooseItem(dialog->FormatList(), "Simple-2");
    EXPECT_TRUE(dialog->WrapBox()->IsEnabled());
    EXPECT_FALSE(dialog->WrapBox()->IsChecked());
    EXPECT_FALSE(dialog->WrapWidth()->IsEnabled());

    // The same for line breaks, with one difference: on HTML the break text is enabled along with
    // its box, without a new tick.
    Tick(dialog->BreakBox(), true);
    ChooseItem(dialog->FormatList(), "Quenvar-Format");
    EXPECT_FALSE(dialog->BreakBox()->IsEnabled());
    EXPECT_FALSE(dialog->BreakBox()->IsChecked());
    EXPECT_FALSE(dialog->BreakText()->IsEnabled());
    ChooseItem(dialog->FormatList(), "HTML");
    EXPECT_TRUE(dialog->BreakBox()->IsEnabled());
    EXPECT_TRUE(dialog->BreakText()->IsEnabled());
}

TEST_F(ExportDialogTest, DateRangeNarrowsThePreviewAndPickerCancelKeepsTheText)
{
    Open(DailyEntries(10));
    EXPECT_FALSE(dialog->StartDate()->IsEnabled());
    Tick(dialog->DateRangeBox(), true);
    EXPECT_TRUE(dialog->StartDate()->IsEnabled());
    dialog->StartDate()->ChangeValue("2010/01/09");
    // This expectation carries no date, so the picker closes without a choice and the typed day
    // must stay. The next one answers with 8 January, which arrives in the box as "2010/01/08".
    wxTEST_DIALOG(ClickOn(dialog->PickStartButton()), wxExpectModal<EditDateCalendar>());
    EXPECT_EQ(dialog->StartDate()->GetValue(), "2010/01/09");
    wxTEST_DIALOG(ClickOn(dialog->PickStartButton()), wxExpectModal<EditDateCalendar>(wxDateTime(8, wxDateTime::Jan, 2010)));
    EXPECT_EQ(dialog->StartDate()->GetValue(), "2010/01/08");
    ClickOn(dialog->AllPreviewButton());
    EXPECT_TRUE(dialog->PreviewBox()->GetValue().StartsWith("2010/01/08")) << dialog->PreviewBox()->GetValue();
    // The start day itself counts: of ten entries, those of 8, 9 and 10 January remain.
    EXPECT_EQ(dialog->ExportLines().size(), 3u);
}

// A bound's three numbers are compared as the number YYYYMMDD they make, a
// day no month has too; a box without such a date bounds nothing.
TEST_F(ExportDialogTest, ThreeNumbersOfADayBoundTheExport)
{
    // The entries are 20100101 and 20100102. In the second row the bounds are 20091232 and
    // 20100100, both below the first entry, so nothing is written. In the third, 20100100 to
    // 20100101 keeps entry 1 alone. A start of 20100230 lies above both entries. An empty text in
    // the third column marks a row whose export is refused.
    const struct {
        const char* start;
        const char* end;
        const char* written;
    } cases[] = {
        {"2010/01/02", "2010/01/31", "2010/01/02 (Fri) 12:30:00\n\nentry 2\n\n"},
        {"2009/12/32", "2010/01/00", ""},
        {"2010/01/00", "2010/1/1", "2010/01/01 (Fri) 12:30:00\n\nentry 1\n\n"},
        {"2009/02/30", "2010/13/01", "2010/01/01 (Fri) 12:30:00\n\nentry 1\n\n2010/01/02 (Fri) 12:30:00\n\nentry 2\n\n"},
        {"2010/02/30", "", ""},
        // A field that is no number bounds nothing.
        {"2010/01/02", "2010/xx/05", "2010/01/02 (Fri) 12:30:00\n\nentry 2\n\n"},
        {"2010/1a/02", "", "2010/01/01 (Fri) 12:30:00\n\nentry 1\n\n2010/01/02 (Fri) 12:30:00\n\nentry 2\n\n"},
        {"xx/01/01", "2010/01/", "2010/01/01 (Fri) 12:30:00\n\nentry 1\n\n2010/01/02 (Fri) 12:30:00\n\nentry 2\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " - " + c.end);
        Open(DailyEntries(2));
        Tick(dialog->DateRangeBox(), true);
        // ChangeValue sends no text event, so the bounds under test are those the dialog reads
        // from the boxes when it exports.
        dialog->StartDate()->ChangeValue(c.start);
        dialog->EndDate()->ChangeValue(c.end);
        ::unlink(work.Path("diary.txt").c_str());
        // The previous row's file was removed above because ExportTo asks before replacing one,
        // and the first branch has no answer ready for such a question.
        if (*c.written) {
            EXPECT_TRUE(dialog->ExportTo(Abs("diary.txt")));
            EXPECT_EQ(work.Read("diary.txt"), c.written);
        } else {
            // Nothing between the two days: nothing to write.
            wxTEST_DIALOG(EXPECT_FALSE(dialog->ExportTo(Abs("diary.txt"))), wxExpectModal<wxMessageDialog>(wxID_OK));
            EXPECT_FALSE(work.Exists("diary.txt"));
        }
    }
}

TEST_F(ExportDialogTest, ReplacingAFileAsksAndNoLeavesItUntouched)
{
    Open(DailyEntries(2));
    work.Write("diary.txt", "mine");
    // After No the same dialog stays usable: the second attempt asks again, and with Yes the new
    // text takes the place of the old one entirely.
    wxTEST_DIALOG(EXPECT_FALSE(dialog->ExportTo(Abs("diary.txt"))), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(work.Read("diary.txt"), "mine");
    EXPECT_FALSE(dialog->resultFlag);
    wxTEST_DIALOG(EXPECT_TRUE(dialog->ExportTo(Abs("diary.txt"))), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(work.Read("diary.txt"), "2010/01/01 (Fri) 12:30:00\n\nentry 1\n\n2010/01/02 (Fri) 12:30:00\n\nentry 2\n\n");
    EXPECT_TRUE(dialog->resultFlag);
}

TEST_F(ExportDialogTest, AnEmptyExportIsRefusedBeforeAnyFileIsTouched)
{
    Open(wxArrayString());
    EXPECT_EQ(dialog->PreviewBox()->GetValue(), "");
    work.Write("diary.txt", "mine");
    // One box is expected, the refusal. If the question about replacing diary.txt came as well, it
    // would be a dialog nobody announced and the test would fail.
    wxTEST_DIALOG(EXPECT_FALSE(dialog->ExportTo(Abs("diary.txt"))), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(work.Read("diary.txt"), "mine");
    EXPECT_FALSE(dialog->resultFlag);
}

TEST_F(ExportDialogTest, PictureFolderWithFilesIsEmptiedOnlyAfterTheUserAgrees)
{
    Open(DailyEntries(1));
    Tick(dialog->PictureBox(), true);
    // The picture folder takes its name from the export file: for notes.txt it is notes_txt_file,
    // the dot turned into an underscore and "_file" added.
    work.Write("notes_txt_file/old.jpg", "old");
    // No stops the whole export, not just the pictures: notes.txt is not written either.
    wxTEST_DIALOG(EXPECT_FALSE(dialog->ExportTo(Abs("notes.txt"))), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_TRUE(work.Exists("notes_txt_file/old.jpg"));
    EXPECT_FALSE(work.Exists("notes.txt"));
    wxTEST_DIALOG(EXPECT_TRUE(dialog->ExportTo(Abs("notes.txt"))), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_FALSE(work.Exists("notes_txt_file/old.jpg"));
    EXPECT_TRUE(work.Exists("notes.txt"));
}

TEST_F(ExportDialogTest, PictureFolderThatIsALinkIsRefusedWithoutAQuestion)
{
    Open(DailyEntries(1));
    Tick(dialog->PictureBox(), true);
    work.Write("pictures/photo.jpg", "mine");
    // Emptying notes_txt_file through this link would delete the photo in the folder it points to,
    // so the link must be noticed before anything is removed.
    ASSERT_EQ(symlink(work.Path("pictures").c_str(), work.Path("notes_txt_file").c_str()), 0);
    wxString told;
    wxTEST_DIALOG(EXPECT_FALSE(dialog->ExportTo(Abs("notes.txt"))),
                  DialogAnswer<wxMessageDialog>([&](wxMessageDialog& box) {
                      // The message is copied while the box still exists; it is compared after the
                      // box has closed.
                      told = box.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_NE(told.Find("symbolic link"), wxNOT_FOUND) << told;
    EXPECT_EQ(work.Read("pictures/photo.jpg"), "mine");
    EXPECT_FALSE(work.Exists("notes.txt"));
    EXPECT_FALSE(dialog->resultFlag);
}

TEST_F(ExportDialogTest, AFileWrittenWithPicturesMissingIsDoneAndSaysWhatFailed)
{
    EntryRecord entry;
    entry.picture = "20100101_1000_org.jpg";
    wxArrayString lines;
    lines.Add(entry.Line());
    Open(lines);
    Tick(dialog->PictureBox(), true);
    const wxString picture = Index().BuildOrgImagePath("1000", "2010/01/01 (Fri) 12:30:00", "20100101_1000_org.jpg");
    // BuildOrgImagePath gives a full path and work.Write wants a relative one, so the root and the
    // slash after it are cut off.
    work.Write(picture.utf8_string().substr(work.Root().size() + 1), "org");
    // A plain file under the folder's name keeps the folder from being made, so the picture has
    // nowhere to go while the text can still be written.
    work.Write("notes_txt_file", "a file where the folder should be");
    wxString told;
    wxTEST_DIALOG(EXPECT_FALSE(dialog->ExportTo(Abs("notes.txt"))),
                  DialogAnswer<wxMessageDialog>([&](wxMessageDialog& box) {
                      told = box.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_TRUE(work.Exists("notes.txt"));
    // The two results differ here: ExportTo returned false because a picture failed, yet
    // resultFlag is true because the text file was written.
    EXPECT_TRUE(dialog->resultFlag);
    EXPECT_NE(told.Find("notes_txt_file"), wxNOT_FOUND) << told;
}

TEST_F(ExportDialogTest, SuccessfulExportEndsTheModalRun)
{
    Open(DailyEntries(1));
    const wxString path = Abs("out.xml");
    // The script presses no closing button, so ExportTo itself has to end the modal run. With XML
    // chosen, a style.xsl is written next to the export file.
    wxTEST_DIALOG(dialog->ShowModal(), DialogScript<VelmoraExport>([&](VelmoraExport& shown) {
                      ChooseItem(shown.FormatList(), "XML");
                      shown.ExportTo(path);
                  }));
    EXPECT_TRUE(dialog->resultFlag);
    EXPECT_TRUE(work.Exists("out.xml"));
    EXPECT_TRUE(work.Exists("style.xsl"));
}

}  // namespace
