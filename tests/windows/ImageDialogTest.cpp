// The batch editor's picture dialog: sizes read from the stored display
// copy, what Save writes, and what it leaves for the batch editor's save.
#include "app/CatalogLoader.h"
#include "batch/BatchCellEditing.h"
#include "batch/P_EditPhoto.h"
#include "batch/PX_Edit.h"
#include "common/PicturePlacementBox.h"
#include "model/SafeFile.h"
#include "services/Index.h"

#include "DialogScript.h"
#include "WindowDiaryFixture.h"
#include "support/HostilePictures.h"
#include "support/PictureHeaders.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/translation.h>
#include <wx/weakref.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>

namespace {

// The byte 0x07 that separates the fields of a record line. It stands alone because a hex escape
// takes in all hex digits after it, so "\x07" written directly before the 12 in one literal would
// become a different, overlong character.
const std::string F = "\x07";

// Drives P_EditPhoto alone and through the batch editor PX_Edit, on picture files and record lines
// that the helpers below put in the temporary diary.
class ImageDialogTest : public WindowDiaryFixture {
protected:
    // Builds one record line without its line end; the dialog's result and the month file carry a
    // "\n" that callers add. Counting the fields from 0, position is 7, image 8 and imageOrg 9,
    // the same 9 that the batch editor tests pass to EditCell and Cell.
    static std::string Record(const std::string& position, const std::string& image, const std::string& imageOrg)
    {
        return "5" + F + "12" + F + "2023/05/01 (Mon) 10:00:00" + F + "Sun" + F + "theme" + F + "text" + F + F +
               position + F + image + F + imageOrg + F + F;
    }
    // Relative to the work folder and ending in a slash, so a file name can be added directly.
    std::string Folder() const { return "velmora/data/2023/img/"; }
    void Picture(const std::string& path, int width, int height)
    {
        // The .tmp file is never read. wxImage's SaveFile creates no missing folders, so this
        // write comes first to have the picture's folder in place.
        work.Write(path + ".tmp", "");
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 200, 40, 40);
        // A failed ASSERT leaves just this helper, not the test that called it; the test then runs
        // on without the picture.
        ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(work.Path(path)), wxBITMAP_TYPE_PNG));
    }
    // A stored entry picture: a display copy of w x h and a picture twice
    // as large.
    void Stored(int width, int height)
    {
        // The two sizes differ so that a test can tell which file was measured: for 300 x 200 the
        // display copy leads to 320, whereas the other file's 600 would lead to 520.
        Picture(Folder() + "20230501_12_lin.png", width, height);
        Picture(Folder() + "20230501_12_org.png", 2 * width, 2 * height);
    }
    // Every file of the diary but the changed flag and the lock files.
    std::map<std::string, std::string> DiaryFiles() const
    {
        // Maps each path to its contents, so comparing two of these maps notices a file that was
        // added, removed or changed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(work.Path("velmora"))) {
            const std::string name = entry.path().filename().string();
            // rfind with start 0 can match at the beginning of the name only, which makes it a
            // test for the prefix.
            if (entry.is_regular_file() && name != "DataIsChanged.flg" && name.rfind(".quenvar-", 0) != 0)
                files[entry.path().string()] = work.Read(std::filesystem::relative(entry.path(), work.Root()).string());
        }
        return files;
    }
    // The record that belongs to the two files Stored writes; the names must stay the same in both
    // helpers.
    wxString StoredRecord(const std::string& position = "L") const
    {
        return wxString::FromUTF8(Record(position, "20230501_12_lin.png", "20230501_12_org.png"));
    }
};

TEST_F(ImageDialogTest, TheSizeIsTheStoredDisplayCopysNextStep)
{
    // The width, the longer side in these cases, goes up to the next multiple of 40 and stops at
    // 520: 300 becomes 320, 90 becomes 120, 120 and 40 stay as they are, and 600 is cut to 520.
    const struct {
        int width, height, size;
    } cases[] = {{300, 200, 320}, {120, 90, 120}, {90, 60, 120}, {40, 30, 40}, {600, 400, 520}};
    for (const auto& c : cases) {
        // Each pass overwrites the same two file names, so the files must be written before the
        // dialog that measures them loads its record.
        Stored(c.width, c.height);
        P_EditPhoto dialog(nullptr);
        dialog.LoadRecord(StoredRecord());
        EXPECT_EQ(dialog.ImageSize(), c.size) << c.width;
    }
}

