/*
 * Checks the dialog that sets the lock's password, first its rules and then its window.
 * CheckEntries is tried on pairs of entries with no dialog made. The fixture then builds a real
 * dialog whose messages land in scripted prompts, and the tests fill the fields, click the buttons
 * and read the result flags. OK leaves the password in the dialog for its opener, while Release
 * acts on the stored file itself.
 */
#include "app/VelmoraSetPW.h"
#include "services/Index.h"

#include "ScriptedCommandPrompts.h"
#include "support/TestWorkDir.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

namespace {

TEST(PasswordEntries, SayWhyTheyAreRefused)
{
    using Fault = VelmoraSetPW::Fault;
    // Eight characters pass and nine are too long. The comparison heeds case, "+" and "-" are
    // accepted where a space or underscore is not, and two blank entries have a fault of their
    // own.
    const struct {
        const char* first;
        const char* second;
        Fault fault;
    } cases[] = {
        {"abcd1234", "abcd1234", Fault::None},
        {"abcd12345", "abcd12345", Fault::TooLong},
        {"Secret12xyz", "Secret12xyz", Fault::TooLong},
        {"ABCD1234", "abcd1234", Fault::Mismatch},
        {"abc", "abd", Fault::Mismatch},
        {"ab+cd-12", "ab+cd-12", Fault::None},
        {"ab cd", "ab cd", Fault::Characters},
        {"ab_cd", "ab_cd", Fault::Characters},
        {" ", " ", Fault::Characters},
        {"", "", Fault::Empty},
        {"日記", "日記", Fault::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VelmoraSetPW::CheckEntries(wxString::FromUTF8(c.first), wxString::FromUTF8(c.second)), c.fault)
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

    // Declared before the dialog, which is given its address: members are destroyed in reverse
    // order, so the dialog goes first.
    ScriptedCommandPrompts prompts;
    std::unique_ptr<VelmoraSetPW> dialog;
};

TEST_F(PasswordDialogTest, RefusedEntriesSayWhyAndKeepTheDialogOpen)
{
    const struct {
        const char* first;
        const char* second;
        const char* message;
    } refused[] = {
        {"abcd1234", "abcd1243", "The two entries are not the same."},
        {"Secret12xyz", "Secret12xyz", "The password is longer than 8 characters."},
        {"ab_cd", "ab_cd", "A password may hold only letters, digits"},
    };
    for (const auto& r : refused) {
        Type(r.first, r.second);
        ASSERT_TRUE(ClickButton(dialog.get(), "OK"));
        ASSERT_FALSE(prompts.messages.empty());
        // Only the start is compared, since a message may go on after it.
        EXPECT_TRUE(prompts.messages.back().StartsWith(r.message)) << prompts.messages.back();
        EXPECT_EQ(prompts.captions.back(), "Setting a Password");
        EXPECT_FALSE(dialog->resultFlag);
        // A refusal leaves the typed text in place.
        EXPECT_EQ(dialog->FirstEntry()->GetValue(), r.first);
    }
    EXPECT_EQ(prompts.messages.size(), 3u);
    // The dialog says up front that more than eight characters do not count.
    EXPECT_TRUE(wxWindow::FindWindowByLabel("Only the first 8 characters count: the lock keeps no more.",
                                            dialog.get()));

    Type("abcd1234", "abcd1234");
    ASSERT_TRUE(ClickButton(dialog.get(), "OK"));
    EXPECT_TRUE(dialog->resultFlag);
    EXPECT_EQ(dialog->resultPassword, "abcd1234");
    // Still the three refusals: an accepted password raises no message.
    EXPECT_EQ(prompts.messages.size(), 3u);
    // The opener stores it; the dialog itself writes nothing.
    EXPECT_FALSE(work.Exists("share/quenvar/design/user.cfg"));
}

TEST_F(PasswordDialogTest, ReleaseRemovesTheStoredPasswordAtOnce)
{
    // Stored first, so that there is a file for Release to remove.
    ASSERT_TRUE(Index().SetPassword("secret1"));
    ASSERT_TRUE(work.Exists("share/quenvar/design/user.cfg"));
    // A pair OK would accept, so the unset resultFlag shows that Release does not take the entries
    // as a new password.
    Type("ignored", "ignored");
    ASSERT_TRUE(ClickButton(dialog.get(), "Release"));
    EXPECT_TRUE(dialog->releasedFlag);
    EXPECT_FALSE(dialog->resultFlag);
    EXPECT_FALSE(work.Exists("share/quenvar/design/user.cfg"));
    EXPECT_TRUE(prompts.messages.empty());
}

// Release, Cancel and OK share the row in equal parts, in that order.
TEST_F(PasswordDialogTest, TheThreeButtonsShareTheRowEqually)
{
    dialog->Show();
    std::vector<wxButton*> buttons;
    for (wxWindow* panel : dialog->GetChildren())
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child))
                buttons.push_back(button);
    // Children come in the order they were created, so they are sorted by position to compare them
    // as seen from left to right.
    std::sort(buttons.begin(), buttons.end(),
              [](wxButton* a, wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->GetLabel(), "Release");
    EXPECT_EQ(buttons[1]->GetId(), wxID_CANCEL);
    EXPECT_EQ(buttons[2]->GetId(), wxID_OK);
    const int rowWidth = buttons[0]->GetParent()->GetClientSize().GetWidth();
    // Ten pixels either way leave room for gaps and rounding: in a row of 300, a width from 90 to
    // 110 passes.
    for (wxButton* button : buttons)
        EXPECT_NEAR(button->GetSize().GetWidth(), rowWidth / 3, 10) << button->GetLabel();
}

}  // namespace
