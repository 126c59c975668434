// Runs the model and services tests without a display.
#include "support/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    FixTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    InstallWxTestHooks();
    return RUN_ALL_TESTS();
}
