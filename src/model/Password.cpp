/*
 * Keeps one DesCrypt hash in paths_.passwordFile: checking hashes the attempt and compares it with
 * the file's first line, while the file's mere existence counts as a password being set.
 */
#include "model/Password.h"

#include "model/DesCrypt.h"
#include "model/TextCodec.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace {

// Every hash is made with this salt, so a stored hash can be recomputed.
const char kSalt[2] = {'Q', 'v'};

}  // namespace

Password::Password() = default;
Password::~Password() = default;

std::string Password::Hash(const wxString& password) const
{
    return DesCrypt(TextCodec::ToUtf8(password), kSalt);
}

bool Password::IsPasswordSet() const
{
    return FileExists(paths_.passwordFile);
}

bool Password::SetPassword(const wxString& password) const
{
    const std::string hash = Hash(password);
    return !hash.empty() && WriteTextFile(paths_.passwordFile, wxString::FromUTF8(hash));
}

bool Password::ClearPassword() const
{
    if (!IsPasswordSet())
        return false;
    {
        wxLogNull quiet;
        wxRemoveFile(paths_.passwordFile);
    }
    // Looks for the file again, since the removal's own result is dropped.
    return !IsPasswordSet();
}

bool Password::CheckPassword(const wxString& password) const
{
    const std::string hash = Hash(password);
    // An empty hash is refused first, or it would match an empty first line.
    return !hash.empty() && ReadFirstLine(paths_.passwordFile) == wxString::FromUTF8(hash);
}
