#include "model/SafeFile.h"
#include "model/Start.h"

#include "support/TestWorkDir.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

wxArrayString Lines(std::initializer_list<const char*> lines)
{
    wxArrayString out;
    for (const char* line : lines)
        out.Add(wxString::FromUTF8(line));
    return out;
}

// The lines joined by "|", so a failure prints them all.
wxString Joined(const wxArrayString& lines)
{
    return wxJoin(lines, '|', 0);
}

// A working folder without current.cfg: the diary is work/velmora.
class MonthFilesTest : public WorkDirTest {
protected:
    wxString Abs(const std::string& relative) const { return wxString::FromUTF8(work.Path(relative)); }
    void MakeFolder(const std::string& relative) const { ::mkdir(work.Path(relative).c_str(), 0777); }
};

TEST_F(MonthFilesTest, PathsOfAMonthFile)
{
    const Config config;
    EXPECT_EQ(config.GetDataFilePath("201909.txt"), Abs("velmora/data/2019/201909.txt"));
    EXPECT_EQ(config.GetDataFileImageFolderPath("201909.txt"), Abs("velmora/data/2019/img/"));
    EXPECT_EQ(config.GetDataFileYear("201909.txt"), "2019");
    EXPECT_EQ(config.GetDataFileYear("201"), "201");
}

// Names come from velmora.cfg and must not lead out of the data folder.
TEST_F(MonthFilesTest, ANameThatCouldLeaveTheDataFolderHasNoPath)
{
    work.Write("velmora/victim.txt", "keep\n");
    work.Write("velmora/data/2019/img/a.jpg", "jpg");
    const Config config;
    for (const char* name : {"", "../victim.txt", "2019/../../victim.txt", "..", ".hidden", "2019/201909.txt"}) {
        EXPECT_EQ(config.GetDataFilePath(name), "") << name;
        EXPECT_EQ(config.GetDataFileImageFolderPath(name), "") << name;
        EXPECT_TRUE(config.ReadRecordLines(name).empty()) << name;
        EXPECT_FALSE(config.WriteRecordLines(name, Lines({"x"}))) << name;
        EXPECT_FALSE(config.DeleteDataFile(name)) << name;
        EXPECT_FALSE(config.DeleteYearImageFiles(name)) << name;
    }
    EXPECT_EQ(work.Read("velmora/victim.txt"), "keep\n");
    EXPECT_TRUE(work.Exists("velmora/data/2019/img/a.jpg"));
}

TEST_F(MonthFilesTest, WritesAndReadsRecordLines)
{
    const Config config;
    // No year folder: nothing is written.
    EXPECT_FALSE(config.WriteRecordLines("201909.txt", Lines({"a"})));
    EXPECT_FALSE(work.Exists("velmora/data/2019/201909.txt"));
    EXPECT_TRUE(config.ReadRecordLines("201909.txt").empty());

    work.Write("velmora/data/2019/other.txt", "");
    // A line built with its line end keeps just that one.
    EXPECT_TRUE(config.WriteRecordLines("201909.txt", Lines({"5\x07one\x07", "5\x07two\x07\n", "5\x07日記\x07"})));
    EXPECT_EQ(work.Read("velmora/data/2019/201909.txt"), "5\x07one\x07\n5\x07two\x07\n5\x07日記\x07\n");
    EXPECT_EQ(Joined(config.ReadRecordLines("201909.txt")),
              wxString::FromUTF8("5\x07one\x07|5\x07two\x07|5\x07日記\x07"));

    // Empty lines are skipped on reading; no lines empty the file.
    work.Write("velmora/data/2019/201909.txt", "a\r\n\r\nb\n\n");
    EXPECT_EQ(Joined(config.ReadRecordLines("201909.txt")), "a|b");
    EXPECT_TRUE(config.WriteRecordLines("201909.txt", wxArrayString()));
    EXPECT_EQ(work.Read("velmora/data/2019/201909.txt"), "");
}

// The batch editor's month list counts each file's entries without
// reading them as text: the count is what reading the file gives.
TEST_F(MonthFilesTest, CountsTheRecordLinesThatReadingGives)
{
    const char* const contents[] = {
        "", "a\n", "a\r\n\r\nb\n\n", "\n\r\n\r", "\xEF\xBB\xBF\na\n", "bad \xFF\xFE\nok\n", "\xFF\n\n", "a\rb\rc",
    };
    const Config config;
    for (const char* content : contents) {
        work.Write("velmora/data/2019/201909.txt", content);
        EXPECT_EQ(config.CountRecordLines("201909.txt"), config.ReadRecordLines("201909.txt").size()) << content;
    }
    EXPECT_EQ(config.CountRecordLines("201910.txt"), 0u);
    EXPECT_EQ(config.CountRecordLines("../201909.txt"), 0u);
}

