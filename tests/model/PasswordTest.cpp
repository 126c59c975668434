/*
 * Checks Password and DesCrypt against the system's own crypt_r, used as the reference for every
 * hash but one. The password lives as a salted hash in user.cfg under the work folder, not in the
 * object, so a test can write that file itself and have a new Password verify against it. Setting
 * writes the file, checking compares with it and clearing removes it.
 */
#include "model/DesCrypt.h"
#include "model/Password.h"

#include "support/TestWorkDir.h"

#include <crypt.h>

namespace {

const char* const kUserCfg = "share/quenvar/design/user.cfg";

// The result points into the local buffer and is copied into the returned string before that
// buffer goes.
std::string SystemCrypt(const std::string& key, const char* salt)
{
    crypt_data data{};
    return crypt_r(key.c_str(), salt, &data);
}

class PasswordTest : public WorkDirTest {};

TEST_F(PasswordTest, StoresTheCryptHashAndVerifiesAsCryptDoes)
{
    const struct {
        const char* set;     // UTF-8
        const char* tried;   // UTF-8
        bool matches;
    } cases[] = {
        {"", "", true},
        {"", "x", false},
        {"secret", "secret", true},
        {"secret", "Secret", false},
        {"abcdefghi", "abcdefgh", true},   // only eight bytes count
        {"abcdefgh", "abcdefgX", false},
        {"C)", "\xc3\xa9", true},          // "é" is C3 A9: without the top bits, "C)"
        {"\xe6\x97\xa5\xe8\xa8\x98", "\xe6\x97\xa5\xe8\xa8\x98", true},
    };
    // The cases share one user.cfg, so each SetPassword must also replace the hash of the case
    // before.
    for (const auto& c : cases) {
        const Password password;
        ASSERT_TRUE(password.SetPassword(wxString::FromUTF8(c.set))) << c.set;
        EXPECT_TRUE(password.IsPasswordSet());
        const std::string stored = work.Read(kUserCfg);
        EXPECT_EQ(stored, SystemCrypt(c.set, "Qv")) << c.set;
        // Two characters of salt and eleven of hash, with no newline after them.
        EXPECT_EQ(stored.size(), 13u);
        EXPECT_EQ(password.CheckPassword(wxString::FromUTF8(c.tried)), c.matches) << c.set << " / " << c.tried;
    }
    // A fixed value, so DesCrypt is also held to something other than the system library.
    EXPECT_EQ(DesCrypt("", "Qv"), "QvN6RonElR09k");
}

TEST_F(PasswordTest, OnlyTheFirstLineOfUserCfgIsCompared)
{
    work.Write(kUserCfg, SystemCrypt("pass", "Qv") + "\nanything else\n");
    EXPECT_TRUE(Password().CheckPassword("pass"));
    EXPECT_FALSE(Password().CheckPassword("other"));
}

TEST_F(PasswordTest, WithoutUserCfgNothingIsSetAndNothingVerifies)
{
    const Password password;
    EXPECT_FALSE(password.IsPasswordSet());
    // An empty password verifies only once it has been set; with no file even that fails.
    EXPECT_FALSE(password.CheckPassword(""));
    EXPECT_FALSE(password.ClearPassword());
    EXPECT_FALSE(work.Exists(kUserCfg));

    ASSERT_TRUE(password.SetPassword("pass"));
    EXPECT_TRUE(password.ClearPassword());
    EXPECT_FALSE(work.Exists(kUserCfg));
    EXPECT_FALSE(password.IsPasswordSet());
    EXPECT_FALSE(password.CheckPassword("pass"));
}

// crypt(3) refuses a key of 512 bytes or more: a long password could not be
// set although only its first eight bytes count (found by the fuzz target).
TEST_F(PasswordTest, ALongPasswordIsSetByItsFirstEightBytes)
{
    // At three bytes each, 171 characters make 513 bytes, just past the limit, where 170 would
    // make 510.
    for (const size_t characters : {200, 171, 600}) {
        SCOPED_TRACE(characters);
        wxString password;
        for (size_t i = 0; i < characters; ++i)
            password += wxUniChar(0x65E5);  // "日", three bytes
        const Password lock;
        ASSERT_TRUE(lock.SetPassword(password));
        // Eight bytes are two whole characters and two bytes of the third, so the key is cut
        // inside a character.
        EXPECT_EQ(work.Read(kUserCfg), SystemCrypt("\xe6\x97\xa5\xe6\x97\xa5\xe6\x97", "Qv"));
        EXPECT_TRUE(lock.CheckPassword(password));
        // Three characters are nine bytes and cover all eight that count; two are only six and
        // must fail.
        EXPECT_TRUE(lock.CheckPassword(password.Left(3)));
        EXPECT_FALSE(lock.CheckPassword(password.Left(2)));
    }
}

TEST_F(PasswordTest, DesCryptRefusesWhatCryptRefuses)
{
    // A refusal comes back as an empty string.
    EXPECT_EQ(DesCrypt("abc", "!!"), "");                      // salt outside the crypt alphabet
    EXPECT_EQ(DesCrypt("abc", "Q"), SystemCrypt("abc", "QQ"));  // a NUL second character repeats the first
}

}  // namespace
