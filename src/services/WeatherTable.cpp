/*
 * Ties a weather's code, its position in one constant table and its display name together. The
 * Japanese text in each row doubles as the message catalog key, so a translated name is looked up
 * at call time and follows the running language. For matching names written in either language,
 * the English catalogs are loaded into a separate set and searched with the same keys.
 */
#include "services/WeatherTable.h"

#include "services/FolderCatalogs.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

struct Weather {
    const char* code;
    const char* name;  // UTF-8; marked for xgettext -kwxTRANSLATE --from-code=UTF-8
};

// Row order matters: the row index is what IndexOfCode returns, so Sun is 0 and Bigrain is 29, the
// last below Count. A missing row would still compile and leave null pointers at the end of the
// table.
const Weather Table[WeatherTable::Count] = {
    {"Sun", wxTRANSLATE("晴れ")},
    {"Sun_part_Cloud", wxTRANSLATE("晴れ時々曇り")},
    {"Sun_part_Rain", wxTRANSLATE("晴れ時々雨")},
    {"Sun_part_Snow", wxTRANSLATE("晴れ時々雪")},
    {"Sun_then_Cloud", wxTRANSLATE("晴れのち曇り")},
    {"Sun_then_Rain", wxTRANSLATE("晴れのち雨")},
    {"Sun_then_Snow", wxTRANSLATE("晴れのち雪")},
    {"Cloud", wxTRANSLATE("曇り")},
    {"Cloud_part_Sun", wxTRANSLATE("曇り時々晴れ")},
    {"Cloud_part_Rain", wxTRANSLATE("曇り時々雨")},
    {"Cloud_part_Snow", wxTRANSLATE("曇り時々雪")},
    {"Cloud_then_Sun", wxTRANSLATE("曇りのち晴れ")},
    {"Cloud_then_Rain", wxTRANSLATE("曇りのち雨")},
    {"Cloud_then_Snow", wxTRANSLATE("曇りのち雪")},
    {"Rain", wxTRANSLATE("雨")},
    {"Rain_part_Sun", wxTRANSLATE("雨時々晴れ")},
    {"Rain_part_Cloud", wxTRANSLATE("雨時々曇り")},
    {"Rain_part_Snow", wxTRANSLATE("雨時々雪")},
    {"Rain_then_Sun", wxTRANSLATE("雨のち晴れ")},
    {"Rain_then_Cloud", wxTRANSLATE("雨のち曇り")},
    {"Rain_then_Snow", wxTRANSLATE("雨のち雪")},
    {"Snow", wxTRANSLATE("雪")},
    {"Snow_part_Sun", wxTRANSLATE("雪時々晴れ")},
    {"Snow_part_Cloud", wxTRANSLATE("雪時々曇り")},
    {"Snow_part_Rain", wxTRANSLATE("雪時々雨")},
    {"Snow_then_Sun", wxTRANSLATE("雪のち晴れ")},
    {"Snow_then_Cloud", wxTRANSLATE("雪のち曇り")},
    {"Snow_then_Rain", wxTRANSLATE("雪のち雨")},
    {"Bigsnow", wxTRANSLATE("大雪")},
    {"Bigrain", wxTRANSLATE("大雨（台風）")},
};

}  // namespace

int WeatherTable::IndexOfCode(const wxString& code)
{
    for (int i = 0; i < Count; ++i)
        if (code == Table[i].code)
            return i;
    return -1;
}

wxString WeatherTable::CodeAt(int index)
{
    return index >= 0 && index < Count ? wxString(Table[index].code) : wxString();
}

wxString WeatherTable::TranslatedNameAt(int index)
{
    if (index < 0 || index >= Count)
        return wxString();
    // Catalog keys are the UTF-8 texts; never a narrow conversion through the C locale.
    return wxGetTranslation(wxString::FromUTF8(Table[index].name));
}

std::vector<WeatherTable::Name> WeatherTable::NamesOfBothLanguages(const wxString& englishCatalogFolder)
{
    // A catalog set of its own, so the running language stays as it is.
    wxTranslations english;
    {
        // Log messages are silenced only until this block ends, so later errors are still
        // reported.
        wxLogNull quiet;
        FolderCatalogs::LoadInto(english, englishCatalogFolder, "en");
    }
    std::vector<Name> names;
    for (int i = 0; i < Count; ++i) {
        const wxString japanese = wxString::FromUTF8(Table[i].name);
        // Null when the English set has no text for this key; the empty string that stands in for
        // it below is then skipped.
        const wxString* inEnglish = english.GetTranslatedString(japanese);
        // A text is kept once, with the first position that gave it. Where the running catalog has
        // no translation, TranslatedNameAt returns the Japanese key again, and the repeat is
        // dropped here.
        for (const wxString& text : {japanese, TranslatedNameAt(i), inEnglish ? *inEnglish : wxString()})
            if (!text.empty() &&
                std::none_of(names.begin(), names.end(), [&](const Name& n) { return n.text == text; }))
                names.push_back(Name{text, i});
    }
    return names;
}
