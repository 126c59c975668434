#include "app/PA_QuenvarApp.h"

#include "app/PA_QuenvarMain.h"
#include "app/StartUp.h"
#include "app/StartUpPrompts.h"
#include "viewers/PagePictures.h"

#include <wx/image.h>
#include <wx/snglinst.h>

#include <cstdlib>

PA_QuenvarApp::PA_QuenvarApp() = default;
PA_QuenvarApp::~PA_QuenvarApp() = default;

bool PA_QuenvarApp::OnInit()
{
    DialogStartUpPrompts prompts;
    singleInstance_ = std::make_unique<wxSingleInstanceChecker>();
    if (StartUp(prompts).Run(*singleInstance_) == StartUp::Outcome::Refused) {
        // A refusal is not an error: the process ends quietly with status 0.
        singleInstance_.reset();
        std::exit(0);
    }
    wxInitAllImageHandlers();
    // Every page, window, printout and preview alike, reads its pictures
    // through this from the first.
    PagePictures::Install();
    auto* main = new PA_QuenvarMain(nullptr);
    main->Show();
    SetTopWindow(main);
    return true;
}
