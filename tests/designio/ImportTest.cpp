/*
 * Feeds literal text to the import code and checks what ends up in a diary. The first tests call
 * static helpers of ImportTime and ImportPass and need no diary. The ImportTest fixture makes a
 * fresh diary in a temporary folder, hands lines and options to ImportPass, then reads the stored
 * records back through Index and compares single fields. Check and Save take the same lines and
 * options; Check reports on them and adds no entry, Save writes them.
 */
#include "EntryRecords.h"

#include "designio/ExportFile.h"
#include "designio/ExportText.h"
#include "designio/ImportPass.h"
#include "designio/ImportReader.h"
#include "designio/ImportTime.h"
#include "model/MonthFileName.h"
#include "services/Index.h"

#include "support/TestWorkDir.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include <string>

namespace {

// The escape character 0 turns off wxSplit's backslash handling, so a backslash in the text stays
// as it is. Text ending in a newline gives one more, empty, line at the end.
wxArrayString Lines(const std::string& text)
{
    return wxSplit(wxString::FromUTF8(text), '\n', 0);
}

TEST(ImportTime, ImpossibleDatesFailCleanly)
{
    const struct {
        const char* text;
        // -1 keeps the time in the text; any other value in the table replaces it whole, so
        // 12:30:00 with 9 becomes 09:00:00, not 09:30:00.
        int hour;
        const char* parsed;  // empty when it must fail
    } cases[] = {
        {"2010/12/31 (Fri) 23:59:59", -1, "2010/12/31 23:59:59"},
        {"2010/01/01 (金) 12:30", -1, "2010/01/01 12:30:00"},
        {"2010/01/01", -1, "2010/01/01 00:00:00"},
        {"2010/01/01 (Fri) 12:30:00", 9, "2010/01/01 09:00:00"},
        {"2010/13/01", -1, ""},
        {"2010/02/30", -1, ""},
        {"2010/01/01 24:00:00", -1, ""},
        {"2010/01/01 12:60:00", -1, ""},
        {"", -1, ""},
        {"2010/1a/01", -1, ""},
    };
    for (const auto& c : cases) {
        wxDateTime moment;
        const bool parsed = ImportTime::Parse(wxString::FromUTF8(c.text), c.hour, moment);
        // An empty expected string has the terminator as its first character, so this compares the
        // result with "should succeed".
        EXPECT_EQ(parsed, *c.parsed != 0) << c.text;
        if (parsed) {
            // The moment is looked at only after a successful parse. A bad date that parses by
            // mistake fails here as well, since its expected text is empty.
            EXPECT_EQ(moment.Format("%Y/%m/%d %H:%M:%S"), c.parsed) << c.text;
        }
    }
}

// The known weather names decide where the date ends. A name may hold spaces and brackets, as
// "Heavy rain (storm)" does, although the weekday is bracketed too. With two names in a row the
// last one is the weather and the first goes into neither part. A line with no weather still
// succeeds, with an empty weather and no trailing space on the date.
TEST(ImportTime, DateAndWeatherLine)
{
    wxArrayString names;
    names.Add(wxString::FromUTF8("晴れ"));
    names.Add(wxString::FromUTF8("曇り"));
    names.Add("Heavy rain (storm)");
    const struct {
        const char* line;
        const char* date;
        const char* weather;
    } cases[] = {
        {"2010/01/01 (金) 12:30:00 晴れ", "2010/01/01 (金) 12:30:00", "晴れ"},
        {"2010/01/01 (金) 12:30 晴れ 曇り", "2010/01/01 (金) 12:30", "曇り"},
        {"2010/01/01 (Fri) 12:30:00 Heavy rain (storm)", "2010/01/01 (Fri) 12:30:00", "Heavy rain (storm)"},
        {"2010/01/01 (Fri) 12:30:00 ", "2010/01/01 (Fri) 12:30:00", ""},
    };
    for (const auto& c : cases) {
        wxString date, weather;
        EXPECT_TRUE(ImportTime::SplitDateWeather(wxString::FromUTF8(c.line), names, date, weather)) << c.line;
        EXPECT_EQ(date.utf8_string(), c.date);
        EXPECT_EQ(weather.utf8_string(), c.weather);
    }
}

// Space, vertical tab, semicolon and comma all separate keywords here, and a separator at the end
// adds no empty keyword.
TEST(ImportKeywords, LaterDuplicatesWinAndChosenOnesComeFirst)
{
    wxArrayString chosen;
    chosen.Add("x");
    chosen.Add("b");
    EXPECT_EQ(wxJoin(ImportPass::MergeKeywords(wxArrayString(), "a b "), ','), "a,b");
    EXPECT_EQ(wxJoin(ImportPass::MergeKeywords(chosen, "b\vc\v"), ','), "x,b,c");
    // This case shows which duplicate stays: b is both chosen and in the text, and it keeps the
    // later place, giving x,c,a,b. Were the first one kept, the result would be x,b,c,a.
    EXPECT_EQ(wxJoin(ImportPass::MergeKeywords(chosen, "c;a,b"), ','), "x,c,a,b");
}

class ImportTest : public WorkDirTest {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // without its diary.
    void SetUp() override { ASSERT_TRUE(Config().CreateDiary(wxString::FromUTF8(work.Root()))); }

