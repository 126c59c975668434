/*
 * Checks the way from stored entries to an exported file: choosing entries by date or number,
 * turning them into the text of a format, and writing that text with its pictures and style sheet.
 * The ExportText and ExportXml tests stay in memory, whereas ExportFileTest creates a diary in a
 * work folder and looks at what is on disk afterwards. In an export result, ok tells whether
 * everything succeeded, written tells whether the file itself was made, and message names the
 * cause. Refusals are checked together with the files around them, which must keep their contents.
 * Some tests run xmllint, xsltproc and iconv through the shell, so those tools must be installed.
 */
#include "EntryRecords.h"

#include "model/FileLimits.h"
#include "services/ExportFile.h"
#include "services/FileRefusalText.h"
#include "services/ExportFormat.h"
#include "services/ExportSelection.h"
#include "services/ExportText.h"
#include "services/ExportXml.h"
#include "services/Index.h"

#include "support/TestWorkDir.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Without a path the text is built as for the preview, where no output file exists to name a
// picture folder after.
std::string Text(const ExportOptions& options, const wxArrayString& lines, const wxString& path = wxString())
{
    return ExportText(options, path).Build(lines).utf8_string();
}

// Leaves the other options at their defaults, so a test sets just those it is about.
ExportOptions Format(const char* format)
{
    ExportOptions options;
    options.format = format;
    return options;
}

wxArrayString One(const EntryRecord& entry)
{
    wxArrayString lines;
    lines.Add(entry.Line());
    return lines;
}

// Gives back the status of std::system; zero means that the command ran and reported success.
int Shell(const std::string& command)
{
    return std::system(command.c_str());
}

TEST(ExportText, ListSemicolonLeavesEmptyFieldsEmpty)
{
    EntryRecord entry;
    entry.diary = "ab";
    // The time comes from the defaults of EntryRecord. The empty fields before the diary keep
    // their separators, so the columns stay in place.
    EXPECT_EQ(Text(Format("List-semicolon"), One(entry)), "2010/01/01 (Fri) 12:30:00;;;;ab;\n");
}

TEST(ExportText, TemplatesFillEachPlaceholderOnceAndNeverRescanValues)
{
    EntryRecord entry;
    entry.weather = "Sun";
    // The diary holds "$key" and "$date", which look like placeholders. They have to come out as
    // written, which fails if a filled-in value is searched again. The "|" is a stored line break
    // and vanishes here, giving "$datex".
    entry.diary = "50% $key $date|x";
    entry.keywords = "a,b,";
    entry.picture = "20100101_1000_org.jpg";
    const std::string weather = ExportText(Format("Simple-1"), wxString()).Build(One(entry)).utf8_string();
    // An entry stores the key "Sun", but the export shows the name that Index gives for it, so the
    // expected text asks Index too.
    const std::string sun = Index().GetWeatherName("Sun").utf8_string();
    EXPECT_EQ(weather, "2010/01/01 (Fri) 12:30:00\n" + sun + "\n50% $key $datex\n\n");
    EXPECT_EQ(Text(Format("Simple-5"), One(entry)),
              "2010/01/01 (Fri) 12:30:00\n" + sun + "\n20100101_1000_org.jpg\na b \n50% $key $datex\n\n");
    // The commas after the keywords turn into blanks, so "a,b," becomes "a b " with a blank at its
    // end.
    EXPECT_EQ(Text(Format("List-equal"), One(entry)), "date=2010/01/01 (Fri) 12:30:00\nweather=" + sun +
                                                          "\nimage=20100101_1000_org.jpg\nkeyword=a b \ndiary=50% "
                                                          "$key $datex\n");
    // An unknown format gives an empty text; ExportFile turns the same case into a refusal.
    EXPECT_EQ(Text(Format("no such format"), One(entry)), "");
}

