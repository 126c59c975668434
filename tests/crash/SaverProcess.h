#ifndef QUENVAR_TESTS_CRASH_SAVERPROCESS_H
#define QUENVAR_TESTS_CRASH_SAVERPROCESS_H

#include <wx/init.h>

// What every saving process of the crash tests does first: a fixed locale
// and time zone, the diary's working folder as its own, wx's base library
// started, and a wx assertion that ends the process instead of waiting.
class SaverProcess {
public:
    explicit SaverProcess(const char* workFolder);
    bool IsOk() const { return ok_; }

private:
    bool ok_ = false;
    wxInitializer initializer_;
};

#endif
