// saijiki.dat: reading its two kinds of line, merging the shown years back
// into the file, era years, and the safe write.
#include "model/AlmanacFile.h"
#include "model/EraYear.h"

#include "DiaryFixture.h"
#include "services/Index.h"
#include "support/TestWorkDir.h"

#include <sys/stat.h>

namespace {

// BEL closes the fields of a line of kind 1, and BS stands for a line break in its text. They are
// joined with + because a digit written straight after \x07 would be read as part of the escape.
const std::string BEL = "\x07";
const std::string BS = "\x08";

wxString U(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

wxArrayString Lines(std::initializer_list<std::string> lines)
{
    wxArrayString array;
    for (const std::string& line : lines)
        array.Add(U(line));
    return array;
}

// Compose ends each line with a line break; the result is turned into UTF-8 to compare it with
// plain strings.
std::string Text(const wxArrayString& lines) { return AlmanacFile::Compose(lines).ToStdString(wxConvUTF8); }

// Commas close the fields and a line break would end the line, so both are escaped inside the
// text. The month is padded to two digits: 3 becomes 03.
TEST(AlmanacFileTest, ACellIsWrittenAsOneEscapedLine)
{
    EXPECT_EQ(AlmanacFile::MakeLine(2024, 3, "plum\nrain, warm"), "2,2024/03,plum<br>rain<comma> warm,");
    EXPECT_EQ(AlmanacFile::MakeLine(2024, 10, "x"), "2,2024/10,x,");

    // A column is a year counted from the first shown one, and its rows are months from zero, so
    // [0][2] is March 2024.
    std::vector<AlmanacFile::YearColumn> shown(1);
    shown[0][2] = "plum\nrain, warm";
    EXPECT_EQ(Text(AlmanacFile::Merge(wxArrayString(), 2024, shown)), "2,2024/03,plum<br>rain<comma> warm,\n");
}

TEST(AlmanacFileTest, LinesAreReadByTheirKind)
{
    // The key is kept as written, while year and month are read from it as numbers: 2024/5 stays
    // so as a key and gives month 5. A key without numbers gives 0 and 0, and a line of neither
    // kind has no key or text.
    const struct {
        std::string line;
        std::string key;
        std::string text;
        long year;
        long month;
    } cases[] = {
        {"2,2024/03,plum<br>rain<comma> warm,", "2024/03", "plum\nrain, warm", 2024, 3},
        {"1" + BEL + "1999/12" + BEL + "old" + BS + "form" + BEL, "1999/12", "old\nform", 1999, 12},
        // A comma written by hand stays in the text, up to the last one.
        {"2,2024/5,tea, sweets,", "2024/5", "tea, sweets", 2024, 5},
        {"2,2024/06,no closing comma", "2024/06", "no closing comma", 2024, 6},
        {"2,x/y,broken key,", "x/y", "broken key", 0, 0},
        {"# a note", "", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(AlmanacFile::LineKey(U(c.line)), U(c.key));
        EXPECT_EQ(AlmanacFile::LineText(U(c.line)), U(c.text));
        EXPECT_EQ(AlmanacFile::LineYear(U(c.line)), c.year);
        EXPECT_EQ(AlmanacFile::LineMonth(U(c.line)), c.month);
    }
}

TEST(AlmanacFileTest, ShownYearsTakeTheLaterLineOfACell)
{
    const wxArrayString lines = Lines({"2,2024/01,first,", "1" + BEL + "2025/02" + BEL + "kind one" + BEL,
                                       "2,2024/01,second,", "2,2031/01,beyond,", "2,2024/13,no month,"});
    // Seven columns from 2024 reach 2030, so the line for 2031 falls just outside. Month 13 has no
    // row in its column and is passed over.
    const std::vector<AlmanacFile::YearColumn> cells = AlmanacFile::Cells(lines, 2024, 7);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0][0], "second");
    EXPECT_EQ(cells[1][1], "kind one");
    for (const AlmanacFile::YearColumn& column : cells)
        for (const wxString& text : column)
            EXPECT_NE(text, "beyond");
}

// Only lines with a real month in 2024 or 2025 are replaced. The earlier of the two lines for
// 2024/01 disappears, and the kind 1 line for 2025/02 is written anew as kind 2. The other lines
// keep their form, even months 0 and 13 of a shown year, and the result runs in order of date with
// x/y last.
TEST(AlmanacFileTest, SavingTheShownYearsKeepsEveryOtherLineAsItStands)
{
    const wxArrayString lines = Lines({
        "2,2030/01,after the shown years,",
        "2,2024/01,first,",
        "2,2024/01,second,",
        "1" + BEL + "2025/02" + BEL + "kind one" + BEL,
        "1" + BEL + "1999/12" + BEL + "old" + BS + "form" + BEL,
        "2,2024/13,no month,",
        "2,2024/00,month zero,",
        "2,x/y,broken key,",
        "2,2020/3, by hand,",
    });
    // Starting from Cells matters: an empty cell removes its line, so blank columns would lose the
    // entry for 2024/01.
    std::vector<AlmanacFile::YearColumn> shown = AlmanacFile::Cells(lines, 2024, 2);
    shown[0][3] = "\n\n";  // only line breaks: not written
    shown[1][4] = " ";     // a blank is a text
    EXPECT_EQ(Text(AlmanacFile::Merge(lines, 2024, shown)),
              "1" + BEL + "1999/12" + BEL + "old" + BS + "form" + BEL + "\n"
              "2,2020/3, by hand,\n"
              "2,2024/00,month zero,\n"
              "2,2024/01,second,\n"
              "2,2024/13,no month,\n"
              "2,2025/02,kind one,\n"
              "2,2025/05, ,\n"
              "2,2030/01,after the shown years,\n"
              "2,x/y,broken key,\n");
}

// A year past any number reads as the largest one; counting the column from
// it overflowed (found by the fuzz target).
TEST(AlmanacFileTest, YearsPastAnyNumberAreNoShownYear)
{
    const wxArrayString lines =
        Lines({"2,-99999999999999999999/01,far back,", "2,99999999999999999999/01,far ahead,", "2,2024/01,near,"});
    // Subtracting 2024 or 1 from the far-back year, or -5 from the far-ahead one, would leave the
    // range of the number.
    for (const int firstYear : {2024, -5, 1}) {
        SCOPED_TRACE(firstYear);
        const std::vector<AlmanacFile::YearColumn> cells = AlmanacFile::Cells(lines, firstYear, 3);
        for (const AlmanacFile::YearColumn& column : cells)
            for (const wxString& text : column)
                EXPECT_TRUE(text.empty() || text == "near");
        std::vector<AlmanacFile::YearColumn> shown(3);
        // From 2024 the near line lies in a shown year whose cells are empty, so it is dropped and
        // two lines stay. From -5 or 1 it is not shown, and all three stay.
        EXPECT_EQ(AlmanacFile::Merge(lines, firstYear, shown).size(), firstYear == 2024 ? 2u : 3u);
    }
}

TEST(AlmanacFileTest, NothingShownAndNothingElseGivesAnEmptyFile)
{
    // The only line belongs to a shown year with an empty cell, so it goes and no stray line break
    // is left.
    EXPECT_EQ(Text(AlmanacFile::Merge(Lines({"2,2024/01,gone,"}), 2024, std::vector<AlmanacFile::YearColumn>(7))),
              "");
}

TEST(AlmanacFileTest, EraYears)
{
    // Each entry is the era's first year and its name, newest first.
    const wxString eras =
        U("2019:令和,1989:平成,1926:昭和,1912:大正,1868:明治,1865:慶應,1864:元治,1861:文久,1860:万延,");
    // Years count from 1 in the era's first year: 2024 - 2019 + 1 = 6. The first year itself is
    // written with 元 in place of the number.
    EXPECT_EQ(EraYear::Text(2024, eras), U("令和6年"));
    EXPECT_EQ(EraYear::Text(2019, eras), U("令和元年"));
    EXPECT_EQ(EraYear::Text(1989, eras), U("平成元年"));
    EXPECT_EQ(EraYear::Text(1988, eras), U("昭和63年"));
    // One year before the oldest era in the list gives an empty text, as does an empty list.
    EXPECT_EQ(EraYear::Text(1859, eras), "");
    EXPECT_EQ(EraYear::Text(2024, ""), "");
}

class AlmanacStoreTest : public WorkDirTest {
protected:
    wxString Path() const { return U(work.Path("saijiki.dat")); }
};

TEST_F(AlmanacStoreTest, AMissingFileIsCreatedEmpty)
{
    wxArrayString lines;
    // A missing file counts as an empty almanac, not as a failure.
    EXPECT_TRUE(AlmanacFile::Read(Path(), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(work.Exists("saijiki.dat"));
    EXPECT_EQ(work.Read("saijiki.dat"), "");
}

TEST_F(AlmanacStoreTest, ADamagedFileIsNeverReplaced)
{
    // The byte \xff never occurs in valid UTF-8. The blank after it ends the escape, which would
    // otherwise take in the b of "byte".
    const std::string damaged = "2,2024/01,ok,\n2,2024/02,bad \xff byte,\n";
    work.Write("saijiki.dat", damaged);
    wxArrayString lines;
    EXPECT_FALSE(AlmanacFile::Read(Path(), lines));
    // Write refuses as well, since replacing a file that cannot be read would lose the text still
    // in it.
    EXPECT_FALSE(AlmanacFile::Write(Path(), Lines({"2,2024/01,new,"})));
    EXPECT_EQ(work.Read("saijiki.dat"), damaged);
}

TEST_F(AlmanacStoreTest, AWriteProtectedFileStaysAsItWas)
{
    work.Write("saijiki.dat", "2,2024/01,kept,\n");
    // Replacing a file by renaming needs rights on its folder alone, so the file's own protection
    // has to be respected separately.
    ASSERT_EQ(::chmod(work.Path("saijiki.dat").c_str(), 0444), 0);
    EXPECT_FALSE(AlmanacFile::Write(Path(), Lines({"2,2024/01,new,"})));
    EXPECT_EQ(work.Read("saijiki.dat"), "2,2024/01,kept,\n");

    ASSERT_EQ(::chmod(work.Path("saijiki.dat").c_str(), 0644), 0);
    // The same call succeeds once the mode is restored, so the protection was what stopped it.
    EXPECT_TRUE(AlmanacFile::Write(Path(), Lines({"2,2024/01,new,"})));
    EXPECT_EQ(work.Read("saijiki.dat"), "2,2024/01,new,\n");
}

}  // namespace

namespace {

class AlmanacSaveTest : public DiaryTest {};

// The window read the file when it opened; another process has saved a
// year since. Saving the shown year keeps that other year.
TEST_F(AlmanacSaveTest, SavingTheShownYearsKeepsWhatAnotherProcessSavedMeanwhile)
{
    Index index;
    wxArrayString opened;
    ASSERT_TRUE(index.ReadAlmanac(opened));
    // Written after the first read, so opened does not hold this line.
    work.Write("velmora/saijiki.dat", "2,2023/05,written elsewhere,\n");

    std::vector<AlmanacFile::YearColumn> shown(1);
    shown[0][0] = "plum";
    wxArrayString saved;
    // The save has to read the file again before merging. Only 2024 is shown, so the line for 2023
    // stays, and saved receives both merged lines.
    ASSERT_TRUE(index.SaveAlmanacYears(2024, shown, saved));
    EXPECT_EQ(work.Read("velmora/saijiki.dat"), "2,2023/05,written elsewhere,\n2,2024/01,plum,\n");
    EXPECT_EQ(saved.size(), 2u);

    // When the file can no longer be read, the save fails and leaves it byte for byte.
    work.Write("velmora/saijiki.dat", "2,2023/05,bad \xff byte,\n");
    EXPECT_FALSE(index.SaveAlmanacYears(2024, shown, saved));
    EXPECT_EQ(work.Read("velmora/saijiki.dat"), "2,2023/05,bad \xff byte,\n");
}

}  // namespace