TEST(ExportText, HtmlRefersToThePictureFolderOnlyForEntriesWithAPicture)
{
    EntryRecord withPicture;
    withPicture.diary = "a<b>";
    withPicture.picture = "20100101_1000_org.jpg";
    EntryRecord without;
    without.time = "2010/01/02 (Sat) 08:00:00";
    wxArrayString lines = One(withPicture);
    lines.Add(without.Line());
    // The path serves to name the picture folder, and nothing is written there: "out.htm" becomes
    // "out_htm_file", with the dot replaced so that exports differing in their extension get
    // different folders.
    const std::string html = Text(Format("HTML"), lines, "/tmp/out.htm");
    EXPECT_EQ(html,
              "<h4>2010/01/01 (Fri) 12:30:00 </h4>\n<table><tr><td>a<b>\n</td><td><img "
              "src=\"out_htm_file/20100101_1000_org.jpg\">\n</td></tr></table>\n<hr>\n"
              "<h4>2010/01/02 (Sat) 08:00:00 </h4>\n<table><tr><td>\n</td><td></td></tr></table>\n<hr>\n");
    // The preview has no file: bare picture names.
    EXPECT_NE(Text(Format("HTML"), lines).find("<img src=\"20100101_1000_org.jpg\">"), std::string::npos);
}

TEST(ExportText, WrapsOnlyTheSimpleFormats)
{
    EntryRecord entry;
    entry.diary = "abcdef";
    ExportOptions options = Format("Simple-1");
    options.wrap = true;
    // A width of 2 breaks "abcdef" after "abcd", so one unit of width holds two of these letters.
    options.wrapWidth = 2;
    EXPECT_EQ(Text(options, One(entry)), "2010/01/01 (Fri) 12:30:00\n\nabcd\nef\n\n");
    // A list keeps one entry on one line, so the wrap options stay set but have no effect.
    options.format = "List-comma";
    EXPECT_EQ(Text(options, One(entry)), "2010/01/01 (Fri) 12:30:00,,,,abcdef,\n");
}

TEST(ExportText, LineBreaksBecomeTheBreakTextOrNothing)
{
    EntryRecord entry;
    entry.diary = "a|b";
    // The break text is used when it is switched on and not empty. "a|b" becomes "a<return>b" in
    // the first case and "ab" in the other two, where the break disappears without a blank in its
    // place.
    const struct {
        bool on;
        const char* text;
        const char* diary;
    } cases[] = {{true, "<return>", "a<return>b"}, {false, "<return>", "ab"}, {true, "", "ab"}};
    for (const auto& c : cases) {
        ExportOptions options = Format("List-comma");
        options.breakAsText = c.on;
        options.breakText = c.text;
        EXPECT_EQ(Text(options, One(entry)), std::string("2010/01/01 (Fri) 12:30:00,,,,") + c.diary + ",\n");
    }
}

TEST(ExportText, RecordFormatIsTheMonthFileLineByteForByte)
{
    EntryRecord entry;
    entry.weather = "Cloud";
    entry.theme = "t";
    entry.diary = "x|y";
    entry.keywords = "k,";
    entry.picture = "20100101_1000_org.jpg";
    entry.linkName = "n";
    entry.linkTarget = "http://example.org/";
    ExportOptions options = Format("Quenvar-Format");
    // These options and the path would change other formats. Here the "|" has to survive and the
    // picture name stays without a folder, because the output must be readable as a month file
    // again.
    options.breakAsText = true;
    options.wrap = true;
    options.wrapWidth = 1;
    EXPECT_EQ(ExportText(options, "/tmp/a.txt").Build(One(entry)), entry.Line() + "\n");
}

