/*
 * Checks the HTML that View makes from diary records and setting lines, mostly by comparing whole
 * strings, so that spaces and line breaks count too. Entry builds a record line, and the tests
 * hand such lines to View's builders of headers, bodies, moon lines, lists and pages. Language and
 * folders depend on files in the test's working folder, so these are written before the call that
 * needs them. ViewPictureTest adds a stored picture and a link, for the rules on splitting text
 * around a picture.
 */
#include "services/View.h"

#include "support/LineLists.h"
#include "support/TestWorkDir.h"

#include <wx/image.h>

namespace {

// One entry as the fields of a layout "5" record line.
struct Entry {
    std::string time = "2019/09/05 (Thu) 08:30:00";
    std::string weather;
    std::string theme;
    std::string diary;
    std::string key;
    std::string position = "L";
    std::string image;
    std::string imageorg;
    std::string hyperlink;

    wxString Line() const
    {
        // Each field is closed by \a, the last one too, so an empty field still keeps its place.
        // The order of the list below is the order in the record: a field moved here would be read
        // as another one.
        std::string line = "5\a1\a";
        for (const std::string* field : {&time, &weather, &theme, &diary, &key, &position, &image, &imageorg, &hyperlink})
            line += *field + "\a";
        return wxString::FromUTF8(line);
    }
};

wxArrayString Entries(const std::vector<Entry>& entries)
{
    wxArrayString out;
    for (const Entry& entry : entries)
        out.Add(entry.Line());
    return out;
}

// Counts places that do not overlap, as the search goes on behind each hit. The part must not be
// empty, or the search would find the same place for ever.
size_t Count(const wxString& text, const wxString& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++n;
    return n;
}

// Pieces shared by the expected pages. TimeInfo holds the default entry's time and no keyword, so
// it fits an entry that leaves both as they are.
const std::string Head = "<html><head><META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">";
const std::string TableOpen = "<table border=0 cellspacing=0 cellpadding=6><tr><td>";
const std::string TableClose = "</td></tr></table>";
const std::string TimeInfo = "<div align=right><font size=-1><b>&nbsp;&nbsp;08:30:00</b>&nbsp;&nbsp;</font></div>";

class ViewTest : public WorkDirTest {
protected:
    // Two files are needed: the settings file itself, and current.cfg, whose content is the path
    // of that settings file. Tests that switch the language halfway make a new View after each
    // call.
    void UseLanguage(const std::string& language)
    {
        work.Write("velmora/velmora.cfg", "GEN_LANGUAGE=" + language + "\n");
        work.Write("current.cfg", work.Path("velmora/velmora.cfg"));
    }

    void WritePng(const std::string& relative, int width, int height)
    {
        // wxImage::SaveFile makes no folders and needs a handler for PNG. The empty file is
        // therefore put in place through the working folder first, and the picture then overwrites
        // it.
        work.Write(relative, "");
        wxImage image(width, height);
        ASSERT_TRUE(image.SaveFile(Abs(relative), wxBITMAP_TYPE_PNG));
    }

