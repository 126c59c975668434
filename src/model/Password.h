#ifndef QUENVAR_MODEL_PASSWORD_H
#define QUENVAR_MODEL_PASSWORD_H

#include "model/Config.h"

// The start-up lock: only the crypt(3) hash of the password is kept, in
// user.cfg of the installation's design folder, so one password locks every
// diary opened from this working folder.
class Password : public Config {
public:
    Password();
    ~Password() override;

    bool IsPasswordSet() const;
    // False when the hash could not be made or written; the old state stays.
    bool SetPassword(const wxString& password) const;
    // True only when a password was set and user.cfg is gone now.
    bool ClearPassword() const;
    bool CheckPassword(const wxString& password) const;

private:
    std::string Hash(const wxString& password) const;
};

#endif
