#include "services/Search.h"
#include "services/SearchCriteria.h"

#include "support/TestWorkDir.h"

#include <sys/stat.h>

namespace {

const wxString BEL(wxUniChar(0x07));
const wxString BS(wxUniChar(0x08));
const wxString VT(wxUniChar(0x0B));

wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

// A layout "5" record line; `keys` is a list of keywords separated by ",".
wxString Record(const char* id, const char* time, const char* weather = "", const char* diary = "",
                const char* keys = "", const char* theme = "")
{
    wxString keyField;
    for (const wxString& key : wxSplit(U8(keys), ',', 0))
        if (!key.empty())
            keyField << key << VT;
    return "5" + BEL + id + BEL + U8(time) + BEL + weather + BEL + U8(theme) + BEL + U8(diary) + BEL + keyField + BEL +
           "L" + BEL + BEL + BEL + BEL;
}

// The ids of the lines, joined by ",".
std::string Ids(const RecordLines& lines)
{
    std::string ids;
    for (const wxString& line : lines)
        ids += (ids.empty() ? "" : ",") + line.AfterFirst(0x07).BeforeFirst(0x07).utf8_string();
    return ids;
}

// Nine parts from a "|"-separated text, each followed by U+0008.
wxString Criteria(const char* parts)
{
    wxArrayString split = wxSplit(U8(parts), '|', 0);
    while (split.size() < 9)
        split.Add(wxString());
    wxString text;
    for (const wxString& part : split)
        text << part << BS;
    return text;
}

class SearchTest : public WorkDirTest {
protected:
    void SetUp() override { ::mkdir(work.Path("velmora").c_str(), 0777); }

    void SetKeywords(const char* lines) { work.Write("velmora/keyword_list.cfg", lines); }

