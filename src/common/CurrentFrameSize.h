#ifndef QUENVAR_COMMON_CURRENTFRAMESIZE_H
#define QUENVAR_COMMON_CURRENTFRAMESIZE_H

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class SettingValues;

// A window's present size, handed to its settings dialog as two transient
// settings lines ("Current_FrameSizeWidth=", "Current_FrameSizeHeight=")
// after its own settings lines, so the dialog's "Current size" can offer
// it. The lines are never saved: the settings file has no such keys.
struct CurrentFrameSize {
    // Adds the two lines for `size` to `lines`.
    static void AddLines(wxArrayString& lines, const wxSize& size);

    // Takes the texts of the two lines; a line missing keeps its text.
    void Read(const SettingValues& values);

    wxString width;
    wxString height;
};

#endif
