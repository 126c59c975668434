#include "app/StartUp.h"
#include "app/StartUpPrompts.h"
#include "model/CommitRecord.h"
#include "model/DiaryOwnership.h"
#include "services/Index.h"

#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"
#include "support/ToolkitLocale.h"

#include <wx/snglinst.h>
#include <wx/translation.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers start-up's questions as a user would, and remembers what was asked.
class ScriptedPrompts : public StartUpPrompts {
public:
    bool confirmLanguage = true;
    wxString language = "en_GB";
    wxString password;
    std::vector<wxString> messages;
    int languageDialogs = 0;
    int passwordPrompts = 0;

    void ShowMessage(const wxString& message, const wxString&) override { messages.push_back(message); }
    wxString ChooseFile(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    bool ChooseLanguage(wxString& code) override
    {
        ++languageDialogs;
        code = language;
        return confirmLanguage;
    }
    bool Confirm(const wxString&, const wxString&) override { return false; }
    wxString AskPassword() override
    {
        ++passwordPrompts;
        return password;
    }
};

class StartUpTest : public WorkDirTest {
protected:
    void SetUp() override { work.InstallResources(); }
    void TearDown() override { wxTranslations::Set(nullptr); }

    // One start of the program; the previous start's lock is released first,
    // as when that process ended.
    StartUp::Outcome Start(ScriptedPrompts& prompts, wxString* language = nullptr)
    {
        checker = std::make_unique<wxSingleInstanceChecker>();
        StartUp startUp(prompts);
        const StartUp::Outcome outcome = startUp.Run(*checker);
        if (language)
            *language = startUp.Language();
        return outcome;
    }
    std::unique_ptr<wxSingleInstanceChecker> checker;
};

TEST_F(StartUpTest, FirstStartAsksTheLanguageCreatesADiaryAndStoresIt)
{
    ScriptedPrompts prompts;
    ASSERT_EQ(Start(prompts), StartUp::Outcome::Continue);
    EXPECT_EQ(prompts.languageDialogs, 1);
    EXPECT_EQ(prompts.passwordPrompts, 0);
    ASSERT_TRUE(work.Exists("velmora/velmora.cfg"));
    EXPECT_TRUE(work.Exists("current.cfg"));
    EXPECT_EQ(Index().ReadLanguage(), "en_GB");
    ASSERT_EQ(prompts.messages.size(), 1u);  // where the new diary is

    // The next start asks nothing and keeps the stored language.
    ScriptedPrompts again;
    again.language = "ko_KR";
    wxString language;
    ASSERT_EQ(Start(again, &language), StartUp::Outcome::Continue);
    EXPECT_EQ(again.languageDialogs, 0);
    EXPECT_TRUE(again.messages.empty());
    EXPECT_EQ(language, "en_GB");
}

TEST_F(StartUpTest, ARecordOfAnUnfinishedSaveThatCannotBeTrustedIsSetAsideAndReported)
{
    ScriptedPrompts first;
    ASSERT_EQ(Start(first), StartUp::Outcome::Continue);
    work.Write("velmora/.quenvar-commit", "quenvar commit record 2\ncommit\nremove\tvelmora.cfg\nend\n");

    ScriptedPrompts prompts;
    ASSERT_EQ(Start(prompts), StartUp::Outcome::Continue);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].Contains(Index().diaryFolder)) << prompts.messages[0];
    EXPECT_TRUE(work.Exists("velmora/velmora.cfg"));
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
}

TEST_F(StartUpTest, ASaveCutShortIntoTheSettingsFileCurrentCfgNamesIsFinished)
{
    ScriptedPrompts first;
    ASSERT_EQ(Start(first), StartUp::Outcome::Continue);
    const std::string settings = work.Read("velmora/velmora.cfg") + "GEN_DATA_FILE=202401.txt\n";
    const std::string january = "January's lines\n";
    work.Write("velmora/other.cfg", work.Read("velmora/velmora.cfg"));
    ASSERT_TRUE(Index().WriteCurrentConfig(wxString::FromUTF8(work.Path("velmora/other.cfg"))));
    // Killed after the commit's record: nothing is in place yet.
    work.Write("velmora/.other.cfg.commitAbC123", settings);
    work.Write("velmora/data/2024/.202401.txt.commitAbC123", january);
    CommitRecord record;
    record.state = CommitRecord::State::Committed;
    record.renames = {{".other.cfg.commitAbC123", "other.cfg", settings.size(),
                       CommitRecord::Digest(settings.data(), settings.size())},
                      {"data/2024/.202401.txt.commitAbC123", "data/2024/202401.txt", january.size(),
                       CommitRecord::Digest(january.data(), january.size())}};
    work.Write("velmora/.quenvar-commit", record.Text());

    ScriptedPrompts prompts;
    ASSERT_EQ(Start(prompts), StartUp::Outcome::Continue);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(work.Exists("velmora/.quenvar-commit"));
    EXPECT_EQ(work.Read("velmora/data/2024/202401.txt"), january);
    Index index;
    EXPECT_EQ(index.ListDataFiles(index.ReadSettingLines()), wxArrayString(1, "202401.txt"));
}