    std::string Run(const wxString& criteria, const wxArrayString& lines) const
    {
        return Ids(Search().ApplySearchCriteria("ignored", criteria, lines));
    }
};

TEST_F(SearchTest, EmptyCriteriaGiveNothingAndNineEmptyPartsGiveEverything)
{
    wxArrayString lines;
    lines.Add(Record("1", "2019/09/05 (Thu) 07:05:00", "Sun", "morning"));
    lines.Add(Record("2", "not a time"));
    lines.Add(wxString());
    EXPECT_EQ(Run(wxString(), lines), "");
    EXPECT_EQ(Run(Criteria(""), lines), "1,2,");
    // A text cut short: its missing parts count as empty.
    EXPECT_EQ(Run("Sun" + BS, lines), "1");
    // The keyword list is read (and made) even for empty criteria.
    EXPECT_TRUE(work.Exists("velmora/keyword_list.cfg"));
}

TEST_F(SearchTest, DateBoundsAreInclusiveAndFilterAsTheNumberTheirThreeFieldsMake)
{
    wxArrayString lines;
    lines.Add(Record("4", "2019/09/04 (Wed) 23:59:59"));
    lines.Add(Record("5", "2019/09/05 (Thu) 00:00:00"));
    lines.Add(Record("6", "2019/09/06 (Fri) 12:00:00"));
    lines.Add(Record("x", "someday"));
    const struct {
        const char* parts;
        const char* ids;
    } cases[] = {
        {"|2019/09/05", "5,6"},
        {"||2019/09/05", "4,5"},
        {"|2019/9/5|2019/9/5", "5"},
        {"|2019-09-05", "4,5,6,x"},   // not three "/" fields: no filter
        {"|2019/09", "4,5,6,x"},
        // A bound is a year of the diary with a month up to 12 and a day up
        // to 31, compared as the number YYYYMMDD whether or not that day
        // exists; a line whose own date does not read is dropped.
        {"|2019/02/31", "4,5,6"},
        {"|2019/09/00", "4,5,6"},
        {"||2019/09/00", ""},
        {"|2019/09/05|2019/09/0", ""},
        {"||2019/9/05 (Thu) 07:05", "4,5"},  // its first word is its date
        {"|2019/09/05 |2019/09/31", "5,6"},
        // A field that is no number bounds nothing (not month or day 0).
        {"|2019/xx/05", "4,5,6,x"},
        {"||xx/09/05", "4,5,6,x"},
        {"|2019/09/", "4,5,6,x"},
        {"||2019/1a/05", "4,5,6,x"},
        {"|2019/09/04x|2019/9/031", "4,5,6"},
        // Outside those bounds no filter.
        {"|2019/08/32", "4,5,6,x"},
        {"||2019/13/01", "4,5,6,x"},
        {"|1499/12/31", "4,5,6,x"},
        {"||3001/01/01", "4,5,6,x"},
        {"|3000/12/31", ""},
        {"|2019/09/06|2019/09/04", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(Criteria(c.parts), lines), c.ids) << c.parts;

    EXPECT_EQ(Ids(Search().FilterByDate(20190905, "<", lines)), "5,6");
    EXPECT_EQ(Ids(Search().FilterByDate(20190905, ">", lines)), "4,5");
}

TEST_F(SearchTest, MarksLookAtTheWeatherFieldAndTheRecordsOwnDateAndHour)
{
    wxArrayString lines;
    // 2019/09/01 was a Sunday; records keep the weekday text of the language
    // they were saved in.
    lines.Add(Record("jaSun", "2019/09/01 (\xE6\x97\xA5) 00:30:00", "Rain", "", "", "Sun"));
    lines.Add(Record("enSun", "2019/09/01 (Sun) 23:59:00", "Sun_part_Cloud"));
    lines.Add(Record("mon", "2019/09/02 (Mon) 01:00:00", "Bigsnow", "Rain all day"));
    lines.Add(Record("tue", "2019/09/03 (Tue) 12:59:00", "Cloud_then_Rain"));
    lines.Add(Record("sat", "2019/09/07 (Sat) 21:00:00", "Snow"));
    lines.Add(Record("bad", "2019/09/07 (Sat) 25:00:00", "Snow"));
    const struct {
        const char* marks;
        const char* ids;
    } cases[] = {
        {"Sun ", "enSun"},                    // not the English "(Sun)", not the theme
        {"Cloud ", "enSun,tue"},              // a code that contains the word
        {"Rain ", "jaSun,tue"},               // not the diary text
        {"Snow ", "sat,bad"},                 // "Bigsnow" differs in case
        {"Bigsnow ", "mon"},
        {"Rain Snow ", "jaSun,tue,sat,bad"},  // one of a group is enough
        {" (\xE6\x97\xA5)  ", "jaSun,enSun"},   // Sunday by date, in any language
        {" (\xE6\x9C\x88)  ", "mon"},
        {" (\xE6\x97\xA5)   (\xE5\x9C\x9F)  ", "jaSun,enSun,sat"},
        {" 21:  22:  23:  24: ", "jaSun,enSun,sat"},  // hour 00 belongs to 21-24
        {" 01:  02:  03:  04: ", "mon"},
        {" 09:  10:  11:  12: ", "tue"},
        {"Snow  (\xE5\x9C\x9F)   21: ", "sat"},      // groups must all match
        {"Cloud  (\xE5\x9C\x9F) ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(Criteria(c.marks), lines), c.ids) << c.marks;
}

TEST_F(SearchTest, KeywordsAreComparedWhole)
{
    SetKeywords("tea\nteacup\nfood\nTokyo Tower\nTokyo\n");
    wxArrayString lines;
    lines.Add(Record("cup", "2019/09/01 (Sun) 10:00:00", "", "", "teacup"));
    lines.Add(Record("tea", "2019/09/01 (Sun) 11:00:00", "", "", "tea,seafood"));
    lines.Add(Record("both", "2019/09/01 (Sun) 12:00:00", "", "", "teacup,tea,food"));
    lines.Add(Record("tower", "2019/09/01 (Sun) 13:00:00", "", "", "Tokyo Tower"));
    lines.Add(Record("none", "2019/09/01 (Sun) 14:00:00", "", "tea food teacup"));
    const struct {
        const char* parts;
        const char* ids;
    } cases[] = {
        {"|||teacup ", "cup,both"},           // "tea" is not read out of "teacup "
        {"|||tea ", "tea,both"},              // nor found inside "teacup"
        {"|||food ", "both"},                 // nor "food" inside "seafood"
        {"|||tea teacup ", "both"},
        {"||||tea food ", "tea,both"},
        {"|||||teacup ", "tea,tower,none"},
        {"|||Tokyo ", ""},                    // whole keywords only
        {"|||Tokyo Tower ", "tower"},        // Tokyo Tower only, not Tokyo too
        {"||||Tokyo Tower ", "tower"},
        {"|||coffee ", "cup,tea,both,tower,none"},  // not on the list: ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(Criteria(c.parts), lines), c.ids) << c.parts;
}

// A keyword of blanks matched the blank that an earlier match left and
// the reading never ended; such keywords name nothing and are ignored.
TEST_F(SearchTest, BlankKeywordsAreIgnoredAndEverySearchEnds)
{
    SetKeywords(" \nwork\n\t \n\xE3\x80\x80\nTokyo Tower\n");
    EXPECT_EQ(wxJoin(Search().ReadKeywordList("ignored"), '|', 0), "work|Tokyo Tower");
    wxArrayString lines;
    lines.Add(Record("work", "2019/09/01 (Sun) 10:00:00", "", "", "work"));
    lines.Add(Record("tower", "2019/09/01 (Sun) 11:00:00", "", "", "Tokyo Tower"));
    EXPECT_EQ(Run(Criteria("|||work  "), lines), "work");
    EXPECT_EQ(Run(Criteria("||||  Tokyo Tower   work  "), lines), "work,tower");

    // Criteria read with a list that still holds blanks, as another caller may pass.
    wxArrayString keywords;
    for (const char* k : {" ", "work", "   ", "Tokyo Tower"})
        keywords.Add(k);
    const SearchCriteria read = SearchCriteria::Parse(Criteria("|||work    |  Tokyo Tower  ||   "), keywords);
    EXPECT_EQ(wxJoin(read.allKeywords, '|', 0), "work");
    EXPECT_EQ(wxJoin(read.anyKeywords, '|', 0), "Tokyo Tower");
    EXPECT_TRUE(read.noKeywords.empty());
}

TEST_F(SearchTest, WordsAreSoughtInTheDiaryTextOnly)
{
    wxArrayString lines;
    lines.Add(Record("a", "2019/09/01 (Sun) 10:00:00", "Rain", "rain and snow", "", "snow day"));
    lines.Add(Record("b", "2019/09/01 (Sun) 11:00:00", "", "rain\x08wind", "snow"));
    lines.Add(Record("c", "2019/09/01 (Sun) 12:00:00", "", "\xE9\x9B\xA8\xE3\x81\xAE\xE6\x97\xA5"));  // 雨の日
    const struct {
        const char* parts;
        const char* ids;
    } cases[] = {
        {"||||||rain  snow", "a"},
        {"||||||snow", "a"},                           // not the theme, not the keywords
        {"|||||||wind snow", "a,b"},
        {"||||||||snow", "b,c"},
        {"||||||||Rain", "a,b,c"},                     // case counts
        {"|||||||\xE3\x80\x80\xE9\x9B\xA8\xE3\x80\x80 wind", "b,c"},  // ideographic spaces split
        {"||||||   ", "a,b,c"},                        // only blanks: no filter
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(Criteria(c.parts), lines), c.ids) << c.parts;

    EXPECT_EQ(Ids(Search().FilterAnyWordInDiary(wxArrayString(), lines)), "a,b,c");
    EXPECT_EQ(Ids(Search().FilterNoWordInDiary(wxArrayString(), lines)), "a,b,c");
}

TEST_F(SearchTest, AWordIsFoundWhereverItStandsInTheText)
{
    // Texts of every length up to past two blocks of sixteen bytes, with the
    // word at every place, and near misses: the word's first and last bytes
    // with other bytes between.
    const wxString words[] = {U8("\xE7\x81\xAF\xE5\x8F\xB0"), "ab", "x"};  // 灯台
    const wxString fillers[] = {"-", U8("\xE3\x81\xAE")};                    // の
    for (const wxString& word : words) {
        wxArrayString lines;
        for (const wxString& filler : fillers)
            for (size_t length = 0; length <= 36; ++length)
                for (size_t place = 0; place <= length; ++place) {
                    wxString text;
                    for (size_t i = 0; i < length; ++i)
                        text += filler;
                    const wxString nearMiss = word.length() > 1 ? word.Left(1) + filler + word.Right(1) : filler;
                    const auto placed = [&](const wxString& what) { return text.Left(place) + what + text.Mid(place); };
                    lines.Add(Record("in", "2019/09/01 (Sun) 10:00:00", "", placed(word).utf8_str()));
                    lines.Add(Record("out", "2019/09/01 (Sun) 10:00:00", "", placed(nearMiss).utf8_str()));
                }
        const RecordLines found = Search().FilterAnyWordInDiary(wxArrayString(1, word), lines);
        EXPECT_EQ(found.size(), lines.size() / 2) << word;
        for (const wxString& line : found)
            EXPECT_EQ(line.AfterFirst(0x07).BeforeFirst(0x07), "in") << word;
    }
}

// A small diary of awkward entries: odd and impossible dates and times,
// far years, older layouts, words next to field ends, Japanese and emoji.
wxArrayString AwkwardDiary()
{
    const char* const records[][6] = {
        // id, time, weather, diary, keywords, theme
        {"leap", "2024/02/29 (Thu) 12:00:00", "Sun", "\xE7\x81\xAF\xE5\x8F\xB0 at dawn", "sea", ""},
        {"sun", "2023/12/31 (Sun) 23:59:59", "Cloud", "Rain later\x08then tea", "cup,sea", "lighthouse"},
        {"sat", "2000/01/01 (Sat) 00:00:00", "Sun_part_Cloud", "rain \xF0\x9F\x98\x80 _[v001]_", "", ""},
        {"wrongday", "2019/12/31 (Wed) 18:30:00", "Rain", "lighthou", "se", ""},  // a Tuesday
        {"dateonly", "2019/09/03", "Snow", "\xE9\x9B\xA8\xE3\x81\xAE\xE6\x97\xA5", "", "\xE7\x81\xAF\xE5\x8F\xB0"},
        {"feb29", "2019/02/29 (Fri) 10:00:00", "Sun", "rain", "sea", ""},
        {"hour24", "2019/09/07 (Sat) 24:00:00", "Sun", "tea", "", ""},
        {"far", "2999/12/31 (Tue) 06:00:00", "Bigrain", "TEA \xF0\x9F\x98\x80", "", ""},
        {"old", "1600/02/29 (Tue) 13:00:00", "Cloud", "sea air", "", ""},
        {"ancient", "0800/03/01 (Sat) 09:00:00", "Sun", "tea", "", ""},
        {"last", "9999/12/31 (Fri) 23:00:00", "Sun", "the end", "", ""},
        {"blanks", "2019/09/05  (Thu)  07:05:00", "Sun", "tea", "", ""},
        {"short", "2019/9/5 7:5", "Cloud", "tea\x08time", "", ""},
        {"words", "not a time", "Sun", "tea", "", ""},
        {"empty", "", "Sun", "tea", "", ""},
    };
    wxArrayString lines;
    for (const auto& r : records)
        lines.Add(Record(r[0], r[1], r[2], r[3], r[4], r[5]));
    // Layout "4": the diary is the fifth field, the keywords the ninth.
    lines.Add("4" + BEL + "old4" + BEL + "2019/09/01 (Sun) 21:30:00" + BEL + "Rain" + BEL + "tea in rain" + BEL +
              "L" + BEL + BEL + "L" + BEL + "cup" + VT + BEL + BEL + "False" + BEL + BEL);
    lines.Add(wxString());
    lines.Add("5" + BEL + "cut" + BEL + "2019/09/01 (Sun) 08:00:00" + BEL + "Sun" + BEL + BEL + "tea");
    return lines;
}

// Criteria as Criteria() reads them, with the marks written short: "d06"
// chooses Sunday and Saturday, "h15" the hour blocks 1 and 5, any other
// word is a weather mark.
wxString ShortMarkCriteria(const char* parts)
{
    const wxString text = Criteria(parts);
    wxString marks;
    for (const wxString& token : wxSplit(text.BeforeFirst(BS[0]), ' ', 0)) {
        if (token.empty())
            continue;
        if (token[0] != 'd' && token[0] != 'h') {
            marks << token << ' ';
            continue;
        }
        for (size_t i = 1; i < token.length(); ++i) {
            const int n = token[i].GetValue() - '0';
            if (token[0] == 'd')
                marks << SearchCriteria::WeekdayMark(n) << ' ';
            else
                for (const wxString& hour : SearchCriteria::HourMarks(n))
                    marks << hour << ' ';
        }
    }
    return marks + BS + text.AfterFirst(BS[0]);
}

TEST_F(SearchTest, AwkwardEntriesAreFoundAsBefore)
{
    SetKeywords("sea\ncup\nse\n");
    const wxArrayString lines = AwkwardDiary();
    const char* const everything =
        "leap,sun,sat,wrongday,dateonly,feb29,hour24,far,old,ancient,last,blanks,short,words,empty,old4,,cut";
    const struct {
        const char* parts;
        const char* ids;
    } cases[] = {
        {"", everything},
        // Weekdays and hours come from the date and time as a clock reads them.
        {"d0", "sun,old4,cut"},
        {"d6", "sat"},
        {"d2", "wrongday,dateonly,far,old"},  // the date counts, not the weekday text
        {"d3", "ancient"},
        {"d4", "leap,short"},
        {"d5", "last"},
        {"d1 d3", "ancient"},
        {"h5", "sun,sat,dateonly,last,old4"},  // midnight and a date alone count as 00
        {"h0", ""},
        {"h1", "far,short,cut"},
        {"h2", "leap,ancient"},
        {"h3", "old"},
        {"h4", "wrongday"},
        {"d06 h15", "sun,sat,old4,cut"},
        {"Sun d0 h1", "cut"},
        {"Cloud Rain", "sun,sat,wrongday,old,short,old4"},  // not "Bigrain"
        // Dates: entries on real days from 1500 to 3000 only; the bounds
        // are included, and a bound that no month has bounds as its number.
        {"|2019/09/03", "leap,sun,wrongday,dateonly,hour24,far,blanks,short"},  // the date part alone
        {"||2000/01/01", "sat,old"},
        {"|2024/02/29|2024/02/29", "leap"},
        {"|1500/01/01|2999/12/31", "leap,sun,sat,wrongday,dateonly,hour24,far,old,blanks,short,old4,cut"},
        {"||2019/02/29", "sat,old"},
        {"||2019/02/32", everything},
        {"d0|2019/01/01|2019/12/31", "old4,cut"},
        // Words: in the diary text only, never across a field end; case counts.
        {"||||||tea", "sun,hour24,ancient,blanks,short,words,empty,old4,cut"},
        {"||||||teacup", ""},
        {"||||||lighthouse", ""},
        {"||||||lighthou", "wrongday"},
        {"||||||Rain", "sun"},
        {"||||||rain", "sat,feb29,old4"},
        {"|||||||TEA rain", "sat,feb29,far,old4"},
        {"||||||||tea", "leap,sat,wrongday,dateonly,feb29,far,old,last,"},
        {"||||||\xE7\x81\xAF\xE5\x8F\xB0", "leap"},
        {"||||||\xE9\x9B\xA8\xE3\x81\xAE", "dateonly"},
        {"||||||\xF0\x9F\x98\x80", "sat,far"},
        {"||||||_[v001]_", "sat"},
        {"||||||rain \xE3\x80\x80 _[v", "sat"},
        // Keywords, whole, from the keyword field of each layout.
        {"|||sea ", "leap,sun,feb29"},
        {"||||cup se ", "sun,wrongday,old4"},
        {"|||||sea ", "sat,wrongday,dateonly,hour24,far,old,ancient,last,blanks,short,words,empty,old4,,cut"},
        {"Sun d4 h2|2024/01/01|2024/12/31|sea |||\xE7\x81\xAF\xE5\x8F\xB0|dawn tea|rain", "leap"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(ShortMarkCriteria(c.parts), lines), c.ids) << c.parts;
}

TEST_F(SearchTest, QueriesSplitAtOrdinaryAndIdeographicSpaces)
{
    Search search;
    wxArrayString words;
    words.Add("kept");
    EXPECT_FALSE(search.SplitQueryWords(wxString(), words));
    EXPECT_EQ(wxJoin(words, '|', 0), "kept");
    EXPECT_TRUE(search.SplitQueryWords(U8("\xE3\x80\x80 tea\xE3\x80\x80\xE3\x80\x80  cake "), words));
    EXPECT_EQ(wxJoin(words, '|', 0), "tea|cake");
    EXPECT_TRUE(search.SplitQueryWords("    ", words));
    EXPECT_TRUE(words.empty());
}

TEST_F(SearchTest, CriteriaAreWrittenAndReadInTheStoredFormat)
{
    SearchCriteria criteria;
    criteria.weather[0] = criteria.weather[2] = true;  // Sun, Rain
    criteria.weekdays[6] = true;                       // Saturday
    criteria.hourBlocks[5] = true;                     // 21-24
    criteria.startDate = "2024/3/1";
    criteria.endDate = "2024/03";                      // not a date: left out
    criteria.allKeywords.Add("Tokyo Tower");
    criteria.noKeywords.Add("tea");
    criteria.allWords = "rain  snow";
    const wxString text = criteria.Format();
    EXPECT_EQ(text, U8("Sun Rain  (\xE5\x9C\x9F)   21:  22:  23:  24: ") + BS + "2024/3/1" + BS + BS +
                        "Tokyo Tower " + BS + BS + "tea " + BS + "rain  snow" + BS + BS + BS);
    EXPECT_EQ(SearchCriteria().Format(), wxString(BS[0], 9));

    wxArrayString keywords;
    for (const char* k : {"Tokyo", "Tower", "Tokyo Tower", "To", "tea", "teacup"})
        keywords.Add(k);
    const SearchCriteria read = SearchCriteria::Parse(text, keywords);
    EXPECT_TRUE(read.weather[0] && read.weather[2] && !read.weather[1] && !read.weather[3]);
    EXPECT_TRUE(read.weekdays[6] && !read.weekdays[0]);
    EXPECT_TRUE(read.hourBlocks[5] && !read.hourBlocks[0]);
    EXPECT_EQ(read.startDate, "2024/3/1");
    EXPECT_EQ(read.endDate, "");
    // A keyword holding a blank is read whole, not as its parts.
    EXPECT_EQ(wxJoin(read.allKeywords, '|', 0), "Tokyo Tower");
    EXPECT_EQ(wxJoin(read.noKeywords, '|', 0), "tea");
    EXPECT_EQ(read.allWords, "rain  snow");
    EXPECT_EQ(read.Format(), SearchCriteria::Parse(read.Format(), keywords).Format());
}

TEST_F(SearchTest, SavedSearchesAreOneALine)
{
    EXPECT_TRUE(Search().ReadSearchList("ignored").empty());
    ASSERT_TRUE(work.Exists("velmora/search_list.cfg"));
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), "");

    const wxString text = U8("Rainy days\x07Rain \x08\x08\x08\x08\x08\x08\x08\x08\x08\x07\n\x07\x07\n"
                             "\xE6\x97\x85\x07\x08\x08\x08\x08\x08\x08\x08\x08\x08\x07\n");
    EXPECT_TRUE(Search().WriteSearchList("ignored", text));
    EXPECT_EQ(work.Read("velmora/search_list.cfg"), text.utf8_string());
    work.Write("velmora/search_list.cfg", text.utf8_string() + "\n\n");
    const wxArrayString saved = Search().ReadSearchList("ignored");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], U8("Rainy days\x07Rain \x08\x08\x08\x08\x08\x08\x08\x08\x08\x07"));
    EXPECT_EQ(saved[2], U8("\xE6\x97\x85\x07\x08\x08\x08\x08\x08\x08\x08\x08\x08\x07"));
}

// A list that does not decode was written back with each bad byte turned
// into another character, and the old bytes were lost.
TEST_F(SearchTest, ASavedSearchListThatCannotBeReadIsNotReplaced)
{
    for (const std::string& bytes : {std::string("\x89\xAB\x82\xCC\x93\xFA\x07Rain \x08\x07\n"),  // Shift-JIS
                                    std::string("ok\x07\x08\x07\nbad\xFF\xFE\x07\x08\x07\n")}) {
        work.Write("velmora/search_list.cfg", bytes);
        EXPECT_FALSE(Search().WriteSearchList("ignored", U8("new\x07\x08\x07\n")));
        EXPECT_EQ(work.Read("velmora/search_list.cfg"), bytes);
    }
}

}  // namespace