    std::string Abs(const std::string& relative) const { return work.Path(relative); }
    std::string Body(const wxString& html) const { return html.utf8_string(); }
};

TEST_F(ViewTest, SettingValueTakesTheFirstLineAndResolvesOneMarker)
{
    const View view;
    const wxArrayString lines = ToArray({"VIEW_BACK=COLOR", "VIEW_COLOR_BACK=white", "VIEW_BACK=IMAGE",
                                         "VIEW_IMAGE_TOP=$(sys)/top.png", "VIEW_IMAGE_BUTTOM=$(user)/b.png",
                                         "VIEW_IMAGE_BACK=$(sys)/$(user).png"});
    // VIEW_BACK is given twice and the first line wins, so COLOR and not IMAGE. A value may start
    // with $(sys), the design folder, or $(user), the diary's folder. Only one marker is replaced:
    // in "$(sys)/$(user).png" the second stays as text. A key with no line gives an empty string.
    EXPECT_EQ(view.GetSettingValue(lines, "VIEW_BACK"), "COLOR");
    EXPECT_EQ(view.GetSettingValue(lines, "VIEW_COLOR_BACK"), "white");
    EXPECT_EQ(view.GetSettingValue(lines, "VIEW_IMAGE_TOP").utf8_string(), Abs("share/quenvar/design/top.png"));
    EXPECT_EQ(view.GetSettingValue(lines, "VIEW_IMAGE_BUTTOM").utf8_string(), Abs("velmora/b.png"));
    EXPECT_EQ(view.GetSettingValue(lines, "VIEW_IMAGE_BACK").utf8_string(),
              Abs("share/quenvar/design") + "/$(user).png");
    EXPECT_EQ(view.GetSettingValue(lines, "VIEW_MOON_AGE"), "");
}

TEST_F(ViewTest, MessagePage)
{
    const View view;
    // The message goes into the page as markup, as the bold x below shows, so a caller with plain
    // text has to escape it first. With no settings the page gets an empty background picture and
    // an empty font colour instead of bgcolor.
    EXPECT_EQ(Body(view.RenderMessagePage("The target was not found.",
                                          ToArray({"VIEW_BACK=COLOR", "VIEW_COLOR_BACK=white", "VIEW_COLOR_FONT=black"}))),
              Head + "</head><body bgcolor=white><font color=black>The target was not found.</font></body></html>");
    EXPECT_EQ(Body(view.RenderMessagePage("<b>x</b>", wxArrayString())),
              Head + "</head><body background=\"\"><font color=><b>x</b></font></body></html>");
}

TEST_F(ViewTest, WeatherCodesIconsAndNames)
{
    const View view;
    const std::string res = Abs("share/quenvar/res");
    EXPECT_EQ(view.GetWeatherIconPath("Sun_part_Rain").utf8_string(), res + "/weather/weather03.png");
    EXPECT_EQ(view.GetOpaqueWeatherIconPath("Bigrain").utf8_string(), res + "/non_trans/weather30.png");
    // Codes must match in full and in case, so "sun" and "Sunny" are as unknown as an empty code
    // and give an empty path and name.
    for (const char* notACode : {"sun", "Sunny", ""}) {
        EXPECT_EQ(view.GetWeatherIconPath(notACode), "") << notACode;
        EXPECT_EQ(view.GetWeatherName(notACode), "") << notACode;
    }
    EXPECT_EQ(view.GetWeatherName("Sun").utf8_string(), "晴れ");
    EXPECT_EQ(view.GetWeatherName("Cloud_then_Snow").utf8_string(), "曇りのち雪");
    // The way back from name to code needs the exact characters as well: the full-width brackets
    // of the stored name are found, the ASCII ones in the next check are not.
    EXPECT_EQ(view.GetWeatherCode(wxString::FromUTF8("大雨（台風）")), "Bigrain");
    EXPECT_EQ(view.GetWeatherCode(wxString::FromUTF8("大雨(台風)")), "");
    EXPECT_EQ(view.GetWeatherCode(wxString::FromUTF8("雪のち雨")), "Snow_then_Rain");
}

TEST_F(ViewTest, MonthOfDataFile)
{
    const View view;
    // The name must be six digits followed by ".txt". The month comes back as text with its
    // leading zero; a name of another length or without the ending gives an empty string.
    EXPECT_EQ(view.GetMonthOfDataFile("201912.txt"), "12");
    EXPECT_EQ(view.GetMonthOfDataFile("202007.txt"), "07");
    for (const char* name : {"2019.txt", "20191.txt", "201912", ""})
        EXPECT_EQ(view.GetMonthOfDataFile(name), "") << name;
}

TEST_F(ViewTest, WrapTextBreaksWhenTheWidthReachesTwiceTheGivenWidth)
{
    const View view;
    // An ASCII letter counts 1 and a Japanese character 2, and the break comes once the sum
    // reaches twice the given width. Width 3 means a sum of 6: six letters, or three kana. The
    // break follows the character that reaches the limit, so "abcdef" ends in one although nothing
    // comes after it. Width 0 breaks after each character, and a negative width leaves the text
    // whole.
    EXPECT_EQ(view.WrapText(3, "abcdefg"), "abcdef\ng");
    EXPECT_EQ(view.WrapText(3, "abcdef"), "abcdef\n");
    EXPECT_EQ(view.WrapText(3, wxString::FromUTF8("あいうえおかき")), wxString::FromUTF8("あいう\nえおか\nき"));
    EXPECT_EQ(view.WrapText(0, "ab"), "a\nb\n");
    EXPECT_EQ(view.WrapText(-1, "abcdef"), "abcdef");
    EXPECT_EQ(view.InsertLineBreaks(1, "abc", "<br>"), "ab<br>c");
}

TEST_F(ViewTest, MoonAgeIsNeverNegative)
{
    const View view;
    // Ages run in a cycle of 30 days: 1990/01/01 has age 4, and 26 days later the sum of 30 is
    // shown as 0. A negative remainder is lifted by 30, so -9 becomes 21. Text that is no date
    // still gives a number rather than an error.
    const struct {
        const char* date;
        int age;
    } cases[] = {
        {"1990/01/01", 4}, {"2020/01/01", 5}, {"2024/03/15", 3}, {"2008/02/28", 20}, {"1990/01/27", 0},
        {"1985/06/10", 21},  // -9 before the correction
        {"garbage", 28},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.GetMoonAgeHtml(wxString(c.date) + " (Wed) 10:00:00", "TEXT"),
                  wxString::Format("age of the moon:%d", c.age))
            << c.date;
}

TEST_F(ViewTest, MoonLineOfNewYear2020)
{
    const View view;
    Entry entry;
    entry.time = "2020/01/01 (Wed) 10:00:00";
    const auto moonLine = [&](const char* mode) {
        return Body(view.BuildDayMoonLine(entry.Line(), ToArray({std::string("VIEW_MOON_AGE=") + mode})));
    };
    // TEXT and Text mean the same, as do IMAGE and Img, and the picture's name carries the age in
    // two digits. NULL drops the line altogether. An unknown mode, here one with a trailing space,
    // keeps the line but leaves the age out.
    EXPECT_EQ(moonLine("TEXT"), "<div align=right><font size=-1>age of the moon:5&nbsp;&nbsp;</font></div>");
    EXPECT_EQ(moonLine("Text"), moonLine("TEXT"));
    EXPECT_EQ(moonLine("IMAGE"), "<div align=right><font size=-1><img src=\"" + Abs("share/quenvar/res") +
                                     "/moon/moon05.png\">&nbsp;&nbsp;</font></div>");
    EXPECT_EQ(moonLine("Img"), moonLine("IMAGE"));
    EXPECT_EQ(moonLine("NULL"), "");
    EXPECT_EQ(moonLine("Text "), "<div align=right><font size=-1>&nbsp;&nbsp;</font></div>");
    EXPECT_EQ(view.BuildDiaryStyleMoonLine(entry.Line(), ToArray({"VIEW_MOON_AGE=TEXT"})),
              view.BuildDayMoonLine(entry.Line(), ToArray({"VIEW_MOON_AGE=TEXT"})));
}

TEST_F(ViewTest, SeparatorImagePathAndHeight)
{
    // The two heights lie on either side of the limit of 50: 120 is cut down to 50, while 22 stays
    // 22.
    WritePng("share/quenvar/design/tall.png", 10, 120);
    WritePng("velmora/low.png", 10, 22);
    const View view;
    const std::string fallback = Abs("share/quenvar/design") + "/default_line.png";
    // An empty setting and a missing file both lead to the default line. That path is returned
    // without a look at whether the default exists; its height is then 0, as the last check shows.
    EXPECT_EQ(view.GetSeparatorImagePath("").utf8_string(), fallback);
    EXPECT_EQ(view.GetSeparatorImagePath("$(sys)/missing.png").utf8_string(), fallback);
    EXPECT_EQ(view.GetSeparatorImagePath("$(sys)/tall.png").utf8_string(), Abs("share/quenvar/design/tall.png"));
    EXPECT_EQ(view.GetSeparatorImagePath("$(user)/low.png").utf8_string(), Abs("velmora/low.png"));
    EXPECT_EQ(view.GetSeparatorImageHeight(wxString::FromUTF8(Abs("share/quenvar/design/tall.png"))), "50");
    EXPECT_EQ(view.GetSeparatorImageHeight(wxString::FromUTF8(Abs("velmora/low.png"))), "22");
    EXPECT_EQ(view.GetSeparatorImageHeight(wxString::FromUTF8(fallback)), "0");
}

TEST_F(ViewTest, LinkHtml)
{
    const View view;
    const struct {
        const char* field;
        const char* html;
    } cases[] = {
        {"", ""},
        {"0\bHome\bx.htm\b\v", "<a href=\"x.htm\">Home</a>\n"},
        {"1\bHome\bx.htm\b\v", "<br><a href=\"x.htm\">Home</a>\n"},
        {"Home\bx.htm", "<br><a href=\"x.htm\">Home</a>\n"},
        {"Home", "<br><a href=\"\">Home</a>\n"},
        {"Home\bx.htm\bextra", "<br><a href=\"x.htm\">Home</a>\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.BuildLinkHtml(c.field), c.html) << c.field;
}

TEST_F(ViewTest, DayBodyWithKeywordAndTime)
{
    UseLanguage("en_US");
    Entry entry;
    entry.diary = "Hello\bWorld";
    entry.key = "walk\v";
    // A \b in the diary text becomes <br> and a newline, while the end of the text gets a newline
    // alone. Each \v in the keywords becomes a space, the closing one too, which is why a space
    // stands before the bracket.
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())),
              "<div align=right><font size=-1>&nbsp;&nbsp;&nbsp;(walk )&nbsp;<b>&nbsp;&nbsp;08:30:00</b>"
              "&nbsp;&nbsp;</font></div>" +
                  TableOpen + "Hello<br>\nWorld\n" + TableClose);

