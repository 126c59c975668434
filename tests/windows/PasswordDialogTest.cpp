#include "app/VelmoraSetPW.h"
#include "services/Index.h"

#include "ScriptedCommandPrompts.h"
#include "support/TestWorkDir.h"

#include <wx/textctrl.h>

namespace {

TEST(PasswordEntries, AcceptOnlyUpToEightLettersDigitsAndSigns)
{
    const struct {
        const char* first;
        const char* second;
        bool accepted;
    } cases[] = {
        {"abcd1234", "abcd1234", true},
        {"abcd12345", "abcd12345", false},
        {"ABCD1234", "abcd1234", false},
        {"ab+cd-12", "ab+cd-12", true},
        {"ab cd", "ab cd", false},
        {"ab_cd", "ab_cd", false},
        {" ", " ", false},
        {"", "", false},
        {"abc", "abd", false},
        {"日記", "日記", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VelmoraSetPW::AcceptsEntries(wxString::FromUTF8(c.first), wxString::FromUTF8(c.second)),
                  c.accepted)
            << "'" << c.first << "' / '" << c.second << "'";
    }
}

class PasswordDialogTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.InstallResources();
        dialog = std::make_unique<VelmoraSetPW>("Currently, password is not set", nullptr);
        dialog->SetPrompts(&prompts);
    }

    void Type(const char* first, const char* second)
    {
        dialog->FirstEntry()->ChangeValue(first);
        dialog->SecondEntry()->ChangeValue(second);
    }

    ScriptedCommandPrompts prompts;
    std::unique_ptr<VelmoraSetPW> dialog;
};

TEST_F(PasswordDialogTest, RefusedEntriesKeepTheDialogOpen)
{
    Type("abcd12345", "abcd12345");
    ASSERT_TRUE(ClickButton(dialog.get(), "OK"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], "Incorrect input");
    EXPECT_FALSE(dialog->resultFlag);
    EXPECT_EQ(dialog->FirstEntry()->GetValue(), "abcd12345");

    Type("abcd1234", "abcd1234");
    ASSERT_TRUE(ClickButton(dialog.get(), "OK"));
    EXPECT_TRUE(dialog->resultFlag);
    EXPECT_EQ(dialog->resultPassword, "abcd1234");
    EXPECT_EQ(prompts.messages.size(), 1u);
    // The opener stores it; the dialog itself writes nothing.
    EXPECT_FALSE(work.Exists("share/quenvar/design/user.cfg"));
}

TEST_F(PasswordDialogTest, ReleaseRemovesTheStoredPasswordAtOnce)
{
    ASSERT_TRUE(Index().SetPassword("secret1"));
    ASSERT_TRUE(work.Exists("share/quenvar/design/user.cfg"));
    Type("ignored", "ignored");
    ASSERT_TRUE(ClickButton(dialog.get(), "Release"));
    EXPECT_TRUE(dialog->releasedFlag);
    EXPECT_FALSE(dialog->resultFlag);
    EXPECT_FALSE(work.Exists("share/quenvar/design/user.cfg"));
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
