/*
 * Generates a diary of made-up entries and stores it through Memo, one record file a month. Write
 * walks years, months, days and the entries of a day; MakeEntry builds the fields of each entry
 * and MakeText its body. All random choices draw on the one generator state behind Next, so
 * adding, removing or reordering a draw changes everything generated after it. The month files and
 * the last id are registered in the settings at the very end.
 */
#include "SyntheticDiary.h"

#include "services/Memo.h"
#include "model/FieldMarks.h"
#include "model/Keyword.h"
#include "model/SettingsKeys.h"

#include <iterator>

namespace {

using FieldMarks::KeywordEnd;
using FieldMarks::LineBreak;

const char* const Japanese[] = {
    "今日は朝から空が高く、川沿いをゆっくり歩いた。",
    "駅前の喫茶店で珈琲を飲みながら本を読んだ。",
    "夕方、母から電話があって来週の予定を話した。",
    "仕事は思ったより早く片付き、帰りに本屋へ寄った。",
    "庭の紫陽花がきれいに色づいてきた。",
    "久しぶりに友人と会い、昔の話で盛り上がった。",
    "夜は冷えたので温かいうどんを作った。",
    "電車が遅れて会議に少し遅刻してしまった。",
    "図書館で借りた小説がとても面白い。",
    "週末は山へ出かける予定なので天気が気になる。",
};
const char* const English[] = {
    "Walked along the river before breakfast and watched the herons.",
    "The meeting ran long, but we finally agreed on the schedule.",
    "Tried a new recipe tonight: miso soup with too much ginger.",
    "Finished the second chapter of the novel on the train home.",
    "It rained all afternoon, so I stayed in and sorted old photos.",
    "Called Dad; he is planning a trip to the coast next month.",
    "The garden needs weeding again, maybe on Saturday.",
    "Bought a notebook for the new project and started a list.",
};
const char* const Themes[] = {"散歩", "Work", "家族", "Reading", "料理", "旅行", "Weekend", "雨の日"};
const char* const KeywordPool[] = {"travel", "family", "friends", "work", "food", "books",
                                   "walk", "rain", "旅行", "家族", "仕事", "読書"};
const char* const Weather[] = {"Sun", "Sun_part_Cloud", "Cloud", "Cloud_then_Rain", "Rain", "Snow", "Bigrain", ""};
const char* const Positions[] = {"L", "C", "R"};
// Taken in turn by the entries of a day, starting over after five. The order is not by time: a
// fourth and a fifth entry, at 18 and 9 o'clock, are stored after the one at 21.
const int Hours[] = {7, 12, 21, 18, 9};

// The literals are UTF-8; wxString's plain constructor from char* would read them in the current
// locale's encoding and could garble the Japanese.
wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

}  // namespace

// Does not occur in the sentence lists above, so only MakeText's closing line, in about one text
// of 50, puts it into a diary. Adding it to a sentence would end its rarity.
wxString SyntheticDiary::RareWord()
{
    return U8("灯台");
}

// The same pool MakeEntry draws from, so no entry carries a keyword missing from the written list.
wxArrayString SyntheticDiary::Keywords()
{
    wxArrayString keywords;
    for (const char* keyword : KeywordPool)
        keywords.Add(U8(keyword));
    return keywords;
}

SyntheticDiary::SyntheticDiary(const Size& size) : size_(size) {}

// splitmix64: the same sequence on every platform and library.
uint64_t SyntheticDiary::Next()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A number from 0 to limit - 1. `limit` has to be positive, as zero would divide by zero.
int SyntheticDiary::Below(int limit)
{
    return static_cast<int>(Next() % static_cast<uint64_t>(limit));
}

// Two to nine sentences, mostly Japanese, in one to three paragraphs, now
// and then with an emoji or the rare word.
wxString SyntheticDiary::MakeText()
{
    wxString text;
    const int sentences = 2 + Below(8);
    for (int i = 0; i < sentences; ++i) {
        // Never before the first sentence, so a text does not start with an empty line.
        if (i > 0 && Below(4) == 0)
            text << LineBreak;
        // About one sentence in three is English. It brings its own trailing space, which the
        // Japanese sentences do without.
        text << (Below(3) == 0 ? U8(English[Below(std::size(English))]) + " "
                               : U8(Japanese[Below(std::size(Japanese))]));
        if (Below(12) == 0)
            text << wxString::Format("_[v%03d]_", 1 + Below(60));
    }
    if (Below(50) == 0)
        text << RareWord() << U8("を見に行った。");
    return text;
}