    entry.key = "a\vb\v";
    EXPECT_NE(Body(View().BuildDayBody(entry.Line())).find("&nbsp;&nbsp;&nbsp;(a b )&nbsp;<b>"), std::string::npos);
}

class ViewPictureTest : public ViewTest {
protected:
    void SetUp() override
    {
        UseLanguage("en_US");
        // The stored file holds a single letter and is no real picture, so the body depends on the
        // file being there and not on what is in it. The larger picture that the link leads to is
        // not written, and the link is expected all the same.
        work.Write("velmora/data/2019/img/20190905_1_lin.jpg", "x");
        entry.image = "20190905_1_lin.jpg";
        entry.imageorg = "20190905_1_org.jpg";
        entry.hyperlink = "0\bHome\bx.htm\b\v";
        picture = "<div align=\"center\"><a href=\"" + Abs("velmora/data/2019/img/20190905_1_org.jpg") +
                  "\"><img src=\"" + Abs("velmora/data/2019/img/20190905_1_lin.jpg") + "\"></a></div>";
    }

    // Gives l1 to l<count> joined by \b, the diary's line break. With endWithBreak the last line
    // is closed too, so ShortLines(2, true) is "l1\bl2\b".
    static std::string ShortLines(int count, bool endWithBreak)
    {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "l" + std::to_string(i) + (i < count || endWithBreak ? "\b" : "");
        return text;
    }