TEST_F(ImageDialogTest, ALargeSizeStandsCentredAndAStepDownRestoresTheChoice)
{
    // 200 is the largest size here that still leaves the side choice open; one step more centres
    // the picture.
    Stored(200, 100);
    P_EditPhoto dialog(nullptr);
    dialog.LoadRecord(StoredRecord("L"));
    EXPECT_EQ(dialog.ImageSize(), 200);
    EXPECT_TRUE(dialog.Placement().Left()->GetValue());
    dialog.StepSize(true);
    // Position now answers C, yet the L from the record is remembered, since the step back below
    // brings it up again without a click.
    EXPECT_EQ(dialog.Position(), "C");
    EXPECT_FALSE(dialog.Placement().Left()->IsEnabled());
    dialog.StepSize(false);
    EXPECT_TRUE(dialog.Placement().Left()->IsEnabled());
    EXPECT_EQ(dialog.Position(), "L");
    // Four steps of 40 lead from 200 down to 40; the other sixteen show that the size stops there.
    for (int i = 0; i < 20; ++i)
        dialog.StepSize(false);
    EXPECT_EQ(dialog.ImageSize(), 40);
}

TEST_F(ImageDialogTest, SavingAnUnchangedPictureKeepsTheStoredFiles)
{
    Stored(120, 90);
    // Read before the dialog opens, to compare with the file after Save.
    const std::string org = work.Read(Folder() + "20230501_12_org.png");
    P_EditPhoto dialog(nullptr);
    dialog.LoadRecord(StoredRecord());
    // The dialog is not run modally here: Save leaves its outcome in the public fields checked
    // below, which the batch editor would otherwise take over.
    ClickOn(dialog.SaveButton());
    ASSERT_TRUE(dialog.saved);
    EXPECT_EQ(dialog.resultRecord.utf8_string(), Record("L", "20230501_12_lin.png", "20230501_12_org.png") + "\n");
    // With neither a picture to make nor a file to remove, the batch editor's save has no picture
    // work for this row.
    EXPECT_FALSE(dialog.picture.IsSet());
    EXPECT_TRUE(dialog.removeWhenSaved.empty());
    EXPECT_FALSE(dialog.imageRemoved);
    EXPECT_EQ(work.Read(Folder() + "20230501_12_org.png"), org);
}

TEST_F(ImageDialogTest, ANewSizeMakesOnlyANewDisplayCopy)
{
    Stored(120, 90);
    const std::string org = work.Read(Folder() + "20230501_12_org.png");
    P_EditPhoto dialog(nullptr);
    dialog.LoadRecord(StoredRecord());
    // One step down takes the size from 120 to 80, the displaySize expected below.
    dialog.StepSize(false);
    ClickOn(dialog.SaveButton());
    ASSERT_TRUE(dialog.saved);
    // The _1 gives the new display copy a name of its own, so the file that the stored row still
    // names is not overwritten before the row itself is saved. The second name stays, because the
    // larger picture is reused.
    EXPECT_EQ(dialog.resultRecord.utf8_string(), Record("L", "20230501_12_1_lin.jpg", "20230501_12_org.png") + "\n");
    EXPECT_EQ(work.Read(Folder() + "20230501_12_org.png"), org);
    // Made from the stored picture by the batch editor's save.
    EXPECT_EQ(dialog.picture.source.utf8_string(), work.Path(Folder() + "20230501_12_org.png"));
    // False because the larger picture is the source here and stays as it is; a newly chosen
    // picture sets this to true.
    EXPECT_FALSE(dialog.picture.withOrg);
    EXPECT_EQ(dialog.picture.displaySize, 80);
    EXPECT_FALSE(work.Exists(Folder() + "20230501_12_1_lin.jpg"));
    // Just the replaced display copy is listed. The larger picture must not be, as the saved row
    // goes on naming it and the new copy is made from it.
    ASSERT_EQ(dialog.removeWhenSaved.size(), 1u);
    EXPECT_TRUE(dialog.removeWhenSaved[0].EndsWith("20230501_12_lin.png"));
    EXPECT_TRUE(work.Exists(Folder() + "20230501_12_lin.png"));
}

