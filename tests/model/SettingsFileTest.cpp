/*
 * Checks how a diary's settings file is defaulted, read, rewritten and searched through Config. A
 * test puts exact bytes in the work folder, points current.cfg at them, calls Config and compares
 * the resulting file or values. Config gets no path here, so current.cfg must be in place before
 * the call whenever a test wants a diary. Most checks use a fresh Config, so what one call stored
 * reaches the next through the file on disk.
 */
#include "model/Config.h"

#include "support/TestWorkDir.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// Reads in binary so that line endings reach the comparison unchanged. A missing fixture records a
// failure but does not stop the test, and the result is then an empty string.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUENVAR_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Puts a line feed after every line, the last included, so the text can be compared with a whole
// file and a pattern may end in "\n".
std::string Joined(const wxArrayString& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}

class SettingsFileTest : public WorkDirTest {
protected:
    static constexpr const char* kSettings = "diaries/velmora/velmora.cfg";

    // A diary whose settings file holds `bytes`, made current.
    void MakeCurrentDiary(const std::string& bytes) const
    {
        work.Write(kSettings, bytes);
        work.Write("current.cfg", work.Path(kSettings));
    }

    std::string Settings() const { return work.Read(kSettings); }
};

TEST_F(SettingsFileTest, DefaultLinesAreTheEightSectionsWithANewDiaryId)
{
    const wxArrayString lines = Config().MakeDefaultSettingLines();
    ASSERT_EQ(lines.size(), 135u);
    std::smatch id;
    const std::string text = Joined(lines);
    // The match keeps iterators into the searched string, so text has to be a named string that
    // outlives id. The assertion stops the test before id[1] is used without a match.
    ASSERT_TRUE(std::regex_search(text, id, std::regex("GEN_DIARY_ID=(\\d{8}_\\d{6})\n")));

    std::string expected = Fixture("default_settings.txt");
    // The id differs from run to run, so the fixture holds a four-character marker in its place. A
    // fixture without the marker makes replace throw std::out_of_range, because find returns npos.
    expected.replace(expected.find("@ID@"), 4, id[1].str());
    EXPECT_EQ(text, expected);
    EXPECT_EQ(lines[0], wxString::FromUTF8("# 一般 GEN_"));
    EXPECT_EQ(lines.Last(), "EDIT_FONT=12");
}

TEST_F(SettingsFileTest, WithoutADiaryTheDefaultsAreReadAndNothingIsWritten)
{
    // No current.cfg, then one that names a missing file.
    for (const std::string& current : {std::string(), work.Path("gone/velmora/velmora.cfg")}) {
        // The empty entry stands for having no current.cfg and must come first, since the file
        // written for the second entry stays in the work folder.
        if (!current.empty())
            work.Write("current.cfg", current);
        const Config config;
        const wxArrayString lines = config.ReadSettingLines();
        // Reading gives 15 lines fewer than the 135 defaults, and the first is a setting rather
        // than the "# 一般 GEN_" heading.
        EXPECT_EQ(lines.size(), 120u);
        EXPECT_EQ(lines[0].BeforeFirst('='), "GEN_DIARY_ID");
        EXPECT_EQ(config.ReadLanguage(), "ja_JP");
        EXPECT_FALSE(config.WriteSettingLines(wxArrayString(1, "GEN_LANGUAGE=en_US")));
        EXPECT_FALSE(config.WriteLanguage("English"));
        // A refused write must not leave a folder behind either, neither a new diary nor the
        // missing one that current.cfg names.
        EXPECT_FALSE(work.Exists("velmora"));
        EXPECT_FALSE(work.Exists("gone"));
    }
}

TEST_F(SettingsFileTest, CanonicalRewriteOfAHandMadeFile)
{
    MakeCurrentDiary(Fixture("rewrite_input.cfg"));
    const char* const changes[] = {
        "NEW_GEN_DATA_FILE=201812.txt",   // registers a month in its sorted place
        "NEW_GEN_DATA_FILE=201909.txt",   // already listed: kept once
        "GEN_DATA_FILE=209901.txt",       // only the file's own lines list months
        "GEN_VERSION=9.999.999",          // always the built-in version
        "Current_FrameSizeWidth=800",     // transient dialog lines
        "Current_FrameSizeHeight=600",
        "ViewDiary_Design=Blue",
        "ViewDiary_Design=Green",         // the later change wins
    };
    wxArrayString changeLines;
    for (const char* line : changes)
        changeLines.Add(line);

    ASSERT_TRUE(Config().WriteSettingLines(changeLines));
    const std::string expected = Fixture("rewrite_expected.cfg");
    EXPECT_EQ(Settings(), expected);

    // Passing back everything that was read, as the main window does at
    // every start, changes nothing and doubles no month file.
    const Config config;
    // The lines read include the file's own GEN_DATA_FILE entries. They come back as changes, and
    // that key adds no month when it arrives as a change, so the list stays as it was.
    ASSERT_TRUE(config.WriteSettingLines(config.ReadSettingLines()));
    EXPECT_EQ(Settings(), expected);
    EXPECT_EQ(config.ReadSettingValue("MEMO_START_TITLE"), "Title: a=b");
}