    // The HTML expected for lines from to to, each with its break. The last line of a text has no
    // <br>, so the tests write that one out by hand.
    static std::string Marked(int from, int to)
    {
        std::string text;
        for (int i = from; i <= to; ++i)
            text += "l" + std::to_string(i) + "<br>\n";
        return text;
    }

    Entry entry;
    std::string picture;
    const std::string link = "<a href=\"x.htm\">Home</a>\n";
};

TEST_F(ViewPictureTest, HundredCharactersBesideALeftPictureAreCut45And45And10)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += static_cast<char>('0' + i % 10);
    // The digits repeat every ten places, so a cut at a wrong place would show. A cut adds a bare
    // newline, unlike the writer's own break, which also gives a <br>.
    entry.diary = text;
    entry.hyperlink.clear();
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())), TimeInfo + TableOpen + picture + "</td><td>" +
                                                           text.substr(0, 45) + "\n" + text.substr(45, 45) + "\n" +
                                                           text.substr(90) + "\n" + TableClose);
}

TEST_F(ViewPictureTest, WithoutAPictureLinesAreCutAtTheFullWidth)
{
    // With no picture named, the line is cut at 74 letters instead of 45, so 200 letters become
    // 74, 74 and 52.
    entry.image.clear();
    entry.hyperlink.clear();
    entry.diary = std::string(200, 'a');
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())), TimeInfo + TableOpen + std::string(74, 'a') + "\n" +
                                                           std::string(74, 'a') + "\n" + std::string(52, 'a') + "\n" +
                                                           TableClose);
}