TEST_F(ImageDialogTest, DeleteThenANewPictureStoresTheNewPicture)
{
    Stored(120, 90);
    Picture("new.png", 100, 50);
    work.Write("notes.txt", "not a picture");
    P_EditPhoto dialog(nullptr);
    dialog.LoadRecord(StoredRecord());
    ClickOn(dialog.DeleteButton());
    // A refused file between the deletion and the good choice must leave the dialog able to take
    // the next picture.
    wxTEST_DIALOG(EXPECT_FALSE(dialog.ChoosePicture(wxString::FromUTF8(work.Path("notes.txt")))),
                  wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_TRUE(dialog.ChoosePicture(wxString::FromUTF8(work.Path("new.png"))));
    // No message box is expected at this click: a deleted picture that has been replaced is saved
    // without the question a bare deletion brings.
    ClickOn(dialog.SaveButton());
    ASSERT_TRUE(dialog.saved);
    EXPECT_EQ(dialog.resultRecord.utf8_string(), Record("L", "20230501_12_1_lin.png", "20230501_12_1_org.png") + "\n");
    // Stays true although a new picture took the place of the deleted one.
    EXPECT_TRUE(dialog.imageRemoved);
    EXPECT_EQ(dialog.picture.source.utf8_string(), work.Path("new.png"));
    EXPECT_TRUE(dialog.picture.withOrg);
    // Both stored files are replaced this time, the display copy and the larger picture, so both
    // are listed.
    EXPECT_EQ(dialog.removeWhenSaved.size(), 2u);
    // The stored pictures are still there: the batch editor's save removes
    // them and makes the new ones.
    EXPECT_TRUE(work.Exists(Folder() + "20230501_12_org.png"));
    EXPECT_FALSE(work.Exists(Folder() + "20230501_12_1_org.png"));
}

TEST_F(ImageDialogTest, DeletingAStoredPictureAsksAtSave)
{
    Stored(120, 90);
    P_EditPhoto dialog(nullptr);
    dialog.LoadRecord(StoredRecord());
    ClickOn(dialog.DeleteButton());
    // Cancel in the question must leave the dialog unsaved but still usable, as the same button is
    // clicked again for the OK answer.
    wxTEST_DIALOG(ClickOn(dialog.SaveButton()), wxExpectModal<wxMessageDialog>(wxID_CANCEL));
    EXPECT_FALSE(dialog.saved);
    wxTEST_DIALOG(ClickOn(dialog.SaveButton()), wxExpectModal<wxMessageDialog>(wxID_OK));
    ASSERT_TRUE(dialog.saved);
    // The names are emptied while the position L stays in the record.
    EXPECT_EQ(dialog.resultRecord.utf8_string(), Record("L", "", "") + "\n");
    EXPECT_TRUE(dialog.imageRemoved);
    EXPECT_EQ(dialog.removeWhenSaved.size(), 2u);

    P_EditPhoto without(nullptr);
    // A record without a picture starts at size 200. Its position X is none of the dialog's
    // choices, and Save writes R in its place.
    without.LoadRecord(wxString::FromUTF8(Record("X", "", "")));
    EXPECT_EQ(without.ImageSize(), 200);
    ClickOn(without.SaveButton());
    EXPECT_EQ(without.resultRecord.utf8_string(), Record("R", "", "") + "\n");
    EXPECT_FALSE(without.imageRemoved);
}

// Only the picture goes, and the question says so: the English catalog
// asked to delete the entry.
TEST_F(ImageDialogTest, TheRemovalQuestionAsksAboutThePicture)
{
    Stored(120, 90);
    // The row without a catalog comes first, while no catalog has been loaded by this test; its
    // question is the source text that the other two rows expect in translation.
    const struct {
        const char* folder;
        const char* code;
        const char* question;
    } languages[] = {
        {nullptr, nullptr, "Remove it. Are you ready?"},
        {"en", "en_GB", "Delete this picture?"},
        {"ja", "ja_JP", "\xE7\x94\xBB\xE5\x83\x8F\xE3\x82\x92\xE5\x89\x8A\xE9\x99\xA4\xE3\x81\x97\xE3\x81\xBE"
                        "\xE3\x81\x99\xE3\x80\x82\xE3\x82\x88\xE3\x82\x8D\xE3\x81\x97\xE3\x81\x84\xE3\x81\xA7"
                        "\xE3\x81\x99\xE3\x81\x8B\xEF\xBC\x9F"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.question);
        if (language.folder) {
            // A result above 0 is required before going on, since without a loaded catalog the
            // question would appear in its source text and the comparison would say little about
            // the translation.
            ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + language.folder,
                                        language.code),
                      0);
        }
        P_EditPhoto dialog(nullptr);
        dialog.LoadRecord(StoredRecord());
        ClickOn(dialog.DeleteButton());
        const wxString question = wxString::FromUTF8(language.question);
        // The answer is Cancel because just the wording matters here; the handler reads the
        // message while the box is up.
        wxTEST_DIALOG(ClickOn(dialog.SaveButton()), DialogAnswer<wxMessageDialog>([&question](wxMessageDialog& ask) {
                          EXPECT_EQ(ask.GetMessage(), question);
                          return wxID_CANCEL;
                      }));
    }
    // The translations are global to the process, so they are dropped here to give the tests that
    // follow the source texts again.
    wxTranslations::Set(nullptr);
}