TEST_F(StartUpTest, CancelledLanguageDialogMeansJapanese)
{
    ScriptedPrompts prompts;
    prompts.confirmLanguage = false;
    ASSERT_EQ(Start(prompts), StartUp::Outcome::Continue);
    EXPECT_EQ(Index().ReadLanguage(), "ja_JP");
    EXPECT_EQ(_("Incorrect password."), wxString::FromUTF8("パスワードが違います。"));
}

// GTK's own texts (the file chooser's buttons) speak the diary's language
// from the locale a wx 3.2 program starts in: every category "C", where the
// C library's catalogs ignore the desktop's list of languages. The tests'
// own process sets its locale from LC_ALL=C.UTF-8, which would hide a
// start that leaves the locale as it found it.
TEST_F(StartUpTest, TheToolkitsOwnTextsSpeakTheDiarysLanguageFromTheLocaleAProgramStartsIn)
{
    ScriptedPrompts first;
    ASSERT_EQ(Start(first), StartUp::Outcome::Continue);
    const struct {
        const char* desktop;   // LANG
        const char* language;  // the diary's
        const char* cancel;    // GTK's Cancel
    } rows[] = {
        {"ja_JP.UTF-8", "ja_JP", "キャンセル(_C)"},
        {"en_GB.UTF-8", "ja_JP", "キャンセル(_C)"},
        {"ja_JP.UTF-8", "en_GB", "_Cancel"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.desktop) + " " + row.language);
        const KeptLocale kept;
        const ScopedEnvironment all("LC_ALL", std::nullopt);
        const ScopedEnvironment lang("LANG", std::string(row.desktop));
        const ScopedEnvironment languages("LANGUAGE", std::nullopt);
        std::setlocale(LC_ALL, "C");
        ASSERT_TRUE(Index().WriteLanguage(row.language));
        ScriptedPrompts prompts;
        ASSERT_EQ(Start(prompts), StartUp::Outcome::Continue);
        EXPECT_EQ(ToolkitText("_Cancel"), row.cancel);
    }
}

TEST_F(StartUpTest, SecondProcessOnTheSameDiaryIsRefused)
{
    ScriptedPrompts first;
    ASSERT_EQ(Start(first), StartUp::Outcome::Continue);

    // This process holds the diary's lock, though the diary was made by this
    // first start; a second process is refused before any password prompt.
    const pid_t child = fork();
    if (child == 0) {
        if (!DiaryOwnership::HeldByAnother(Index().diaryFolder))
            _exit(4);
        wxSingleInstanceChecker childChecker;
        ScriptedPrompts childPrompts;
        const bool refused = StartUp(childPrompts).Run(childChecker) == StartUp::Outcome::Refused;
        const bool toldWhy = !childPrompts.messages.empty() &&
                             childPrompts.messages.back() == _("The data is already available") &&
                             childPrompts.passwordPrompts == 0;
        _exit(!refused ? 2 : !toldWhy ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: not refused, 3: refused without the message, 4: the diary is not held";
}

TEST_F(StartUpTest, PasswordIsAskedAndAWrongOneRefused)
{
    ScriptedPrompts setUp;
    ASSERT_EQ(Start(setUp), StartUp::Outcome::Continue);
    ASSERT_TRUE(Index().SetPassword("secret"));

    ScriptedPrompts wrong;
    wrong.password = "guess";
    EXPECT_EQ(Start(wrong), StartUp::Outcome::Refused);
    ASSERT_FALSE(wrong.messages.empty());
    // In the language start-up chose, through its catalog.
    EXPECT_EQ(wrong.messages.back(), _("Incorrect password."));

    ScriptedPrompts cancelled;  // a cancelled prompt is an empty entry
    EXPECT_EQ(Start(cancelled), StartUp::Outcome::Refused);

    ScriptedPrompts right;
    right.password = "secret";
    EXPECT_EQ(Start(right), StartUp::Outcome::Continue);
    EXPECT_EQ(right.passwordPrompts, 1);
}

}  // namespace
