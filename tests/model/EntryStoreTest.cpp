/*
 * Exercises how entries are stored in month files, from appending and finding to replacing,
 * deleting and sorting, and how the run counter is kept in the settings. Record supplies a
 * finished line to search with or to write to disk, while FieldLines supplies the loose
 * "key=value" lines that AppendEntry takes. A test usually acts through Memo() and then compares
 * its answer with the bytes left in the work folder, so a refused call must also leave the files
 * as they were. Some tests write a month file themselves first, to set up duplicates, older
 * layouts or damaged text.
 */
#include "services/Memo.h"

#include "model/DiaryFixture.h"

#include <algorithm>

namespace {

// Separates the fields of a record line; needed where a line of an older layout is put together by
// hand.
const std::string Bel = "\x07";
// Its year and month must agree with monthFile and with the file that Ids reads: 2019/09 gives
// 201909.txt.
const wxString Time = "2019/09/05 (Thu) 21:30:00";

// The record line of layout "5" with the given identifier, time and text.
wxString Record(const wxString& id, const wxString& time, const wxString& diary = "text",
                const wxString& image = wxString(), const wxString& imageOrg = wxString())
{
    // Builds the line with Memo itself, so expectations follow the layout in use. The result ends
    // with a line feed, so several records can be joined into a file, but a line read back has to
    // get "\n" added before it equals one.
    wxArrayString fields;
    fields.Add("Quenvar_Id=" + id);
    fields.Add("Quenvar_Time=" + time);
    fields.Add("Quenvar_Diary=" + diary);
    fields.Add("Quenvar_Imagelin=" + image);
    fields.Add("Quenvar_Imageorg=" + imageOrg);
    return Memo().BuildRecordLine(fields);
}

// Leaves out the diary text, so an entry appended from these lines reads back with an empty diary
// field.
wxArrayString FieldLines(const wxString& id, const wxString& time)
{
    wxArrayString fields;
    fields.Add("Quenvar_Id=" + id);
    fields.Add("Quenvar_Time=" + time);
    return fields;
}

class EntryStoreTest : public DiaryTest {
protected:
    const std::string monthFile = "velmora/data/2019/201909.txt";

    // Returns the identifiers in file order, which lets a test check the order of the lines as
    // well as which entries are left. It reads September 2019 whatever month the test wrote.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const wxString& line : Memo().ReadRecordLines("201909.txt"))
            ids.push_back(Memo().GetRecordField(line, EntryFieldKeys::Id).utf8_string());
        return ids;
    }

    // The key is passed without its equals sign, which is added here because ReadSettingValue is
    // given the key together with it.
    std::string Setting(const std::string& key) const
    {
        return Memo().ReadSettingValue(wxString::FromUTF8(key + "=")).utf8_string();
    }
};

TEST_F(EntryStoreTest, ANewMonthGetsItsFoldersAndIsRegisteredInSortedPlace)
{
    // Registers a later month first, so that the new one has to go in front of it and not simply
    // at the end. The line is stored without its "NEW_" prefix.
    ASSERT_TRUE(Memo().WriteSettingLines(wxArrayString(1, "NEW_GEN_DATA_FILE=201912.txt")));
    EXPECT_FALSE(work.Exists("velmora/data/2019"));

    const wxString path = Memo().PrepareMonthFile(Time);
    EXPECT_EQ(path, Abs(monthFile));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img"));
    // Preparing a month makes the folders and the settings line, but the month file itself does
    // not exist yet.
    EXPECT_FALSE(work.Exists(monthFile));
    const std::string settings = work.Read("velmora/velmora.cfg");
    // Searching for both lines as one text proves that they are neighbours and in ascending order.
    EXPECT_NE(settings.find("GEN_DATA_FILE=201909.txt\nGEN_DATA_FILE=201912.txt\n"), std::string::npos);

    // Listed already (the file need not exist): nothing is written again.
    EXPECT_EQ(Memo().PrepareMonthFile(Time), path);
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), settings);
}

