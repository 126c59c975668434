#ifndef QUENVAR_MODEL_SETTINGSKEYS_H
#define QUENVAR_MODEL_SETTINGSKEYS_H

#include <wx/string.h>

// The keys of velmora.cfg, each named once, so that a misspelt key does not
// compile. The defaults table (SettingsDefaults) gives each built-in key its
// default and its place in the file.
namespace SettingsKeys {

// 一般 GEN_
inline constexpr char GEN_DIARY_ID[] = "GEN_DIARY_ID";
inline constexpr char GEN_DIARY_NAME[] = "GEN_DIARY_NAME";
inline constexpr char GEN_VERSION[] = "GEN_VERSION";
inline constexpr char GEN_PREFECTURAL[] = "GEN_PREFECTURAL";
inline constexpr char GEN_LANGUAGE[] = "GEN_LANGUAGE";
inline constexpr char GEN_DATA_LAST_ID[] = "GEN_DATA_LAST_ID";
inline constexpr char GEN_BACKUP_DIR[] = "GEN_BACKUP_DIR";
inline constexpr char GEN_BACKUP_DIR_2[] = "GEN_BACKUP_DIR_2";
inline constexpr char GEN_SECOND_BACKUP[] = "GEN_SECOND_BACKUP";
inline constexpr char GEN_INFO_NUMBER[] = "GEN_INFO_NUMBER";
inline constexpr char GEN_GET_INFO[] = "GEN_GET_INFO";
inline constexpr char GEN_RUN_COUNT[] = "GEN_RUN_COUNT";
inline constexpr char GEN_RESET_COUNT[] = "GEN_RESET_COUNT";
inline constexpr char GEN_BIRTHDAY[] = "GEN_BIRTHDAY";
inline constexpr char GEN_ZIPTYPE[] = "GEN_ZIPTYPE";
inline constexpr char GEN_START_MEMO[] = "GEN_START_MEMO";
inline constexpr char GEN_START_TOKI[] = "GEN_START_TOKI";
inline constexpr char GEN_START_DIARY[] = "GEN_START_DIARY";
inline constexpr char GEN_START_RENYO[] = "GEN_START_RENYO";
inline constexpr char GEN_START_VGT_FILE[] = "GEN_START_VGT_FILE";
inline constexpr char GEN_START_VGT_DIARY[] = "GEN_START_VGT_DIARY";
inline constexpr char GEN_START_VGT_FILELIST[] = "GEN_START_VGT_FILELIST";
inline constexpr char GEN_START_VGT_DIARYLIST[] = "GEN_START_VGT_DIARYLIST";
inline constexpr char GEN_START_SAIJIKI[] = "GEN_START_SAIJIKI";
inline constexpr char GEN_WAREKI[] = "GEN_WAREKI";

// The month files: one "GEN_DATA_FILE=" line each, after the sections; a
// change line "NEW_GEN_DATA_FILE=" registers one more.
inline constexpr char GEN_DATA_FILE[] = "GEN_DATA_FILE";
inline constexpr char NEW_GEN_DATA_FILE[] = "NEW_GEN_DATA_FILE";

// 記録 MEMO_
inline constexpr char MEMO_FONT[] = "MEMO_FONT";
inline constexpr char MEMO_PORTRAIT[] = "MEMO_PORTRAIT";
inline constexpr char MEMO_PORTRAIT_DIR[] = "MEMO_PORTRAIT_DIR";
inline constexpr char MEMO_TEXT_ENCORD[] = "MEMO_TEXT_ENCORD";
inline constexpr char MEMO_START_KEYWORD[] = "MEMO_START_KEYWORD";
inline constexpr char MEMO_START_TEXT[] = "MEMO_START_TEXT";
inline constexpr char MEMO_IMAGE_SIZE_MAX[] = "MEMO_IMAGE_SIZE_MAX";
inline constexpr char MEMO_IMAGE_SIZE_FIX[] = "MEMO_IMAGE_SIZE_FIX";
inline constexpr char MEMO_IMAGE_SIZE_MIN[] = "MEMO_IMAGE_SIZE_MIN";
inline constexpr char MEMO_IMAGELINK_STYLE[] = "MEMO_IMAGELINK_STYLE";
inline constexpr char MEMO_FRAME_SIZE_WIDTH[] = "MEMO_FRAME_SIZE_WIDTH";
inline constexpr char MEMO_FRAME_SIZE_HEIGHT[] = "MEMO_FRAME_SIZE_HEIGHT";
inline constexpr char MEMO_START_TITLE[] = "MEMO_START_TITLE";
inline constexpr char MEMO_START_IMAGE_SIZE[] = "MEMO_START_IMAGE_SIZE";
inline constexpr char MEMO_START_IMAGE_POSITION[] = "MEMO_START_IMAGE_POSITION";

// 閲覧 VIEW_
// The name of a page design: a design line holds it, the settings file never.
inline constexpr char VIEW_THEMA[] = "VIEW_THEMA";

inline constexpr char VIEW_STEP[] = "VIEW_STEP";
inline constexpr char VIEW_FONT[] = "VIEW_FONT";
inline constexpr char VIEW_MOON_AGE[] = "VIEW_MOON_AGE";
inline constexpr char VIEW_CUSTOM_BGCOLOR[] = "VIEW_CUSTOM_BGCOLOR";
inline constexpr char VIEW_SEPARATOR[] = "VIEW_SEPARATOR";
inline constexpr char VIEW_DECORATION[] = "VIEW_DECORATION";
inline constexpr char VIEW_BACK[] = "VIEW_BACK";
inline constexpr char VIEW_COLOR_BACK[] = "VIEW_COLOR_BACK";
inline constexpr char VIEW_COLOR_FONT[] = "VIEW_COLOR_FONT";
inline constexpr char VIEW_COLOR_DECO_BACK[] = "VIEW_COLOR_DECO_BACK";
inline constexpr char VIEW_IMAGE_DIR[] = "VIEW_IMAGE_DIR";
inline constexpr char VIEW_IMAGE_SEPARATOR[] = "VIEW_IMAGE_SEPARATOR";
inline constexpr char VIEW_IMAGE_BACK[] = "VIEW_IMAGE_BACK";
inline constexpr char VIEW_IMAGE_TOP[] = "VIEW_IMAGE_TOP";
inline constexpr char VIEW_IMAGE_BUTTOM[] = "VIEW_IMAGE_BUTTOM";
inline constexpr char VIEW_IMAGE_SIZE_X[] = "VIEW_IMAGE_SIZE_X";
inline constexpr char VIEW_IMAGE_SIZE_Y[] = "VIEW_IMAGE_SIZE_Y";
inline constexpr char VIEW_WEATHER_TRANSPARENT[] = "VIEW_WEATHER_TRANSPARENT";
inline constexpr char ViewToki_FrameSizeWidth[] = "ViewToki_FrameSizeWidth";
inline constexpr char ViewToki_FrameSizeHeight[] = "ViewToki_FrameSizeHeight";
inline constexpr char ViewToki_Design[] = "ViewToki_Design";
inline constexpr char ViewDiary_FrameSizeWidth[] = "ViewDiary_FrameSizeWidth";
inline constexpr char ViewDiary_FrameSizeHeight[] = "ViewDiary_FrameSizeHeight";
inline constexpr char ViewDiary_Design[] = "ViewDiary_Design";

// 閲覧 GridText
inline constexpr char GridTextFiler_FrameSizeWidth[] = "GridTextFiler_FrameSizeWidth";
inline constexpr char GridTextFiler_FrameSizeHeight[] = "GridTextFiler_FrameSizeHeight";
inline constexpr char GridTextFiler_CellBackgroundColour[] = "GridTextFiler_CellBackgroundColour";
inline constexpr char GridTextFiler_CellSizeWidth[] = "GridTextFiler_CellSizeWidth";
inline constexpr char GridTextFiler_CellSizeHeight[] = "GridTextFiler_CellSizeHeight";
inline constexpr char GridTextFiler_WordSize[] = "GridTextFiler_WordSize";
inline constexpr char GridTextFiler_LineSize[] = "GridTextFiler_LineSize";
inline constexpr char GridTextFiler_MouseButtonLeftClick[] = "GridTextFiler_MouseButtonLeftClick";
inline constexpr char GridTextFiler_MouseButtonRightClick[] = "GridTextFiler_MouseButtonRightClick";
inline constexpr char GridTextFiler_ContentsOftheCell[] = "GridTextFiler_ContentsOftheCell";
inline constexpr char GridTextDiary_FrameSizeWidth[] = "GridTextDiary_FrameSizeWidth";
inline constexpr char GridTextDiary_FrameSizeHeight[] = "GridTextDiary_FrameSizeHeight";
inline constexpr char GridTextDiary_CellBackgroundColour[] = "GridTextDiary_CellBackgroundColour";
inline constexpr char GridTextDiary_CellSizeWidth[] = "GridTextDiary_CellSizeWidth";
inline constexpr char GridTextDiary_CellSizeHeight[] = "GridTextDiary_CellSizeHeight";
inline constexpr char GridTextDiary_WordSize[] = "GridTextDiary_WordSize";
inline constexpr char GridTextDiary_LineSizeOne[] = "GridTextDiary_LineSizeOne";
inline constexpr char GridTextDiary_LineSizeTwo[] = "GridTextDiary_LineSizeTwo";
inline constexpr char GridTextDiary_LineSizeThree[] = "GridTextDiary_LineSizeThree";
inline constexpr char GridTextDiary_LineSizeFour[] = "GridTextDiary_LineSizeFour";
inline constexpr char GridTextDiary_MouseButtonLeftClick[] = "GridTextDiary_MouseButtonLeftClick";
inline constexpr char GridTextDiary_MouseButtonRightClick[] = "GridTextDiary_MouseButtonRightClick";
inline constexpr char GridTextDiary_FullYearorCompression[] = "GridTextDiary_FullYearorCompression";
inline constexpr char GridTextFileList_FrameSizeWidth[] = "GridTextFileList_FrameSizeWidth";
inline constexpr char GridTextFileList_FrameSizeHeight[] = "GridTextFileList_FrameSizeHeight";
inline constexpr char GridTextFileList_CellBackgroundColour[] = "GridTextFileList_CellBackgroundColour";
inline constexpr char GridTextFileList_MouseButtonLeftClick[] = "GridTextFileList_MouseButtonLeftClick";
inline constexpr char GridTextFileList_MouseButtonRightClick[] = "GridTextFileList_MouseButtonRightClick";
inline constexpr char GridTextFileList_ContentsOftheCell[] = "GridTextFileList_ContentsOftheCell";
inline constexpr char GridTextFileList_ColSize_Number[] = "GridTextFileList_ColSize_Number";
inline constexpr char GridTextFileList_ColSize_Date[] = "GridTextFileList_ColSize_Date";
inline constexpr char GridTextFileList_ColSize_Contents[] = "GridTextFileList_ColSize_Contents";
inline constexpr char GridTextFileList_NumberToTransfer[] = "GridTextFileList_NumberToTransfer";
inline constexpr char GridTextDiaryList_FrameSizeWidth[] = "GridTextDiaryList_FrameSizeWidth";
inline constexpr char GridTextDiaryList_FrameSizeHeight[] = "GridTextDiaryList_FrameSizeHeight";
inline constexpr char GridTextDiaryList_CellBackgroundColour[] = "GridTextDiaryList_CellBackgroundColour";
inline constexpr char GridTextDiaryList_MouseButtonLeftClick[] = "GridTextDiaryList_MouseButtonLeftClick";
inline constexpr char GridTextDiaryList_MouseButtonRightClick[] = "GridTextDiaryList_MouseButtonRightClick";
inline constexpr char GridTextDiaryList_ContentsOftheCell[] = "GridTextDiaryList_ContentsOftheCell";
inline constexpr char GridTextDiaryList_ColSize_Number[] = "GridTextDiaryList_ColSize_Number";
inline constexpr char GridTextDiaryList_ColSize_Date[] = "GridTextDiaryList_ColSize_Date";
inline constexpr char GridTextDiaryList_ColSize_Contents[] = "GridTextDiaryList_ColSize_Contents";
inline constexpr char GridTextDiaryList_NumberToTransfer[] = "GridTextDiaryList_NumberToTransfer";

// 歳時記 Saijiki_
inline constexpr char Saijiki_FrameSizeWidth[] = "Saijiki_FrameSizeWidth";
inline constexpr char Saijiki_FrameSizeHeight[] = "Saijiki_FrameSizeHeight";
inline constexpr char Saijiki_CellSizeWidth[] = "Saijiki_CellSizeWidth";
inline constexpr char Saijiki_CellSizeHeight[] = "Saijiki_CellSizeHeight";
inline constexpr char Saijiki_LabelSizeWidth[] = "Saijiki_LabelSizeWidth";
inline constexpr char Saijiki_LabelSizeHeight[] = "Saijiki_LabelSizeHeight";
inline constexpr char Saijiki_APeriodOfYears[] = "Saijiki_APeriodOfYears";

// マルチビューアー MultiViewer_
inline constexpr char MultiViewer_FrameSizeWidth[] = "MultiViewer_FrameSizeWidth";
inline constexpr char MultiViewer_FrameSizeHeight[] = "MultiViewer_FrameSizeHeight";
inline constexpr char MultiViewer_Design[] = "MultiViewer_Design";

// テキストビューアー TextViewer_
inline constexpr char TextViewer_FrameSizeWidth[] = "TextViewer_FrameSizeWidth";
inline constexpr char TextViewer_FrameSizeHeight[] = "TextViewer_FrameSizeHeight";

// 編集 EDIT_
inline constexpr char EDIT_FONT[] = "EDIT_FONT";

// A settings line: the key, "=", the value.
inline wxString Line(const char* key, const wxString& value) { return wxString(key) + "=" + value; }
// What a key's line starts with.
inline wxString LineStart(const char* key) { return wxString(key) + "="; }

// The words of VIEW_MOON_AGE. The settings dialogs write "TEXT", "IMAGE"
// or "NULL"; the short words, which older files and the design editor's
// preview use, mean the same.
namespace MoonAge {
inline constexpr char Text[] = "TEXT";
inline constexpr char TextShort[] = "Text";
inline constexpr char Image[] = "IMAGE";
inline constexpr char ImageShort[] = "Img";
inline constexpr char None[] = "NULL";
inline bool IsText(const wxString& value) { return value == Text || value == TextShort; }
inline bool IsImage(const wxString& value) { return value == Image || value == ImageShort; }
}  // namespace MoonAge

// The words of the design keys. The defaults, the design lines, the design
// editor, the renderer and the viewers' check of velmora.cfg all spell them
// from here, so a word one of them writes is a word the others read.
// VIEW_SEPARATOR: a rule, the separator picture, or nothing.
namespace Separator {
inline constexpr char Rule[] = "HR";
inline constexpr char Picture[] = "IMG";
inline constexpr char None[] = "NULL";
}  // namespace Separator
// VIEW_BACK: the page colour, or the background picture. The design editor
// writes "IMG"; "IMAGE", which older files hold, means the same. The
// renderer draws the picture for any word but "COLOR".
namespace Back {
inline constexpr char Colour[] = "COLOR";
inline constexpr char Picture[] = "IMG";
inline constexpr char PictureLong[] = "IMAGE";
}  // namespace Back
// VIEW_DECORATION, VIEW_WEATHER_TRANSPARENT and GEN_GET_INFO: only "YES"
// switches on.
namespace YesNo {
inline constexpr char Yes[] = "YES";
inline constexpr char No[] = "NO";
inline const char* Of(bool on) { return on ? Yes : No; }
}  // namespace YesNo

}  // namespace SettingsKeys

#endif
