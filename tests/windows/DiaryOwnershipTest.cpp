// One writer per diary: a diary that another process holds cannot be made
// current by "Change to a different diary" or "Create a new diary", and the
// program starts on it in no home folder.
#include "app/DiaryChange.h"
#include "app/StartUp.h"
#include "app/StartUpPrompts.h"
#include "model/Config.h"
#include "model/DiaryOwnership.h"
#include "services/Index.h"

#include "OtherDiaryProcess.h"
#include "ScriptedCommandPrompts.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"

#include <wx/snglinst.h>
#include <wx/translation.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Answers the start's questions with an empty string or false and keeps only the messages, so a
// start runs to its end without a user and the test can read what was said.
class StartPrompts : public StartUpPrompts {
public:
    std::vector<wxString> messages;
    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        // Caption and text are joined so that one comparison checks both, as in "Overlapping
        // start: The data is already available".
        messages.push_back(caption + ": " + message);
    }
    wxString ChooseFile(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    bool ChooseLanguage(wxString&) override { return false; }
    wxString AskPassword() override { return wxString(); }
    bool Confirm(const wxString&, const wxString&) override { return false; }
};

class DiaryOwnershipTest : public WorkDirTest {
protected:
    // Creating a diary also makes it the current one, so the order counts: "other" comes first,
    // and the diary in the work folder ends up current and claimed by this process.
    void SetUp() override
    {
        ASSERT_EQ(::mkdir(work.Path("other").c_str(), 0777), 0);
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Path("other"))));
        // Read before the second CreateDiary, after which Config() gives the paths of the later
        // diary.
        otherSettings = Config().Paths().diarySettingsFile;
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
        ASSERT_EQ(DiaryOwnership::Take(Index().diaryFolder), DiaryOwnership::Claim::Ours);
        ownSettings = Config().Paths().diarySettingsFile;
    }
    // The claim is made through static calls and would outlive the fixture, so it is given back
    // before the next test.
    void TearDown() override { DiaryOwnership::Release(); }

    wxString CurrentSettings() const { return wxString::FromUTF8(work.Read("current.cfg")).BeforeFirst('\n'); }

    wxString ownSettings;
    wxString otherSettings;
};

TEST_F(DiaryOwnershipTest, ADiaryAnotherProcessHoldsIsNotMadeCurrent)
{
    OtherDiaryProcess other(Config::DiaryFolderOf(otherSettings));
    ASSERT_TRUE(other.Holds());

    ScriptedCommandPrompts prompts;
    prompts.file = otherSettings;
    EXPECT_FALSE(DiaryChange::AskAndSwitch(prompts));
    prompts.folder = wxString::FromUTF8(work.Path("other"));
    EXPECT_FALSE(DiaryChange::AskAndCreate(prompts));
    ASSERT_EQ(prompts.messages.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(prompts.messages[i], "The data is already available");
        EXPECT_EQ(prompts.captions[i], "Overlapping start");
    }
    EXPECT_EQ(CurrentSettings(), ownSettings);
    EXPECT_FALSE(DiaryOwnership::HeldByAnother(Index().diaryFolder)) << "this process let go of its diary";

    // Once the other process has ended (a crash included), the diary is free.
    other.End();
    // prompts.file still names the other diary, so this is the same switch that was refused above;
    // the message count stays at two because success reports nothing.
    EXPECT_TRUE(DiaryChange::AskAndSwitch(prompts));
    EXPECT_EQ(CurrentSettings(), otherSettings);
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(DiaryOwnershipTest, AStartWithAnotherHomeIsRefusedWhileAnotherProcessHoldsTheDiary)
{
    work.InstallResources();
    // SetUp claimed this diary for the test process; the other process can hold it only after that
    // claim is given up.
    DiaryOwnership::Release();
    OtherDiaryProcess other(Index().diaryFolder);
    ASSERT_TRUE(other.Holds());

    StartPrompts prompts;
    StartUp::Outcome outcome;
    {
        // By default wxSingleInstanceChecker keeps its lock file in the home folder, so a
        // different HOME hides one start from another. The refusal must then come from the diary's
        // ownership.
        const ScopedEnvironment otherHome("HOME", work.Path("other"));
        wxSingleInstanceChecker checker;
        outcome = StartUp(prompts).Run(checker);
    }
    EXPECT_EQ(outcome, StartUp::Outcome::Refused);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], _("Overlapping start") + ": " + _("The data is already available"));
    // The translations object is global to the process; clearing it lets later tests compare
    // untranslated texts.
    wxTranslations::Set(nullptr);
}

}  // namespace
