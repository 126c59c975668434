// The day view's logic without its window: the date list, the pairing of
// the two screens and the moves, the frame size and view settings it reads,
// and the lines its settings dialogs hand back.
#include "services/Index.h"
#include "viewers/DiaryDays.h"
#include "viewers/ViewSettingForm.h"
#include "viewers/ViewerSettings.h"

#include "windows/SearchTestData.h"

#include <gtest/gtest.h>

namespace {

using searchdata::Record;

// Records on 2020/01/05 (two), 2020/01/09 and 2020/02/01, in time order.
wxArrayString ThreeDates()
{
    // The three dates take positions 0, 1 and 2 in the list that DiaryDays builds. The paging test
    // below names its targets by these positions.
    wxArrayString records;
    records.Add(Record("1", "2020/01/05 (Sun) 08:00:00"));
    records.Add(Record("2", "2020/01/05 (Sun) 21:00:00"));
    records.Add(Record("3", "2020/01/09 (Thu) 12:00:00"));
    records.Add(Record("4", "2020/02/01 (Sat) 07:30:00"));
    return records;
}

class DiaryDaysTest : public WorkDirTest {
protected:
    // The listed dates in list order, joined by commas.
    static wxString Listed(const DiaryDays& days)
    {
        wxArrayString dates;
        for (size_t p = 0; p < days.Count(); ++p)
            dates.Add(days.DateAt(p));
        return wxJoin(dates, ',');
    }

