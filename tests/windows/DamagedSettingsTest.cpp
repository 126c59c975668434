// A diary whose velmora.cfg cannot be read: at start the user learns that
// its settings cannot be read and that nothing will be written to it, and
// chooses another diary or ends the program; the file stays as it is, and a
// second process on that diary is still refused.
#include "app/StartUp.h"
#include "app/StartUpPrompts.h"
#include "model/Config.h"
#include "services/Index.h"

#include "OtherDiaryProcess.h"
#include "support/TestWorkDir.h"

#include <wx/snglinst.h>
#include <wx/translation.h>

#include <deque>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class AnsweringPrompts : public StartUpPrompts {
public:
    std::deque<bool> answers;     // to the questions, in turn; then No
    std::deque<wxString> files;   // chosen in turn; then a cancelled chooser
    std::vector<wxString> questions;
    std::vector<wxString> messages;

    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        messages.push_back(caption + ": " + message);
    }
    bool Confirm(const wxString& question, const wxString&) override
    {
        questions.push_back(question);
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    wxString ChooseFile(const wxString&, const wxString&, const wxString&) override
    {
        if (files.empty())
            return wxString();
        const wxString file = files.front();
        files.pop_front();
        return file;
    }
    bool ChooseLanguage(wxString&) override { return false; }
    wxString AskPassword() override { return wxString(); }
};

class DamagedSettingsTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.InstallResources();
        ASSERT_EQ(::mkdir(work.Path("other").c_str(), 0777), 0);
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("other"))));
        otherSettings = Config().Paths().diarySettingsFile;
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
        damagedSettings = Config().Paths().diarySettingsFile;
        std::mt19937 random(5);
        std::string noise(3000, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        work.Write("velmora/velmora.cfg", noise);
    }
    void TearDown() override
    {
        DiaryOwnership::Release();
        wxTranslations::Set(nullptr);
    }

    StartUp::Outcome Start(AnsweringPrompts& prompts)
    {
        wxSingleInstanceChecker checker;
        return StartUp(prompts).Run(checker);
    }
    wxString Current() const { return wxString::FromUTF8(work.Read("current.cfg")).BeforeFirst('\n'); }

    wxString otherSettings;
    wxString damagedSettings;
};

TEST_F(DamagedSettingsTest, TheUserIsToldAndMayEndTheProgram)
{
    const std::string before = work.Read("velmora/velmora.cfg");
    AnsweringPrompts prompts;
    EXPECT_EQ(Start(prompts), StartUp::Outcome::Refused);
    ASSERT_EQ(prompts.questions.size(), 1u);
    const wxString& question = prompts.questions[0];
    EXPECT_TRUE(question.Contains("The settings file of this diary cannot be read")) << question;
    EXPECT_TRUE(question.Contains(damagedSettings)) << question;
    EXPECT_TRUE(question.Contains("Nothing will be written to it.")) << question;
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), before);
    EXPECT_EQ(Current(), damagedSettings);
}

TEST_F(DamagedSettingsTest, TheUserMayChooseAnotherDiary)
{
    const std::string before = work.Read("velmora/velmora.cfg");
    work.Write("notes.txt", "not a diary");
    AnsweringPrompts prompts;
    prompts.answers = {true, true};
    prompts.files = {wxString::FromUTF8(work.Path("notes.txt")), otherSettings};
    EXPECT_EQ(Start(prompts), StartUp::Outcome::Continue);
    EXPECT_EQ(prompts.questions.size(), 2u);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].Contains("is not the settings file of a diary")) << prompts.messages[0];
    EXPECT_EQ(Current(), otherSettings);
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), before);
}

// A settings file far larger than any diary's is refused at once, saying
// why; once the user has chosen another diary, the start names that
// diary's files that are left out, and the program goes on.
TEST_F(DamagedSettingsTest, FilesFarTooLargeOrNotPlainAreNamedAndTheProgramGoesOn)
{
    ASSERT_EQ(::truncate(work.Path("velmora/velmora.cfg").c_str(), off_t{5} << 30), 0);
    ASSERT_EQ(::mkfifo(work.Path("other/velmora/search_list.cfg").c_str(), 0600), 0);
    AnsweringPrompts prompts;
    prompts.answers = {true};
    prompts.files = {otherSettings};
    EXPECT_EQ(Start(prompts), StartUp::Outcome::Continue);
    ASSERT_EQ(prompts.questions.size(), 1u);
    // In the language of the settings' defaults, those of the file being
    // unreadable.
    EXPECT_TRUE(prompts.questions[0].Contains(damagedSettings)) << prompts.questions[0];
    EXPECT_TRUE(prompts.questions[0].Contains("64 MB")) << prompts.questions[0];
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].Contains(wxString::FromUTF8(work.Path("other/velmora/search_list.cfg"))))
        << prompts.messages[0];
    EXPECT_EQ(Current(), otherSettings);
}

TEST_F(DamagedSettingsTest, ASecondProcessIsStillRefused)
{
    OtherDiaryProcess other(Config().Paths().diaryFolder);
    ASSERT_TRUE(other.Holds());
    AnsweringPrompts prompts;
    prompts.answers = {true};
    prompts.files = {otherSettings};
    EXPECT_EQ(Start(prompts), StartUp::Outcome::Refused);
    EXPECT_TRUE(prompts.questions.empty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], "Overlapping start: The data is already available");
    EXPECT_EQ(Current(), damagedSettings);
}

}  // namespace