TEST_F(ViewPictureTest, PicturePositions)
{
    entry.diary = ShortLines(12, false);
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())),
              TimeInfo + TableOpen + picture + "</td><td>" + Marked(1, 10) + TableClose + TableOpen + "l11<br>\nl12\n" +
                  link + TableClose);

    // On the right the cells change places: text and link come first, then the picture. Three
    // lines fit beside it, so there is no second table.
    entry.position = "R";
    entry.diary = ShortLines(3, false);
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())),
              TimeInfo + TableOpen + "l1<br>\nl2<br>\nl3\n" + link + "</td><td>" + picture + TableClose);

    // A centred picture stands under the first five lines, in the same cell, and the rest of the
    // text follows in a second table.
    entry.position = "C";
    entry.diary = ShortLines(7, false);
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())),
              TimeInfo + TableOpen + Marked(1, 5) + "<p></p>" + picture + TableClose + TableOpen + "l6<br>\nl7\n" +
                  link + TableClose);

    // Ten lines each ended by a break leave an empty eleventh line.
    entry.position = "L";
    entry.diary = ShortLines(10, true);
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())),
              TimeInfo + TableOpen + picture + "</td><td>" + Marked(1, 10) + TableClose + TableOpen + "\n" + link +
                  TableClose);
}

TEST_F(ViewPictureTest, MissingPictureSplitsAfterFiveLines)
{
    // No file of this name was written, so the picture is left out, but the text is still split
    // after five lines although the position is L. Three lines stay in one table.
    entry.image = "20190905_2_lin.jpg";
    entry.diary = ShortLines(7, false);
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())),
              TimeInfo + TableOpen + Marked(1, 5) + TableClose + TableOpen + "l6<br>\nl7\n" + link + TableClose);
    entry.diary = ShortLines(3, false);
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())), TimeInfo + TableOpen + "l1<br>\nl2<br>\nl3\n" + link + TableClose);
}

TEST_F(ViewPictureTest, EditorPreviewPicturesLieInTheWorkingFolder)
{
    // The names are looked up directly in the working folder and not under the diary's data. Shown
    // picture and link target may differ in their ending, here .jpg and .png.
    work.Write("memo_img5_dia.jpg", "x");
    entry.image = "memo_img5_dia.jpg";
    entry.imageorg = "memo_img5_org.png";
    entry.diary = "x";
    const std::string preview =
        "<a href=\"" + Abs("memo_img5_org.png") + "\"><img src=\"" + Abs("memo_img5_dia.jpg") + "\"></a>";
    EXPECT_NE(Body(View().BuildTokiBody(entry.Line(), ToArray({"VIEW_MOON_AGE=NULL"}))).find(preview),
              std::string::npos);
    EXPECT_NE(Body(View().BuildDiaryStyleBody(entry.Line())).find(preview), std::string::npos);
    // The day view shows stored entries only.
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())).find("<img"), std::string::npos);
}

TEST_F(ViewTest, EmojiTokenCountsOneUnitAndBecomesAPicture)
{
    UseLanguage("en_US");
    Entry entry;
    entry.diary = "x_[v401]_y";
    // The token _[v401]_ becomes a picture of 15 by 15, taken from the folder v, and the letters
    // on both sides stay where they were.
    const std::string emoji = "<img width=15 height=15 src=\"" + Abs("share/quenvar/res/emoji/v/") + "v401.gif\">";
    EXPECT_EQ(Body(View().BuildDayBody(entry.Line())), TimeInfo + TableOpen + "x" + emoji + "y\n" + TableClose);

    // 43 letters and a token end the narrow line at the token, never inside it.
    std::string cut(43, 'a');
    // Beside a picture a line holds 45 units. With 43 letters the token is unit 44 and the b unit
    // 45, so both still fit; counted as eight characters, the token would have crossed the limit.
    cut += "_[v401]_";
    entry.diary = cut + "b";
    entry.image = "20190905_1_lin.jpg";
    work.Write("velmora/data/2019/img/20190905_1_lin.jpg", "x");
    EXPECT_NE(Body(View().BuildDayBody(entry.Line())).find(std::string(43, 'a') + emoji + "b\n"), std::string::npos);
    // With one letter more the token itself is unit 45, so the cut falls right behind it and the b
    // starts the next line.
    cut = std::string(44, 'a') + "_[v401]_";
    entry.diary = cut + "b";
    EXPECT_NE(Body(View().BuildDayBody(entry.Line())).find(std::string(44, 'a') + emoji + "\nb\n"), std::string::npos);
}