    void SetUp() override
    {
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
        // Build makes the list of dates; EntriesOf is given the records again, so the tests pass
        // it the same records that Build had.
        days.Build(ThreeDates());
    }
    DiaryDays days;
};

TEST_F(DiaryDaysTest, ListsEachRunOfADateOnceAndSkipsTimesThatAreNoDate)
{
    wxArrayString records = ThreeDates();
    // Goes in between 2020/01/09 and 2020/02/01. February has no 31st, so the entry must leave no
    // date in the list.
    records.Insert(Record("9", "2020/02/31 (Mon) 10:00:00"), 3);
    records.Add(Record("10", "garbage"));
    // The date returns after February has begun, which makes it a second run and a second list
    // entry.
    records.Add(Record("11", "2020/01/05 (Sun) 23:00:00"));
    days.Build(records);
    EXPECT_EQ(Listed(days), "2020/01/05,2020/01/09,2020/02/01,2020/01/05");
    // The dates are sorted, not just reversed: turning the list round would put the late
    // 2020/01/05 first.
    EXPECT_EQ(days.NewestFirst(), (std::vector<std::string>{"2020/02/01", "2020/01/09", "2020/01/05", "2020/01/05"}));

    days.Build(wxArrayString());
    EXPECT_EQ(Listed(days), "2020/01/05,2020/01/09,2020/02/01,2020/01/05") << "no records leave the list as it was";
    EXPECT_TRUE(days.EntriesOf("2020/01/05", wxArrayString()).empty());
}

TEST_F(DiaryDaysTest, FindsADatesEntriesInRecordOrder)
{
    const wxArrayString records = ThreeDates();
    EXPECT_EQ(searchdata::Ids(days.EntriesOf("2020/01/05", records)), "1,2");
    EXPECT_EQ(searchdata::Ids(days.EntriesOf("2020/02/01", records)), "4");
    EXPECT_TRUE(days.EntriesOf("2020/01/06", records).empty());
    EXPECT_TRUE(days.EntriesOf(DiaryDays::NoDate, records).empty());

    wxArrayString far;
    far.Add(Record("5", "1985/12/01 (Sun) 10:00:00"));
    far.Add(Record("6", "2075/01/12 (Sat) 10:00:00"));
    // A new Build replaces the dates of SetUp. The two years lie ninety apart, on both sides of
    // the dates used elsewhere.
    days.Build(far);
    EXPECT_EQ(searchdata::Ids(days.EntriesOf("1985/12/01", far)), "5");
    EXPECT_EQ(searchdata::Ids(days.EntriesOf("2075/01/12", far)), "6");
    EXPECT_TRUE(days.EntriesOf("2020/01/05", far).empty()) << "only the records given last are found";

    wxArrayString unordered = ThreeDates();
    unordered.Insert(Record("7", "2020/01/09 (Thu) 23:00:00"), 0);
    unordered.Add(Record("8", "2020/01/05 (Sun) 23:00:00"));
    days.Build(unordered);
    // The entries of a date are gathered from all its runs and keep the order of the records, not
    // of their times: for 2020/01/09 record 7 of 23:00 comes before record 3 of 12:00.
    EXPECT_EQ(searchdata::Ids(days.EntriesOf("2020/01/05", unordered)), "1,2,8");
    EXPECT_EQ(searchdata::Ids(days.EntriesOf("2020/01/09", unordered)), "7,3");
}

TEST_F(DiaryDaysTest, APickedDateIsPairedWithTheNextListedDate)
{
    // A listed date stays and is paired with the one after it, or with "NO" at the end of the
    // list. An unlisted date moves to the last listed date before it, or to the first date if
    // there is none. On two screens 2020/01/20 goes one further back, to 2020/01/05, so that
    // 2020/01/09 fills the second screen. A text that is no date is left as it is.
    const struct {
        const char* picked;
        bool two;
        const char* shown;
    } cases[] = {
        {"2020/01/09", false, "2020/01/09|2020/02/01|stays"},
        {"2020/02/01", false, "2020/02/01|NO|stays"},
        {"2020/01/20", false, "2020/01/09|2020/02/01|moves"},
        {"2020/01/20", true, "2020/01/05|2020/01/09|moves"},
        {"2019/12/31", false, "2020/01/05|2020/01/09|moves"},
        {"2020/03/01", false, "2020/02/01|NO|moves"},
        {"no date", false, "no date|NO|stays"},
    };
    for (const auto& c : cases) {
        const DiaryDays::Pair pair = days.ShowPicked(c.picked, c.two);
        EXPECT_EQ(pair.first + "|" + pair.second + "|" + (pair.moved ? "moves" : "stays"), c.shown) << c.picked;
    }
}

TEST_F(DiaryDaysTest, PagesStepThroughTheListedDatesAndWrapRound)
{
    const auto back = [this](const char* from, bool two) { return days.StepBack(from, two); };
    const auto forward = [this](const char* from, bool two) { return days.StepForward(from, two); };
    // Wrapping happens from dates outside the list, not from its ends. Forward from the last
    // listed date stays at 2 and back from the first stays at 0, while forward from 2020/03/01
    // goes to 0 and back from 2019/12/31 goes to 2. From an unlisted date in between, a step leads
    // to its listed neighbour: 2020/01/20 gives 1 or 2. On two screens a page is two dates.
    const struct {
        std::function<int(const char*, bool)> step;
        const char* from;
        bool two;
        int to;
    } cases[] = {
        {forward, "2020/01/05", false, 1}, {forward, "2020/01/09", false, 2}, {forward, "2020/02/01", false, 2},
        {back, "2020/01/09", false, 0},    {back, "2020/01/05", false, 0},    {back, "2020/01/07", false, 0},
        {back, "2019/12/31", false, 2},    {forward, "2019/12/31", false, 0}, {forward, "2020/03/01", false, 0},
        {back, "2020/03/01", false, 2},    {back, "2020/01/20", false, 1},    {forward, "2020/01/20", false, 2},
        {forward, "2020/01/05", true, 2},  {back, "2020/02/01", true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.step(c.from, c.two), c.to) << c.from << (c.two ? " on two screens" : "");

    // Without a Build there is no date to go to, and -1 says so; a caller must check for it before
    // using the result as a position.
    DiaryDays none;
    EXPECT_EQ(none.StepBack("2020/01/05", false), -1);
    EXPECT_EQ(none.StepForward("2020/01/05", false), -1);
}

TEST(ViewerSettingsTest, AFrameSizeThatIsNoUsableNumberTakesItsDefault)
{
    const struct {
        const char* width;
        int expected;
    } cases[] = {{"800", 800}, {"", 706}, {"abc", 706}, {"-5", 706}, {"0", 706}, {"50", 706}, {"99999", 706},
                 {"12px", 706}};
    for (const auto& c : cases) {
        wxArrayString lines;
        lines.Add("ViewDiary_FrameSizeWidth=640");
        // The later line of a key wins even when its value is unusable: "abc" gives the default
        // 706, not the 640 of the line before. The height is judged on its own and stays 500.
        lines.Add(wxString("ViewDiary_FrameSizeWidth=") + c.width);
        lines.Add("ViewDiary_FrameSizeHeight=500");
        EXPECT_EQ(ViewerSettings::FrameSize(lines, "ViewDiary_FrameSizeWidth", "ViewDiary_FrameSizeHeight"),
                  wxSize(c.expected, 500))
            << c.width;
    }
    EXPECT_EQ(ViewerSettings::FrameSize(wxArrayString(), "ViewDiary_FrameSizeWidth", "ViewDiary_FrameSizeHeight"),
              wxSize(706, 706));
}

TEST(ViewerSettingsTest, UnusableDesignValuesTakeTheirDefaults)
{
    // The last argument 0 turns off the escape character of wxSplit and wxJoin, so a backslash
    // would pass through as plain text.
    const wxArrayString given = wxSplit("VIEW_BACK=PATTERN,VIEW_COLOR_BACK=#12345G,VIEW_COLOR_FONT=,"
                                        "VIEW_COLOR_DECO_BACK=#FAFAFA,VIEW_SEPARATOR=IMG,VIEW_DECORATION=maybe,"
                                        "VIEW_STEP=0,VIEW_IMAGE_BACK=/any/picture.png,VIEW_MOON_AGE=IMAGE",
                                        ',', 0);
    // Each value is judged by itself and the lines keep their order and number. "#12345G" is
    // refused for its last character, which is no hex digit, while "#FAFAFA" stays.
    EXPECT_EQ(wxJoin(ViewerSettings::Usable(given), ',', 0),
              "VIEW_BACK=COLOR,VIEW_COLOR_BACK=white,VIEW_COLOR_FONT=black,"
              "VIEW_COLOR_DECO_BACK=#FAFAFA,VIEW_SEPARATOR=IMG,VIEW_DECORATION=NO,"
              "VIEW_STEP=5,VIEW_IMAGE_BACK=/any/picture.png,VIEW_MOON_AGE=IMAGE");
}

TEST(ViewerSettingsTest, ThePictureBackgroundTheDesignEditorWritesIsKept)
{
    // Both spellings, IMG and IMAGE, must come through unchanged, whereas the unknown PATTERN of
    // the test above becomes COLOR.
    for (const char* back : {"VIEW_BACK=IMG", "VIEW_BACK=IMAGE", "VIEW_BACK=COLOR"}) {
        const wxArrayString given(1, &back);
        EXPECT_EQ(ViewerSettings::Usable(given)[0], back);
    }
}

class ViewSettingFormTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.InstallResources();
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
    }
    Index index;
};