TEST_F(EntryStoreTest, AMonthThatCannotBeRegisteredGivesNoPath)
{
    // Points to a settings file in a folder that does not exist, so the month cannot be
    // registered. AppendEntry has to fail as well, since an entry in an unregistered month would
    // not be listed; an empty string is its failure value.
    work.Write("current.cfg", work.Path("gone/velmora/velmora.cfg"));
    EXPECT_EQ(Memo().PrepareMonthFile(Time), "");
    EXPECT_EQ(Memo().AppendEntry(FieldLines("1001", Time)), "");
}

TEST_F(EntryStoreTest, AMonthOnNoDayOfTheDiaryGivesNoPathAndMakesNoFolder)
{
    // The years just outside the range, 1499 and 3001, are tried with 0026, which has four digits
    // but lies far below it.
    for (const char* time : {"0026/12/14 (Mon) 09:00:00", "1499/12/14 (Sat) 09:00:00", "3001/12/14 (Fri) 09:00:00"}) {
        SCOPED_TRACE(time);
        const std::string year(time, 4);
        EXPECT_EQ(Memo().PrepareMonthFile(time), "");
        EXPECT_EQ(Memo().AppendEntry(FieldLines("1001", time)), "");
        // The refusal has to come before anything is created: neither a year folder nor a settings
        // line may be left behind.
        EXPECT_FALSE(work.Exists("velmora/data/" + year));
        EXPECT_EQ(work.Read("velmora/velmora.cfg").find("GEN_DATA_FILE=" + year), std::string::npos);
    }
    // Both ends of the range belong to it: the first day of 1500 and the last day of 3000 are
    // accepted, and AppendEntry returns the time it filed the entry under.
    for (const char* time : {"1500/01/01 (Mon) 09:00:00", "3000/12/31 (Wed) 09:00:00"}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(Memo().AppendEntry(FieldLines("1001", time)), time);
    }
}

TEST_F(EntryStoreTest, AYearFolderWithoutItsImageFolderGetsOne)
{
    // Writing a file into the year folder creates that folder without "img", so an existing year
    // folder must not be taken as complete.
    work.Write("velmora/data/2019/keep", "");
    EXPECT_TRUE(Memo().MakeYearFolders("2019"));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img"));
    // A name that climbs out of the data folder is refused.
    EXPECT_FALSE(Memo().MakeYearFolders("../x"));
}

TEST_F(EntryStoreTest, AppendFilesTheEntryUnderTheTimeItsRecordHoldsAndNothingWithoutOne)
{
    // Two time lines: the record takes the last one, and so does the month.
    const wxString later = "2019/10/01 (Tue) 08:00:00";
    // FieldLines has already put in a September time; the October one added next must win, so the
    // entry goes to 201910.txt and no September file appears.
    wxArrayString fields = FieldLines("1001", Time);
    fields.Add("Quenvar_Time=" + later);
    EXPECT_EQ(Memo().AppendEntry(fields), later);
    EXPECT_FALSE(work.Exists(monthFile));
    EXPECT_NE(work.Read("velmora/velmora.cfg").find("GEN_DATA_FILE=201910.txt\n"), std::string::npos);
    wxString found;
    // Identifier and time are enough for a match: the record searched for has the diary text
    // "text", the stored one has none.
    ASSERT_TRUE(Memo().FindStoredEntry(Record("1001", later), found));
    EXPECT_TRUE(Memo().DeleteEntry(found));

    wxArrayString noTime;
    noTime.Add("Quenvar_Id=1002");
    EXPECT_EQ(Memo().AppendEntry(noTime), "");
    // The first entry was deleted above, so a count of zero shows that the append without a time
    // added nothing.
    EXPECT_EQ(Memo().ReadRecordLines("201910.txt").size(), 0u);
}

