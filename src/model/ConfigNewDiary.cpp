// A new diary, the help page's path and the About page.
#include "model/Config.h"

#include "model/ProgramVersion.h"

namespace {

// The About page's names: ours, neutral.
const char* const kJapaneseName = "クエンヴァー日記";
const char* const kKatakanaName = "クエンヴァー";
const char* const kAuthor = "The Quenvar developers";
const char* const kContact = "quenvar@example.org";
const char* const kHomePage = "https://www.example.org/quenvar/";

const char* const kHelpIndexName = "index.htm";
const char* const kFallbackHelpLanguage = "en";

wxString JapaneseCredits()
{
    return wxString::FromUTF8("ソフト日本語名：　") + wxString::FromUTF8(kJapaneseName) + "<br>" +
           wxString::FromUTF8("ソフト英語名：　Quenvar<br>") + wxString::FromUTF8("英語名カナ：　") +
           wxString::FromUTF8(kKatakanaName) + "<br>" + wxString::FromUTF8("バージョン：　") + ProgramVersion::Text +
           "<br>" + wxString::FromUTF8("開始：　2010年9月1日<br>") + wxString::FromUTF8("最終ビルド：　2019年9月9日<br>") +
           wxString::FromUTF8("作者：　") + kAuthor + wxString::FromUTF8("　(") + kContact +
           wxString::FromUTF8(")<br>作者ホームページ：　") + kHomePage + wxString::FromUTF8("<br>日本製　Made in Japan");
}

wxString EnglishCredits()
{
    return wxString("Software name: Quenvar<br>") + "Version number: " + ProgramVersion::Text + "<br>" +
           "Start: 2010-9-1<br>" + "Last build: 2019-9-9<br>" + "Author:" + kAuthor + " (" + kContact + ")<br>Homepage:" + kHomePage +
           "<br>Made in Japan";
}

}  // namespace

wxString Config::MakeDefaultSettingText() const
{
    wxString text;
    for (const wxString& line : MakeDefaultSettingLines())
        text += line + "\n";
    return text;
}

bool Config::CreateDiary(const wxString& parentFolder) const
{
    const wxString diary = Join(parentFolder, DiaryFolderName);
    const wxString settings = Join(diary, SettingsFileName);
    // MakeFolder makes the folder before the last separator: one level each.
    for (const wxString& folder : {diary, Join(diary, DataFolderName), Join(diary, ImageFolderName)})
        MakeFolder(folder + pathSeparator);
    if (!FileExists(settings))
        SaveTextFile(settings, MakeDefaultSettingText());
    // Switching to a diary that could not be made would leave the user
    // writing into nowhere: stay with the current one.
    return FileExists(settings) && WriteCurrentConfig(settings);
}

wxString Config::GetHelpIndexPath() const
{
    const wxString language = ReadLanguage().BeforeFirst('_');
    // The language comes from the settings file: it must name a folder
    // inside the help folder, never lead out of it.
    if (!language.empty() && !language.Contains(pathSeparator) && !language.Contains("..")) {
        const wxString page = Join(Join(paths_.helpFolder, language), kHelpIndexName);
        if (FileExists(page))
            return page;
    }
    return Join(Join(paths_.helpFolder, kFallbackHelpLanguage), kHelpIndexName);
}

wxString Config::GetVersionComment(const wxString& key) const
{
    if (key != "VersionComment")
        return wxString();
    return wxString("<html><head></head><body bgcolor=\"white\"><center>") +
           "<table border=0 bgcolor=\"white\" hspace=\"0\" vspace=\"0\" cellpadding=\"10\">" +
           "<td><center><img src=\"./share/quenvar/res/Quenvar_60x60.png\"></center><p>" +
           (ReadLanguage() == "ja_JP" ? JapaneseCredits() : EnglishCredits()) +
           "</p></td></table></center></body></html>";
}
