#ifndef QUENVAR_TESTS_MONTHDIARYFIXTURE_H
#define QUENVAR_TESTS_MONTHDIARYFIXTURE_H

#include "SearchTestData.h"
#include "WindowDiaryFixture.h"

// A diary of a month's entries, one a day, for tests that open every window.
class MonthDiaryFixture : public WindowDiaryFixture {
protected:
    // The entries, and `keywordCount` keywords: more than a list shows, so
    // its scroll bar appears.
    void WriteMonthAndKeywords(int keywordCount) const
    {
        wxArrayString records;
        for (int day = 1; day <= 28; ++day)
            records.Add(searchdata::Record(std::to_string(1000 + day),
                                           wxString::Format("2020/02/%02d (Sat) 08:00:00", day).utf8_string(),
                                           "Sun", "tea", "", "Theme"));
        WriteMonthFiles(records);
        wxArrayString keywords;
        for (int keyword = 1; keyword <= keywordCount; ++keyword)
            keywords.Add(wxString::Format("keyword %d", keyword));
        ASSERT_TRUE(Index().WriteKeywordList(wxString(), keywords));
    }
};

#endif
