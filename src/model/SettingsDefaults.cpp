/*
 * A single ordered table drives everything here: a key's position in it is the index that lookups
 * return, the slot its value takes in a value list, and its place among the written lines. A
 * second table cuts that order into titled runs by length alone. Typically a list from
 * DefaultValues, perhaps altered at slots found through IndexOf, goes to SectionLines to become
 * text. The tables are compile-time constants, and the lookup map is the only state built at run
 * time.
 */
#include "model/SettingsDefaults.h"

#include "model/ProgramVersion.h"
#include "model/SettingsKeys.h"

#include <map>

namespace {

using namespace SettingsKeys;

// Both pointers refer to constant text that lives as long as the program, so nothing is copied or
// freed. The table is constexpr, so a value must be a compile-time constant too.
struct Entry {
    const char* key;
    const char* value;  // UTF-8
};

// Order matters: inserting or moving an entry shifts the index of those after it, and the matching
// size in kSections must follow. GEN_ entries take indexes 0 to 24, MEMO_ entries 25 to 39, and
// the VIEW_ section starts at 40.
constexpr Entry kEntries[] = {
    // 一般 GEN_
    {GEN_DIARY_ID, ""},
    {GEN_DIARY_NAME, "Quenvar"},
    {GEN_VERSION, ProgramVersion::SettingsText},
    {GEN_PREFECTURAL, "Tokyo"},
    {GEN_LANGUAGE, "ja_JP"},
    {GEN_DATA_LAST_ID, "1000"},
    {GEN_BACKUP_DIR, ""},
    {GEN_BACKUP_DIR_2, ""},
    {GEN_SECOND_BACKUP, "OFF"},
    {GEN_INFO_NUMBER, "0"},
    {GEN_GET_INFO, YesNo::Yes},
    {GEN_RUN_COUNT, "0"},
    {GEN_RESET_COUNT, "10"},
    {GEN_BIRTHDAY, ""},
    {GEN_ZIPTYPE, "zip"},
    {GEN_START_MEMO, "OFF"},
    {GEN_START_TOKI, "OFF"},
    {GEN_START_DIARY, "OFF"},
    {GEN_START_RENYO, "OFF"},
    {GEN_START_VGT_FILE, "OFF"},
    {GEN_START_VGT_DIARY, "OFF"},
    {GEN_START_VGT_FILELIST, "OFF"},
    {GEN_START_VGT_DIARYLIST, "OFF"},
    {GEN_START_SAIJIKI, "OFF"},
    {GEN_WAREKI, "2019:令和,1989:平成,1926:昭和,1912:大正,1868:明治,1865:慶應,1864:元治,1861:文久,1860:万延,"},
    // 記録 MEMO_
    {MEMO_FONT, "12"},
    {MEMO_PORTRAIT, "OFF"},
    {MEMO_PORTRAIT_DIR, ""},
    {MEMO_TEXT_ENCORD, "CP932"},
    {MEMO_START_KEYWORD, ""},
    {MEMO_START_TEXT, ""},
    {MEMO_IMAGE_SIZE_MAX, "520"},
    {MEMO_IMAGE_SIZE_FIX, "200"},
    {MEMO_IMAGE_SIZE_MIN, "40"},
    {MEMO_IMAGELINK_STYLE, "True"},
    {MEMO_FRAME_SIZE_WIDTH, "740"},
    {MEMO_FRAME_SIZE_HEIGHT, "400"},
    {MEMO_START_TITLE, ""},
    {MEMO_START_IMAGE_SIZE, "200"},
    {MEMO_START_IMAGE_POSITION, "L"},
    // 閲覧 VIEW_
    {VIEW_STEP, "5"},
    {VIEW_FONT, "12"},
    {VIEW_MOON_AGE, MoonAge::None},
    {VIEW_CUSTOM_BGCOLOR, ""},
    {VIEW_SEPARATOR, Separator::Rule},
    {VIEW_DECORATION, YesNo::No},
    {VIEW_BACK, Back::Colour},
    {VIEW_COLOR_BACK, "white"},
    {VIEW_COLOR_FONT, "black"},
    {VIEW_COLOR_DECO_BACK, "white"},
    {VIEW_IMAGE_DIR, ""},
    {VIEW_IMAGE_SEPARATOR, ""},
    {VIEW_IMAGE_BACK, ""},
    {VIEW_IMAGE_TOP, ""},
    {VIEW_IMAGE_BUTTOM, ""},
    {VIEW_IMAGE_SIZE_X, "200"},
    {VIEW_IMAGE_SIZE_Y, "150"},
    {VIEW_WEATHER_TRANSPARENT, YesNo::Yes},
    {ViewToki_FrameSizeWidth, "706"},
    {ViewToki_FrameSizeHeight, "706"},
    {ViewToki_Design, ""},
    {ViewDiary_FrameSizeWidth, "706"},
    {ViewDiary_FrameSizeHeight, "706"},
    {ViewDiary_Design, ""},
    // 閲覧 GridText
    {GridTextFiler_FrameSizeWidth, "630"},
    {GridTextFiler_FrameSizeHeight, "700"},
    {GridTextFiler_CellBackgroundColour, "#B8B9F7"},
    {GridTextFiler_CellSizeWidth, "180"},
    {GridTextFiler_CellSizeHeight, "65"},
    {GridTextFiler_WordSize, "17"},
    {GridTextFiler_LineSize, "4"},
    {GridTextFiler_MouseButtonLeftClick, "Memo"},
    {GridTextFiler_MouseButtonRightClick, "MultiViewer"},
    {GridTextFiler_ContentsOftheCell, "Thema&Diary"},
    {GridTextDiary_FrameSizeWidth, "630"},
    {GridTextDiary_FrameSizeHeight, "700"},
    {GridTextDiary_CellBackgroundColour, "#B8F7B8"},
    {GridTextDiary_CellSizeWidth, "180"},
    {GridTextDiary_CellSizeHeight, "65"},
    {GridTextDiary_WordSize, "17"},
    {GridTextDiary_LineSizeOne, "4"},
    {GridTextDiary_LineSizeTwo, "2"},
    {GridTextDiary_LineSizeThree, "1"},
    {GridTextDiary_LineSizeFour, "1"},
    {GridTextDiary_MouseButtonLeftClick, "Memo"},
    {GridTextDiary_MouseButtonRightClick, "MultiViewer"},
    {GridTextDiary_FullYearorCompression, "Full"},
    {GridTextFileList_FrameSizeWidth, "630"},
    {GridTextFileList_FrameSizeHeight, "700"},
    {GridTextFileList_CellBackgroundColour, "#B8F7B8"},
    {GridTextFileList_MouseButtonLeftClick, "Memo"},
    {GridTextFileList_MouseButtonRightClick, "MultiViewer"},
    {GridTextFileList_ContentsOftheCell, "Thema&Diary"},
    {GridTextFileList_ColSize_Number, "100"},
    {GridTextFileList_ColSize_Date, "170"},
    {GridTextFileList_ColSize_Contents, "250"},
    {GridTextFileList_NumberToTransfer, "3"},
    {GridTextDiaryList_FrameSizeWidth, "630"},
    {GridTextDiaryList_FrameSizeHeight, "700"},
    {GridTextDiaryList_CellBackgroundColour, "#B8F7B8"},
    {GridTextDiaryList_MouseButtonLeftClick, "Memo"},
    {GridTextDiaryList_MouseButtonRightClick, "MultiViewer"},
    {GridTextDiaryList_ContentsOftheCell, "Thema&Diary"},
    {GridTextDiaryList_ColSize_Number, "100"},
    {GridTextDiaryList_ColSize_Date, "170"},
    {GridTextDiaryList_ColSize_Contents, "250"},
    {GridTextDiaryList_NumberToTransfer, "3"},
    // 歳時記 Saijiki_
    {Saijiki_FrameSizeWidth, "910"},
    {Saijiki_FrameSizeHeight, "605"},
    {Saijiki_CellSizeWidth, "120"},
    {Saijiki_CellSizeHeight, "40"},
    {Saijiki_LabelSizeWidth, "50"},
    {Saijiki_LabelSizeHeight, "50"},
    {Saijiki_APeriodOfYears, "7"},
    // マルチビューアー MultiViewer_
    {MultiViewer_FrameSizeWidth, "600"},
    {MultiViewer_FrameSizeHeight, "600"},
    {MultiViewer_Design, ""},
    // テキストビューアー TextViewer_
    {TextViewer_FrameSizeWidth, "600"},
    {TextViewer_FrameSizeHeight, "600"},
    // 編集 EDIT_
    {EDIT_FONT, "12"},
};

// Holds no start index: a section begins where the sizes before it add up to, so the sections must
// stand in table order.
struct Section {
    const char* title;  // UTF-8
    size_t size;
};

// Each size counts the entries under the same heading in kEntries. The eight add up to 25 + 15 +
// 24 + 43 + 7 + 3 + 2 + 1 = 120.
constexpr Section kSections[] = {
    {"# 一般 GEN_", 25},
    {"# 記録 MEMO_", 15},
    {"# 閲覧 VIEW_", 24},
    {"# 閲覧 GridText", 43},
    {"# 歳時記 Saijiki_", 7},
    {"# マルチビューアー MultiViewer_", 3},
    {"# テキストビューアー TextViewer_", 2},
    {"# 編集 EDIT_", 1},
};

constexpr size_t kCount = sizeof(kEntries) / sizeof(kEntries[0]);

// Runs at compile time, for the assertion below.
constexpr size_t SectionTotal()
{
    size_t total = 0;
    for (const Section& s : kSections)
        total += s.size;
    return total;
}
// Adding a key without raising a section's size stops the build here. Only the sum is compared, so
// a key moved from one section to another needs both sizes adjusted by hand.
static_assert(SectionTotal() == kCount, "every key belongs to exactly one section");

}  // namespace

