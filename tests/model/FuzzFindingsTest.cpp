// Inputs the fuzz targets found faults with (tests/fuzz), kept as tests of
// the ordinary suite.
#include "model/Config.h"
#include "model/TextCodec.h"
#include "services/Memo.h"

#include "support/PageServer.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorkDir.h"

#include <chrono>

namespace {

class FuzzFindingsTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(config.CreateDiary(wxString::FromUTF8(work.Root()))); }
    Config config;
};

// wx's UTF-8 decoder takes an encoded surrogate (ED A0 80) and a value past
// U+10FFFF (F4 90 80 80) as characters that its encoder then refuses with an
// assertion: the file read as clean and its rewrite wrote garbage.
TEST_F(FuzzFindingsTest, SurrogatesAndValuesPastUnicodeReadAsDamaged)
{
    for (const char* bytes : {"GEN_DIARY_NAME=a\xED\xA0\x80z\n", "GEN_DIARY_NAME=a\xF4\x90\x80\x80z\n"}) {
        SCOPED_TRACE(bytes);
        work.Write("velmora/velmora.cfg", bytes);
        wxArrayString lines;
        EXPECT_EQ(config.ReadLines(config.Paths().diarySettingsFile, "UTF8", lines), LoadSave::FileState::Damaged);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], wxString::FromUTF8("GEN_DIARY_NAME=a\xEF\xBF\xBDz"));
        EXPECT_FALSE(config.WriteSettingLines(wxArrayString()));
        EXPECT_EQ(work.Read("velmora/velmora.cfg"), bytes);
    }
}

TEST_F(FuzzFindingsTest, TextThatNoUtf8CanHoldIsWrittenWithReplacementCharacters)
{
    wxString text("a");
    text += wxUniChar(0xD800);
    text += wxUniChar(0x110000);
    text += "z";
    EXPECT_EQ(TextCodec::ToUtf8(text), "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

// A server that closed the connection in the middle of a header line kept
// the version fetch (and with it the window that asked) spinning for ever.
// The network wait now ends any exchange, so it is set long here: a fetch
// that ends well before it ended at the close, not at the wait.
TEST_F(FuzzFindingsTest, AnAnswerThatBreaksOffInItsHeadIsNoPage)
{
    const auto wait = std::chrono::seconds(30);
    PageServer server;
    const ScopedEnvironment infoUrl("QUENVAR_INFO_URL", "http://127.0.0.1:" + std::to_string(server.Port()) + "/info");
    work.Write("info.htm", "old page");
    for (const char* answer : {"HTTP/1.0 200 OK\r\nContent-Length: 5", "HTTP/1.0 200 OK", "HTTP/1.0 200 OK\r\n\r",
                               "", "HTTP/1.0 20"}) {
        SCOPED_TRACE(answer);
        server.Respond("/info/version_ja.htm", answer);
        const auto start = std::chrono::steady_clock::now();
        int version = -1, notice = -1;
        wxString message;
        Memo memo;
        memo.SetNetworkWait(wait);
        EXPECT_FALSE(memo.FetchVersionInfo(version, notice, message));
        EXPECT_LT(std::chrono::steady_clock::now() - start, wait / 2);
        EXPECT_EQ(version, -1);
        EXPECT_EQ(work.Read("info.htm"), "old page");
    }
}

}  // namespace