TEST_F(ImageDialogTest, AMissingDisplayCopyIsReported)
{
    // Writes the larger picture alone, so the record names a display copy that does not exist.
    Picture(Folder() + "20230501_12_org.png", 60, 40);
    P_EditPhoto dialog(nullptr);
    wxTEST_DIALOG(dialog.LoadRecord(StoredRecord()), wxExpectModal<wxMessageDialog>(wxID_OK));
    // The size falls back to 200 and is not taken from the larger picture, whose 60 would have
    // gone up to 80.
    EXPECT_EQ(dialog.ImageSize(), 200);
    EXPECT_EQ(dialog.PicturePathText()->GetLabel(), "data/2023/img/20230501_12_org.png");
}

// The dialog only names the new picture: the batch editor's save makes its
// files in the commit that writes the row, and a discard has nothing to
// remove.
TEST_F(ImageDialogTest, ANewPictureReachesTheDiaryOnlyWithTheSave)
{
    Stored(120, 90);
    Picture("new.png", 100, 50);
    work.Write("velmora/data/2023/202305.txt", Record("L", "20230501_12_lin.png", "20230501_12_org.png") + "\n");
    // Names the month file in the settings, so that the batch editor finds the row written above.
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, wxString("NEW_GEN_DATA_FILE=202305.txt"))));
    // Taken once the diary is complete. new.png lies outside the velmora folder, so it does not
    // appear in the comparison.
    const std::map<std::string, std::string> before = DiaryFiles();
    const wxString newPicture = wxString::FromUTF8(work.Path("new.png"));
    // Used for both editors below: it opens the picture cell of the first row, chooses new.png and
    // clicks Save inside the modal dialog. Afterwards the row shows the new name while the files
    // on disk are still the old ones.
    const auto chooseNewPicture = [&](PX_Edit& editor) {
        wxTEST_DIALOG(editor.CellEditing().EditCell(0, 9), DialogScript<P_EditPhoto>([&](P_EditPhoto& dialog) {
                          dialog.ChoosePicture(newPicture);
                          ClickOn(dialog.SaveButton());
                      }));
        EXPECT_EQ(editor.Row(0).Cell(9), "20230501_12_1_org.png");
        EXPECT_EQ(DiaryFiles(), before);
    };

    // wxWidgets deletes a closed top-level window by itself, later on. The weak reference turns
    // empty at that moment, where a plain pointer would be left dangling.
    wxWeakRef<PX_Edit> editor = new PX_Edit(nullptr);
    chooseNewPicture(*editor);
    // Opened again, the dialog shows the waiting picture from its source.
    wxTEST_DIALOG(editor->CellEditing().EditCell(0, 9), DialogScript<P_EditPhoto>([&](P_EditPhoto& dialog) {
                      // The label shows where new.png lies, as the file named in the row has not
                      // been made yet.
                      EXPECT_EQ(dialog.PicturePathText()->GetLabel(), newPicture);
                      EXPECT_EQ(dialog.ImageSize(), 120);
                      EXPECT_TRUE(dialog.Thumbnail()->GetBitmap().IsOk());
                      ClickOn(dialog.CancelButton());
                  }));
    // Cancel in the reopened dialog keeps the picture that was waiting in the row.
    EXPECT_EQ(editor->Row(0).Picture().source, newPicture);
    // Closing with a waiting picture asks first; No closes the editor without saving.
    wxTEST_DIALOG(editor->Close(), DialogAnswer<wxMessageDialog>([](wxMessageDialog& ask) {
                      EXPECT_TRUE(ask.GetMessage().StartsWith("Image has been removed."));
                      return wxID_NO;
                  }));
    // The window is deleted from the event loop, so pending events must run before the weak
    // reference can be empty.
    wxTheApp->Yield();
    EXPECT_FALSE(editor);
    EXPECT_EQ(DiaryFiles(), before);

    // A failure while the picture is staged leaves neither the row nor the
    // picture; the row keeps it for the next Save.
    editor = new PX_Edit(nullptr);
    chooseNewPicture(*editor);
    // The hook is asked at the steps of a file write, and an error number other than 0 makes that
    // step fail. Here the disk seems full just when the new larger picture is opened; other files
    // pass with 0.
    SafeFile::SetStepHookForTesting([](SafeFile::Step step, const std::string& path) {
        return step == SafeFile::Step::Open && path.find("20230501_12_1_org") != std::string::npos ? ENOSPC : 0;
    });
    wxTEST_DIALOG(EXPECT_FALSE(editor->SaveRecords()), wxExpectModal<wxMessageDialog>(wxID_OK));
    // The hook is static and would also fail the second save below, and later tests, if it stayed
    // set.
    SafeFile::SetStepHookForTesting(nullptr);
    // The whole snapshot is compared, so a display copy or a partly written file left behind would
    // show up too.
    EXPECT_EQ(DiaryFiles(), before);

    // Nothing is chosen again: the row still holds its picture from before the failure.
    ASSERT_TRUE(editor->SaveRecords());
    EXPECT_EQ(work.Read("velmora/data/2023/202305.txt"),
              Record("L", "20230501_12_1_lin.png", "20230501_12_1_org.png") + "\n");
    // 100 is the longer side of new.png, so the larger picture was stored without being scaled.
    EXPECT_EQ(Index().GetImageMaxSide(wxString::FromUTF8(work.Path(Folder() + "20230501_12_1_org.png"))), 100);
    EXPECT_TRUE(work.Exists(Folder() + "20230501_12_1_lin.png"));
    // The replaced files go in the same save that writes the row, not earlier.
    EXPECT_FALSE(work.Exists(Folder() + "20230501_12_org.png"));
    EXPECT_FALSE(work.Exists(Folder() + "20230501_12_lin.png"));
    EXPECT_FALSE(editor->HasUnsavedEdits());
}