TEST(ExportXml, TimeTokensGiveDateWeekAndTime)
{
    // The weekday is passed on in its Japanese form, while "(Fri)" leaves week empty. Date and
    // time are found in both cases, and an empty time gives three empty parts.
    const struct {
        const char* time;
        const char* date;
        const char* week;
        const char* clock;
    } cases[] = {
        {"2010/01/01 (金) 12:30:00", "2010/01/01", "金", "12:30:00"},
        {"2010/01/01 (Fri) 12:30:00", "2010/01/01", "", "12:30:00"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const ExportXml::TimeParts parts = ExportXml::SplitTime(wxString::FromUTF8(c.time));
        EXPECT_EQ(parts.date.utf8_string(), c.date) << c.time;
        EXPECT_EQ(parts.week.utf8_string(), c.week) << c.time;
        EXPECT_EQ(parts.time.utf8_string(), c.clock) << c.time;
    }
}

class ExportFileTest : public WorkDirTest {
protected:
    // The program's own files are made in the root of the work folder, so a test can export beside
    // the diary and also aim at the diary itself.
    void SetUp() override { ASSERT_TRUE(Config().CreateDiary(Abs(""))); }

    // An empty name stands for the work folder itself, which is where SetUp creates the diary.
    wxString Abs(const std::string& relative) const
    {
        return wxString::FromUTF8(relative.empty() ? work.Root() : work.Path(relative));
    }

    // The name is relative to the work folder. Pictures are left out unless a test asks for them,
    // since copying them touches a second folder.
    ExportFile::Result Export(const std::string& name, const ExportOptions& options, const wxArrayString& lines,
                              bool pictures = false) const
    {
        return ExportFile(Abs(name), options).Write(lines, pictures);
    }
};

TEST_F(ExportFileTest, XmlJournalIsWellFormedAndRendersThroughItsStyleSheet)
{
    EntryRecord entry;
    entry.time = "2010/01/01 (金) 12:30:00";
    entry.diary = "1<2|x";
    entry.keywords = "a,b,";
    ExportOptions options = Format("XML");
    options.breakAsText = true;
    options.breakText = "<br>";
    // Creates the folder "out" for the export, which does not make a missing target folder itself.
    work.Write("out/other.txt", "");
    ASSERT_TRUE(Export("out/diary.xml", options, One(entry)).ok);
    const std::string xml = work.Read("out/diary.xml");
    // The "<" of the diary becomes the full-width "＜", but the one in the break text is escaped,
    // so "1<2|x" gives "1＜2&lt;br&gt;x". The keywords lose their last comma.
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<?xml-stylesheet type=\"text/xsl\" href=\"style.xsl\" ?>\n\n<journal>\n"
              "<topic date=\"2010/01/01\" week=\"金\" time=\"12:30:00\">\n"
              "\t<weather></weather>\n"
              "\t<diary>1＜2&lt;br&gt;x</diary>\n"
              "\t<image></image>\n"
              "\t<keyword>a,b</keyword>\n"
              "\t<link title=\"\"></link>\n"
              "</topic>\n</journal>\n");
    const std::string sheet = work.Read("out/style.xsl");
    // The line count notices a sheet that was cut short or joined into fewer lines; the next check
    // compares it with what StyleSheet returns.
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), 67);
    EXPECT_EQ(sheet, ExportXml::StyleSheet().utf8_string());
    const std::string folder = work.Path("out");
    EXPECT_EQ(Shell("xmllint --noout " + folder + "/diary.xml " + folder + "/style.xsl"), 0);
    // Runs inside the folder, so the plain file names resolve there. Well-formed files alone do
    // not prove that the sheet matches the journal's elements, so the page is made and searched as
    // well.
    ASSERT_EQ(Shell("cd " + folder + " && xsltproc -o page.htm style.xsl diary.xml"), 0);
    const std::string page = work.Read("out/page.htm");
    EXPECT_NE(page.find("<strong>2010/01/01 (金) 12:30:00</strong>"), std::string::npos) << page;
    EXPECT_NE(page.find("keyword=a,b"), std::string::npos) << page;
}

