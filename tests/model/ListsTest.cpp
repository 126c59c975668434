/*
 * Checks how the keyword, fixed-phrase and search lists go to and from disk, how the grid cuts
 * cell text to a fixed width, and how two-column rows are packed into lines. The file tests share
 * a fixture that makes the velmora folder; they put bytes there or let a list class write them,
 * then compare what comes back with what is on disk. Expected texts are pieced together from the
 * control characters BEL, which ends a column, and BS, which may stand inside a cell. The row
 * format tests work in memory and need no fixture.
 */
#include "model/Finite.h"
#include "model/Grid.h"
#include "model/Keyword.h"
#include "model/SafeFile.h"
#include "model/TwoColumnList.h"
#include "services/Search.h"

#include "support/NonFiles.h"
#include "support/TestWorkDir.h"

#include <sys/stat.h>

namespace {

// Kept as strings of their own because a hex escape takes in every hex digit after it: "\x07c" in
// one literal would be a single character, not BEL and "c".
const wxString BEL(wxUniChar(0x07));
const wxString BS(wxUniChar(0x08));

// The lines joined by "|", so a failure prints them all.
wxString Joined(const wxArrayString& lines)
{
    // The 0 turns off wxJoin's escape character; otherwise a "|" inside a line would come out with
    // a backslash before it.
    return wxJoin(lines, '|', 0);
}

// The diary folder of a working folder without current.cfg.
class ListsTest : public WorkDirTest {
protected:
    void SetUp() override { ::mkdir(work.Path("velmora").c_str(), 0777); }
};

TEST_F(ListsTest, MissingListsAreCreatedEmpty)
{
    // The argument does not choose the file: whatever is passed, the list lands under velmora.
    // Reading is also what creates it.
    EXPECT_TRUE(Finite().ReadFiniteList("ignored").empty());
    EXPECT_TRUE(Keyword().ReadKeywordList("ignored").empty());
    ASSERT_TRUE(work.Exists("velmora/finite_list.cfg"));
    ASSERT_TRUE(work.Exists("velmora/keyword_list.cfg"));
    EXPECT_EQ(work.Read("velmora/finite_list.cfg"), "");
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "");
}

// Opening the editor reads the lists and saving a search writes one: a
// list that is a pipe, a device, a folder or a link to one (or to nowhere)
// is refused, naming it, and left as it was, wherever it leads.
TEST_F(ListsTest, AListThatIsNoPlainFileIsRefusedNotReplaced)
{
    // Each entry reads first and then writes, as the editor does, and returns only the result of
    // the write. Reading creates a missing list, so it too must leave the odd path alone.
    const std::vector<std::pair<const char*, std::function<bool()>>> lists = {
        {"keyword_list.cfg",
         [] {
             Keyword().ReadKeywordList("ignored");
             wxArrayString keywords;
             keywords.Add("new");
             return Keyword().WriteKeywordList("ignored", keywords);
         }},
        {"finite_list.cfg",
         [] {
             Finite().ReadFiniteList("ignored");
             return Finite().WriteFiniteList("ignored", "new\n");
         }},
        {"search_list.cfg",
         [] {
             Search().ReadSearchList("ignored");
             return Search().WriteSearchList("ignored", "new\n");
         }},
    };
    int round = 0;
    for (const NonFile& kind : NonFiles())
        for (const auto& [name, openAndSave] : lists) {
            SCOPED_TRACE(std::string(name) + " as a " + kind.name);
            const std::string path = work.Path("velmora/") + name;
            // The counter gives each pairing a fresh place outside the diary, so nothing left by
            // an earlier round can be mistaken for this one's.
            const std::string aside = work.Path("outside" + std::to_string(round++));
            // A kind that cannot be made is passed over without a failure.
            if (!kind.make(path, aside))
                continue;
            const std::string before = Describe(path);
            // The last failure is shared state; without clearing it, the checks below could pass
            // on the one left by the round before.
            SafeFile::ClearLastFailure();
            EXPECT_FALSE(openAndSave());
            EXPECT_EQ(Describe(path), before);
            EXPECT_EQ(SafeFile::LastFailure().reason, SafeFile::FailureReason::NotAFile);
            EXPECT_TRUE(SafeFile::LastFailure().path.EndsWith(name));
            // The same list path serves the next kind, so it must be free again. unlink does not
            // remove a folder, hence rmdir; for a link it takes the link, not its target.
            if (::unlink(path.c_str()) != 0)
                ::rmdir(path.c_str());
        }
}

