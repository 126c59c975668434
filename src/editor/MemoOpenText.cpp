/*
 * Maps the stored encoding value to the reader's name for it and joins the lines read into one
 * text.
 */
#include "editor/MemoOpenText.h"

#include "editor/MemoSettingChoice.h"

wxString MemoOpenText::EncodingOf(const wxString& settingValue)
{
    if (settingValue == MemoSettingChoice::ShiftJisValue || settingValue == MemoSettingChoice::Utf8Value)
        return settingValue;
    return wxString();
}

wxString MemoOpenText::Join(const wxArrayString& lines)
{
    // At most one empty line is dropped: "a", "b", "" gives "a\nb", while "a", "", "" keeps one
    // break at its end.
    size_t count = lines.size();
    if (count > 1 && lines[count - 1].empty())
        --count;
    wxString text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text << '\n';
        text << lines[i];
    }
    return text;
}