TEST_F(ViewSettingFormTest, ReadsTheViewsKeysAndHandsBackTheFixedLines)
{
    // The form is told which keys belong to its view: width, height and design. With the last
    // argument false the result has no VIEW_STEP line.
    ViewSettingForm form({"ViewDiary_FrameSizeWidth", "ViewDiary_FrameSizeHeight", "ViewDiary_Design", false});
    // The ViewToki width belongs to another view and must not end up in this form. The Current_
    // sizes are kept apart in form.current.
    form.Load(wxSplit("ViewDiary_FrameSizeWidth=640,ViewToki_FrameSizeWidth=1,ViewDiary_FrameSizeHeight=480,"
                      "Current_FrameSizeWidth=900,Current_FrameSizeHeight=700,VIEW_MOON_AGE=Img,"
                      "VIEW_WEATHER_TRANSPARENT=YES",
                      ',', 0));
    EXPECT_EQ(form.width + "x" + form.height, "640x480");
    EXPECT_EQ(form.current.width + "x" + form.current.height, "900x700");
    EXPECT_EQ(form.moon, ViewSettingForm::MoonImage);
    EXPECT_FALSE(form.opaqueWeather);
    // "Img" is accepted on reading but written as IMAGE. With no design chosen the result ends
    // after the fixed lines.
    EXPECT_EQ(wxJoin(form.ResultLines(index, wxString(), 0), '|', 0),
              "ViewDiary_FrameSizeWidth=640|ViewDiary_FrameSizeHeight=480|VIEW_MOON_AGE=IMAGE|"
              "VIEW_WEATHER_TRANSPARENT=YES");

    // The spelling is matched exactly: "Text" and "TEXT" are both known, but "image" in small
    // letters counts as no moon.
    const struct {
        const char* moon;
        ViewSettingForm::Moon expected;
    } moons[] = {{"Text", ViewSettingForm::MoonText}, {"TEXT", ViewSettingForm::MoonText},
                 {"IMAGE", ViewSettingForm::MoonImage}, {"image", ViewSettingForm::MoonNone},
                 {"", ViewSettingForm::MoonNone}};
    for (const auto& m : moons) {
        form.Load(wxSplit(wxString("VIEW_MOON_AGE=") + m.moon + ",VIEW_WEATHER_TRANSPARENT=NO", ',', 0));
        EXPECT_EQ(form.moon, m.expected) << m.moon;
        EXPECT_TRUE(form.opaqueWeather);
    }
}

