/*
 * Runs Memo's fetches of the version page and the weather page against a small server on the
 * loopback address. Two environment variables carry the server's addresses, so PointAt has to run
 * before a fetch, and SetUp does that for each test. A test stores a response under a path,
 * fetches, then compares the return value, the outputs and the saved info.htm. The outputs start
 * from marker values, which shows whether a failed fetch left them alone.
 */
#include "services/Memo.h"

#include "support/PageServer.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"


#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Expected when no page was got at all, as with a 404 or a refused connection. A page that breaks
// off, is too large or cannot be saved leaves the caller's message as it was.
const char* const FailureText = "I was not able to get news and a version from the network.";

// A port on which nothing listens.
int ClosedPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so bind lets the system pick a free one and
    // getsockname reads its number back. The socket never listens and is closed before the return,
    // so a connection to that port is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// A diary whose pages come from the test's server.
class VersionFetchTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        PointAt(server.Port());
    }

    void PointAt(int port) const
    {
        // Memo puts "/version_ja.htm" or "/version_en.htm" behind the first address and the
        // encoded place name behind the second. Both move together, so a test can turn to a dead
        // port halfway through.
        const std::string host = "http://127.0.0.1:" + std::to_string(port);
        infoUrl.Set(host + "/info");
        weatherUrl.Set(host + "/weather?q=");
    }

    // A test that skips this call gets the Japanese page, while an empty code set here gives the
    // English one. A failed ASSERT leaves only this helper, not the test that called it.
    void UseLanguage(const char* language) const
    {
        ASSERT_TRUE(Config().CreateDiary(wxString::FromUTF8(work.Root())));
        ASSERT_TRUE(Config().WriteSettingLines(wxArrayString(1, wxString("GEN_LANGUAGE=") + language)));
    }

    struct Result {
        bool ok;
        int version;
        int notice;
        wxString message;
    };

    Result Fetch(std::chrono::milliseconds wait = WebPage::ProgramWait) const
    {
        // Neither -1, -2 nor "unchanged" is a value the served pages hold, so finding them
        // afterwards proves that the fetch did not write to that output.
        Result r{false, -1, -2, "unchanged"};
        Memo memo;
        memo.SetNetworkWait(wait);
        r.ok = memo.FetchVersionInfo(r.version, r.notice, r.message);
        return r;
    }

    PageServer server;
    const ScopedEnvironment infoUrl{"QUENVAR_INFO_URL", std::nullopt};
    const ScopedEnvironment weatherUrl{"QUENVAR_WEATHER_URL", std::nullopt};
};

TEST_F(VersionFetchTest, ReadsBothKeysAndSavesThePageByteForByte)
{
    // CRLF and LF lines, Japanese, a key's dots elsewhere on its line, two
    // announcement lines (the later decides) and a stray non-UTF-8 byte.
    const std::string page =
        "<html><body>\r\n"
        "<p>\xE6\x9C\x80\xE6\x96\xB0\xE7\x89\x88</p>\n"
        "Velmora2Version=4.2<a href=\"http://x.example/a.htm\">4.2</a>\r\n"
        "\n"
        "InfomationNumber=3\n"
        "InfomationNumber=7<br>\n"
        "\xFF</body></html>";
    server.Respond("/info/version_ja.htm", PageServer::Ok(page));
    work.Write("info.htm", "old page");

    // The version 4.2 is read as 42, without its dot, and the dots in the link behind it do not
    // count. The file must match to the byte, so neither the mixed line ends nor the byte 0xFF may
    // be converted on the way to the disk.
    const Result r = Fetch();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.version, 42);
    EXPECT_EQ(r.notice, 7);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(work.Read("info.htm"), page);
}

TEST_F(VersionFetchTest, TheLanguageChoosesThePage)
{
    const struct {
        const char* language;
        const char* path;
    } cases[] = {{"ja_JP", "/info/version_ja.htm"}, {"en_US", "/info/version_en.htm"},
                 {"en_GB", "/info/version_en.htm"}, {"", "/info/version_en.htm"}};
    for (const auto& c : cases) {
        UseLanguage(c.language);
        server.Respond(c.path, PageServer::Ok(std::string("Velmora2Version=1.0\n") + c.language));
        const Result r = Fetch();
        EXPECT_TRUE(r.ok) << c.language;
        EXPECT_EQ(r.version, 10) << c.language;
        EXPECT_EQ(r.notice, -2) << c.language;  // no line: left as passed
        // Three of the codes share one page, so the result alone would not show which path was
        // asked for in this round.
        EXPECT_EQ(server.Requested().back(), c.path) << c.language;
    }
}

TEST_F(VersionFetchTest, APageWithoutALengthIsReadToItsEnd)
{
    // With no Content-Length, the end of the connection marks the end of the page. The key stands
    // behind 200000 other bytes, so a read that stopped early would miss the 12.
    std::string page(200000, 'x');
    page += "\nInfomationNumber=12\n";
    server.Respond("/info/version_ja.htm", "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + page);
    const Result r = Fetch();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.notice, 12);
    EXPECT_EQ(work.Read("info.htm"), page);
}

