/*
 * Runs Config against a scratch work folder and checks the files it leaves and the paths and pages
 * it returns. The link between steps is current.cfg, which holds the path of the settings file of
 * the diary in use: creating a diary rewrites it, and a Config built afterwards takes its folder
 * and language from there. So each test lays out its files first and only then builds the Config
 * it checks.
 */
#include "model/Config.h"

#include "support/TestWorkDir.h"

#include <algorithm>

namespace {

class NewDiaryTest : public WorkDirTest {
protected:
    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }

    // Makes a one-setting diary the current one. Call it before building the Config to be checked;
    // a later call overwrites both files, so one test can go through several languages.
    void UseLanguage(const std::string& language) const
    {
        work.Write("d/velmora/velmora.cfg", "GEN_LANGUAGE=" + language + "\n");
        work.Write("current.cfg", work.Path("d/velmora/velmora.cfg"));
    }
};

TEST_F(NewDiaryTest, AFreshFolderGetsADiaryWithDefaultSettings)
{
    // The file is there only to make the parent folder exist, as CreateDiary fails under a missing
    // one.
    work.Write("home/.keep", "");
    ASSERT_TRUE(Config().CreateDiary(Abs("home")));
    EXPECT_TRUE(work.Exists("home/velmora/data"));
    EXPECT_TRUE(work.Exists("home/velmora/img"));
    EXPECT_EQ(work.Read("current.cfg"), work.Path("home/velmora/velmora.cfg"));

    const std::string settings = work.Read("home/velmora/velmora.cfg");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(settings.rfind("# 一般 GEN_\nGEN_DIARY_ID=", 0), 0u);
    // The last 14 characters are 12 of text and a newline on each side, so the setting must be a
    // whole line and the last one.
    EXPECT_EQ(settings.substr(settings.size() - 14), "\nEDIT_FONT=12\n");
    EXPECT_EQ(settings.find("GEN_DATA_FILE"), std::string::npos);
    EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), 135);

    const Config config;
    EXPECT_EQ(config.Paths().diaryFolder, Abs("home/velmora"));
    // Eight digits, an underscore and six digits make 15, the form of 20100901_000000.
    EXPECT_EQ(config.ReadDiaryId().length(), 15u);
}

TEST_F(NewDiaryTest, AnExistingDiaryKeepsItsSettingsAndGetsItsMissingFolders)
{
    const std::string own = "GEN_DIARY_ID=20100901_000000\nGEN_DATA_FILE=201009.txt\n";
    work.Write("old/velmora/velmora.cfg", own);
    // Gives the diary one of its two folders, with a file inside that must survive while the other
    // folder is added.
    work.Write("old/velmora/img/.keep", "");
    ASSERT_TRUE(Config().CreateDiary(Abs("old")));
    EXPECT_EQ(work.Read("old/velmora/velmora.cfg"), own);
    EXPECT_TRUE(work.Exists("old/velmora/data"));
    EXPECT_TRUE(work.Exists("old/velmora/img/.keep"));
    EXPECT_EQ(work.Read("current.cfg"), work.Path("old/velmora/velmora.cfg"));
}

TEST_F(NewDiaryTest, AMissingParentMakesNothingAndKeepsTheCurrentDiary)
{
    work.Write("mine/velmora/velmora.cfg", "GEN_DIARY_NAME=mine\n");
    work.Write("current.cfg", work.Path("mine/velmora/velmora.cfg"));
    EXPECT_FALSE(Config().CreateDiary(Abs("missing/parent")));
    // Looks at the upper folder, so a parent made halfway before the failure would show.
    EXPECT_FALSE(work.Exists("missing"));
    EXPECT_EQ(work.Read("current.cfg"), work.Path("mine/velmora/velmora.cfg"));
}

TEST_F(NewDiaryTest, HelpPageOfTheLanguageOrElseEnglish)
{
    work.Write("share/quenvar/help/en/index.htm", "en");
    work.Write("share/quenvar/help/English/index.htm", "English");
    work.Write("share/quenvar/help/de/index.htm", "de");
    // Bait for the last case: ".._XX" cut at its underscore leaves "..", which would lead from the
    // help folder to this page. English is expected instead.
    work.Write("share/quenvar/index.htm", "outside the help folder");
    const struct {
        const char* language;
        const char* page;
    } cases[] = {
        {"de_DE", "share/quenvar/help/de/index.htm"},
        {"en_US", "share/quenvar/help/en/index.htm"},
        {"ja_JP", "share/quenvar/help/en/index.htm"},  // no Japanese page here
        {"English", "share/quenvar/help/English/index.htm"},
        {"../help/de_XX", "share/quenvar/help/en/index.htm"},
        {".._XX", "share/quenvar/help/en/index.htm"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(Config().GetHelpIndexPath(), Abs(c.page)) << c.language;
    }
}

TEST_F(NewDiaryTest, AboutPageInBothLanguages)
{
    const wxString head = "<html><head></head><body bgcolor=\"white\"><center>"
                          "<table border=0 bgcolor=\"white\" hspace=\"0\" vspace=\"0\" cellpadding=\"10\">"
                          "<td><center><img src=\"./share/quenvar/res/Quenvar_60x60.png\"></center><p>";
    const wxString tail = "</p></td></table></center></body></html>";

    UseLanguage("en_US");
    EXPECT_EQ(Config().GetVersionComment("VersionComment"),
              head + "Software name: Quenvar<br>Version number: 4.1.0<br>Start: 2010-9-1<br>"
                     "Last build: 2019-9-9<br>Author:The Quenvar developers (quenvar@example.org)<br>"
                     "Homepage:https://www.example.org/quenvar/<br>Made in Japan" + tail);
    // Keys are matched with their case, and an unknown or empty one gives an empty text.
    EXPECT_EQ(Config().GetVersionComment("versionComment"), "");
    EXPECT_EQ(Config().GetVersionComment(""), "");

    UseLanguage("ja_JP");
    const wxString page = Config().GetVersionComment("VersionComment");
    EXPECT_TRUE(page.StartsWith(head));
    EXPECT_TRUE(page.EndsWith(wxString::FromUTF8("<br>日本製\u3000Made in Japan") + tail));
    for (const char* label : {"ソフト日本語名\uFF1A\u3000", "<br>ソフト英語名\uFF1A\u3000Quenvar<br>",
                              "<br>英語名カナ\uFF1A\u3000", "<br>バージョン\uFF1A\u30004.1.0<br>",
                              "開始\uFF1A\u30002010年9月1日<br>", "最終ビルド\uFF1A\u30002019年9月9日<br>",
                              "作者\uFF1A\u3000The Quenvar developers\u3000(quenvar@example.org)<br>"
                              "作者ホームページ\uFF1A\u3000https://www.example.org/quenvar/<br>"})
        EXPECT_TRUE(page.Contains(wxString::FromUTF8(label))) << label;
}

}  // namespace
