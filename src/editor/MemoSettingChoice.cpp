/*
 * Turns the choices of the settings dialog into settings lines and tells which encoding a stored
 * value means. Lines joins the start keywords first and then walks a table, whose order is the
 * order of the lines.
 */
#include "editor/MemoSettingChoice.h"

#include "model/FieldText.h"
#include "model/SettingsKeys.h"

wxArrayString MemoSettingChoice::Lines() const
{
    wxString keywords;
    // Cleaned one by one before the mark is added: "sea" and "sky" become "sea,sky,".
    for (const wxString& keyword : startKeywords)
        keywords << FieldText::CleanOneLine(keyword) << ",";
    const struct {
        const char* key;
        wxString value;
    } values[] = {
        {SettingsKeys::MEMO_PORTRAIT, portrait ? "ON" : ""},
        {SettingsKeys::MEMO_PORTRAIT_DIR, portraitDir},
        {SettingsKeys::MEMO_TEXT_ENCORD, encoding},
        {SettingsKeys::MEMO_START_KEYWORD, keywords},
        {SettingsKeys::MEMO_START_TITLE, startTitle},
        {SettingsKeys::MEMO_START_TEXT, startText},
        {SettingsKeys::MEMO_START_IMAGE_SIZE, startImageSize},
        {SettingsKeys::MEMO_START_IMAGE_POSITION, startPosition},
        {SettingsKeys::MEMO_FRAME_SIZE_WIDTH, frameWidth},
        {SettingsKeys::MEMO_FRAME_SIZE_HEIGHT, frameHeight},
    };
    wxArrayString lines;
    for (const auto& v : values)
        lines.Add(SettingsKeys::Line(v.key, FieldText::CleanOneLine(v.value)));
    return lines;
}

bool MemoSettingChoice::IsUtf8(const wxString& value)
{
    // Shift-JIS wins when a value names both. "UTF8" must be the whole value, while "UTF-8" may
    // stand anywhere in it.
    return !value.Contains(ShiftJisValue) && (value == Utf8Value || value.Contains("UTF-8"));
}