TEST_F(EntryStoreTest, IdentifiersThatShareASuffixAreToldApart)
{
    // The longer identifiers come first on purpose: a search that compared line ends or parts of
    // the identifier would stop at "15" when asked for "5", and at "21000" for "1000".
    for (const char* id : {"15", "5", "21000", "1000"})
        ASSERT_EQ(Memo().AppendEntry(FieldLines(id, Time)), Time);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"15", "5", "21000", "1000"}));

    wxString found;
    ASSERT_TRUE(Memo().FindStoredEntry(Record("5", Time), found));
    EXPECT_EQ(Memo().GetRecordField(found, EntryFieldKeys::Id), "5");
    ASSERT_TRUE(Memo().FindStoredEntry(Record("1000", Time), found));
    EXPECT_EQ(Memo().GetRecordField(found, EntryFieldKeys::Id), "1000");

    ASSERT_TRUE(Memo().ReplaceEntry(Record("5", Time, "changed")));
    ASSERT_TRUE(Memo().FindStoredEntry(Record("15", Time), found));
    // The diary of "15" is still empty as appended, so replacing "5" did not reach it.
    EXPECT_EQ(Memo().GetRecordField(found, EntryFieldKeys::Diary), "");
    ASSERT_TRUE(Memo().FindStoredEntry(Record("5", Time), found));
    EXPECT_EQ(Memo().GetRecordField(found, EntryFieldKeys::Diary), "changed");
    EXPECT_EQ(found + "\n", Record("5", Time, "changed"));

    ASSERT_TRUE(Memo().DeleteEntry(Record("1000", Time)));
    ASSERT_TRUE(Memo().DeleteEntry(Record("15", Time)));
    // Deleting takes out the matching lines and keeps the order of the others.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"5", "21000"}));
    EXPECT_FALSE(Memo().FindStoredEntry(Record("15", Time), found));
    // A failed search clears the result, so a caller cannot go on with the line of an earlier
    // search.
    EXPECT_EQ(found, "");
}

TEST_F(EntryStoreTest, AnEntryIsFoundOnlyUnderItsWholeTime)
{
    ASSERT_EQ(Memo().AppendEntry(FieldLines("1001", Time)), Time);
    const std::string before = work.Read(monthFile);
    // Filled beforehand so that the check below can tell a cleared result from one that was never
    // set.
    wxString found = "untouched";
    // One second of difference is enough to miss, although identifier, day and minute agree.
    EXPECT_FALSE(Memo().FindStoredEntry(Record("1001", "2019/09/05 (Thu) 21:30:01"), found));
    EXPECT_EQ(found, "");
    EXPECT_FALSE(Memo().ReplaceEntry(Record("1001", "2019/09/05 (Thu) 21:30:01", "changed")));
    EXPECT_FALSE(Memo().DeleteEntry(Record("1001", "2019/09/05 (Thu) 21:30:01")));
    // This time belongs to November, a month with no file here; that counts as not found too.
    EXPECT_FALSE(Memo().FindStoredEntry(Record("1001", "2019/11/05 (Tue) 21:30:00"), found));
    EXPECT_EQ(work.Read(monthFile), before);
}

TEST_F(EntryStoreTest, TwoLinesOfOneEntryAreReplacedAndDeletedTogether)
{
    // Two lines with the same identifier and time. A search gives the last of them, while
    // replacing and deleting act on both, so no stale copy stays behind.
    work.Write(monthFile, (Record("7", Time, "first") + Record("7", Time, "second")).utf8_string());
    wxString found;
    ASSERT_TRUE(Memo().FindStoredEntry(Record("7", Time), found));
    EXPECT_EQ(Memo().GetRecordField(found, EntryFieldKeys::Diary), "second");
    ASSERT_TRUE(Memo().ReplaceEntry(Record("7", Time, "new")));
    // Each matching line is replaced where it stands, so the file keeps two lines, now identical;
    // they are not merged into one.
    EXPECT_EQ(work.Read(monthFile), (Record("7", Time, "new") + Record("7", Time, "new")).utf8_string());
    ASSERT_TRUE(Memo().DeleteEntry(Record("7", Time)));
    // The month file stays in place, empty, after its last line is gone.
    EXPECT_EQ(work.Read(monthFile), "");
}