const char* const SettingsDefaults::DiaryIdFormat = "%Y%m%d_%H%M%S";

int SettingsDefaults::IndexOf(const wxString& key)
{
    // Built on the first call and kept for later ones; C++ makes the initialisation of a local
    // static happen once even when threads arrive together. If a key stood in the table twice,
    // emplace would keep the first index.
    static const std::map<wxString, int> index = [] {
        std::map<wxString, int> built;
        for (size_t i = 0; i < kCount; ++i)
            built.emplace(kEntries[i].key, static_cast<int>(i));
        return built;
    }();
    const auto found = index.find(key);
    return found == index.end() ? -1 : found->second;
}

wxString SettingsDefaults::DefaultOf(const wxString& key)
{
    // The sign must be tested before indexing, since -1 marks an unknown key. VIEW_STEP, for
    // example, is found at 40 and gives "5". An empty result alone does not tell an unknown key
    // from one whose default is empty.
    const int index = IndexOf(key);
    return index < 0 ? wxString() : wxString::FromUTF8(kEntries[index].value);
}

std::vector<wxString> SettingsDefaults::DefaultValues(const wxString& diaryId)
{
    std::vector<wxString> values;
    values.reserve(kCount);
    for (const Entry& e : kEntries)
        values.push_back(wxString::FromUTF8(e.value));
    // The table's own entry for this key is only a placeholder. The index is used unchecked, so
    // GEN_DIARY_ID has to stay in kEntries.
    values[IndexOf(GEN_DIARY_ID)] = diaryId;
    return values;
}

wxArrayString SettingsDefaults::SectionLines(const std::vector<wxString>& values)
{
    wxArrayString lines;
    // Runs on across the sections and is not reset, so it is at once the table index and the index
    // into the values. The full result has 135 lines: 120 keys, 8 titles and 7 separators.
    size_t key = 0;
    for (const Section& section : kSections) {
        // Being past key 0 stands for not being in the first section, which holds because that
        // section has entries.
        if (key > 0)
            lines.Add("# ");
        lines.Add(wxString::FromUTF8(section.title));
        // The end is fixed before the loop moves the key: the second section starts at 25 and ends
        // before 40. A list that is too short yields "key=" with nothing after it for the missing
        // values, and surplus values are ignored.
        for (size_t end = key + section.size; key < end; ++key)
            lines.Add(wxString(kEntries[key].key) + "=" + (key < values.size() ? values[key] : wxString()));
    }
    return lines;
}

// Kept apart from kSections because the month-file lines are not table entries and have no fixed
// number.
wxArrayString SettingsDefaults::DataFileHeaderLines()
{
    wxArrayString lines;
    lines.Add("# ");
    lines.Add(wxString::FromUTF8("# データファイル GEN_"));
    return lines;
}
