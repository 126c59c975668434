/*
 * Checks the import window VelmoraInport on text files written into a temporary diary. A test sets
 * the format, opens or types a path, and then calls Analyse, Import or Force directly, without
 * running the window modally. What happened is read from the window's text controls and from the
 * diary, whose stored entries are counted through Index. Import stores nothing when the check
 * finds a wrong entry, whereas Force keeps what came before it. resultFlag tells whether entries
 * were stored.
 */
#include "common/PicturePlacementBox.h"
#include "designio/VelmoraInport.h"

#include "WindowDiaryFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

// Gives each test a new window on its own temporary diary.
class ImportDialogTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, so that the temporary diary is there when the window is
        // built.
        WindowDiaryFixture::SetUp();
        dialog = std::make_unique<VelmoraInport>(nullptr);
    }
    void TearDown() override
    {
        // The window goes before the diary it works on is taken down.
        dialog.reset();
        WindowDiaryFixture::TearDown();
    }

    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }

    // Counts through a new Index, following the settings to the data files and those to their
    // record lines, so the number comes from the diary and not from what the window believes it
    // stored.
    size_t StoredCount() const
    {
        Index index;
        return index.ReadAllRecordLines(index.ListDataFiles(index.ReadSettingLines())).size();
    }

    std::unique_ptr<VelmoraInport> dialog;
};

TEST_F(ImportDialogTest, StartsWithTheFirstFormatAndEverythingOptionalOff)
{
    EXPECT_EQ(dialog->FormatList()->GetValue(), "Simple-1");
    EXPECT_EQ(dialog->FormatList()->GetCount(), 9u);
    EXPECT_EQ(dialog->EncodingList()->GetValue(), "UTF8");
    EXPECT_TRUE(dialog->ImagesBox()->IsEnabled());
    EXPECT_FALSE(dialog->FolderText()->IsEnabled());
    EXPECT_FALSE(dialog->SizeText()->IsEnabled());
    EXPECT_FALSE(dialog->HourList()->IsEnabled());
    EXPECT_FALSE(dialog->KeywordList()->IsEnabled());
    EXPECT_FALSE(dialog->ReturnText()->IsEnabled());
    EXPECT_EQ(dialog->ReturnText()->GetValue(), "<return>");
    // The tick is set in advance while the box is still disabled; ticking the images box below
    // finds it unchanged.
    EXPECT_TRUE(dialog->ChangeImageBox()->IsChecked());
    EXPECT_FALSE(dialog->ChangeImageBox()->IsEnabled());
    // With no file opened, both calls fail and leave resultFlag false.
    EXPECT_FALSE(dialog->Analyse());
    EXPECT_FALSE(dialog->Force());
    EXPECT_FALSE(dialog->resultFlag);
}

