// Runs the window tests inside a real wxApp on a virtual display (CTest
// starts each test through tests/support/run-on-virtual-display.sh).
#include "support/UnexpectedDialogHook.h"
#include "support/WxTestEnvironment.h"
#include "viewers/PagePictures.h"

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
    // As the program does when it starts.
    PagePictures::Install();
    int result;
    {
        UnexpectedDialogHook unexpectedDialogs;
        unexpectedDialogs.Register();
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
