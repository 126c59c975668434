#ifndef QUENVAR_APP_STARTUP_H
#define QUENVAR_APP_STARTUP_H

#include <wx/string.h>

class StartUpPrompts;
class wxSingleInstanceChecker;

// The program's start-up before the main window: the language and its
// catalogs, one process per diary, the password, the diary's location.
class StartUp {
public:
    enum class Outcome {
        Continue,  // open the main window
        Refused    // a second process or a wrong password: end with status 0
    };

    explicit StartUp(StartUpPrompts& prompts);

    Outcome Run(wxSingleInstanceChecker& singleInstance);
    const wxString& Language() const { return language_; }

private:
    StartUpPrompts& prompts_;
    wxString language_;
};

#endif