TEST_F(ListsTest, FixedPhrasesInTheCurrentForm)
{
    const std::string text = "Greeting\x07Hello\x08there\x07\n\nBye\x07See you\x07\n";
    EXPECT_TRUE(Finite().WriteFiniteList("ignored", wxString::FromUTF8(text)));
    EXPECT_EQ(work.Read("velmora/finite_list.cfg"), text);
    // Reading drops the blank line and the line feeds but keeps the BEL that ends the second
    // column.
    EXPECT_EQ(Joined(Finite().ReadFiniteList("ignored")), "Greeting" + BEL + "Hello" + BS + "there" + BEL + "|Bye" + BEL +
                                                             "See you" + BEL);
}

TEST_F(ListsTest, FixedPhrasesInTheOlderOneColumnForm)
{
    work.Write("velmora/finite_list.cfg", "Hello\r\n\r\n" + std::string("Fine day") + "\n");
    // A line without BEL serves as both name and content: "Hello" becomes Hello, BEL, Hello, BEL.
    // Lines converted this way carry a line feed of their own, unlike those of the current form.
    EXPECT_EQ(Joined(Finite().ReadFiniteList("ignored")),
              "Hello" + BEL + "Hello" + BEL + "\n|Fine day" + BEL + "Fine day" + BEL + "\n");
    // Read only: the file changes when the editor saves.
    EXPECT_EQ(work.Read("velmora/finite_list.cfg"), "Hello\r\n\r\nFine day\n");
}

TEST_F(ListsTest, KeywordsAreOneALine)
{
    wxArrayString keywords;
    // Entries that are empty or only white space are dropped, and a trailing line end is cut, but
    // the blanks around "c" stay. A line feed inside an entry is written as it is, so eight
    // entries become five written and six read back.
    for (const char* k : {"a", "", "b", "two\nlines", "crlf\r\n", "  ", " \n\t", " c "})
        keywords.Add(k);
    EXPECT_TRUE(Keyword().WriteKeywordList("ignored", keywords));
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), "a\nb\ntwo\nlines\ncrlf\n c \n");
    EXPECT_EQ(Joined(Keyword().ReadKeywordList("ignored")), "a|b|two|lines|crlf| c ");
}

// A list that exists but does not decode would come back short or empty;
// saving what was shown must not replace it.
TEST_F(ListsTest, AListThatDoesNotDecodeIsNotReplaced)
{
    const std::string damaged = "ok\n\xff\xfe\n";
    work.Write("velmora/finite_list.cfg", damaged);
    work.Write("velmora/keyword_list.cfg", damaged);
    // Nothing was read beforehand, so the write itself has to look at what is on disk before
    // replacing it.
    EXPECT_FALSE(Finite().WriteFiniteList("ignored", "new\x07phrase\x07\n"));
    wxArrayString keywords;
    keywords.Add("new");
    EXPECT_FALSE(Keyword().WriteKeywordList("ignored", keywords));
    EXPECT_EQ(work.Read("velmora/finite_list.cfg"), damaged);
    EXPECT_EQ(work.Read("velmora/keyword_list.cfg"), damaged);
}