TEST_F(ExportFileTest, XmlStaysWellFormedWhateverTheEntryHolds)
{
    EntryRecord entry;
    entry.diary = "Tom & \"Jerry\" <b>";
    entry.keywords = "<k>,&,";
    entry.linkName = "say \"hi\" & <go>";
    entry.linkTarget = "http://example.org/?a=1&b='2'";
    entry.picture = "x&y.jpg";
    ExportOptions options = Format("XML");
    options.breakAsText = true;
    options.breakText = "</diary>";
    wxArrayString lines = One(entry);
    // The control character goes in after the line is built. XML 1.0 does not allow it even as a
    // character reference, so escaping is not enough and it has to be left out of the file.
    lines[0].Replace("Jerry", wxString("Jer") + wxUniChar(0x01) + "ry");
    // The ampersand in the file name reaches the text through the picture folder "a&b_xml_file",
    // so that path needs escaping too.
    ASSERT_TRUE(Export("a&b.xml", options, lines).ok);
    // The quotes keep the shell from taking the ampersand as the end of a command.
    EXPECT_EQ(Shell("xmllint --noout '" + work.Path("a&b.xml") + "'"), 0);
    const std::string xml = work.Read("a&b.xml");
    // Quotation marks have to be escaped in the title, where a bare one would end the attribute;
    // the apostrophes of the target are escaped as well.
    EXPECT_NE(xml.find("<link title=\"say &quot;hi&quot; &amp; &lt;go&gt;\">http://example.org/?a=1&amp;b=&apos;2&apos;</link>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<image>a&amp;b_xml_file/x&amp;y.jpg</image>"), std::string::npos) << xml;
}

TEST_F(ExportFileTest, ShiftJisIsRealShiftJisAndUnencodableEntriesAreNamed)
{
    EntryRecord entry;
    entry.time = "2010/01/01 (金) 12:30:00";
    // The circled digit and the full-width tilde exist in CP932 but not in the plain Shift JIS
    // standard, so a stricter converter would fail on them.
    entry.diary = "日記①～";
    ExportOptions options = Format("XML");
    options.encoding = "CP932";
    ASSERT_TRUE(Export("sjis.xml", options, One(entry)).ok);
    EXPECT_EQ(Shell("xmllint --noout " + work.Path("sjis.xml")), 0);
    // Converting the file back with an independent tool shows that its bytes really are CP932, and
    // the file names that encoding as "Windows-31J".
    ASSERT_EQ(Shell("iconv -f CP932 -t UTF-8 " + work.Path("sjis.xml") + " > " + work.Path("back.xml")), 0);
    EXPECT_NE(work.Read("back.xml").find("<diary>日記①～</diary>"), std::string::npos);
    EXPECT_NE(work.Read("back.xml").find("encoding=\"Windows-31J\""), std::string::npos);

    work.Write("old.txt", "kept");
    EntryRecord emoji;
    emoji.time = "2010/01/02 (土) 09:00:00";
    // An emoji has no CP932 form. The first entry can be encoded, so the message has to pick out
    // the second by its time.
    emoji.diary = "smile \xF0\x9F\x98\x80";
    wxArrayString lines = One(entry);
    lines.Add(emoji.Line());
    options.format = "Simple-1";
    const ExportFile::Result refused = Export("old.txt", options, lines);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.utf8_string().find("2010/01/02 (土) 09:00:00"), std::string::npos)
        << refused.message;
    // The whole text is encoded before the target is touched, so the first entry does not end up
    // in a half-written file.
    EXPECT_EQ(work.Read("old.txt"), "kept");
}

TEST_F(ExportFileTest, RefusalsTouchNoFile)
{
    work.Write("old.xml", "kept");
    EntryRecord entry;
    // No entries at all is refused too, since it would replace an existing export with an empty
    // one.
    EXPECT_FALSE(Export("old.xml", Format("XML"), wxArrayString()).ok);
    EXPECT_FALSE(Export("old.xml", Format("no such format"), One(entry)).ok);
    EXPECT_EQ(work.Read("old.xml"), "kept");
    // An XML export also writes a style sheet, so its absence shows that the refusal came before
    // either file.
    EXPECT_FALSE(work.Exists("style.xsl"));

    // Read-only for everyone: the export has to respect the mode and say so, not replace the file.
    ASSERT_EQ(chmod(work.Path("old.xml").c_str(), 0444), 0);
    const ExportFile::Result protectedFile = Export("old.xml", Format("XML"), One(entry));
    EXPECT_FALSE(protectedFile.ok);
    EXPECT_NE(protectedFile.message.Find("write-protected"), wxNOT_FOUND);
    EXPECT_EQ(work.Read("old.xml"), "kept");
    EXPECT_FALSE(work.Exists("style.xsl"));

    EXPECT_FALSE(Export("no/such/folder/a.txt", Format("Simple-1"), One(entry)).ok);
}

