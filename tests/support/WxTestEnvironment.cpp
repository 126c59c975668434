/*
 * Makes test runs repeatable and turns failed wx assertions and broken contracts into failures of
 * the running test. FixTestEnvironment settles locale and time zone before wx starts;
 * InstallWxTestHooks needs wx running.
 */
#include "support/WxTestEnvironment.h"

#include "model/Contract.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
}

void FailOnBrokenContract(const char* function, const char* contract)
{
    ADD_FAILURE() << function << " was called without " << contract;
}

}  // namespace

void FixTestEnvironment()
{
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    // Reads LC_ALL from the environment, so it must follow the setenv.
    std::setlocale(LC_ALL, "");
}

void InstallWxTestHooks()
{
    wxSetAssertHandler(FailOnAssert);
    Contract::SetHandler(FailOnBrokenContract);
    // The caller owns the old target that SetActiveTarget returns.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
}
