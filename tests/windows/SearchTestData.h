#ifndef QUENVAR_TESTS_SEARCHTESTDATA_H
#define QUENVAR_TESTS_SEARCHTESTDATA_H

#include "WindowDiaryFixture.h"

#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <gtest/gtest.h>

#include <string>

// Record lines of a small diary and the helpers the search tests share.
namespace searchdata {

const wxString BEL(wxUniChar(0x07));
const wxString BS(wxUniChar(0x08));
const wxString VT(wxUniChar(0x0B));

inline wxString U8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// A record line; `keys` is a list of keywords separated by ",".
inline wxString Record(const std::string& id, const std::string& time, const std::string& weather = "",
                       const std::string& diary = "", const std::string& keys = "", const std::string& theme = "")
{
    wxString keyField;
    for (const wxString& key : wxSplit(U8(keys), ',', 0))
        if (!key.empty())
            keyField << key << VT;
    return "5" + BEL + U8(id) + BEL + U8(time) + BEL + U8(weather) + BEL + U8(theme) + BEL + U8(diary) + BEL +
           keyField + BEL + "L" + BEL + BEL + BEL + BEL;
}

// The ids of the lines, joined by ",".
inline std::string Ids(const RecordLines& lines)
{
    std::string ids;
    for (const wxString& line : lines)
        ids += (ids.empty() ? "" : ",") + line.AfterFirst(0x07).BeforeFirst(0x07).utf8_string();
    return ids;
}

// Nine parts from a "|"-separated text, each followed by U+0008.
inline wxString Criteria(const std::string& parts)
{
    wxArrayString split = wxSplit(U8(parts), '|', 0);
    split.resize(9);
    wxString text;
    for (const wxString& part : split)
        text << part << BS;
    return text;
}

// A diary with keywords and entries of March 2024 around it:
//   mar1   2024/03/01 Fri 00:30  Sun_part_Cloud  keywords Tokyo
//   mar5   2024/03/05 Tue 09:15  Rain            keywords West Tokyo,tea  text "rain and snow"
//   mar16  2024/03/16 Sat 21:40  Snow            keywords Tokyo Tower     text "snow" (theme "Sun")
//   mar31  2024/03/31 Sun 23:59  Bigrain          (English weekday)       text "wind"
//   feb29  2024/02/29 Thu 12:00  Cloud           keywords teacup
//   apr1   2024/04/01 Mon 05:00  (none)          keywords Tokyo,tea      text "rain"
class SearchDiaryTest : public WindowDiaryFixture {
protected:
    void SetUp() override
    {
        WindowDiaryFixture::SetUp();
        work.Write("velmora/keyword_list.cfg", "Tokyo\nWest Tokyo\nTower\nTokyo Tower\nTo\ntea\nteacup\n");
        lines.Add(Record("mar1", "2024/03/01 (\xE9\x87\x91) 00:30:00", "Sun_part_Cloud", "", "Tokyo"));
        lines.Add(Record("mar5", "2024/03/05 (\xE7\x81\xAB) 09:15:00", "Rain", "rain and snow", "West Tokyo,tea"));
        lines.Add(Record("mar16", "2024/03/16 (\xE5\x9C\x9F) 21:40:00", "Snow", "snow", "Tokyo Tower", "Sun"));
        lines.Add(Record("mar31", "2024/03/31 (Sun) 23:59:00", "Bigrain", "wind"));
        lines.Add(Record("feb29", "2024/02/29 (\xE6\x9C\xA8) 12:00:00", "Cloud", "", "teacup"));
        lines.Add(Record("apr1", "2024/04/01 (\xE6\x9C\x88) 05:00:00", "", "rain", "Tokyo,tea"));
    }

    wxArrayString lines;
};

}  // namespace searchdata

#endif
