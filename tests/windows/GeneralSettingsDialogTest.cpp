/*
 * Tests the general settings twice: as plain data, where GeneralSettings turns loaded lines into
 * the lines to write, and through the dialog that edits them. The dialog tests load setting lines,
 * press buttons found by their labels, then read the controls or the result lines.
 * ScriptedCommandPrompts stands in for the file and folder choosers and the messages: a test sets
 * the path to be chosen before the click and reads the recorded messages or titles after it.
 */
#include "app/CatalogLoader.h"
#include "app/GeneralSettings.h"
#include "app/P_QuenvarMainSetting.h"
#include "services/Index.h"

#include "ScriptedCommandPrompts.h"
#include "WindowDiaryFixture.h"

#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

namespace {

wxArrayString Lines(std::initializer_list<const char*> lines)
{
    wxArrayString result;
    for (const char* line : lines)
        result.Add(wxString::FromUTF8(line));
    return result;
}

// The value OK writes for `key`.
wxString Written(const GeneralSettings& settings, const wxString& key)
{
    for (const wxString& line : settings.ResultLines()) {
        // The "=" is part of the comparison, so GEN_BACKUP_DIR does not match a line for
        // GEN_BACKUP_DIR_2. The value starts right after it, at key length plus one.
        if (line.StartsWith(key + "="))
            return line.Mid(key.length() + 1);
    }
    // Not an empty string, because some rows expect an empty value and a key left out must not
    // pass for one.
    return "(missing)";
}

TEST(GeneralSettings, WritesTheFourteenKeysFromWhatWasLoaded)
{
    // Values are compared with their case: "ZIP" is not "zip" and falls back to 7z, and "yes"
    // counts as NO. The count is held within bounds, so 500 becomes 100, and a text that is no
    // number gives 1. When a key comes twice the last line wins. GEN_START_VGT_FILELIST=ON is not
    // carried over; it is written as OFF.
    const struct {
        std::initializer_list<const char*> loaded;
        const char* key;
        const char* written;
    } cases[] = {
        {{}, "GEN_ZIPTYPE", "7z"},
        {{"GEN_ZIPTYPE=ZIP"}, "GEN_ZIPTYPE", "7z"},
        {{"GEN_ZIPTYPE=zip"}, "GEN_ZIPTYPE", "zip"},
        {{"GEN_GET_INFO=NO", "GEN_RESET_COUNT=7"}, "GEN_RESET_COUNT", "7"},
        {{"GEN_GET_INFO=yes"}, "GEN_GET_INFO", "NO"},
        {{"GEN_GET_INFO=YES"}, "GEN_GET_INFO", "YES"},
        {{"GEN_RESET_COUNT=500"}, "GEN_RESET_COUNT", "100"},
        {{"GEN_RESET_COUNT=none"}, "GEN_RESET_COUNT", "1"},
        {{"GEN_START_MEMO=on"}, "GEN_START_MEMO", "OFF"},
        {{"GEN_START_SAIJIKI=ON"}, "GEN_START_SAIJIKI", "ON"},
        {{"GEN_START_RENYO=ON", "GEN_START_VGT_FILELIST=ON"}, "GEN_START_RENYO", "OFF"},
        {{"GEN_START_VGT_FILELIST=ON"}, "GEN_START_VGT_FILELIST", "OFF"},
        {{"GEN_BACKUP_DIR_2=/elsewhere"}, "GEN_BACKUP_DIR", ""},
        {{"GEN_BACKUP_DIR=/a", "GEN_BACKUP_DIR=/b c"}, "GEN_BACKUP_DIR", "/b c"},
        {{"GEN_DIARY_NAME=日々"}, "GEN_DIARY_NAME", "日々"},
    };
    for (const auto& c : cases) {
        // New for each row, so nothing loaded by an earlier row can show through.
        GeneralSettings settings;
        settings.Load(Lines(c.loaded));
        EXPECT_EQ(Written(settings, c.key), wxString::FromUTF8(c.written)) << c.key << " " << c.written;
    }

    GeneralSettings settings;
    // Even with nothing loaded all fourteen lines are written, in a fixed order that the indexes
    // below rely on.
    settings.Load(Lines({}));
    const wxArrayString lines = settings.ResultLines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "GEN_DIARY_NAME=");
    EXPECT_EQ(lines[8], "GEN_START_RENYO=OFF");
    EXPECT_EQ(lines[13], "GEN_START_SAIJIKI=OFF");