TEST_F(ListsTest, CellTextIsCutToAFixedWidth)
{
    const Grid grid;
    // Width counts characters, so 日記 fills a width of 2. Text beyond the last line is lost and
    // missing lines are filled with empty ones. A line feed in the text takes up a place: with
    // width 2, "a" and its line feed fill the first line, and "bc" starts the next.
    const struct {
        wxString text;
        int width;
        int lineCount;
        wxString expected;
    } cases[] = {
        {"abcdefg", 3, 2, "abc\ndef\n"},
        {"abcdefg", 3, 4, "abc\ndef\ng\n\n"},
        {"ab" + BS + "cd", 2, 2, "ab\ncd\n"},
        {"a\nbc", 2, 2, "a\n\nbc\n"},
        {wxString::FromUTF8("日記の本文"), 2, 3, wxString::FromUTF8("日記\nの本\n文\n")},
        {"abc", 3, 0, ""},
        {"abc", 3, -1, ""},
        {"abc", 0, 2, "\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.WrapCellText(c.text, c.width, c.lineCount), c.expected)
            << c.text << " " << c.width << "x" << c.lineCount;
}

TEST_F(ListsTest, DatedCellTextStartsWithMonthAndDay)
{
    const Grid grid;
    // The date loses its leading zeros and shares the width with the text: "9/5" and the separator
    // fill a width of 4, pushing "Rain" to the second line. A date without slashes gives no month
    // or day, but the separator stays.
    const struct {
        const char* date;
        wxString text;
        int width;
        const char* expected;
    } cases[] = {
        {"2019/09/05", "Rain", 4, "9/5 \nRain\n"},
        {"2019/10/10", "x", 10, "10/10 x\n\n"},
        {"2000/01/01", "a" + BS + "b", 10, "1/1 ab\n\n"},
        {"20190905", "x", 10, " x\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.WrapDatedCellText(c.date, c.text, c.width, 2, " "), c.expected) << c.date;
}

// Both list files share one line form; what a cell holds comes back as it
// was, ";" included, and a cell can never break its row.
TEST(TwoColumnList, RowsRoundTripAsOneLineEach)
{
    const std::vector<TwoColumnList::Row> rows = {
        {"Greeting", "Hello" + BS + "there; see you"},
        {wxString::FromUTF8("挨拶"), ";"},
        {"", "only content"},
        {"a\nb", "c" + BEL + "d\r\n"},
    };
    const wxString text = TwoColumnList::Compose(rows);
    // In the last row each BEL, carriage return and line feed turns into one space, so "d\r\n"
    // ends in two.
    EXPECT_EQ(text, "Greeting" + BEL + "Hello" + BS + "there; see you" + BEL + "\n" + wxString::FromUTF8("挨拶") + BEL +
                        ";" + BEL + "\n" + BEL + "only content" + BEL + "\na b" + BEL + "c d  " + BEL + "\n");
    const std::vector<TwoColumnList::Row> read = TwoColumnList::Read(wxSplit(text, '\n', 0));
    ASSERT_EQ(read.size(), 4u);
    // Only the first three rows come back unchanged; the fourth was altered when composed and is
    // compared on its own.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read[i].name, rows[i].name);
        EXPECT_EQ(read[i].content, rows[i].content);
    }
    EXPECT_EQ(read[3].name, "a b");
    EXPECT_EQ(read[3].content, "c d  ");
}

TEST(TwoColumnList, ShortAndLongLinesAreRead)
{
    wxArrayString lines;
    // A missing second column reads as empty and columns past the second are ignored. A line whose
    // cells are both empty gives no row, nor does an empty line, so five lines give three rows.
    for (const wxString& line : {wxString("name only"), "n" + BEL + "c", "n" + BEL + "c" + BEL + "extra" + BEL,
                                 BEL + BEL, wxString()})
        lines.Add(line);
    const std::vector<TwoColumnList::Row> rows = TwoColumnList::Read(lines);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name + "|" + rows[0].content, "name only|");
    EXPECT_EQ(rows[1].name + "|" + rows[1].content, "n|c");
    EXPECT_EQ(rows[2].name + "|" + rows[2].content, "n|c");
}

}  // namespace