TEST_F(ExportFileTest, AnExportLargerThanTheProgramReadsBackIsRefusedAsFull)
{
    work.Write("old.txt", "kept");
    // Set after SetUp has created the diary, whose own files are therefore not held to 64 bytes.
    // The diary text of 200 characters is well above that.
    FileLimits::SetForTesting(64, 64);
    EntryRecord entry;
    entry.diary = std::string(200, 'x');
    const ExportFile::Result result = Export("old.txt", Format("Simple-1"), One(entry));
    const wxString full = FullFileText(Abs("old.txt"), 64);
    // The limits outlive this test, so they are put back before the checks; an ASSERT placed
    // earlier would return and leave them set for later tests.
    FileLimits::SetForTesting(0, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.Find(full), wxNOT_FOUND) << result.message;
    EXPECT_EQ(work.Read("old.txt"), "kept");
}

TEST_F(ExportFileTest, AFullExportNamesTheLimitOfAnExport)
{
    // An export is read back as a month file is, by the import: it may
    // pass the settings' limit, and is full only at a month's.
    FileLimits::SetForTesting(2 << 20, 1 << 20);
    EntryRecord entry;
    // 3 << 19 is 1.5 MB, above the settings' limit but below a month's, so it is written. 5 << 19
    // is 2.5 MB and passes both, and the message must name the 2 MB.
    entry.diary = std::string(3 << 19, 'x');
    const bool written = Export("diary.txt", Format("Simple-1"), One(entry)).ok;
    entry.diary = std::string(5 << 19, 'x');
    const ExportFile::Result full = Export("diary.txt", Format("Simple-1"), One(entry));
    FileLimits::SetForTesting(0, 0);
    EXPECT_TRUE(written);
    EXPECT_FALSE(full.ok);
    EXPECT_TRUE(full.message.Contains("is full: this save would make it larger than 2 MB")) << full.message;
}

TEST_F(ExportFileTest, PictureFolderIsEmptiedOfPicturesAndFilled)
{
    Index index;
    EntryRecord entry;
    entry.picture = "20100101_1000_org.jpg";
    const wxString source = index.BuildOrgImagePath("1000", wxString::FromUTF8(entry.time), "20100101_1000_org.jpg");
    const wxString linSource =
        index.BuildLinImagePath("1000", wxString::FromUTF8(entry.time), "20100101_1000_lin.jpg");
    // Index gives full paths while the work folder takes relative ones, so the root and the slash
    // after it are cut off.
    const size_t root = work.Root().size() + 1;
    work.Write(source.utf8_string().substr(root), "org");
    work.Write(linSource.utf8_string().substr(root), "lin");
    // A picture from an earlier export has to go, but a file that is no picture belongs to the
    // user and stays.
    work.Write("notes_txt_file/a.jpg", "old");
    work.Write("notes_txt_file/README", "mine");

    const ExportFile file(Abs("notes.txt"), Format("Simple-3"));
    // Asked before the export, while the folder still holds the old files.
    EXPECT_TRUE(file.PictureFolderHoldsFiles());
    ASSERT_TRUE(file.Write(One(entry), true).ok);
    EXPECT_FALSE(work.Exists("notes_txt_file/a.jpg"));
    EXPECT_EQ(work.Read("notes_txt_file/README"), "mine");
    EXPECT_EQ(work.Read("notes_txt_file/20100101_1000_org.jpg"), "org");
    // The entry sets just the org picture, yet the lin picture stored beside it in the diary is
    // copied too.
    EXPECT_EQ(work.Read("notes_txt_file/20100101_1000_lin.jpg"), "lin");
}

