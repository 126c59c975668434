#ifndef QUENVAR_EDITOR_MEMOSETTINGS_H
#define QUENVAR_EDITOR_MEMOSETTINGS_H

#include "common/MainSettings.h"

#include <wx/arrstr.h>
#include <wx/string.h>

// The settings the entry editor works with, read from settings lines: the
// general ones as the main window reads them, and the editor's own.
struct MemoSettings {
    MainSettings general;
    wxString language;
    wxString frameWidthText;
    wxString frameHeightText;
    wxString imageSizeFixText;
    wxString imageSizeMaxText;
    wxString imageSizeMinText;
    wxString portrait;
    wxString portraitDir;
    wxString startImagePosition;
    wxString startImageSizeText;
    wxString startKeyword;
    wxString startText;
    wxString startTitle;
    wxString textEncoding;

    long imageSizeFix = 0;
    long imageSizeMax = 0;
    long imageSizeMin = 0;
    long startImageSize = 0;

    // Reads the lines as windows do (SettingValues); a key no line names
    // keeps its value. The numbers follow their texts.
    void Parse(const wxArrayString& lines);
};

#endif