TEST_F(EntryStoreTest, OlderLayoutsAreMatchedByTheirIdentifier)
{
    // Layout "4" writes the identifier as "ID:57", which must match the plain "57" of layout "5".
    const std::string old = "4" + Bel + "ID:57" + Bel + "2019/09/05 (Thu) 21:30:00" + Bel + "Sun" + Bel + "old";
    work.Write(monthFile, old + "\n");
    wxString found;
    ASSERT_TRUE(Memo().FindStoredEntry(wxString::FromUTF8(old), found));
    EXPECT_EQ(found.utf8_string(), old);
    // Replacing puts the new line in as given, so the entry changes from layout "4" to "5" on the
    // way.
    ASSERT_TRUE(Memo().ReplaceEntry(Record("57", Time, "now layout 5")));
    EXPECT_EQ(work.Read(monthFile), Record("57", Time, "now layout 5").utf8_string());
}

TEST_F(EntryStoreTest, DeletingRemovesThePicturesOnlyWithTheLine)
{
    const wxString entry = Record("1001", Time, "text", "20190905_1001_lin.jpg", "20190905_1001_org.png");
    work.Write("velmora/data/2019/img/20190905_1001_lin.jpg", "lin");
    work.Write("velmora/data/2019/img/20190905_1001_org.png", "org");

    // Not stored (any more): the pictures stay.
    EXPECT_FALSE(Memo().DeleteEntry(entry));
    EXPECT_TRUE(work.Exists("velmora/data/2019/img/20190905_1001_lin.jpg"));

    // With the line stored, the same call removes the line and both pictures it names.
    work.Write(monthFile, entry.utf8_string());
    ASSERT_TRUE(Memo().DeleteEntry(entry));
    EXPECT_EQ(work.Read(monthFile), "");
    EXPECT_FALSE(work.Exists("velmora/data/2019/img/20190905_1001_lin.jpg"));
    EXPECT_FALSE(work.Exists("velmora/data/2019/img/20190905_1001_org.png"));
}

TEST_F(EntryStoreTest, PictureNamesFromARecordNeverLeaveTheImageFolder)
{
    // The first name would lead from the image folder up to this file in the year folder; the
    // second names a file that does exist in the image folder but has a blank in its name.
    work.Write("velmora/data/2019/precious.txt", "keep");
    work.Write("velmora/data/2019/img/a.b c", "keep");
    for (const char* name : {"../precious.txt", "a.b c"}) {
        const wxString entry = Record("9", Time, "text", name, wxString());
        work.Write(monthFile, entry.utf8_string());
        // A refused picture name does not stop the delete: the line goes and the file stays.
        ASSERT_TRUE(Memo().DeleteEntry(entry)) << name;
    }
    EXPECT_EQ(work.Read("velmora/data/2019/precious.txt"), "keep");
    EXPECT_TRUE(work.Exists("velmora/data/2019/img/a.b c"));
    EXPECT_EQ(Memo().GetImageFolder("../.x"), "");
}

TEST_F(EntryStoreTest, AMonthFileThatDoesNotDecodeIsNeverRewritten)
{
    // The byte E9 opens a longer UTF-8 sequence that the line feed breaks off, so the file as a
    // whole does not decode. The intact record before it would match, but writing the file back
    // could lose the damaged bytes, so all three calls must refuse.
    const std::string damaged = Record("1001", Time).utf8_string() + "caf\xE9\n";
    work.Write(monthFile, damaged);
    EXPECT_FALSE(Memo().ReplaceEntry(Record("1001", Time, "changed")));
    EXPECT_FALSE(Memo().DeleteEntry(Record("1001", Time)));
    EXPECT_FALSE(Memo().SortMonthFile(Time));
    EXPECT_EQ(work.Read(monthFile), damaged);
}