TEST_F(ViewTest, BackslashBecomesYenByLanguageAndVariant)
{
    Entry entry;
    entry.diary = "C:\\x";
    const std::string yen = "C:￥x";
    const wxArrayString settings = ToArray({"VIEW_MOON_AGE=NULL"});
    UseLanguage("en_US");
    // In English the day view and the diary style keep the backslash, while both Toki variants
    // turn it into the full-width yen sign. In Japanese the day view does so as well.
    EXPECT_NE(Body(View().BuildDayBody(entry.Line())).find("C:\\x"), std::string::npos);
    EXPECT_NE(Body(View().BuildDiaryStyleBody(entry.Line())).find("C:\\x"), std::string::npos);
    EXPECT_NE(Body(View().BuildTokiBody(entry.Line(), settings)).find(yen), std::string::npos);
    EXPECT_NE(Body(View().BuildTokiStyleBody(entry.Line(), settings, "L")).find(yen), std::string::npos);
    UseLanguage("ja_JP");
    EXPECT_NE(Body(View().BuildDayBody(entry.Line())).find(yen), std::string::npos);
}

TEST_F(ViewTest, TokiBodiesShowThemeByModeAndCloseWithKeywordsAndMoon)
{
    Entry entry;
    entry.time = "2020/01/01 (Wed) 10:00:00";
    entry.theme = "<i>T</i>";
    entry.diary = "<b>bold</b>";
    const View view;
    const wxArrayString noMoon = ToArray({"VIEW_MOON_AGE=NULL"});
    // Mode L leaves the theme out of the body, as its header carries it as the title. Mode D puts
    // it in bold above the text, and an empty mode counts as D. Tags in theme and text pass
    // through unchanged.
    EXPECT_EQ(Body(view.BuildTokiStyleBody(entry.Line(), noMoon, "L")), TableOpen + "<b>bold</b>\n" + TableClose);
    EXPECT_EQ(Body(view.BuildTokiStyleBody(entry.Line(), noMoon, "D")),
              TableOpen + "\n<b><i>T</i></b>\n<b>bold</b>\n" + TableClose);
    EXPECT_EQ(view.BuildTokiStyleBody(entry.Line(), noMoon, ""), view.BuildTokiStyleBody(entry.Line(), noMoon, "D"));
    EXPECT_EQ(Body(view.BuildTokiBody(entry.Line(), noMoon)), TableOpen + "<b>bold</b>\n" + TableClose);

    entry.key = "a\vb\v";
    EXPECT_EQ(Body(view.BuildTokiBody(entry.Line(), ToArray({"VIEW_MOON_AGE=TEXT"}))),
              TableOpen + "<b>bold</b>\n" + TableClose +
                  "<div align=right><font size=-1>&nbsp;(a b )&nbsp;age of the moon:5&nbsp;&nbsp;</font></div>");
    // The closing line goes away only when there are no keywords and the moon is set to NULL. With
    // keywords it stays, without an age. With no moon setting at all it stays too, holding nothing
    // but its spacing.
    EXPECT_EQ(Body(view.BuildTokiBody(entry.Line(), noMoon)),
              TableOpen + "<b>bold</b>\n" + TableClose + "<div align=right><font size=-1>&nbsp;(a b )&nbsp;&nbsp;&nbsp;</font></div>");
    entry.key.clear();
    EXPECT_EQ(Body(view.BuildTokiBody(entry.Line(), wxArrayString())),
              TableOpen + "<b>bold</b>\n" + TableClose + "<div align=right><font size=-1>&nbsp;&nbsp;</font></div>");
}

TEST_F(ViewTest, DiaryStyleBodyShowsThemeAndTime)
{
    UseLanguage("en_US");
    Entry entry;
    entry.theme = "T";
    entry.diary = "d";
    EXPECT_EQ(Body(View().BuildDiaryStyleBody(entry.Line())), TimeInfo + TableOpen + "\n<b>T</b>\nd\n" + TableClose);
}