TEST_F(ViewSettingFormTest, AChosenDesignAddsItsLineAndItsTenValues)
{
    ViewSettingForm form({"ViewToki_FrameSizeWidth", "ViewToki_FrameSizeHeight", "ViewToki_Design", true});
    // The form keeps the height "abc" as typed and hands it back unchanged. Falling back to a
    // usable size is left to whoever reads the setting, as ViewerSettings::FrameSize does.
    form.Load(wxSplit("ViewToki_FrameSizeWidth=700,ViewToki_FrameSizeHeight=abc,VIEW_STEP=7", ',', 0));
    EXPECT_EQ(form.step, "7");
    const wxString design = index.ReadAllDesigns()[1];
    const wxArrayString lines = form.ResultLines(index, design, 7);
    // Five fixed lines, VIEW_STEP among them, then the design's name and its ten values: 5 + 1 +
    // 10 = 16. Keys missing from the loaded lines come out as VIEW_MOON_AGE=NULL and
    // VIEW_WEATHER_TRANSPARENT=NO.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(wxJoin(wxArrayString(lines.begin(), lines.begin() + 6), '|', 0),
              "ViewToki_FrameSizeWidth=700|ViewToki_FrameSizeHeight=abc|VIEW_STEP=7|VIEW_MOON_AGE=NULL|"
              "VIEW_WEATHER_TRANSPARENT=NO|ViewToki_Design=" + design);
    EXPECT_EQ(lines[6], "VIEW_SEPARATOR=" + index.GetDesignValue(design, "VIEW_SEPARATOR"));
    // BUTTOM is how the key is spelled in the settings and in the designs alike; a corrected
    // spelling here would no longer find the value.
    EXPECT_EQ(lines[15], "VIEW_IMAGE_BUTTOM=" + index.GetDesignValue(design, "VIEW_IMAGE_BUTTOM"));
}

TEST_F(ViewSettingFormTest, AChosenDesignIsStoredInTheSettingsFilesOwnOrder)
{
    ViewSettingForm form({"ViewDiary_FrameSizeWidth", "ViewDiary_FrameSizeHeight", "ViewDiary_Design", false});
    form.Load(wxSplit("ViewDiary_FrameSizeWidth=640,ViewDiary_FrameSizeHeight=480", ',', 0));
    const wxString design = index.ReadAllDesigns()[1];
    ASSERT_TRUE(index.WriteSettingLines(form.ResultLines(index, design, 0)));

    wxString expected;
    for (const char* key : {"VIEW_SEPARATOR", "VIEW_DECORATION", "VIEW_BACK", "VIEW_COLOR_BACK", "VIEW_COLOR_FONT",
                            "VIEW_COLOR_DECO_BACK"})
        expected << key << "=" << index.GetDesignValue(design, key) << "\n";
    // This key is not one of the design's ten values, six before it and four after, but it has its
    // place between them in the file.
    expected << "VIEW_IMAGE_DIR=\n";
    for (const char* key : {"VIEW_IMAGE_SEPARATOR", "VIEW_IMAGE_BACK", "VIEW_IMAGE_TOP", "VIEW_IMAGE_BUTTOM"})
        expected << key << "=" << index.GetDesignValue(design, key) << "\n";
    const wxString file = wxString::FromUTF8(work.Read("velmora/velmora.cfg"));
    // Searching for the whole block together with its two neighbours checks values, order and
    // position at once; a line in between or out of order would break the match.
    EXPECT_NE(file.find("VIEW_CUSTOM_BGCOLOR=\n" + expected + "VIEW_IMAGE_SIZE_X="), wxString::npos) << file;
}

}  // namespace