TEST_F(ExportFileTest, PictureFolderReachedThroughALinkIsNeitherEmptiedNorFilled)
{
    Index index;
    EntryRecord entry;
    entry.picture = "20100101_1000_org.jpg";
    const wxString stored = index.BuildOrgImagePath("1000", wxString::FromUTF8(entry.time), "20100101_1000_org.jpg");
    const std::string storedPicture = stored.utf8_string().substr(work.Root().size() + 1);
    work.Write(storedPicture, "org");
    work.Write("home/notes.txt", "mine");
    work.Write("home/photo.jpg", "mine");
    const std::string diaryPictures = storedPicture.substr(0, storedPicture.rfind('/'));
    // The link leads once to an unrelated folder and once to the diary's own image folder.
    // Emptying the second through the link would delete the very pictures that are to be copied.
    for (const std::string& target : {work.Path("home"), work.Path(diaryPictures)}) {
        SCOPED_TRACE(target);
        ASSERT_EQ(symlink(target.c_str(), work.Path("out_txt_file").c_str()), 0);
        const ExportFile::Result result = Export("out.txt", Format("Simple-3"), One(entry), true);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.Find("link"), wxNOT_FOUND) << result.message;
        EXPECT_NE(result.message.Find(Abs("out_txt_file")), wxNOT_FOUND) << result.message;
        // The link is noticed before the text is written, so the refusal leaves no export without
        // its pictures.
        EXPECT_FALSE(work.Exists("out.txt"));
        EXPECT_EQ(work.Read(storedPicture), "org");
        EXPECT_EQ(work.Read("home/notes.txt"), "mine");
        EXPECT_EQ(work.Read("home/photo.jpg"), "mine");
        // Removes the link and not the folder behind it, so the next round can make its own.
        ASSERT_EQ(unlink(work.Path("out_txt_file").c_str()), 0);
    }
}

TEST_F(ExportFileTest, TargetsInsideTheDiaryOrTheResourceTreeAreRefused)
{
    work.Write("velmora/data/2010/201001.txt", "month");
    work.Write("share/quenvar/design/design.cfg", "designs");
    // The diary reached under another name: a target has to be judged by where it really leads,
    // not by its spelling.
    ASSERT_EQ(symlink(work.Path("velmora").c_str(), work.Path("shortcut").c_str()), 0);
    // The style sheet of an XML export gets this name beside the journal. Writing it through the
    // link would overwrite the diary's settings, although "journal.xml" itself is a permitted
    // name.
    ASSERT_EQ(symlink(work.Path("velmora/velmora.cfg").c_str(), work.Path("style.xsl").c_str()), 0);
    const std::string settings = work.Read("velmora/velmora.cfg");
    const std::string current = work.Read("current.cfg");
    work.Write("language.cfg", "ja_JP\n");
    // The last column is a piece of the expected message, so each target must be refused for its
    // own reason and not by some other check that happens to fail.
    const struct {
        const char* target;
        const char* format;
        const char* why;
    } cases[] = {
        {"velmora/velmora.cfg", "Simple-1", "diary"},
        {"velmora/data/2010/201001.txt", "Simple-1", "diary"},
        {"velmora/new.txt", "Simple-1", "diary"},
        {"shortcut/velmora.cfg", "Simple-1", "diary"},
        {"current.cfg", "Simple-1", "current"},
        {"language.cfg", "Simple-1", "program's own file"},
        {"share/quenvar/design/design.cfg", "Simple-1", "resource"},
        {"journal.xml", "XML", "link"},
    };
    EntryRecord entry;
    entry.diary = "text";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Pictures are asked for as well, so a refusal that came too late would show up as a
        // "new_txt_file" folder in the diary.
        const ExportFile::Result result = Export(c.target, Format(c.format), One(entry), true);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.Find(c.why), wxNOT_FOUND) << result.message;
    }
    EXPECT_EQ(work.Read("velmora/velmora.cfg"), settings);
    EXPECT_EQ(work.Read("velmora/data/2010/201001.txt"), "month");
    EXPECT_FALSE(work.Exists("velmora/new.txt"));
    EXPECT_FALSE(work.Exists("velmora/new_txt_file"));
    EXPECT_EQ(work.Read("current.cfg"), current);
    EXPECT_EQ(work.Read("language.cfg"), "ja_JP\n");
    EXPECT_EQ(work.Read("share/quenvar/design/design.cfg"), "designs");
    // The journal is held back too when its style sheet cannot be written.
    EXPECT_FALSE(work.Exists("journal.xml"));
}

