// user.cfg, the start-up lock, as a user, an older version or a damaged disk
// may have left it, checked against a password, then the password set,
// checked and released as the password dialog does. Input: the file's
// bytes, a NUL, the password, a NUL, another password tried.
#include "FuzzDiary.h"

#include "model/Password.h"
#include "model/TextCodec.h"

#include <array>

namespace {

// What the hash keeps of a password: its first eight bytes up to a NUL,
// seven bits of each.
std::array<unsigned char, 8> KeyOf(const wxString& password)
{
    std::array<unsigned char, 8> key{};
    const std::string bytes = TextCodec::ToUtf8(password);
    for (size_t i = 0; i < key.size() && i < bytes.size() && bytes[i] != '\0'; ++i)
        key[i] = static_cast<unsigned char>(bytes[i]) & 0x7F;
    return key;
}

bool IsHash(const wxString& text)
{
    if (text.length() != 13 || !text.StartsWith("Qv"))
        return false;
    for (const wxUniChar c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '/'))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parts = FuzzDiary::SplitAtNul(data, size, 3);
    const wxString password = FuzzDiary::TextOf(parts[1]);
    const wxString other = FuzzDiary::TextOf(parts[2]);
    const Password lock;
    const std::string file = lock.Paths().passwordFile.utf8_string();
    FuzzDiary::WriteFile(file, parts[0]);

    FUZZ_CHECK(lock.IsPasswordSet());
    const bool openedBefore = lock.CheckPassword(password);
    const wxArrayString lines = FuzzDiary::LinesOf(parts[0]);
    const wxString firstLine = lines.empty() ? wxString() : lines[0];
    // Only a hash opens the lock, never an empty or damaged file.
    if (openedBefore)
        FUZZ_CHECK(IsHash(firstLine));

    FUZZ_CHECK(lock.SetPassword(password));
    const std::string hash = FuzzDiary::ReadFile(file);
    FUZZ_CHECK(IsHash(wxString::FromUTF8(hash)));
    FUZZ_CHECK(openedBefore == (firstLine == wxString::FromUTF8(hash)));
    FUZZ_CHECK(lock.CheckPassword(password));
    FUZZ_CHECK(lock.CheckPassword(other) == (KeyOf(other) == KeyOf(password)));

    FUZZ_CHECK(lock.ClearPassword());
    FUZZ_CHECK(!lock.IsPasswordSet());
    FUZZ_CHECK(!lock.CheckPassword(password));
    return 0;
}
