#ifndef QUENVAR_APP_PA_QUENVARAPP_H
#define QUENVAR_APP_PA_QUENVARAPP_H

#include <wx/app.h>

#include <memory>

class wxSingleInstanceChecker;

// Starts the program for the current diary: language and catalogs, one
// process per diary, the password, the diary's location, the main window.
class PA_QuenvarApp : public wxApp {
public:
    PA_QuenvarApp();
    ~PA_QuenvarApp() override;

    bool OnInit() override;

private:
    std::unique_ptr<wxSingleInstanceChecker> singleInstance_;
};

wxDECLARE_APP(PA_QuenvarApp);

#endif
