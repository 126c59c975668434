/*
 * Checks how a language is offered, chosen and handed back as a code such as en_GB. The list in
 * VelmoraLanguage is built from the catalog folders found in the work folder and shows their names
 * in the language in use, so a catalog must be loaded before the dialog is made. A click sets
 * resultCode, while a double click or OK also sets resultFlag. The last test covers the code
 * offered at the first start, which needs no dialog.
 */
#include "app/CatalogLoader.h"
#include "app/LanguageTable.h"
#include "app/VelmoraLanguage.h"

#include "support/TestWorkDir.h"

#include "Gestures.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/translation.h>

#include <sys/stat.h>

namespace {

class LanguageDialogTest : public WorkDirTest {
protected:
    // mkdir creates just the last folder of a path, so share/quenvar/locale must already be there.
    void MakeFolders(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            ::mkdir(work.Path(std::string("share/quenvar/locale/") + name).c_str(), 0777);
    }

    // Sends what a click on the list's item sends.
    static void Select(VelmoraLanguage& dialog, const wxString& name, wxEventType type = wxEVT_LISTBOX)
    {
        wxListBox* list = dialog.LanguageList();
        const int item = list->FindString(name);
        ASSERT_NE(item, wxNOT_FOUND) << name;
        // SetSelection changes the list without sending an event, so the event is sent separately
        // afterwards.
        list->SetSelection(item);
        SendCommand(list, type, item, name);
    }
};

TEST_F(LanguageDialogTest, ListsPresentCatalogFoldersInTableOrder)
{
    MakeFolders({"zh", "ja", "en"});
    // A plain file with a language's name must not bring Korean into the list.
    work.Write("share/quenvar/locale/ko", "a file, not a folder");
    VelmoraLanguage dialog(nullptr);
    const wxArrayString names = dialog.LanguageList()->GetStrings();
    ASSERT_EQ(names.size(), 3u);
    // The folders were made in the order zh, ja, en; the list follows neither that order nor the
    // alphabet of the names shown.
    EXPECT_EQ(names[0], "English");
    EXPECT_EQ(names[1], "Japanese");
    EXPECT_EQ(names[2], "Chinese (Simplified)");
    EXPECT_FALSE(dialog.resultFlag);
}

TEST_F(LanguageDialogTest, SelectionsHandBackTheLastCode)
{
    MakeFolders({"en", "nl", "ko", "pt"});
    VelmoraLanguage dialog(nullptr);
    Select(dialog, "Dutch");
    EXPECT_EQ(dialog.resultCode, "nl_BE");
    Select(dialog, "English");
    EXPECT_EQ(dialog.resultCode, "en_GB");
    Select(dialog, "Portuguese");
    EXPECT_EQ(dialog.resultCode, "pt_PT");
    // Single clicks replace the code each time but do not accept the dialog; the double click
    // below does both.
    EXPECT_FALSE(dialog.resultFlag);

    Select(dialog, "Korean", wxEVT_LISTBOX_DCLICK);
    EXPECT_EQ(dialog.resultCode, "ko_KR");
    EXPECT_TRUE(dialog.resultFlag);
}

TEST_F(LanguageDialogTest, JapaneseCatalogTranslatesNamesAndTheyStillMatch)
{
    work.InstallResources();
    ASSERT_GT(LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/ja")), "ja_JP"), 0);
    EXPECT_EQ(_("Japanese"), wxString::FromUTF8("日本語"));
    {
        VelmoraLanguage dialog(nullptr);
        // The list shows translated names, yet a click on one must still lead to the code en_GB.
        ASSERT_NE(dialog.LanguageList()->FindString(wxString::FromUTF8("英語")), wxNOT_FOUND);
        Select(dialog, wxString::FromUTF8("英語"));
        EXPECT_EQ(dialog.resultCode, "en_GB");
    }
    // The folder "none" holds no catalog, so loading it takes the Japanese one out of use and the
    // source texts come back, for later tests as well.
    LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/none")), "en_GB");
    EXPECT_EQ(_("Japanese"), "Japanese");
}

TEST_F(LanguageDialogTest, OKWithoutAClickKeepsTheLanguageInUse)
{
    work.InstallResources();
    // Japanese is the telling case: English stands first in the list, so a selection that jumped
    // to the first row would hand back en_GB.
    for (const char* code : {"ja_JP", "en_GB"}) {
        const wxString language(code);
        LoadCatalogFolder(wxString::FromUTF8(work.Path("share/quenvar/locale/")) + LanguageTable::FolderOfCode(language),
                          language);
        VelmoraLanguage dialog(nullptr);
        dialog.Show();
        // GTK selects the first row when the list gets the focus.
        dialog.LanguageList()->SetFocus();
        // Lets the focus change and what GTK does in response happen before the selection is
        // checked.
        wxTheApp->Yield();
        EXPECT_EQ(dialog.LanguageList()->GetStringSelection(),
                  language == "ja_JP" ? wxString::FromUTF8("日本語") : wxString("English"));
        ClickOn(dialog.FindWindow(wxID_OK));
        EXPECT_TRUE(dialog.resultFlag);
        EXPECT_EQ(dialog.resultCode, language);
    }
}

TEST(LanguageFirstStart, OffersTheSystemLanguageWhenItHasCatalogsElseEnglish)
{
    TestWorkDir work;
    for (const char* name : {"en", "ja", "fr"})
        ::mkdir(work.Path(std::string("share/quenvar/locale/") + name).c_str(), 0777);
    const wxString folder = wxString::FromUTF8(work.Path("share/quenvar/locale"));
    // A system language with a folder gets that language's own code, whatever its region: fr_CA
    // and plain fr both give fr_FR, and en_US gives en_GB. German has no folder here and the last
    // case names no language, so both fall back to en_GB.
    const struct {
        const char* system;
        const char* offered;
    } cases[] = {
        {"ja_JP", "ja_JP"}, {"fr_CA", "fr_FR"}, {"fr", "fr_FR"}, {"de_DE", "en_GB"}, {"en_US", "en_GB"}, {"", "en_GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTable::FirstStartCode(c.system, folder, "/"), c.offered) << c.system;
}

}  // namespace
