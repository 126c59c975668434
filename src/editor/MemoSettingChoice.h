#ifndef QUENVAR_EDITOR_MEMOSETTINGCHOICE_H
#define QUENVAR_EDITOR_MEMOSETTINGCHOICE_H

#include <wx/arrstr.h>
#include <wx/string.h>

// What the editor's settings dialog stores: the portrait switch and
// source, the encoding of "Open Text", the start values of a new entry and
// the editor's window size.
struct MemoSettingChoice {
    bool portrait = false;
    wxString portraitDir;
    wxString encoding;
    wxArrayString startKeywords;
    wxString startTitle;
    wxString startText;
    wxString startImageSize;
    wxString startPosition;
    wxString frameWidth;
    wxString frameHeight;

    // The ten MEMO_ lines, in the settings file's order. Every value is one
    // line; each start keyword is followed by ",".
    wxArrayString Lines() const;

    // The encodings the dialog offers and the values it stores for them.
    static constexpr const char* Utf8Value = "UTF8";
    static constexpr const char* ShiftJisValue = "CP932";
    // Whether a stored value means UTF-8 (otherwise Shift-JIS is shown).
    static bool IsUtf8(const wxString& value);
};

#endif