TEST_F(ViewTest, HeadersDateFirstAndTitleFirst)
{
    UseLanguage("en_US");
    Entry entry;
    entry.weather = "Sun";
    entry.theme = "Day\btwo";
    const View view;
    // The label is the record's time in the English form, 12-hour clock and short month. Its
    // trailing space belongs to it and shows up in each header below.
    const std::string label = "08:30:00 AM (Thu.) Sep. 05, 2019 ";
    const std::string res = Abs("share/quenvar/res");
    const wxArrayString transparent = ToArray({"VIEW_WEATHER_TRANSPARENT=YES"});
    const std::string dateFirst = TableOpen + "<font size=+1><b>&nbsp;&nbsp;" + label +
                                  "</b></font></td><td><img width=22 height=22 src=\"" + res +
                                  "/weather/weather01.png\">" + TableClose + "\n";
    EXPECT_EQ(Body(view.BuildDayHeader(entry.Line(), transparent)), dateFirst);
    EXPECT_EQ(view.BuildDiaryStyleHeader(entry.Line(), transparent), view.BuildDayHeader(entry.Line(), transparent));
    // Mode D takes the date-first header, which shows the weather as an icon and leaves the theme
    // out. Mode L takes the title-first one, with the theme as title and the weather as a word.
    // Without the transparency setting the icon comes from non_trans.
    EXPECT_EQ(view.BuildTokiStyleHeader(entry.Line(), transparent, "D"), view.BuildDayHeader(entry.Line(), transparent));
    EXPECT_NE(Body(view.BuildDayHeader(entry.Line(), wxArrayString())).find(res + "/non_trans/weather01.png"),
              std::string::npos);

    const std::string titleFirst = TableOpen + "<font size=+1><b>&nbsp;&nbsp;Day<br>two</b></font>" + TableClose +
                                   "\n<div align=right>" + label + " 晴れ&nbsp;&nbsp;</div>\n";
    EXPECT_EQ(Body(view.BuildTokiStyleHeader(entry.Line(), transparent, "L")), titleFirst);
    // A current record is always title-first in the Toki layout.
    EXPECT_EQ(Body(view.BuildTokiHeader(entry.Line(), transparent)), titleFirst);

    // An unknown weather code drops the icon together with its table cell, and in the title-first
    // header the weather word together with the space before it.
    entry.weather = "Sunny";
    EXPECT_EQ(Body(view.BuildDayHeader(entry.Line(), transparent)),
              TableOpen + "<font size=+1><b>&nbsp;&nbsp;" + label + "</b></font>" + TableClose + "\n");
    EXPECT_EQ(Body(view.BuildTokiHeader(entry.Line(), transparent)),
              TableOpen + "<font size=+1><b>&nbsp;&nbsp;Day<br>two</b></font>" + TableClose + "\n<div align=right>" +
                  label + "&nbsp;&nbsp;</div>\n");
}

TEST_F(ViewTest, DayPageOfOneEntry)
{
    UseLanguage("en_US");
    Entry entry;
    entry.diary = "d";
    const View view;
    const wxArrayString settings = ToArray({"VIEW_BACK=COLOR", "VIEW_COLOR_BACK=white", "VIEW_COLOR_FONT=black",
                                            "VIEW_DECORATION=NO", "VIEW_MOON_AGE=TEXT"});
    // The order within a page is header, time line, text, moon line. A single entry gets no
    // separator, although no setting turns it off.
    EXPECT_EQ(view.RenderDayPage(Entries({entry}), settings),
              Head + "</head><body bgcolor=white><font color=black>" + TableOpen +
                  "<font size=+1><b>&nbsp;&nbsp;08:30:00 AM (Thu.) Sep. 05, 2019 </b></font>" + TableClose + "\n" +
                  TimeInfo + TableOpen + "d\n" + TableClose +
                  "<div align=right><font size=-1>age of the moon:4&nbsp;&nbsp;</font></div>"
                  "</font></body></html>");
}

TEST_F(ViewTest, SeparatorsStandBetweenDayEntriesAndAfterEveryTokiEntry)
{
    UseLanguage("en_US");
    Entry a, b, c;
    a.diary = "first";
    // Only this entry has the age 5; the other two keep the default date, whose age is 4. The moon
    // check below can thus tell whose line is shown.
    a.time = "2020/01/01 (Wed) 10:00:00";
    b.diary = "second";
    c.diary = "third";
    const wxArrayString three = Entries({a, b, c});
    const View view;
    const auto settings = [](const std::string& separator) {
        return ToArray({"VIEW_SEPARATOR=" + separator, "VIEW_IMAGE_SEPARATOR=sep.png", "VIEW_MOON_AGE=TEXT"});
    };

    // A day page has one header and one moon line for all its entries, and three entries need two
    // separators. An empty separator setting works like HR, and NULL gives none.
    const wxString day = view.RenderDayPage(three, settings("HR"));
    EXPECT_EQ(Count(day, "<hr>"), 2u);
    EXPECT_EQ(Count(day, "<font size=+1>"), 1u) << "one header";
    EXPECT_EQ(Count(day, "age of the moon:5"), 1u) << "the first entry's moon line";
    EXPECT_LT(day.find("first"), day.find("<hr>"));
    EXPECT_GT(day.rfind("<hr>"), day.find("second"));
    EXPECT_EQ(Count(view.RenderDayPage(three, settings("")), "<hr>"), 2u);
    EXPECT_EQ(Count(view.RenderDayPage(three, settings("NULL")), "<hr>"), 0u);
    EXPECT_EQ(Count(view.RenderDiaryStylePage(three, settings("IMG")), "<img src=\"sep.png\">"), 2u);

    const wxString toki = view.RenderTokiPage(three, settings("HR"));
    EXPECT_EQ(Count(toki, "<hr>"), 3u);
    // Each Toki entry brings its own right-aligned date line and closing line, so three entries
    // give 2 * 3 = 6.
    EXPECT_EQ(Count(toki, "<div align=right>"), 6u) << "three headers and three closing lines";
    EXPECT_GT(toki.rfind("<hr>"), toki.find("third"));
    EXPECT_EQ(Count(view.RenderTokiStylePage(three, settings("HR"), "L"), "<hr>"), 3u);
    // The Toki layouts fall back to the default line for a missing separator picture.
    EXPECT_EQ(Count(view.RenderTokiPage(three, settings("IMG")),
                    "<img src=\"" + wxString::FromUTF8(Abs("share/quenvar/design")) + "/default_line.png\">"),
              3u);
}

