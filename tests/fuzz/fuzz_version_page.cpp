// The version-information page as our server, a proxy or a broken
// connection may deliver it: a local server answers the real fetch with the
// input, which is then saved as info.htm and read for the version and the
// announcement number. The first byte picks the answer's form: a page with
// its length, a page read to the end of the connection, a length that
// promises more than comes, or (any other value) the input as the whole
// raw answer, status line and headers included.
#include "FuzzDiary.h"

#include "services/Memo.h"
#include "support/PageServer.h"

#include <cstdio>
#include <cstdlib>

namespace {

PageServer* server = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzDiary::Setup();
    server = new PageServer;  // lives as long as the process
    const std::string url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/info/";
    ::setenv("QUENVAR_INFO_URL", url.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int form = data[0] % 4;
    const std::string page(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string response;
    switch (form) {
    case 0:
        response = PageServer::Ok(page);
        break;
    case 1:
        response = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + page;
        break;
    case 2:
        response = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(page.size() + 7) + "\r\n\r\n" + page;
        break;
    default:
        response = page;
        break;
    }
    server->Respond("/info/version_ja.htm", response);
    const std::string infoPage = "../info.htm";
    std::remove(FuzzDiary::DiaryPath(infoPage).c_str());

    const Memo memo;
    int version = -1;
    int notice = -1;
    wxString message;
    const bool fetched = memo.FetchVersionInfo(version, notice, message);
    if (form == 0 || form == 1) {
        // A whole page is saved byte for byte before anything is read from it.
        FUZZ_CHECK(fetched);
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(infoPage) == page);
    }
    if (form == 2) {
        // A page that broke off is no answer, and no info.htm is saved.
        FUZZ_CHECK(!fetched);
        FUZZ_CHECK(FuzzDiary::ReadDiaryFile(infoPage).empty());
    }
    return 0;
}
