/*
 * Keeps a fixed table of languages and answers questions about it: which have a catalog folder on
 * disk, which locale code belongs to a shown name, and which language suits the system. Names are
 * stored in English and translated at each call, so results depend on the catalogs loaded at that
 * moment. Folders are looked up on disk each time and nothing is cached.
 */
#include "app/LanguageTable.h"

#include <wx/filefn.h>
#include <wx/intl.h>

namespace {

// wxTRANSLATE only marks the names for the catalogs, since this table is filled before a
// translation can be looked up. Each language has one row, and its code starts with its folder
// name and "_". Row order is also the order of the list shown.
const LanguageRow rows[] = {
    {"af", wxTRANSLATE("Afrikaans"), "af_ZA"},
    {"ar", wxTRANSLATE("Arabic"), "ar_SA"},
    {"as", wxTRANSLATE("Assamese"), "as_IN"},
    {"az", wxTRANSLATE("Azeri"), "az_AZ"},
    {"be", wxTRANSLATE("Belarusian"), "be_BY"},
    {"bg", wxTRANSLATE("Bulgarian"), "bg_BG"},
    {"bn", wxTRANSLATE("Bengali"), "bn_IN"},
    {"bs", wxTRANSLATE("Bosnian"), "bs_BA"},
    {"ca", wxTRANSLATE("Catalan"), "ca_ES"},
    {"cs", wxTRANSLATE("Czech"), "cs_CZ"},
    {"da", wxTRANSLATE("Danish"), "da_DK"},
    {"de", wxTRANSLATE("German"), "de_DE"},
    {"el", wxTRANSLATE("Greek"), "el_GR"},
    {"en", wxTRANSLATE("English"), "en_GB"},
    {"es", wxTRANSLATE("Spanish"), "es_ES"},
    {"et", wxTRANSLATE("Estonian"), "et_EE"},
    {"fi", wxTRANSLATE("Finnish"), "fi_FI"},
    {"fr", wxTRANSLATE("French"), "fr_FR"},
    {"gu", wxTRANSLATE("Gujarati"), "gu_IN"},
    {"he", wxTRANSLATE("Hebrew"), "he_IL"},
    {"hi", wxTRANSLATE("Hindi"), "hi_IN"},
    {"hr", wxTRANSLATE("Croatian"), "hr_HR"},
    {"hu", wxTRANSLATE("Hungarian"), "hu_HU"},
    {"hy", wxTRANSLATE("Armenian"), "hy_AM"},
    {"id", wxTRANSLATE("Indonesian"), "id_ID"},
    {"is", wxTRANSLATE("Icelandic"), "is_IS"},
    {"it", wxTRANSLATE("Italian"), "it_IT"},
    {"ja", wxTRANSLATE("Japanese"), "ja_JP"},
    {"ka", wxTRANSLATE("Georgian"), "ka_GE"},
    {"kk", wxTRANSLATE("Kazakh"), "kk_KZ"},
    {"kn", wxTRANSLATE("Kanarese"), "kn_IN"},
    {"ko", wxTRANSLATE("Korean"), "ko_KR"},
    {"ks", wxTRANSLATE("Kashmiri"), "ks_IN"},
    {"ku", wxTRANSLATE("Kurdish"), "ku_TR"},
    {"ky", wxTRANSLATE("Kyrgyz"), "ky_KG"},
    {"lt", wxTRANSLATE("Lithuanian"), "lt_LT"},
    {"lv", wxTRANSLATE("Latvian"), "lv_LV"},
    {"mk", wxTRANSLATE("Macedonian"), "mk_MK"},
    {"ml", wxTRANSLATE("Malayalam"), "ml_IN"},
    {"mr", wxTRANSLATE("Marathi"), "mr_IN"},
    {"ms", wxTRANSLATE("Malay"), "ms_MY"},
    {"mt", wxTRANSLATE("Maltese"), "mt_MT"},
    {"nb", wxTRANSLATE("Bokmål"), "nb_NO"},
    {"nl", wxTRANSLATE("Dutch"), "nl_BE"},
    {"nn", wxTRANSLATE("Nynorsk"), "nn_NO"},
    {"or", wxTRANSLATE("Oriya"), "or_IN"},
    {"pa", wxTRANSLATE("Punjabi"), "pa_IN"},
    {"pl", wxTRANSLATE("Polish"), "pl_PL"},
    {"pt", wxTRANSLATE("Portuguese"), "pt_PT"},
    {"ro", wxTRANSLATE("Romanian"), "ro_RO"},
    {"ru", wxTRANSLATE("Russian"), "ru_RU"},
    {"sa", wxTRANSLATE("Sanskrit"), "sa_IN"},
    {"sk", wxTRANSLATE("Slovak"), "sk_SK"},
    {"sl", wxTRANSLATE("Slovenian"), "sl_SI"},
    {"sq", wxTRANSLATE("Albanian"), "sq_AL"},
    {"sr", wxTRANSLATE("Serbian"), "sr_RS"},
    {"sv", wxTRANSLATE("Swedish"), "sv_SE"},
    {"ta", wxTRANSLATE("Tamil"), "ta_IN"},
    {"te", wxTRANSLATE("Telugu"), "te_IN"},
    {"th", wxTRANSLATE("Thai"), "th_TH"},
    {"tr", wxTRANSLATE("Turkish"), "tr_TR"},
    {"uk", wxTRANSLATE("Ukrainian"), "uk_UA"},
    {"vi", wxTRANSLATE("Vietnamese"), "vi_VN"},
    {"zh", wxTRANSLATE("Chinese (Simplified)"), "zh_CN"},
};

// Names are UTF-8 in the source ("Bokmål").
wxString Translated(const char* name)
{
    // Decoded explicitly as UTF-8, because a plain char conversion would depend on the current
    // locale and could miss the catalog entry.
    return wxGetTranslation(wxString::FromUTF8(name));
}

}  // namespace

namespace LanguageTable {

const LanguageRow* Begin()
{
    return std::begin(rows);
}

const LanguageRow* End()
{
    return std::end(rows);
}

wxArrayString ListPresentNames(const wxString& localeFolder, const wxString& separator)
{
    // Only the folder's existence is tested, not whether it holds a usable catalog. The list is
    // empty when no folder matches.
    wxArrayString names;
    for (const LanguageRow& row : rows)
        if (wxDirExists(localeFolder + separator + row.folder))
            names.Add(Translated(row.name));
    return names;
}

// The name must come from the same interface language that is active now. "German" is found under
// English, but under another language only that language's word for it matches, and the fallback
// is returned.
wxString CodeForName(const wxString& name, const wxString& fallback)
{
    if (name == Translated("Japanese"))
        return "ja_JP";
    for (const LanguageRow& row : rows)
        if (name == Translated(row.name))
            return row.code;
    return fallback;
}

// The region of the system code is ignored: "de_AT" is cut to "de" and gives "de_DE" if that
// folder exists. The final "en_GB" is returned without looking for an "en" folder.
wxString FirstStartCode(const wxString& systemCode, const wxString& localeFolder, const wxString& separator)
{
    const wxString folder = FolderOfCode(systemCode);
    for (const LanguageRow& row : rows)
        if (folder == row.folder && wxDirExists(localeFolder + separator + row.folder))
            return row.code;
    return "en_GB";
}

// A code without "_" comes back whole, so "de" stays "de" and "pt_BR" gives "pt". An empty code
// gives an empty name, which matches no row.
wxString FolderOfCode(const wxString& code)
{
    return code.BeforeFirst('_');
}

}  // namespace LanguageTable
