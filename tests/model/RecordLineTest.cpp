/*
 * Checks how Config turns lines such as "Quenvar_Id=57" into one month-file record, and how it
 * reads the fields back. The building tests hand a list from Lines to BuildRecordLine, which
 * writes layout "5", then compare the whole line or read fields from it. The reading tests put
 * their records together by hand with Record, so that the older layouts "1" to "4", cut lines and
 * unknown layouts are covered without the builder. ViewRecordFields, which reads all fields at
 * once, is held against GetRecordField.
 */
#include "model/Config.h"
#include "model/EntryFieldKeys.h"

#include "support/TestWorkDir.h"

namespace {

const wxString BEL(wxUniChar(0x07));
// Stands for a line end inside the diary text and parts the pieces of a hyperlink.
// GetRecordFieldText therefore turns it into a newline for "diary" but leaves it as it is for
// "hyperlink".
const wxString BS(wxUniChar(0x08));
// Ends each keyword, the last one too, so "walk" VT "rain" VT is shown as "walk,rain," with a
// comma at its end.
const wxString VT(wxUniChar(0x0B));

// Joins fields, each followed by U+0007, as a month file holds them.
wxString Record(std::initializer_list<const char*> fields)
{
    // No newline is put at the end, although BuildRecordLine writes one: the reader has to cope
    // with a line in either form.
    wxString line;
    for (const char* field : fields)
        line += wxString::FromUTF8(field) + BEL;
    return line;
}

// Takes wxString rather than plain literals, so that a test can join control characters into a
// value.
wxArrayString Lines(std::initializer_list<wxString> lines)
{
    wxArrayString out;
    for (const wxString& line : lines)
        out.Add(line);
    return out;
}

class RecordLineTest : public WorkDirTest {
protected:
    Config config;
};

TEST_F(RecordLineTest, EmptyFieldLinesGiveAnEmptyRecord)
{
    // Eleven U+0007 for eleven fields: the first ends the format "5", the other ten each end an
    // empty field. A field without a value still keeps its place.
    EXPECT_EQ(config.BuildRecordLine(wxArrayString()), "5" + wxString(BEL[0], 11) + "\n");
}

TEST_F(RecordLineTest, BuildsEveryFieldInRecordOrderWhateverTheLineOrder)
{
    const wxString link = "0" + BS + "home" + BS + "http://example.org/" + BS + VT;
    // The lines stand nearly in reverse of the record's order, so a builder that copied them as
    // they come would fail. "a=b c" shows that the value starts after the first equals sign and
    // may hold more of them. "Diary=ignored" lacks the prefix; as the last line it would replace
    // the diary text if it were taken for a key.
    const wxArrayString fields = Lines({
        "Quenvar_Hyperlink=" + link,
        "Quenvar_Imageorg=20190905_57_org.png",
        "Quenvar_Imagelin=20190905_57_lin.jpg",
        "Quenvar_Position=C",
        "Quenvar_Keyword=walk" + VT + "rain" + VT,
        "Quenvar_Diary=" + wxString::FromUTF8("雨の日") + BS + "_[v001]_",
        "Quenvar_Theme=a=b c",
        "Quenvar_Weather=Rain",
        "Quenvar_Time=2019/09/05 (Thu) 21:30:00",
        "Quenvar_Id=57",
        "Diary=ignored",
    });
    const wxString line = config.BuildRecordLine(fields);
    // The order is format, id, time, weather, theme, diary, keywords, position, the two pictures
    // and the hyperlink. Records are read by place, so a change here would make month files
    // already written read wrongly.
    EXPECT_EQ(line, "5" + BEL + "57" + BEL + "2019/09/05 (Thu) 21:30:00" + BEL + "Rain" + BEL + "a=b c" + BEL +
                        wxString::FromUTF8("雨の日") + BS + "_[v001]_" + BEL + "walk" + VT + "rain" + VT + BEL + "C" +
                        BEL + "20190905_57_lin.jpg" + BEL + "20190905_57_org.png" + BEL + link + BEL + "\n");

    // Every field reads back as given.
    EXPECT_EQ(config.GetRecordField(line, "format"), "5");
    // The reader's names are not those of the lines: "key" reads what Quenvar_Keyword gave, and
    // "image" what Quenvar_Imagelin gave.
    EXPECT_EQ(config.GetRecordField(line, "theme"), "a=b c");
    EXPECT_EQ(config.GetRecordField(line, "key"), "walk" + VT + "rain" + VT);
    EXPECT_EQ(config.GetRecordField(line, "hyperlink"), link);
    EXPECT_EQ(config.GetRecordFieldText(line, "key"), "walk,rain,");
    EXPECT_EQ(config.GetRecordFieldText(line, "diary"), wxString::FromUTF8("雨の日") + "\n_[v001]_");
    EXPECT_EQ(config.GetRecordFieldText(line, "hyperlink"), link);
}

TEST_F(RecordLineTest, TheLaterOfTwoLinesForAFieldWins)
{
    const wxString line =
        config.BuildRecordLine(Lines({"Quenvar_Time=2019/01/01 (Tue) 00:00:00", "Quenvar_Time=2020/02/02 (Sun) 10:00:00"}));
    // A repeated key is neither an error nor joined to the earlier value; the second time replaces
    // the first whole.
    EXPECT_EQ(config.GetRecordField(line, "time"), "2020/02/02 (Sun) 10:00:00");
}

// Values typed by the user must not break the line: a month file holds one
// record per line and U+0007 ends a field.
TEST_F(RecordLineTest, ValuesNeverBreakTheRecordLine)
{
    const wxString line = config.BuildRecordLine(Lines({
        "Quenvar_Diary=one\r\ntwo\rthree\nfour" + BEL + "five",
        "Quenvar_Theme=title\r\nsecond" + BEL + "line",
        "Quenvar_Hyperlink=0" + BS + "name\n" + BS + "target" + BS + VT,
    }));
    EXPECT_EQ(line.Freq('\n'), 1u);
    EXPECT_EQ(line.Freq('\r'), 0u);
    // As many as in an empty record, so none of the U+0007 inside the values came through to shift
    // the fields after them.
    EXPECT_EQ(line.Freq(BEL[0]), 11u);
    // The diary keeps its line breaks as U+0008, with "\r\n" counted as one; the U+0007 between
    // "four" and "five" is dropped without a trace. Theme and hyperlink lose their line breaks
    // altogether, while the hyperlink's own U+0008 stay.
    EXPECT_EQ(config.GetRecordField(line, "diary"), "one" + BS + "two" + BS + "three" + BS + "fourfive");
    EXPECT_EQ(config.GetRecordField(line, "theme"), "titlesecondline");
    EXPECT_EQ(config.GetRecordField(line, "hyperlink"), "0" + BS + "name" + BS + "target" + BS + VT);
}

// Line ends and U+0007 anywhere in a value: at its ends, in runs, alone.
TEST_F(RecordLineTest, EachLineEndAndFieldEndIsMendedWhereverItStands)
{
    const wxString CR("\r");
    const wxString LF("\n");
    // A CR directly followed by LF is one line end, so CR LF CR gives two U+0008. CR BEL LF gives
    // two as well: the U+0007 between them keeps them from being a pair, so pairs must be found
    // before U+0007 is taken out. Dropping it first would give one.
    const struct {
        wxString value;
        wxString diary;  // as the diary text keeps it
        wxString other;  // as any other field keeps it
    } cases[] = {
        {"", "", ""},
        {"plain", "plain", "plain"},
        {CR + LF, BS, ""},
        {LF + LF + "a" + CR + CR, BS + BS + "a" + BS + BS, "a"},
        {"a" + CR + LF + CR + "b", "a" + BS + BS + "b", "ab"},
        {BEL + "a" + BEL + BEL + "b" + BEL, "ab", "ab"},
        {CR + BEL + LF, BS + BS, ""},
        {CR + BEL, BS, ""},
        {wxString::FromUTF8("雨") + BS + VT + LF, wxString::FromUTF8("雨") + BS + VT + BS, wxString::FromUTF8("雨") + BS + VT},
    };
    for (const auto& c : cases) {
        // The same value goes into both fields of one record, which shows that the rule depends on
        // the field and not on the text.
        const wxString line = config.BuildRecordLine(Lines({"Quenvar_Diary=" + c.value, "Quenvar_Theme=" + c.value}));
        EXPECT_EQ(config.GetRecordField(line, "diary"), c.diary) << c.value;
        EXPECT_EQ(config.GetRecordField(line, "theme"), c.other) << c.value;
    }
}

// Fields given after the lines read as lines after them, the later winning.
TEST_F(RecordLineTest, FieldsGivenAfterTheLinesWinAsLaterLines)
{
    const wxArrayString first = Lines({"Quenvar_Id=1", "Quenvar_Diary=a\nb", "Quenvar_Time=2019/01/01 (Tue) 00:00:00",
                                       "Quenvar_Imagelin=old.jpg"});
    const wxString two = "2";
    const wxString three = "3";
    const wxString picture = "a" + BEL + ".jpg";
    const wxString none;
    wxArrayString joined = first;
    // Spells the extra fields as ordinary lines in the same order, to give the record expected
    // below. It is added to a copy, since first is still needed without them.
    WX_APPEND_ARRAY(joined, Lines({"Quenvar_Id=2", "Quenvar_Imagelin=" + picture, "Quenvar_Imageorg=", "Quenvar_Id=3"}));
    using namespace EntryFieldKeys;
    // Id is given twice, over the "1" in the lines, and the last, "3", wins. The values are mended
    // like those of lines: the picture loses its U+0007 and reads "a.jpg".
    const wxString line =
        config.BuildRecordLine(first, {{Id, two}, {Image, picture}, {ImageOrg, none}, {Id, three}});
    EXPECT_EQ(line, config.BuildRecordLine(joined));
    EXPECT_EQ(config.GetRecordField(line, "id"), "3");
    EXPECT_EQ(config.GetRecordField(line, "image"), "a.jpg");
    EXPECT_EQ(config.BuildRecordLine(first, {}), config.BuildRecordLine(first));
}

TEST_F(RecordLineTest, AKeyCountsOnlyAtTheStartOfItsLine)
{
    // If keys were looked for anywhere in a line, the quoted "Quenvar_Id=99" would replace the id
    // 3, and the third line would set a theme.
    const wxString line = config.BuildRecordLine(Lines({
        "Quenvar_Id=3",
        "Quenvar_Diary=the line Quenvar_Id=99 is quoted, Quenvar_Diary= too",
        "see Quenvar_Theme=x",
    }));
    EXPECT_EQ(config.GetRecordField(line, "id"), "3");
    EXPECT_EQ(config.GetRecordField(line, "diary"), "the line Quenvar_Id=99 is quoted, Quenvar_Diary= too");
    EXPECT_EQ(config.GetRecordField(line, "theme"), "");
}

TEST_F(RecordLineTest, ReadsEveryLayoutByName)
{
    // The diary is the sixth field in layout "5" but the fifth in the older ones, which have no
    // theme. Layout "2" ends before the hyperlink and "1" before the keywords too, so those fields
    // must read as empty there rather than take a neighbour's value.
    const wxString v5 = Record({"5", "ID:57", "2019/09/05 (Thu) 21:30:00", "Sun", "theme", "diary", "k\x0b", "R",
                                "lin.jpg", "org.png", "link"});
    const wxString v4 = Record({"4", "ID:57", "2001/01/01 (Mon) 00:00:00", "Rain", "old diary", "L", "lin4.jpg",
                                "Title", "k4\x0b", "link4", "True", "org4.png"});
    const wxString v3 =
        Record({"3", "12", "2001/01/01 (Mon) 00:00:00", "Rain", "d3", "C", "img3.jpg", "T3", "k3", "link3"});
    const wxString v2 = Record({"2", "ID:8", "2001/01/01 (Mon) 00:00:00", "", "d2", "C", "img2.jpg", "T2", "k2"});
    const wxString v1 = Record({"1", "7", "2001/01/01 (Mon) 00:00:00", "", "d1", "R", "img1.jpg", "T1"});
    const wxString cut = Record({"5", "9", "2019/09/05 (Thu) 21:30:00"});

    const struct {
        // Refers to the records above rather than copying them, so they have to outlive the table.
        const wxString& line;
        const char* name;
        const char* expected;
    } cases[] = {
        // The current layout: the id prefix is kept, title and linkphoto are fixed.
        {v5, "id", "ID:57"},
        {v5, "theme", "theme"},
        {v5, "title", "L"},
        {v5, "linkphoto", "True"},
        {v5, "imageorg", "org.png"},
        {v5, "unknown", ""},
        {cut, "time", "2019/09/05 (Thu) 21:30:00"},
        {cut, "weather", ""},
        {cut, "hyperlink", ""},
        // Layout "4".
        {v4, "format", "4"},
        {v4, "id", "57"},
        {v4, "diary", "old diary"},
        {v4, "title", "Title"},
        {v4, "key", "k4\x0b"},
        {v4, "hyperlink", "link4"},
        {v4, "linkphoto", "True"},
        {v4, "imageorg", "org4.png"},
        {v4, "theme", ""},
        // Layouts "3" to "1": the chosen picture is the image field.
        {v3, "id", "12"},
        {v3, "linkphoto", "False"},
        {v3, "imageorg", "img3.jpg"},
        {v3, "hyperlink", "link3"},
        {v3, "theme", ""},
        {v2, "id", "8"},
        {v2, "key", "k2"},
        {v2, "hyperlink", ""},
        {v2, "imageorg", "img2.jpg"},
        {v1, "key", ""},
        {v1, "title", "T1"},
        {v1, "position", "R"},
        {v1, "linkphoto", "False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.GetRecordField(c.line, c.name), c.expected) << c.line << " / " << c.name;
}

// All fields at once read as each one alone, in every layout, whole, cut
// short or without its last U+0007.
TEST_F(RecordLineTest, AllFieldsReadAsEachAlone)
{
    // The two ways of reading are compared with each other, not with fixed values. The odd lines
    // are a record with a twelfth field, a last field without its end, a bare "5", and "55", which
    // merely begins like a known layout.
    const wxString lines[] = {
        Record({"5", "57", "2019/09/05 (Thu) 21:30:00", "Sun", "theme", "diary", "k\x0b", "R", "lin.jpg", "org.png",
                "link"}),
        Record({"5", "ID:57", "2019/09/05 (Thu) 21:30:00", "Sun", "theme", "diary", "k\x0b", "R", "lin.jpg",
                "org.png", "link", "more"}),
        Record({"5", "9", "2019/09/05 (Thu) 21:30:00"}),
        Record({"5", "9", "2019/09/05 (Thu) 21:30:00"}) + "weather without its end",
        Record({"5", "", "", "", "", "", "", "", "", "", ""}),
        "5",
        "5" + BEL,
        Record({"4", "ID:57", "2001/01/01 (Mon) 00:00:00", "Rain", "old diary", "L", "lin4.jpg", "Title", "k4\x0b",
                "link4", "True", "org4.png"}),
        Record({"3", "12", "2001/01/01 (Mon) 00:00:00", "Rain", "d3", "C", "img3.jpg", "T3", "k3", "link3"}),
        Record({"2", "ID:8", "2001/01/01 (Mon) 00:00:00", "", "d2", "C", "img2.jpg", "T2", "k2"}),
        Record({"1", "7", "2001/01/01 (Mon) 00:00:00", "", "d1", "R", "img1.jpg", "T1"}),
        Record({"1", "7"}),
        Record({"6", "1", "2019/09/05 (Thu) 21:30:00"}),
        Record({"55", "1", "2019/09/05 (Thu) 21:30:00"}),
        "",
    };
    for (const wxString& line : lines) {
        // Views own no text, so the line and both arrays must stay alive and unchanged until the
        // comparison is done. Fresh arrays for each line keep one record's values from passing for
        // the next one's.
        std::wstring_view views[EntryFieldKeys::FieldCount];
        wxString computed[EntryFieldKeys::FieldCount];
        config.ViewRecordFields(line, views, computed);
        // Walks the fields by number from 0 to FieldCount - 1. Each view is copied with its
        // length, because nothing need end the text where a view stops.
        for (int field = 0; field < EntryFieldKeys::FieldCount; ++field)
            EXPECT_EQ(wxString(views[field].data(), views[field].size()),
                      config.GetRecordField(line, static_cast<EntryFieldKeys::Field>(field)))
                << line << " / " << field;
    }
}

TEST_F(RecordLineTest, ALineOfNoKnownLayoutHasNoFields)
{
    // The layout must match exactly: " 5" with its leading space is not trimmed to "5". Even
    // "format" then reads as empty.
    const wxString lines[] = {
        "",
        Record({" 5", "1", "2019/09/05 (Thu) 21:30:00"}),
        Record({"6", "1", "2019/09/05 (Thu) 21:30:00"}),
    };
    for (const wxString& line : lines)
        for (const char* name : {"format", "id", "time", "diary", "theme", "title", "linkphoto"})
            EXPECT_EQ(config.GetRecordField(line, name), "") << line << " / " << name;
}

}  // namespace
