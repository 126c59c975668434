// The toolkit's own texts (the calendar's month and day names, which it
// takes from the C library's times; the file chooser and the print dialog,
// from GTK's catalog) follow the language the program shows, whatever
// language the desktop asks for, and also where the system has no locale of
// it. The texts the program writes into the diary's files stay as they are.
#include "services/ToolkitLanguage.h"

#include "model/Function.h"
#include "model/SettingsDefaults.h"
#include "services/Index.h"

#include "model/DiaryFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/ToolkitLocale.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>

#include <regex>
#include <string>

namespace {

struct LanguageRow {
    const char* program;   // the program's language code
    const char* desktop;   // the desktop's list of languages (LANGUAGE)
    bool ownLocale;        // whether the C library has a locale of it here
    const char* december;  // the calendar's month
    const char* sunday;    // its first weekday, abbreviated
    const char* cancel;    // the file chooser's Cancel button
};

TEST(ToolkitLanguage, TheCalendarsNamesAndTheToolkitsDialogsFollowTheProgramsLanguage)
{
    const LanguageRow rows[] = {
        {"ja_JP", "en_GB:en", true, "12月", "日", "キャンセル(_C)"},
        {"en_GB", "ja_JP:ja", true, "December", "Sun", "_Cancel"},
        // No locale of the name: the times stay English, GTK's catalog
        // still speaks the language.
        {"de", "ja_JP:ja", false, "December", "Sun", "_Abbrechen"},
        // A code that is no language's (the settings file is the user's to
        // edit) is taken as English.
        {"../../tmp/x", "ja_JP:ja", true, "December", "Sun", "_Cancel"},
        {"", "ja_JP:ja", true, "December", "Sun", "_Cancel"},
    };
    for (const LanguageRow& row : rows) {
        const KeptLocale kept;
        const ScopedEnvironment lang("LANG", std::string("ja_JP.UTF-8"));
        const ScopedEnvironment language("LANGUAGE", std::string(row.desktop));
        EXPECT_EQ(ToolkitLanguage::Follow(row.program), row.ownLocale) << row.program;
        EXPECT_EQ(wxDateTime::GetMonthName(wxDateTime::Dec).utf8_string(), row.december) << row.program;
        EXPECT_EQ(wxDateTime::GetWeekDayName(wxDateTime::Sun, wxDateTime::Name_Abbr).utf8_string(), row.sunday)
            << row.program;
        EXPECT_EQ(ToolkitText("_Cancel"), row.cancel) << row.program;
    }
}

class JapaneseToolkitTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        ASSERT_TRUE(ToolkitLanguage::Follow("ja_JP"));
    }

    KeptLocale kept_;
    ScopedEnvironment language_{"LANGUAGE", std::nullopt};
};

TEST_F(JapaneseToolkitTest, TheDatesAndNumbersThatFilesHoldKeepTheirForm)
{
    const wxDateTime moment(5, wxDateTime::Sep, 2019, 7, 5, 0);
    EXPECT_EQ(Function().FormatRecordTime(moment), "2019/09/05 (Thu) 07:05:00");
    EXPECT_EQ(moment.Format(SettingsDefaults::DiaryIdFormat), "20190905_070500");
    EXPECT_EQ(moment.Format("%Y/%m/%d %H:%M"), "2019/09/05 07:05");
    wxDateTime read;
    ASSERT_TRUE(Function().ParseDateTime("2019/09/05 (Thu) 07:05:00", read));
    EXPECT_EQ(read, moment);
    EXPECT_EQ(wxString::Format("%.1f", 1.5), "1.5");

    // A new entry stamped now: its time, as the month file holds it.
    EntryDraft draft;
    draft.kind = EntryDraft::Kind::NewAtNow;
    draft.fieldLines.Add("Quenvar_Theme=now");
    ASSERT_TRUE(Index().SaveEntry(draft).stored);
    const wxDateTime now = wxDateTime::Now();
    const std::string month = work.Read("velmora/data/" + now.Format("%Y/%Y%m.txt").utf8_string());
    EXPECT_TRUE(std::regex_search(month, std::regex("\\b\\d{4}/\\d\\d/\\d\\d \\((Sun|Mon|Tue|Wed|Thu|Fri|Sat)\\) "
                                                    "\\d\\d:\\d\\d:\\d\\d\\b")))
        << month;
}

}  // namespace
