#ifndef QUENVAR_APP_STARTUP_H
#define QUENVAR_APP_STARTUP_H

#include <wx/string.h>

class StartUpPrompts;
class wxSingleInstanceChecker;

// The program's start-up before the main window: the language and its
// catalogs, one process per diary, a diary whose settings can be read, the
// password, the diary's location.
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
    Outcome RefuseOverlapping();
    // Asks whether to choose another diary in place of the one whose
    // settings file cannot be read; true once current.cfg names the chosen
    // one, false when the user would rather end the program.
    bool ChooseAnotherDiary(const wxString& unreadable);

    StartUpPrompts& prompts_;
    wxString language_;
};

#endif