TEST_F(VersionFetchTest, APageThatBreaksOffOrIsTooLargeFailsAndKeepsTheOldFile)
{
    // The first response promises 100 bytes and sends 37, the second runs past 2 MiB without
    // giving a length, and the third announces 5000000 bytes. Each holds a readable version 9, so
    // the markers show that nothing is taken from a page that did not arrive whole.
    const std::string cases[] = {
        "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nVelmora2Version=9\nInfomationNumber=9\n",
        "HTTP/1.0 200 OK\r\n\r\nVelmora2Version=9\n" + std::string(2 * 1024 * 1024, 'x'),
        "HTTP/1.0 200 OK\r\nContent-Length: 5000000\r\n\r\nVelmora2Version=9\n",
    };
    work.Write("info.htm", "old page");
    for (const std::string& response : cases) {
        server.Respond("/info/version_ja.htm", response);
        const Result r = Fetch();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.version, -1);
        EXPECT_EQ(r.notice, -2);
        EXPECT_EQ(r.message, "unchanged");
        EXPECT_EQ(work.Read("info.htm"), "old page");
    }
}

TEST_F(VersionFetchTest, AServerThatStallsIsGivenUpAfterTheNetworkWait)
{
    server.Respond("/info/version_ja.htm", "HTTP/1.0 200 OK\r\n\r\nVelmora2Version=9\n", true);
    work.Write("info.htm", "old page");
    const auto wait = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    const Result r = Fetch(wait);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.version, -1);
    EXPECT_EQ(work.Read("info.htm"), "old page");
    EXPECT_GE(waited, wait);
    // Not the default wait, nor the server's own hold of twenty seconds:
    // far apart enough that a loaded machine does not blur them.
    EXPECT_LT(waited, WebPage::ProgramWait);
}

// Each byte came well within the wait, so a server that dripped its answer
// held the caller for as long as it liked: here over ten seconds, against
// which the bound below leaves room for a loaded machine.
TEST_F(VersionFetchTest, TheWholeExchangeEndsWithinTheNetworkWait)
{
    const std::string page = "Velmora2Version=9\n" + std::string(200, ' ');
    // The first response is slow in its body; the second never ends its headers, as no blank line
    // follows. The page alone has 218 bytes, which at 50 ms each take 10.9 seconds, against a
    // bound of 2 seconds.
    for (const std::string& response : {PageServer::Ok(page), "HTTP/1.0 200 OK\r\nX-Padding: " + page}) {
        server.Drip("/info/version_ja.htm", response, std::chrono::milliseconds(50));
        const auto wait = std::chrono::milliseconds(500);
        const auto start = std::chrono::steady_clock::now();
        const Result r = Fetch(wait);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.version, -1);
        EXPECT_LT(waited, 4 * wait);
    }
}

TEST_F(VersionFetchTest, NoServerOrNoPageGivesFalseAndTheMessage)
{
    work.Write("info.htm", "old page");
    // Nothing stored for the path: the server answers 404.
    Result r = Fetch();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, FailureText);

    PointAt(ClosedPort());
    r = Fetch();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.version, -1);
    EXPECT_EQ(r.notice, -2);
    EXPECT_EQ(r.message, FailureText);
    EXPECT_EQ(work.Read("info.htm"), "old page");
}

TEST_F(VersionFetchTest, APageThatCannotBeSavedIsAFailedFetch)
{
    server.Respond("/info/version_ja.htm", PageServer::Ok("Velmora2Version=5\n"));
    ::mkdir(work.Path("info.htm").c_str(), 0777);
    // A folder now stands where info.htm should go, so the page arrives but cannot be written. The
    // version 5 it holds must not reach the caller, who would otherwise see a new version beside a
    // failed fetch.
    const Result r = Fetch();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.version, -1);
    EXPECT_EQ(r.message, "unchanged");
}

TEST_F(VersionFetchTest, TheWeatherLookUpAsksAboutTheSettingsPlace)
{
    // The path holds the second of the two places set below, so the later line wins. Its UTF-8
    // bytes are percent-encoded, the space as %20 and the ampersand as %26; a bare ampersand would
    // end the query value early.
    server.Respond("/weather?q=%E6%9D%B1%E4%BA%AC%20%26%20Kanto", PageServer::Ok("sunny"));
    wxArrayString settings;
    settings.Add("GEN_PREFECTURAL=Osaka");
    settings.Add(wxString::FromUTF8("GEN_PREFECTURAL=\xE6\x9D\xB1\xE4\xBA\xAC & Kanto"));
    wxString message = "unchanged";
    EXPECT_TRUE(Memo().FetchWeatherPage(settings, message));
    EXPECT_EQ(message, "");

    PointAt(ClosedPort());
    EXPECT_FALSE(Memo().FetchWeatherPage(settings, message));
    EXPECT_EQ(message, "Could not connect to network.");
}

}  // namespace