TEST_F(SettingsFileTest, AFileThatDoesNotDecodeIsNeverRewritten)
{
    // The bytes ff fe are not valid UTF-8. Both ways of writing must return false and keep every
    // byte, because a rewrite from a failed decode would lose the id and the month list.
    const std::string damaged = "GEN_DIARY_ID=20190905_070500\nGEN_DIARY_NAME=\xff\xfe\nGEN_DATA_FILE=201909.txt\n";
    MakeCurrentDiary(damaged);
    EXPECT_FALSE(Config().WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=201910.txt")));
    EXPECT_FALSE(Config().WriteDataLastId(1001));
    EXPECT_EQ(Settings(), damaged);
}

TEST_F(SettingsFileTest, AnEmptyFileIsRewrittenWithTheDefaults)
{
    // Comments and blank lines hold no setting, so this counts as empty: reading yields the 120
    // defaults, and even a write without changes stores them.
    MakeCurrentDiary("# only a comment\n\n");
    const Config config;
    EXPECT_EQ(config.ReadSettingLines().size(), 120u);
    ASSERT_TRUE(config.WriteSettingLines(wxArrayString()));
    const std::string text = Settings();
    EXPECT_NE(text.find("\nVIEW_STEP=5\n"), std::string::npos);
    EXPECT_EQ(text.find("GEN_DATA_FILE="), std::string::npos);
    // The data file heading is written even when no month is listed under it.
    EXPECT_NE(text.find("\n# \n# データファイル GEN_\n"), std::string::npos);
}

TEST_F(SettingsFileTest, LookUpTakesTheLastLineThatContainsTheKey)
{
    // The added lines follow the defaults, so they win wherever a default line contains the same
    // key.
    wxArrayString lines = Config().MakeDefaultSettingLines();
    lines.Add("GEN_START_VGT_DIARY=ON");
    lines.Add("GEN_START_VGT_DIARYLIST=LIST");
    lines.Add("MEMO_START_TITLE=a=b=c");
    lines.Add("VIEW_BACK");
    const Config config;
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"GEN_START_VGT_DIARY", "LIST"},   // the longer key's line also contains it
        {"GEN_START_VGT_DIARY=", "ON"},
        {"MEMO_START_TITLE", "a=b=c"},     // everything after the first "="
        {"VIEW_BACK", ""},                 // a line without "=" has an empty value
        {"GEN_STEP", ""},                  // no line contains it
        {"EDIT_FONT", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.FindSettingValue(c.key, lines), c.value) << c.key;
}

TEST_F(SettingsFileTest, AccessorsStoreThroughTheRewrite)
{
    MakeCurrentDiary("GEN_DIARY_ID=20200101_000000\nVIEW_CUSTOM_BGCOLOR=#123456\n");
    const struct {
        wxString given;
        const char* stored;
    } languages[] = {
        {"English", "en_US"},
        {wxString::FromUTF8("日本語"), "ja_JP"},
        {"fr_FR", "fr_FR"},
    };
    // A name such as "English" is stored as its code en_US, while "fr_FR" is stored as given.
    // Writing and reading use separate Config objects, so the value has to come from the file.
    for (const auto& c : languages) {
        ASSERT_TRUE(Config().WriteLanguage(c.given));
        EXPECT_EQ(Config().ReadLanguage(), c.stored);
    }
    ASSERT_TRUE(Config().WriteDataLastId(1001));
    // The leading line feed in the searched text ties the key to the start of a line, so a longer
    // key ending the same way cannot match.
    EXPECT_NE(Settings().find("\nGEN_DATA_LAST_ID=1001\n"), std::string::npos);
    EXPECT_EQ(Config().ReadDiaryId(), "20200101_000000");
    EXPECT_EQ(Config().ReadCustomBgColor(), "#123456");

    // A line break in a value must not start a line of its own.
    ASSERT_TRUE(Config().WriteSettingLines(wxArrayString(1, "MEMO_START_TEXT=one\ntwo\r\nGEN_VERSION=1")));
    // Both "\n" and "\r\n" are dropped and the pieces joined, so the text after the break stays
    // inside the value and the version line below keeps the built-in number.
    EXPECT_NE(Settings().find("\nMEMO_START_TEXT=onetwoGEN_VERSION=1\n"), std::string::npos);
    EXPECT_NE(Settings().find("\nGEN_VERSION=4.001.000\n"), std::string::npos);
}

TEST_F(SettingsFileTest, AByteOrderMarkDoesNotCostTheDiaryItsIdentity)
{
    // The hex escape ends at "G", which is no hex digit. A key starting with A to F would be taken
    // into the escape and need a split literal.
    MakeCurrentDiary("\xef\xbb\xbfGEN_DIARY_ID=20100901_000000\n");
    ASSERT_TRUE(Config().WriteSettingLines(wxArrayString()));
    // rfind from position 0 succeeds only for a prefix, so this also shows that the mark is gone
    // from the rewritten file.
    EXPECT_EQ(Settings().rfind("# 一般 GEN_\nGEN_DIARY_ID=20100901_000000\n", 0), 0u);
}

TEST_F(SettingsFileTest, AFileWithoutItsDiaryIdGetsOneAtTheNextRewrite)
{
    MakeCurrentDiary("GEN_DIARY_NAME=x\n");
    // Reading alone makes up no id: it stays empty until a rewrite stores one.
    EXPECT_EQ(Config().ReadDiaryId(), "");
    ASSERT_TRUE(Config().WriteSettingLines(wxArrayString()));
    EXPECT_TRUE(std::regex_match(Config().ReadDiaryId().utf8_string(), std::regex("\\d{8}_\\d{6}")));
}

}  // namespace