    // A typed line break would split the settings line.
    settings.diaryName = "two\nlines";
    EXPECT_EQ(settings.ResultLines()[0], "GEN_DIARY_NAME=twolines");
}

class GeneralSettingsDialogTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        dialog = std::make_unique<P_QuenvarMainSetting>(nullptr);
        // Set before any click, so that choosers and messages go to the script and no real dialog
        // waits for an answer.
        dialog->SetPrompts(&prompts);
    }
    void TearDown() override
    {
        dialog.reset();
        WindowDiaryFixture::TearDown();
    }

    void TickGetInfo(bool on)
    {
        Tick(dialog->GetInfoBox(), on);
    }

    // Declared before the dialog and so destroyed after it: the dialog has been given this
    // object's address.
    ScriptedCommandPrompts prompts;
    std::unique_ptr<P_QuenvarMainSetting> dialog;
};

TEST_F(GeneralSettingsDialogTest, VersionCheckBoxSwitchesTheCounter)
{
    // The count is loaded and shown although its control is disabled, and OK writes the 7 back, so
    // switching the check off does not lose it.
    dialog->LoadSettingLines(Lines({"GEN_GET_INFO=NO", "GEN_RESET_COUNT=7"}));
    EXPECT_FALSE(dialog->GetInfoBox()->GetValue());
    EXPECT_FALSE(dialog->ResetCounter()->IsEnabled());
    EXPECT_EQ(dialog->ResetCounter()->GetValue(), 7);
    TickGetInfo(true);
    EXPECT_TRUE(dialog->ResetCounter()->IsEnabled());
    TickGetInfo(false);
    EXPECT_FALSE(dialog->ResetCounter()->IsEnabled());

    ASSERT_TRUE(ClickButton(dialog.get(), "OK"));
    EXPECT_TRUE(dialog->resultFlag);
    EXPECT_NE(dialog->resultLines.Index("GEN_GET_INFO=NO"), wxNOT_FOUND);
    EXPECT_NE(dialog->resultLines.Index("GEN_RESET_COUNT=7"), wxNOT_FOUND);
}

TEST_F(GeneralSettingsDialogTest, SetDefaultShowsTheBuiltInSettings)
{
    dialog->LoadSettingLines(Lines({"GEN_GET_INFO=NO", "GEN_ZIPTYPE=7z", "GEN_BACKUP_DIR=/x"}));
    // These defaults are not what loading an empty list gives: the button selects zip, while
    // settings with no GEN_ZIPTYPE are written as 7z.
    ASSERT_TRUE(ClickButton(dialog.get(), "Set default"));
    EXPECT_TRUE(dialog->GetInfoBox()->GetValue());
    EXPECT_EQ(dialog->ResetCounter()->GetValue(), 10);
    EXPECT_TRUE(dialog->ZipChoice()->GetValue());
    EXPECT_EQ(dialog->BackupFolderEntry()->GetValue(), "");
    // The diary folder is no default to be reset; it goes on showing where the open diary lies.
    EXPECT_EQ(dialog->DiaryFolderText()->GetValue(), wxString::FromUTF8(work.Path("velmora")));
    ASSERT_TRUE(ClickButton(dialog.get(), "Cancel"));
    EXPECT_FALSE(dialog->resultFlag);
}

