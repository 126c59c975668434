// Runs the window tests inside a real wxApp; started under xvfb-run.
#include "support/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class WindowTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    FixTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new WindowTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    InstallWxTestHooks();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
