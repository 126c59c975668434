#ifndef QUENVAR_VIEWERS_VIEWSETTINGFORM_H
#define QUENVAR_VIEWERS_VIEWSETTINGFORM_H

#include "common/CurrentFrameSize.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class Index;

// What the day and chronological views' settings dialogs show and hand
// back, without the dialog: the values read from the view's settings lines
// and the result lines built from the user's choices.
class ViewSettingForm {
public:
    // The keys of one view: its frame size and design keys, and whether it
    // has a number of entries per page.
    struct Keys {
        const char* width;   // e.g. SettingsKeys::ViewDiary_FrameSizeWidth
        const char* height;
        const char* design;  // e.g. SettingsKeys::ViewDiary_Design
        bool withStep = false;
    };

    enum Moon { MoonImage, MoonText, MoonNone };

    explicit ViewSettingForm(const Keys& keys) : keys_(keys) {}

    // Reads the view's keys from the lines; the current size stays as it
    // was when the lines hold none.
    void Load(const wxArrayString& lines);

    wxString width;
    wxString height;
    CurrentFrameSize current;
    wxString step;
    Moon moon = MoonNone;
    // Ticked: the weather icons that are not transparent, for printing.
    bool opaqueWeather = true;

    // The lines "OK" hands back, in their fixed order; with a chosen design
    // line also the design line and its ten values. `step` is the spinner's
    // number (chronological view only).
    wxArrayString ResultLines(Index& index, const wxString& designLine, int stepNumber) const;

private:
    Keys keys_;
};

#endif