TEST_F(ImportDialogTest, FormatShowsItsTemplateAndDecidesTheReturnText)
{
    // The return text belongs to the first two formats and is switched off for Quenvar-Format. The
    // \a in that template is the byte 0x07, and the box must show it unchanged.
    const struct {
        const char* format;
        const char* shown;
        bool returnText;
    } cases[] = {
        {"List-comma", "$date,$weather,$image,$key,$diary,\n", true},
        {"Simple-4", "$date $weather\n$diary\n$image\n\n", true},
        {"Quenvar-Format", "4\a$id\a$date\a$weather\a$diary\a$posi\a$image\a$style\a$key\a$hyperlink\a$linkphoto\a$orgimage\a\n",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ChooseItem(dialog->FormatList(), c.format);
        EXPECT_EQ(dialog->TemplateBox()->GetValue(), c.shown);
        EXPECT_EQ(dialog->ReturnBox()->IsEnabled(), c.returnText);
        EXPECT_EQ(dialog->ReturnText()->IsEnabled(), c.returnText);
    }
}

TEST_F(ImportDialogTest, OpeningAFileProposesThePictureFolderBesideIt)
{
    work.Write("notes/diary.txt", "2010/01/01 (Fri) 12:30:00\n\nhello\n\n");
    ASSERT_TRUE(dialog->OpenFile(Abs("notes/diary.txt")));
    // The proposed folder is the file's path with the dot turned into an underscore and _file
    // added, so diary.txt gives diary_txt_file. The folder does not exist here.
    EXPECT_EQ(dialog->FolderText()->GetValue(), Abs("notes/diary_txt_file"));
    EXPECT_TRUE(dialog->InputText()->GetValue().StartsWith("2010/01/01 (Fri) 12:30:00\n"));

    // A large file is shown by its beginning only; all of it is imported.
    std::string large;
    // 28 entries of a little over 20000 bytes make about 560000 bytes. February 2010 has 28 days,
    // so the dates are valid and differ.
    for (int day = 1; day <= 28; ++day)
        large += "2010/02/" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 12:00:00;;;;" +
                 std::string(20000, 'x') + ";\n";
    work.Write("large.txt", large);
    dialog->FormatList()->SetValue("List-semicolon");
    ASSERT_TRUE(dialog->OpenFile(Abs("large.txt")));
    const wxString shown = dialog->InputText()->GetValue();
    EXPECT_LT(shown.length(), large.size() / 2);
    EXPECT_TRUE(shown.StartsWith("2010/02/01 12:00:00;;;;xxx"));
    EXPECT_TRUE(dialog->Analyse());
    // The analysis puts three $ marks in each entry, so 28 entries give 84. The count shows that
    // the whole file was analysed although less than half of it is displayed.
    EXPECT_EQ(dialog->AnalysisText()->GetValue().Freq('$') / 3, 28);

    // The byte 0xFF cannot occur in UTF-8, the encoding chosen at the start, so the file is
    // refused and the answer names the line.
    work.Write("bad.txt", "2010/01/01;;;;\xff;\n");
    EXPECT_FALSE(dialog->OpenFile(Abs("bad.txt")));
    EXPECT_NE(dialog->AnswerText()->GetValue().Find("Line 1"), wxNOT_FOUND);
}

TEST_F(ImportDialogTest, PhotoSizeStepsByFortyAndCentresLargePictures)
{
    Tick(dialog->ImagesBox(), true);
    EXPECT_TRUE(dialog->ChangeImageBox()->IsChecked());
    // Chosen before the steps so that the test can see it come back: 520 forces the centre, and at
    // 520 - 8 * 40 = 200 Right is selected again.
    ChooseRadio(dialog->Placement().Right());
    for (int i = 0; i < 10; ++i)
        dialog->StepPhotoSize(40);
    EXPECT_EQ(dialog->SizeText()->GetValue(), "520");
    EXPECT_TRUE(dialog->Placement().Center()->GetValue());
    EXPECT_FALSE(dialog->Placement().Left()->IsEnabled());
    for (int i = 0; i < 8; ++i)
        dialog->StepPhotoSize(-40);
    EXPECT_EQ(dialog->SizeText()->GetValue(), "200");
    EXPECT_TRUE(dialog->Placement().Right()->GetValue());
    // Four steps lead from 200 to 40, and the remaining six change nothing.
    for (int i = 0; i < 10; ++i)
        dialog->StepPhotoSize(-40);
    EXPECT_EQ(dialog->SizeText()->GetValue(), "40");
    // A typed size is where the arrows go on from.
    dialog->SizeText()->ChangeValue("300");
    // ChangeValue sends no event, so the step has to read the text itself. 300 + 40 gives 340,
    // with no rounding to a multiple of 40.
    dialog->StepPhotoSize(40);
    EXPECT_EQ(dialog->SizeText()->GetValue(), "340");
}

TEST_F(ImportDialogTest, ImportChecksFirstAndForceStoresWhatItCan)
{
    // The second entry has month 13. Its place after a valid one shows the difference between
    // Import, which stores neither, and Force, which stores the first.
    work.Write("list.txt", "2010/01/01 12:30:00;;;;a;\n2010/13/01 12:30:00;;;;b;\n");
    dialog->FormatList()->SetValue("List-semicolon");
    ASSERT_TRUE(dialog->OpenFile(Abs("list.txt")));
    EXPECT_FALSE(dialog->Import());
    EXPECT_TRUE(dialog->AnswerText()->GetValue().StartsWith("Format is different. Cannot import."));
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_FALSE(dialog->resultFlag);

    // Force returns false because it stopped at entry 2, but resultFlag becomes true because entry
    // 1 is now in the diary.
    wxTEST_DIALOG(EXPECT_FALSE(dialog->Force()), wxExpectModal<wxMessageDialog>(wxID_OK));
    EXPECT_EQ(StoredCount(), 1u);
    EXPECT_TRUE(dialog->resultFlag);
    EXPECT_TRUE(dialog->AnswerText()->GetValue().StartsWith("1 of the entries was imported; stopped at entry 2."));
}

TEST_F(ImportDialogTest, ImportStoresACheckedFile)
{
    work.Write("list.txt", "2010/01/01 12:30:00;;;;a;\n2010/01/02 12:30:00;;;;b;\n");
    dialog->FormatList()->SetValue("List-semicolon");
    ASSERT_TRUE(dialog->OpenFile(Abs("list.txt")));
    EXPECT_TRUE(dialog->Analyse());
    // The file gives no weekday; the analysis adds (Fri), the day that 2010/01/01 fell on.
    EXPECT_TRUE(dialog->AnalysisText()->GetValue().StartsWith("$date=2010/01/01 (Fri) 12:30:00\n"))
        << dialog->AnalysisText()->GetValue();
    EXPECT_TRUE(dialog->Import());
    EXPECT_EQ(StoredCount(), 2u);
    EXPECT_TRUE(dialog->resultFlag);
}

TEST_F(ImportDialogTest, ATypedPathIsTheFileThatIsReadAndStored)
{
    work.Write("chosen.txt", "2010/01/01 12:30:00;;;;a;\n");
    // Two entries against one in chosen.txt, so the stored count at the end tells which file was
    // imported.
    work.Write("typed.txt", "2011/05/01 08:00:00;;;;b;\n2011/05/02 08:00:00;;;;c;\n");
    dialog->FormatList()->SetValue("List-semicolon");
    ASSERT_TRUE(dialog->OpenFile(Abs("chosen.txt")));
    EXPECT_EQ(dialog->PathText()->GetValue(), Abs("chosen.txt"));

    // Enter in the text reads the typed file and shows it.
    dialog->PathText()->ChangeValue(Abs("typed.txt"));
    // Sends the event that Enter in the text would send, since ChangeValue sends none.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, dialog->PathText()->GetId());
    dialog->PathText()->ProcessWindowEvent(enter);
    EXPECT_TRUE(dialog->InputText()->GetValue().StartsWith("2011/05/01 08:00:00;;;;b;\n"));

    // The buttons read a typed path even without Enter.
    ASSERT_TRUE(dialog->OpenFile(Abs("chosen.txt")));
    // The space at the end must not matter: the path is trimmed before the file is read.
    dialog->PathText()->ChangeValue(Abs("typed.txt") + " ");
    EXPECT_TRUE(dialog->Import());
    EXPECT_EQ(StoredCount(), 2u);
    // The proposed picture folder follows the typed file too, not the one opened before.
    EXPECT_EQ(dialog->FolderText()->GetValue(), Abs("typed_txt_file"));
}

TEST_F(ImportDialogTest, ATypedPathThatCannotBeReadSaysSoAndStoresNothing)
{
    work.Write("chosen.txt", "2010/01/01 12:30:00;;;;a;\n");
    // Makes "folder" an existing directory, a path that is there but cannot be read as a file.
    work.Write("folder/inside.txt", "x");
    dialog->FormatList()->SetValue("List-semicolon");
    for (const std::string typed : {"missing.txt", "folder"}) {
        SCOPED_TRACE(typed);
        // A readable file is opened first, so that an import falling back on its text would show
        // up in the stored count.
        ASSERT_TRUE(dialog->OpenFile(Abs("chosen.txt")));
        dialog->PathText()->ChangeValue(Abs(typed));
        EXPECT_FALSE(dialog->Analyse());
        EXPECT_EQ(dialog->AnswerText()->GetValue(), Abs(typed) + " could not be read.");
        EXPECT_TRUE(dialog->InputText()->GetValue().empty());
        EXPECT_FALSE(dialog->Import());
        EXPECT_FALSE(dialog->Force());
        // The typed path stays in place, so the user can correct it.
        EXPECT_EQ(dialog->PathText()->GetValue(), Abs(typed));
    }
    // An empty path counts as unreadable as well, even though a valid file was opened earlier.
    dialog->PathText()->ChangeValue(wxString());
    EXPECT_FALSE(dialog->Force());
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_FALSE(dialog->resultFlag);
}

}  // namespace