TEST_F(GeneralSettingsDialogTest, ChangeDiaryShowsTheChosenDiarysSettings)
{
    dialog->LoadSettingLines(Lines({"GEN_GET_INFO=YES"}));
    work.Write("other/.keep", "");
    // CreateDiary makes the new diary the current one, so the settings written next go to "other".
    // WriteCurrentConfig then returns to the diary the dialog was opened for.
    ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("other"))));
    ASSERT_TRUE(Index().WriteSettingLines(Lines({"GEN_GET_INFO=NO", "GEN_DIARY_NAME=Other"})));
    ASSERT_TRUE(Index().WriteCurrentConfig(wxString::FromUTF8(work.Path("velmora/velmora.cfg"))));

    work.Write("plain.txt", "no diary here\n");
    prompts.file = wxString::FromUTF8(work.Path("plain.txt"));
    // A file that is no diary's configuration gives one message and leaves the controls showing
    // the old settings.
    ASSERT_TRUE(ClickButton(dialog.get(), "Change to a different diary"));
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(dialog->GetInfoBox()->GetValue());

    prompts.file = wxString::FromUTF8(work.Path("other/velmora/velmora.cfg"));
    ASSERT_TRUE(ClickButton(dialog.get(), "Change to a different diary"));
    // The change of diary is written to current.cfg at once, without OK being pressed.
    EXPECT_EQ(work.Read("current.cfg"), work.Path("other/velmora/velmora.cfg"));
    EXPECT_FALSE(dialog->GetInfoBox()->GetValue());
    EXPECT_FALSE(dialog->ResetCounter()->IsEnabled());
    EXPECT_EQ(dialog->DiaryNameEntry()->GetValue(), "Other");
    // Still the folder of the diary the dialog was opened for.
    EXPECT_EQ(dialog->DiaryFolderText()->GetValue(), wxString::FromUTF8(work.Path("velmora")));
}

TEST_F(GeneralSettingsDialogTest, BackupFolderButtonsMakeOrPickTheFolder)
{
    work.Write("disk one/.keep", "");
    prompts.folder = wxString::FromUTF8(work.Path("disk one"));
    // This button makes a folder named "backup" inside the chosen one and enters that path, not
    // the chosen folder itself.
    ASSERT_TRUE(ClickButton(dialog.get(), "Make a new folder"));
    EXPECT_TRUE(wxDirExists(wxString::FromUTF8(work.Path("disk one/backup"))));
    EXPECT_EQ(dialog->BackupFolderEntry()->GetValue(), wxString::FromUTF8(work.Path("disk one/backup")));
    // Again, with the folder there: nothing new, same entry.
    work.Write("disk one/backup/kept", "x");
    ASSERT_TRUE(ClickButton(dialog.get(), "Make a new folder"));
    EXPECT_EQ(work.Read("disk one/backup/kept"), "x");

    // The chosen path does not exist yet. This button makes that very folder and adds no "backup"
    // below it.
    prompts.folder = wxString::FromUTF8(work.Path("disk one/picked"));
    ASSERT_TRUE(ClickButton(dialog.get(), "Select the existed folder"));
    EXPECT_TRUE(wxDirExists(prompts.folder));
    EXPECT_EQ(dialog->BackupFolderEntry()->GetValue(), prompts.folder);

    // A cancelled chooser changes nothing.
    prompts.folder.clear();
    ASSERT_TRUE(ClickButton(dialog.get(), "Make a new folder"));
    EXPECT_EQ(dialog->BackupFolderEntry()->GetValue(), wxString::FromUTF8(work.Path("disk one/picked")));
}

// The chooser behind "Select the existed folder" asks for the folder the
// backups go to in words of the user's language: any folder will do, none
// named "backup" is needed.
TEST_F(GeneralSettingsDialogTest, BackupFolderChooserSaysWhatToChoose)
{
    const struct {
        const char* language;
        const char* code;
        const char* title;
    } languages[] = {
        {"en", "en_GB", "Choose the folder to keep the backups in."},
        {"ja", "ja_JP", "バックアップを保存するフォルダを選んでください"},
    };
    for (const auto& language : languages) {
        ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + language.language,
                                    language.code),
                  0);
        // A new dialog per language, made after its catalog is loaded, so its button can be found
        // by the translated label. The test gives no folder, as it is the recorded title that
        // counts.
        P_QuenvarMainSetting shown(nullptr);
        shown.SetPrompts(&prompts);
        prompts.folderTitles.clear();
        ASSERT_TRUE(ClickButton(&shown, wxGetTranslation("Select the existed folder")));
        ASSERT_EQ(prompts.folderTitles.size(), 1u);
        EXPECT_EQ(prompts.folderTitles[0], wxString::FromUTF8(language.title)) << language.language;
    }
    // Puts back the untranslated texts, since other tests find their buttons by English labels.
    wxTranslations::Set(nullptr);
}

}  // namespace