TEST_F(ViewTest, DecorationFramesTheBlockOrEveryEntry)
{
    UseLanguage("en_US");
    // The top setting is NULL below, so the default line serves as the upper edge. Its height of
    // 120 is cut to 50, while the lower edge keeps its 12.
    WritePng("share/quenvar/design/default_line.png", 550, 120);
    WritePng("share/quenvar/design/bottom.png", 550, 12);
    Entry a, b;
    a.diary = "first";
    b.diary = "second";
    const View view;
    const wxArrayString settings = ToArray({"VIEW_DECORATION=YES", "VIEW_COLOR_DECO_BACK=#FFFFFF",
                                            "VIEW_IMAGE_TOP=NULL", "VIEW_IMAGE_BUTTOM=$(sys)/bottom.png",
                                            "VIEW_MOON_AGE=NULL"});
    const std::string design = Abs("share/quenvar/design");
    const std::string opening = "<table width=100 border=0 cellspacing=0 cellpadding=0 bgcolor=#FFFFFF ><tr><td>"
                                "<img width=550  height=50 src=\"" +
                                design + "/default_line.png\">";
    const std::string closing =
        "<img width=550 height=12 src=\"" + design + "/bottom.png\"></td></tr></table><br><br>";

    const std::string toki = Body(view.BuildTokiList(Entries({a, b}), settings));
    EXPECT_EQ(toki.find(opening), 0u);
    EXPECT_EQ(Count(wxString::FromUTF8(toki), wxString::FromUTF8(opening)), 2u);
    // No separator is set, so each entry ends in <hr>. It lies inside the frame, before the lower
    // edge, and each of the two entries has a frame of its own.
    EXPECT_EQ(Count(wxString::FromUTF8(toki), wxString::FromUTF8("<hr>" + closing)), 2u);
    EXPECT_EQ(toki.size() - toki.rfind(closing), closing.size());

    const std::string day = Body(view.BuildDayList(Entries({a, b}), settings));
    EXPECT_EQ(day.find(opening), 0u);
    EXPECT_EQ(Count(wxString::FromUTF8(day), wxString::FromUTF8(opening)), 1u);
    // The day list has one frame around both entries. Searching from the front finds the first
    // lower edge, and as it also ends the text, there can be no other.
    EXPECT_EQ(day.size() - day.find(closing), closing.size());
}

TEST_F(ViewTest, EmptyEntryListsGiveAnEmptyBody)
{
    const View view;
    const wxArrayString settings = ToArray({"VIEW_COLOR_FONT=black", "VIEW_DECORATION=YES"});
    const wxArrayString none;
    // Even with decoration switched on, a list without entries gets no frame, separator or header,
    // in any of the four layouts.
    const std::string empty = Head + "</head><body background=\"\"><font color=black></font></body></html>";
    EXPECT_EQ(Body(view.RenderDayPage(none, settings)), empty);
    EXPECT_EQ(Body(view.RenderDiaryStylePage(none, settings)), empty);
    EXPECT_EQ(Body(view.RenderTokiPage(none, settings)), empty);
    EXPECT_EQ(Body(view.RenderTokiStylePage(none, settings, "L")), empty);
}

}  // namespace