TEST_F(EntryStoreTest, SortingOrdersByTimeAndEqualTimesByPositionAsText)
{
    std::string lines;
    // Twelve entries share one time, and an empty line follows the fourth. Entry "9" still sorts
    // after "8", so the empty line takes no position; if it did, "9" would be at 10 and come right
    // after "1".
    for (int i = 0; i < 12; ++i)
        lines += Record(wxString::Format("%d", i), Time).utf8_string() + (i == 3 ? "\n" : "");
    lines += Record("early", "2019/09/01 (Sun) 07:00:00").utf8_string();
    work.Write(monthFile, lines);

    ASSERT_TRUE(Memo().SortMonthFile(Time));
    // Positions compare as text: ",1," comes before ",10," because a comma is below "0", and
    // ",11," before ",2,". The early entry stands last in the file but has the smallest time.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"early", "0", "1", "10", "11", "2", "3", "4", "5", "6", "7",
                                               "8", "9"}));
    const std::string sorted = work.Read(monthFile);
    EXPECT_EQ(sorted.find("\n\n"), std::string::npos);
    // Twelve numbered entries and the early one, with the empty line gone.
    EXPECT_EQ(std::count(sorted.begin(), sorted.end(), '\n'), 13);

    // A month without a file gets an empty one.
    ASSERT_TRUE(Memo().SortMonthFile("2019/10/01 (Tue) 08:00:00"));
    EXPECT_EQ(work.Read("velmora/data/2019/201910.txt"), "");
}

// The order is that of the texts time + ",position,": times that begin
// one another, non-ASCII weekdays, times too long to be held in a sort key
// and lines of older layouts all sort as those texts compare.
TEST_F(EntryStoreTest, SortingOrdersAsTheTimeAndPositionTextsCompare)
{
    // The list mixes prefixes of one another, two long times that differ in their last 40
    // characters, and "2019/09/05,1", which looks like a time with a position after it. At
    // position 8 that one gives "2019/09/05,1,8,", which sorts before the "2019/09/05,10," of the
    // plain date at position 10.
    const wxString times[] = {
        "2019/09/05 (Thu) 07:00:00", "2019/09/05", "2019/09/05 ", wxString::FromUTF8("2019/09/05 (木) 07:00:00"),
        "2019/09/05 (Thu) 07:00:00" + wxString(40, 'x'), "2019/09/05 (Thu) 07:00:00" + wxString(40, 'w'),
        wxString::FromUTF8("2019/09/05 (\xF0\x9F\x8C\x99) 07:00:00"), "", "2019/09/05,1",
    };
    wxArrayString lines;
    // Three rounds put each time at positions nine apart, so equal times occur and the position
    // has to decide.
    for (int round = 0; round < 3; ++round)
        for (const wxString& time : times)
            lines.Add(Record(wxString::Format("%zu", lines.size()), time).BeforeLast('\n'));
    lines.Add(wxString::FromUTF8("4\a77\a2019/09/05\aSun\a"));

    // Works out the expected order the plain way, by sorting the full texts; the index beside each
    // text leads back to its line.
    std::vector<std::pair<wxString, size_t>> expected;
    for (size_t i = 0; i < lines.size(); ++i)
        expected.emplace_back(Memo().GetRecordField(lines[i], EntryFieldKeys::Time) + wxString::Format(",%zu,", i), i);
    std::sort(expected.begin(), expected.end());
    std::string file;
    for (const wxString& line : lines)
        file += line.utf8_string() + "\n";
    work.Write(monthFile, file);
    ASSERT_TRUE(Memo().SortMonthFile(Time));
    const wxArrayString sorted = Memo().ReadRecordLines("201909.txt");
    ASSERT_EQ(sorted.size(), lines.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(sorted[i], lines[expected[i].second]) << i;
}

// The sorted file holds the same lines, each ended by "\n": line ends of
// every kind, a byte-order mark and empty lines are not carried over.
TEST_F(EntryStoreTest, SortingWritesEachLineAsItWasReadEndedByALineFeed)
{
    const std::string a = "5\a1\a2019/09/05 (Thu) 10:00:00\aa\a";
    const std::string b = "5\a2\a2019/09/02 (Mon) 08:00:00\ab\a";
    const std::string sameTime = "5\a3\a2019/09/05 (Thu) 10:00:00\ac\a";
    const std::string older = "2\a4\a2019/09/03 (Tue) 09:00:00\ao\a";
    // The length is given because the text holds a NUL, where the constructor would otherwise
    // stop: 4 characters before the time, 25 for the time and 6 after it make 35.
    const std::string withNul = std::string("5\a5\a2019/09/04 (Wed) 12:00:00\a\0nul\a", 35);
    const std::string japanese = "5\a6\a2019/09/01 (\xE6\x97\xA5) 07:00:00\a\xE6\x97\xA5\xE8\xA8\x98\a";
    // A line with no time sorts as if its time were empty, so "not a record" and the line holding
    // one blank move to the front. A line with a blank is kept, while an empty one is dropped.
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"line feeds", a + "\n" + b + "\n" + sameTime + "\n", b + "\n" + a + "\n" + sameTime + "\n"},
        {"carriage return and line feed", a + "\r\n" + b + "\r\n", b + "\n" + a + "\n"},
        {"lone carriage return, no last line end", a + "\r" + b, b + "\n" + a + "\n"},
        {"byte-order mark and empty lines", "\xEF\xBB\xBF" + a + "\n\n" + b + "\n\r\n\n", b + "\n" + a + "\n"},
        {"no record, older layout", a + "\nnot a record\n" + older + "\n", "not a record\n" + older + "\n" + a + "\n"},
        {"blank line", a + "\n \n", " \n" + a + "\n"},
        {"NUL byte and Japanese", a + "\n" + withNul + "\n" + japanese, japanese + "\n" + withNul + "\n" + a + "\n"},
        {"empty lines only", "\n\r\n\r", ""},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        work.Write(monthFile, c.before);
        ASSERT_TRUE(Memo().SortMonthFile(Time)) << c.what;
        EXPECT_EQ(work.Read(monthFile), c.after) << c.what;
    }
}