// A picture far too large to decode is refused when chosen, from its
// header; one that stops being a picture while it waits in its row is
// refused at Save, the message naming it, and nothing of it is stored.
TEST_F(ImageDialogTest, APictureThatCannotBeTakenIsRefusedNamingIt)
{
    Stored(120, 90);
    Picture("new.png", 100, 50);
    // The header claims 20000 x 20000, which is 400 million pixels and well above the 120 million
    // of the message.
    work.Write("huge.png", PngClaiming(20000, 20000));
    work.Write("velmora/data/2023/202305.txt", Record("L", "20230501_12_lin.png", "20230501_12_org.png") + "\n");
    ASSERT_TRUE(Index().WriteSettingLines(wxArrayString(1, wxString("NEW_GEN_DATA_FILE=202305.txt"))));
    const std::map<std::string, std::string> before = DiaryFiles();
    const wxString huge = wxString::FromUTF8(work.Path("huge.png"));
    const wxString newPicture = wxString::FromUTF8(work.Path("new.png"));

    {
        // One dialog takes the three refusals in turn, which shows that a refusal does not block
        // the next choice.
        P_EditPhoto dialog(nullptr);
        dialog.LoadRecord(StoredRecord());
        const auto start = std::chrono::steady_clock::now();
        wxTEST_DIALOG(EXPECT_FALSE(dialog.ChoosePicture(huge)),
                      DialogAnswer<wxMessageDialog>([&](wxMessageDialog& message) {
                          EXPECT_TRUE(message.GetMessage().StartsWith(huge + " has more than 120 million pixels"))
                              << message.GetMessage();
                          return wxID_OK;
                      }));
        // The time limit backs up the wording: decoding a picture of that size first would take
        // far longer than reading its header.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

        // A PNG's header and no picture: its decoder cannot read it.
        work.Write("header.png", PngClaiming(100, 80));
        // 100 x 80 is far below the pixel limit, so this file gets past the header check and fails
        // in the decoder.
        const wxString header = wxString::FromUTF8(work.Path("header.png"));
        wxTEST_DIALOG(EXPECT_FALSE(dialog.ChoosePicture(header)),
                      DialogAnswer<wxMessageDialog>([&](wxMessageDialog& message) {
                          EXPECT_TRUE(message.GetMessage().StartsWith(header + " cannot be read as a picture"))
                              << message.GetMessage();
                          return wxID_OK;
                      }));

        // A JPEG its decoder finds too costly: the words say so.
        work.Write("scans.jpg", HostilePictures::Jpeg(64, 48, true, 1000));
        // At 64 x 48 the pixel count cannot be the reason for the refusal; the cost of decoding
        // is.
        const wxString scans = wxString::FromUTF8(work.Path("scans.jpg"));
        wxTEST_DIALOG(EXPECT_FALSE(dialog.ChoosePicture(scans)),
                      DialogAnswer<wxMessageDialog>([&](wxMessageDialog& message) {
                          EXPECT_TRUE(message.GetMessage().StartsWith(
                              scans + " would take the program longer to read than the largest picture"))
                              << message.GetMessage();
                          return wxID_OK;
                      }));
    }

    wxWeakRef<PX_Edit> editor = new PX_Edit(nullptr);
    wxTEST_DIALOG(editor->CellEditing().EditCell(0, 9), DialogScript<P_EditPhoto>([&](P_EditPhoto& dialog) {
                      EXPECT_TRUE(dialog.ChoosePicture(newPicture));
                      ClickOn(dialog.SaveButton());
                  }));
    // Must hold before going on, since the rest needs a picture waiting in the row.
    ASSERT_EQ(editor->Row(0).Picture().source, newPicture);

    // The file changes under the same name after the dialog has accepted it. The row holds the
    // path, so Save has to read the file anew and meets a header without a picture.
    work.Write("new.png", PngClaiming(100, 50));
    wxTEST_DIALOG(EXPECT_FALSE(editor->SaveRecords()), DialogAnswer<wxMessageDialog>([&](wxMessageDialog& message) {
                      EXPECT_TRUE(message.GetMessage().StartsWith("Could not save.\n" + newPicture +
                                                                  " cannot be read as a picture"))
                          << message.GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_EQ(DiaryFiles(), before);
    // The row still has its waiting picture, so Close would ask about it; Destroy removes the
    // window without a question.
    editor->Destroy();
}

}  // namespace
