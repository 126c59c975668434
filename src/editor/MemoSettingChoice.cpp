#include "editor/MemoSettingChoice.h"

#include "model/FieldText.h"

wxArrayString MemoSettingChoice::Lines() const
{
    wxString keywords;
    for (const wxString& keyword : startKeywords)
        keywords << FieldText::CleanOneLine(keyword) << ",";
    const struct {
        const char* key;
        wxString value;
    } values[] = {
        {"MEMO_PORTRAIT=", portrait ? "ON" : ""},
        {"MEMO_PORTRAIT_DIR=", portraitDir},
        {"MEMO_TEXT_ENCORD=", encoding},
        {"MEMO_START_KEYWORD=", keywords},
        {"MEMO_START_TITLE=", startTitle},
        {"MEMO_START_TEXT=", startText},
        {"MEMO_START_IMAGE_SIZE=", startImageSize},
        {"MEMO_START_IMAGE_POSITION=", startPosition},
        {"MEMO_FRAME_SIZE_WIDTH=", frameWidth},
        {"MEMO_FRAME_SIZE_HEIGHT=", frameHeight},
    };
    wxArrayString lines;
    for (const auto& v : values)
        lines.Add(v.key + FieldText::CleanOneLine(v.value));
    return lines;
}

bool MemoSettingChoice::IsUtf8(const wxString& value)
{
    return !value.Contains(ShiftJisValue) && (value == Utf8Value || value.Contains("UTF-8"));
}
