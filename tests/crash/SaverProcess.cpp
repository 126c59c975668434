/*
 * Readies a test process in the constructor's order: environment and working folder, then wx, then
 * an assertion handler that prints to stderr and aborts.
 */
#include "SaverProcess.h"

#include <wx/string.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void AbortOnAssert(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "wx assertion at %s:%d: %s %s\n", file.utf8_str().data(), line, cond.utf8_str().data(),
                 msg.utf8_str().data());
    std::abort();
}

// Runs before wx starts, so wx starts in the folder and locale set here.
bool Prepare(const char* workFolder)
{
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    std::setlocale(LC_ALL, "");
    return ::chdir(workFolder) == 0;
}

}  // namespace

// The members' order in the class, ok_ before initializer_, makes Prepare run first; swapping them
// would start wx too early.
SaverProcess::SaverProcess(const char* workFolder) : ok_(Prepare(workFolder)), initializer_()
{
    ok_ = ok_ && initializer_.IsOk();
    if (ok_)
        wxSetAssertHandler(AbortOnAssert);
}