    // Every entry of the diary, in month-file order.
    wxArrayString Stored() const
    {
        // Settings and file list are read anew at each call, so a call before a save and one after
        // it can be compared.
        Index index;
        return index.ReadAllRecordLines(index.ListDataFiles(index.ReadSettingLines())).ToArray();
    }

    ImportPass::Result Save(const wxArrayString& lines, ImportOptions options) const
    {
        return ImportPass(lines, options).Save();
    }

    ImportOptions Format(const char* format) const
    {
        ImportOptions options;
        options.format = format;
        return options;
    }

    wxString Field(const wxString& line, const char* name) const { return Index().GetRecordField(line, name); }
};

// Each format exports the same two records and imports the result into the same diary. A failed
// ASSERT ends the whole test, so later formats are then not tried; the trace names the format at
// fault.
TEST_F(ImportTest, ExportedEntriesComeBackInEveryTextFormat)
{
    EntryRecord first;
    first.weather = "Sun";
    // The text holds the semicolon, comma and equals sign on purpose: the list formats must not
    // take them for the end of a field.
    first.diary = "line one|line; two, with = signs";
    first.keywords = "sea,sky,";
    first.linkName = "site";
    first.linkTarget = "http://example.org/";
    EntryRecord second;
    second.theme = "title";
    second.time = "2010/01/02 (Sat) 08:00:00";
    second.weather = "Bigrain";
    second.diary = "short";
    wxArrayString exported;
    exported.Add(first.Line());
    exported.Add(second.Line());

    const char* formats[] = {"Simple-1",       "Simple-2",   "Simple-3",   "Simple-4",      "Simple-5",
                             "List-semicolon", "List-comma", "List-equal", "Quenvar-Format"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        ExportOptions out;
        out.format = format;
        out.breakAsText = true;
        const wxArrayString lines = wxSplit(ExportText(out, wxString()).Build(exported), '\n', 0);
        ImportOptions in = Format(format);
        // Goes with breakAsText above: the export writes line breaks as visible text, and this
        // option turns that text back into breaks. Setting only one of them would change the diary
        // text on the way.
        in.returnAsText = true;
        // The diary is not emptied between formats: it holds 0 entries before the first, 2 before
        // the second and 16 before the ninth. The new pair is therefore looked up from
        // before.size() on.
        const wxArrayString before = Stored();
        const ImportPass::Result checked = ImportPass(lines, in).Check();
        ASSERT_TRUE(checked.ok) << checked.message;
        const ImportPass::Result result = Save(lines, in);
        ASSERT_TRUE(result.ok) << result.message;
        ASSERT_EQ(result.entries, 2);
        const wxArrayString after = Stored();
        ASSERT_EQ(after.size(), before.size() + 2);
        for (size_t i = 0; i < 2; ++i) {
            const wxString& stored = after[before.size() + i];
            for (const char* name : {"time", "weather", "diary"})
                EXPECT_EQ(Field(stored, name), Field(exported[i], name)) << name;
            // Keywords are compared only for these formats; Simple-1 to Simple-4 are held to time,
            // weather and diary alone. The wxString wrapper matters, because == between two char
            // pointers would compare addresses.
            if (wxString(format) == "Simple-5" || wxString(format).StartsWith("List") ||
                wxString(format) == "Quenvar-Format") {
                EXPECT_EQ(Field(stored, "key"), Field(exported[i], "key"));
            }
            if (wxString(format) == "Quenvar-Format") {
                for (const char* name : {"theme", "hyperlink", "position"})
                    EXPECT_EQ(Field(stored, name), Field(exported[i], name)) << name;
            }
        }
    }
}

// Three entries at 12:30:00 are stored at 12:30:00, 12:30:10 and 12:30:20 in input order, while
// the one at 13:00:00 has a moment of its own and keeps it.
TEST_F(ImportTest, EntriesOfTheSameMomentAreSpreadTenSecondsApart)
{
    const wxArrayString lines =
        Lines("2010/01/01 12:30:00;;;;a;\n2010/01/01 12:30:00;;;;b;\n2010/01/01 12:30:00;;;;c;\n"
              "2010/01/01 13:00:00;;;;d;\n");
    ASSERT_TRUE(Save(lines, Format("List-semicolon")).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 4u);
    const char* times[] = {"12:30:00", "12:30:10", "12:30:20", "13:00:00"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Field(stored[i], "time").EndsWith(times[i])) << Field(stored[i], "time");
}

// Numbering goes on from the stored last identifier: after 1500 the two entries get 1501 and 1502.
// The setting must move to 1502 too, or the next import would hand out the same numbers again.
TEST_F(ImportTest, IdentifiersFollowTheDiarysLastOne)
{
    ASSERT_TRUE(Index().WriteDataLastId(1500));
    ASSERT_TRUE(Save(Lines("2010/01/01 12:30:00;;;;a;\n2010/01/02 12:30:00;;;;b;"), Format("List-semicolon")).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(Field(stored[0], "id"), "1501");
    EXPECT_EQ(Field(stored[1], "id"), "1502");
    EXPECT_EQ(Index().ReadSettingValue("GEN_DATA_LAST_ID"), "1502");
}

TEST_F(ImportTest, ListDiaryKeepsItsSeparatorsAndLastLineWithoutBreakCounts)
{
    ImportOptions options = Format("List-semicolon");
    options.returnAsText = true;
    options.addKeywords = true;
    options.selectedKeywords.Add("x");
    ASSERT_TRUE(Save(Lines("2010/01/01 12:30:00;晴れ;;a b ;one; two<return>three;"), options).ok);
    const wxArrayString stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    // The diary is the last field and takes the rest of the line, so its inner semicolon stays and
    // only the closing one goes. The <return> mark becomes \b, the line break inside a stored
    // record.
    EXPECT_EQ(Field(stored[0], "diary"), "one; two\bthree");
    // The selected x comes first, then the line's own a and b, each closed by a vertical tab as
    // records store them.
    EXPECT_EQ(Field(stored[0], "key"), "x\va\vb\v");
    // The Japanese weather word is stored under its internal name, not as typed.
    EXPECT_EQ(Field(stored[0], "weather"), "Sun");
    EXPECT_EQ(Field(stored[0], "imageorg"), "");
}

TEST_F(ImportTest, PictureNamesAreStoredOnlyForPicturesWritten)
{
    // wxImage::SaveFile makes no folders, so pictures must exist before the image is saved into
    // it.
    work.Write("pictures/notes.txt", "");
    ASSERT_TRUE(wxImage(50, 40).SaveFile(wxString::FromUTF8(work.Path("pictures/a.png")), wxBITMAP_TYPE_PNG));
    ImportOptions options = Format("List-semicolon");
    options.images = true;
    options.changeImageSetting = true;
    options.imageFolder = wxString::FromUTF8(work.Path("pictures"));
    ASSERT_TRUE(Save(Lines("2010/01/01 12:30:00;;a.png;;x;\n2010/01/02 12:30:00;;missing.png;;y;\n"
                           "2010/01/03 12:30:00;;../pictures/a.png;;z;"),
                     options)
                    .ok);
    const wxArrayString stored = Stored();
    // An entry whose picture is refused is still imported, only without a picture name.
    ASSERT_EQ(stored.size(), 3u);
    const wxString picture = Field(stored[0], "imageorg");
    EXPECT_FALSE(picture.empty());
    EXPECT_TRUE(wxFileExists(Index().BuildOrgImagePath(Field(stored[0], "id"), Field(stored[0], "time"), picture)));
    EXPECT_EQ(Field(stored[1], "imageorg"), "");
    EXPECT_EQ(Field(stored[1], "image"), "");
    // ../pictures/a.png leads to the file that does exist, yet it is refused: a name that steps
    // out of the picture folder stores nothing.
    EXPECT_EQ(Field(stored[2], "imageorg"), "");
}

// A record already in the diary counts as skipped, not as an error, so the second import succeeds
// with 0 entries and 1 skipped.
TEST_F(ImportTest, TheSameRecordFileTwiceAddsNothingTheSecondTime)
{
    EntryRecord entry;
    entry.diary = "once";
    entry.linkName = "n";
    entry.linkTarget = "http://example.org/";
    const wxArrayString lines = Lines((entry.Line() + "\n").utf8_string());
    ASSERT_TRUE(Save(lines, Format("Quenvar-Format")).ok);
    const ImportPass::Result again = Save(lines, Format("Quenvar-Format"));
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.entries, 0);
    EXPECT_EQ(again.skipped, 1);
    EXPECT_EQ(Stored().size(), 1u);
}

// Month 13 in the second entry makes Check fail. Save keeps the entry before it and stops there:
// the third, though valid, is not imported and the first is not taken back. The message must give
// both the entry and the line.
TEST_F(ImportTest, ABadLineStopsTheImportAndSaysWhere)
{
    const wxArrayString lines = Lines("2010/01/01 12:30:00;;;;a;\n2010/13/01 12:30:00;;;;b;\n2010/01/03 12:30:00;;;;c;\n");
    const ImportPass::Result checked = ImportPass(lines, Format("List-semicolon")).Check();
    EXPECT_FALSE(checked.ok);
    const ImportPass::Result result = Save(lines, Format("List-semicolon"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.entries, 1);
    EXPECT_TRUE(result.message.StartsWith("1 of the entries were imported; stopped at entry 2.")) << result.message;
    EXPECT_NE(result.message.Find("line 2"), wxNOT_FOUND) << result.message;
    EXPECT_EQ(Stored().size(), 1u);

    EXPECT_FALSE(ImportPass(Lines("2010/01/01\n\nx\n\n\n2010/01/02\n"), Format("Simple-1")).Check().ok);
}

// Whole entries are read as they are: how the file ends, a weather word in a
// picture's name or a key quoted in a diary makes no entry ambiguous.
TEST_F(ImportTest, CompleteEntriesPassTheCheck)
{
    const struct {
        const char* format;
        const char* text;
        int entries;
        const char* shown;  // part of the analysis
    } cases[] = {
        {"Simple-1", "2010/01/01 12:30:00\n晴れ\na\n\n2010/01/02 12:30:00\n晴れ\nb", 2, "$diary=b\n"},
        {"Simple-1", "2010/01/01 12:30:00\n晴れ\na\n\n\n\n", 1, "$diary=a\n"},
        {"Simple-2", "2010/01/01 (Fri) 12:30:00 Sunny, sometimes cloudy\na\n\n", 1, "$diary=a\n"},
        {"Simple-3", "2010/01/01 12:30:00\n晴れ\na\n雨.jpg\n\n", 1, "$image=雨.jpg\n"},
        {"List-equal", "date=2010/01/01 12:30:00\nweather=\nimage=\nkeyword=\ndiary=its date= and weather=\n", 1,
         "$diary=its date= and weather=\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportPass::Result checked = ImportPass(Lines(c.text), Format(c.format)).Check();
        EXPECT_TRUE(checked.ok) << checked.message;
        EXPECT_EQ(checked.entries, c.entries);
        // The expected pieces end in a newline, which pins the end of the value: stray blank lines
        // or text joined to the diary would make the search fail.
        EXPECT_NE(checked.analysis.Find(wxString::FromUTF8(c.shown)), wxNOT_FOUND) << checked.analysis;
    }
}

TEST_F(ImportTest, ShiftJisFilesReadUnderCp932AndBadBytesAreReported)
{
    // The second character of the diary is the bytes 8B 4C. The last is written as a plain L,
    // which also ends the hex escape.
    work.Write("sjis.txt", "2010/01/01 12:30:00;\x90\xB0\x82\xEA;;;\x93\xFA\x8BL;");  // 晴れ, 日記
    wxArrayString lines;
    wxString message;
    ASSERT_TRUE(ImportReader::ReadFile(wxString::FromUTF8(work.Path("sjis.txt")), "CP932", lines, message));
    ASSERT_TRUE(Save(lines, Format("List-semicolon")).ok);
    EXPECT_EQ(Field(Stored()[0], "diary"), wxString::FromUTF8("日記"));
    EXPECT_EQ(Field(Stored()[0], "weather"), "Sun");

    // FF and FE occur nowhere in valid UTF-8, so the second line cannot be decoded, and the
    // message must name it.
    work.Write("bad.txt", "2010/01/01 12:30:00;;;;ok;\n2010/01/02 12:30:00;;;;\xff\xfe;\n");
    EXPECT_FALSE(ImportReader::ReadFile(wxString::FromUTF8(work.Path("bad.txt")), "UTF8", lines, message));
    EXPECT_NE(message.Find("Line 2"), wxNOT_FOUND) << message;
}

}  // namespace