// What a caller read from such a file is short of it: writing that back
// would lose the entries that did not decode.
TEST_F(MonthFilesTest, AMonthFileThatCannotBeReadIsNeverRewritten)
{
    const std::string damaged = "5\x07good\x07\n5\x07\x93\xfa\x8b\x4c\x07\n";
    work.Write("velmora/data/2019/201909.txt", damaged);
    MakeFolder("velmora/data/2019/201910.txt");  // a folder where the file should be
    const Config config;
    EXPECT_FALSE(config.WriteRecordLines("201909.txt", config.ReadRecordLines("201909.txt")));
    EXPECT_FALSE(config.WriteRecordLines("201909.txt", wxArrayString()));
    EXPECT_EQ(work.Read("velmora/data/2019/201909.txt"), damaged);
    EXPECT_FALSE(config.WriteRecordLines("201910.txt", Lines({"a"})));
    EXPECT_FALSE(config.DeleteDataFile("201910.txt"));
}

TEST_F(MonthFilesTest, DeletesAMonthFile)
{
    work.Write("velmora/data/2019/201909.txt", "a\n");
    const Config config;
    EXPECT_TRUE(config.DeleteDataFile("201909.txt"));
    EXPECT_FALSE(work.Exists("velmora/data/2019/201909.txt"));
    EXPECT_FALSE(config.DeleteDataFile("201909.txt"));
}

TEST_F(MonthFilesTest, DeletingTheYearsImagesTakesEveryMonthAndLeavesTheRest)
{
    for (const char* name : {"20190105_1_org.png", "20190105_1_lin.jpg", "20190905_2_org.gif", "noext", ".hidden.jpg",
                             "sub.dir/inner.jpg"})
        work.Write(std::string("velmora/data/2019/img/") + name, "x");
    work.Write("velmora/data/2018/img/20180101_3_org.png", "x");
    const Config config;
    EXPECT_TRUE(config.DeleteYearImageFiles("201909.txt"));
    EXPECT_FALSE(work.Exists("velmora/data/2019/img/20190105_1_org.png"));
    EXPECT_FALSE(work.Exists("velmora/data/2019/img/20190105_1_lin.jpg"));
    EXPECT_FALSE(work.Exists("velmora/data/2019/img/20190905_2_org.gif"));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img/noext"));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img/.hidden.jpg"));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img/sub.dir/inner.jpg"));
    EXPECT_TRUE(work.Exists("velmora/data/2018/img/20180101_3_org.png"));
    // A year without pictures has nothing left behind.
    EXPECT_TRUE(config.DeleteYearImageFiles("202001.txt"));
}

TEST_F(MonthFilesTest, TheChangeFlagHoldsItsTextOnce)
{
    MakeFolder("velmora");
    const Config config;
    EXPECT_TRUE(config.SetDataChangedFlag());
    EXPECT_TRUE(config.SetDataChangedFlag());
    EXPECT_EQ(work.Read("velmora/DataIsChanged.flg"), "DataIsChanged_ForCentral");
}

TEST_F(MonthFilesTest, ListsRegisteredMonthFilesAndViewSettings)
{
    const Start start;
    EXPECT_EQ(Joined(start.ListDataFiles(Lines({"GEN_VERSION=4.001.000", "GEN_DATA_FILE=201812.txt",
                                                "NEW_GEN_DATA_FILE=202001.txt", "GEN_DATA_FILE=201909.txt",
                                                "GEN_DATA_FILE=", "GEN_DATA_FILE=201812.txt"}))),
              "201812.txt|201909.txt");
    EXPECT_EQ(Joined(start.ListViewSettingLines(Lines({"GEN_LANGUAGE=ja_JP", "VIEW_IMAGE_BACK=$(sys)\\img\\back.png",
                                                       "ViewDiary_FrameSizeWidth=600", "VIEW_MOON_AGE=ON"}))),
              "VIEW_IMAGE_BACK=$(sys)/img/back.png|VIEW_MOON_AGE=ON");
}