TEST_F(ExportFileTest, PicturesThatCannotBeCopiedAreReportedBesideTheWrittenFile)
{
    EntryRecord entry;
    entry.picture = "20100101_1000_org.jpg";
    const wxString stored =
        Index().BuildOrgImagePath("1000", wxString::FromUTF8(entry.time), "20100101_1000_org.jpg");
    work.Write(stored.utf8_string().substr(work.Root().size() + 1), "org");
    // A plain file occupies the name of the picture folder, so the folder cannot be made.
    work.Write("out_txt_file", "a file where the folder should be");
    const ExportFile::Result result = Export("out.txt", Format("Simple-3"), One(entry), true);
    EXPECT_FALSE(result.ok);
    // Not ok but written: the text file is kept when just the pictures fail, and the message names
    // both paths so the user knows what exists and what is lacking.
    EXPECT_TRUE(result.written);
    EXPECT_TRUE(work.Exists("out.txt"));
    EXPECT_NE(result.message.Find(Abs("out.txt")), wxNOT_FOUND) << result.message;
    EXPECT_NE(result.message.Find(Abs("out_txt_file")), wxNOT_FOUND) << result.message;
}

TEST_F(ExportFileTest, DateRangeIsInclusiveAndIgnoresIncompleteBounds)
{
    Index index;
    // One entry for each day of January 2010, so the entry of day n is at index n - 1.
    const wxArrayString lines = DailyEntries(31);
    // first is the day of the first entry kept, counted from 1, and is 0 where none is kept. A
    // bound of two fields such as "2010/1" is ignored, so a start of 30 January keeps the 30th and
    // 31st.
    const struct {
        const char* start;
        const char* end;
        size_t first;
        size_t count;
    } cases[] = {
        {"2010/01/01", "2010/01/31", 1, 31},
        {"2010/01/05", "2010/01/07", 5, 3},
        {"2010/01/30", "2010/1", 30, 2},
        {"", "2010/01/02", 1, 2},
        // Three numbers within the bounds of a day (a month up to 12, a day
        // up to 31) filter as the number YYYYMMDD they make, a day that does
        // not exist too; a day past 31 is no bound.
        {"2010/01/00", "2010/01/32", 1, 31},
        {"2009/12/32", "2010/01/00", 0, 0},
        {"2010/02/30", "", 0, 0},
        {"2009/02/30", "2010/1/2", 1, 2},
        {"", "2010/00/31", 0, 0},
        {"2010/01/30", "2010/13/01", 30, 2},
        // A field that is no number bounds nothing.
        {"2010/01/03", "2010/xx/05", 3, 29},
        {"xx/01/01", "2010/01/", 1, 31},
        {"2010/1a/05", "2010/01/0b", 1, 31},
    };
    for (const auto& c : cases) {
        const RecordLines kept = ExportSelection::InDateRange(index, lines, c.start, c.end);
        // An ASSERT, because the check of the first line below must not run on a result of the
        // wrong size.
        ASSERT_EQ(kept.size(), c.count) << c.start << " - " << c.end;
        // Without this test a row that keeps nothing would read kept[0] from an empty list, and
        // first - 1 would wrap around for 0.
        if (c.count > 0) {
            EXPECT_EQ(kept[0], lines[c.first - 1]) << c.start << " - " << c.end;
        }
    }
    const wxArrayString last = ExportSelection::LastEntries(lines, 20);
    ASSERT_EQ(last.size(), 20u);
    // The last 20 of 31 entries begin at index 31 - 20 = 11, the entry of 12 January, and keep
    // their order.
    EXPECT_EQ(last[0], lines[11]);
    // Asking for more entries than there are gives all 31 and no error.
    EXPECT_EQ(ExportSelection::LastEntries(lines, 40).size(), 31u);
}

}  // namespace