TEST_F(EntryStoreTest, TheRunCounterIsDueEveryResetCountCalls)
{
    // The new diary has a limit of 10 in force. Ten calls store 1 to 10 without being due; the
    // eleventh finds 10 stored, is due and starts again at 1.
    for (int call = 1; call <= 10; ++call) {
        EXPECT_FALSE(Memo().AdvanceRunCount()) << call;
        EXPECT_EQ(Setting("GEN_RUN_COUNT"), std::to_string(call));
    }
    EXPECT_TRUE(Memo().AdvanceRunCount());
    EXPECT_EQ(Setting("GEN_RUN_COUNT"), "1");

    // The counter is due when the stored count has reached the limit, and a limit that is no
    // number acts as 0: 3 against "x" is due. A count below the limit goes up by one, so -4
    // becomes -3, and " 9" is read as 9 and becomes 10.
    const struct {
        const char* count;
        const char* limit;
        bool due;
        const char* stored;
    } cases[] = {
        {"0", "0", true, "1"}, {"3", "", true, "1"}, {"3", "x", true, "1"},
        {"12", "10", true, "1"}, {"-4", "10", false, "-3"}, {" 9", "10", false, "10"},
    };
    for (const auto& c : cases) {
        wxArrayString lines;
        lines.Add(wxString("GEN_RUN_COUNT=") + c.count);
        lines.Add(wxString("GEN_RESET_COUNT=") + c.limit);
        ASSERT_TRUE(Memo().WriteSettingLines(lines));
        EXPECT_EQ(Memo().AdvanceRunCount(), c.due) << c.count << "/" << c.limit;
        EXPECT_EQ(Setting("GEN_RUN_COUNT"), c.stored) << c.count << "/" << c.limit;
    }
}

TEST_F(EntryStoreTest, WithoutASettingsFileTheCounterIsNeverDue)
{
    // An empty limit makes the counter due, but a settings file that cannot be reached must not,
    // even after more calls than the usual limit of 10.
    work.Write("current.cfg", work.Path("gone/velmora.cfg"));
    for (int call = 0; call < 12; ++call)
        EXPECT_FALSE(Memo().AdvanceRunCount());
}

}  // namespace