wxArrayString SyntheticDiary::MakeEntry(const wxString& time)
{
    const long id = nextId_++;
    wxString keys;
    const int keywordCount = Below(4);
    for (int i = 0; i < keywordCount; ++i) {
        const wxString keyword = U8(KeywordPool[Below(std::size(KeywordPool))]);
        // Drops a repeated draw, so three draws may leave fewer keywords. The end mark is part of
        // the search, which still matches the tail of a longer word: with "homework" in the pool,
        // a later "work" would be taken for a repeat.
        if (!keys.Contains(keyword + KeywordEnd))
            keys << keyword << KeywordEnd;
    }
    wxString image;
    wxString imageOrg;
    if (Below(20) == 0) {
        // Turns "2024/03/05 ..." into "20240305" and adds the id, as in "20240305_1001". The later
        // slash goes first, because removing the one at 4 would move the other from 7 to 6. Only
        // the names are made here, no picture files.
        const wxString stem = time.Left(10).Remove(7, 1).Remove(4, 1) + wxString::Format("_%ld", id);
        image = stem + "_lin.jpg";
        imageOrg = stem + "_org.jpg";
    }
    wxString link;
    if (Below(30) == 0)
        link << "0" << LineBreak << "Photos" << LineBreak << "https://photos.example.org/" << id << LineBreak
             << KeywordEnd;

    wxArrayString fields;
    fields.Add(wxString::Format("Quenvar_Id=%ld", id));
    fields.Add("Quenvar_Time=" + time);
    fields.Add("Quenvar_Weather=" + U8(Weather[Below(std::size(Weather))]));
    fields.Add("Quenvar_Theme=" + U8(Themes[Below(std::size(Themes))]));
    fields.Add("Quenvar_Diary=" + MakeText());
    fields.Add("Quenvar_Keyword=" + keys);
    fields.Add("Quenvar_Position=" + wxString(Positions[Below(3)]));
    fields.Add("Quenvar_Imagelin=" + image);
    fields.Add("Quenvar_Imageorg=" + imageOrg);
    fields.Add("Quenvar_Hyperlink=" + link);
    return fields;
}

// Stops at the first failure and leaves the files written so far. The settings are written last,
// so they never name a month file that was not written.
bool SyntheticDiary::Write()
{
    Memo store;
    if (!Keyword().WriteKeywordList(wxString(), Keywords()))
        return false;
    wxArrayString registrations;
    for (int year = size_.firstYear; year < size_.firstYear + size_.years; ++year) {
        const wxString yearText = wxString::Format("%d", year);
        if (!store.MakeYearFolders(yearText))
            return false;
        for (int month = 1; month <= 12; ++month) {
            wxArrayString lines;
            // wxDateTime counts months from 0, hence month - 1. The year is needed for February:
            // 29 days in 2024, 28 in 2023.
            const int days = wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year);
            for (int day = 1; day <= days; ++day) {
                for (int k = 0; k < size_.entriesPerDay; ++k) {
                    const wxDateTime moment = Function::MakeDateTime(year, month, day, Hours[k % std::size(Hours)],
                                                                     Below(60), Below(60));
                    lines.Add(store.BuildRecordLine(MakeEntry(store.FormatRecordTime(moment))));
                    ++entries_;
                }
            }
            // Year and two-digit month, as "202403.txt" for March 2024.
            const wxString name = wxString::Format("%d%02d.txt", year, month);
            if (!store.WriteRecordLines(name, lines))
                return false;
            registrations.Add(SettingsKeys::Line(SettingsKeys::NEW_GEN_DATA_FILE, name));
        }
    }
    // Read after the loops, when MakeEntry has handed out all its ids.
    registrations.Add(SettingsKeys::Line(SettingsKeys::GEN_DATA_LAST_ID, wxString::Format("%ld", LastId())));
    return store.WriteSettingLines(registrations);
}