// A diary as the program keeps it: month files registered in velmora.cfg.
TEST_F(MonthFilesTest, LoadsTheRecordLinesOfEveryRegisteredMonthFileInOrder)
{
    const wxString workFolder = wxString::FromUTF8(work.Root());
    ASSERT_TRUE(Config().CreateDiary(workFolder));
    ASSERT_TRUE(Config().WriteSettingLines(Lines({"NEW_GEN_DATA_FILE=201909.txt", "NEW_GEN_DATA_FILE=201812.txt",
                                                  "NEW_GEN_DATA_FILE=202001.txt"})));
    work.Write("velmora/data/2019/201909.txt", "5\x07" "3\x07\n5\x07" "4\x07\n");
    work.Write("velmora/data/2018/201812.txt", "5\x07" "1\x07\n\n5\x07" "2\x07\n");
    // 202001.txt is registered but missing: it adds nothing.

    const Start start;
    const wxArrayString monthFiles = start.ListDataFiles(start.ReadSettingLines());
    EXPECT_EQ(Joined(monthFiles), "201812.txt|201909.txt|202001.txt");
    RecordLines records(Lines({"stale"}));
    start.LoadRecordLines(monthFiles, records);
    ASSERT_EQ(records.size(), 4u);
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(start.GetRecordField(records[i], EntryFieldKeys::Id), wxString::Format("%zu", i + 1));

    // A reload replaces what the list holds, longer and more lines too.
    records = RecordLines(wxArrayString(5, wxString('x', 200)));
    start.LoadRecordLines(monthFiles, records);
    ASSERT_EQ(records.size(), 4u);
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(start.GetRecordField(records[i], EntryFieldKeys::Id), wxString::Format("%zu", i + 1));

    start.LoadRecordLines(wxArrayString(), records);
    EXPECT_TRUE(records.empty());
}

// The lines are read where they stand in the month files; what the list
// read stays as it was when the files are replaced, appended to or deleted
// later, and whatever line ends and bad bytes they hold.
TEST_F(MonthFilesTest, LoadedLinesStayAsTheyWereReadWhenTheFilesChange)
{
    const wxString workFolder = wxString::FromUTF8(work.Root());
    ASSERT_TRUE(Config().CreateDiary(workFolder));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"201801.txt", "5\x07" "1\x07\n5\x07" "2\x07"},
        {"201802.txt", "\r\n5\x07" "3\x07\r\n\r\n5\x07" "4\x07\r"},
        {"201803.txt", "\xEF\xBB\xBF" "5\x07" "5\x07\r5\x07" "6\x07\n"},
        {"201804.txt", "5\x07" "7\x07\xFF\n5\x07" "8\x07\xE6\x97\xA5\n"},
        {"201805.txt", ""},
        {"201806.txt", std::string(9000, 'x') + "\n5\x07" "9\x07\n"},
    };
    wxArrayString settings;
    wxArrayString expected;
    for (const Case& c : cases) {
        settings.Add(wxString("NEW_GEN_DATA_FILE=") + c.name);
        work.Write(std::string("velmora/data/2018/") + c.name, c.bytes);
        for (const wxString& line : Config().ReadRecordLines(c.name))
            expected.Add(line);
    }
    ASSERT_TRUE(Config().WriteSettingLines(settings));
    const Start start;
    const wxArrayString monthFiles = start.ListDataFiles(start.ReadSettingLines());
    RecordLines records;
    start.LoadRecordLines(monthFiles, records);
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(Joined(records.ToArray()), Joined(expected));

    const RecordLines copy = records;
    ASSERT_TRUE(SafeFile::Replace(start.GetDataFilePath("201801.txt"), "5\x07" "new\x07\n"));
    ASSERT_TRUE(SafeFile::Append(start.GetDataFilePath("201802.txt"), "5\x07" "added\x07\n"));
    ASSERT_EQ(::unlink(work.Path("velmora/data/2018/201803.txt").c_str()), 0);
    wxArrayString walked;
    records.ForEach([&](size_t i, std::string_view line) {
        EXPECT_EQ(walked.size(), i);
        walked.Add(wxString::FromUTF8(line.data(), line.size()));
    });
    EXPECT_EQ(Joined(walked), Joined(expected));
    EXPECT_EQ(Joined(records.ToArray()), Joined(expected));
    records.Clear();
    EXPECT_EQ(Joined(copy.ToArray()), Joined(expected));

    // Another program that shortens a file in place takes the lines that
    // stood there away, and only those: they read as zeros.
    ASSERT_EQ(::truncate(work.Path("velmora/data/2018/201806.txt").c_str(), 0), 0);
    const wxArrayString after = copy.ToArray();
    ASSERT_EQ(after.size(), expected.size());
    EXPECT_EQ(Joined(after).BeforeLast('|').BeforeLast('|'), Joined(expected).BeforeLast('|').BeforeLast('|'));
    EXPECT_EQ(after.Last(), wxString(wxUniChar(0), expected.Last().length()));
}

}  // namespace
