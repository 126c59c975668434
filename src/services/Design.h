#ifndef QUENVAR_SERVICES_DESIGN_H
#define QUENVAR_SERVICES_DESIGN_H

#include "model/Config.h"
#include "model/SettingsKeys.h"

#include <wx/arrstr.h>

// Page designs: the installation's design files (Japanese or English) and
// the diary's user_design.cfg, one comma-separated design line each.
class Design : public Config {
public:
    // The eleven design keys, in the order of a format "2"/"3" line: the
    // design's name, then the ten values a design gives the settings.
    static constexpr int DesignKeyCount = 11;
    static constexpr const char* DesignKeys[DesignKeyCount] = {
        SettingsKeys::VIEW_THEMA,           SettingsKeys::VIEW_SEPARATOR,  SettingsKeys::VIEW_DECORATION,
        SettingsKeys::VIEW_BACK,            SettingsKeys::VIEW_COLOR_FONT, SettingsKeys::VIEW_COLOR_BACK,
        SettingsKeys::VIEW_COLOR_DECO_BACK, SettingsKeys::VIEW_IMAGE_SEPARATOR, SettingsKeys::VIEW_IMAGE_BACK,
        SettingsKeys::VIEW_IMAGE_TOP,       SettingsKeys::VIEW_IMAGE_BUTTOM};

    Design();
    ~Design() override;

    // design.cfg under "ja_JP", design_en.cfg under every other language.
    wxArrayString ReadDefaultDesigns() const;
    wxArrayString ReadUserDesigns() const;
    wxArrayString ReadAllDesigns() const;
    // Replaces user_design.cfg with `text` under the diary's lock; false,
    // with the file as it was, when it exists but cannot be read whole or
    // decoded (its designs were never shown, so a save would lose them), or
    // when it cannot be written.
    bool WriteUserDesigns(const wxString& text) const;

    // The value of one design key in a design line; empty for other keys.
    wxString GetDesignValue(const wxString& line, const wxString& key) const;
    // A format "3" line from "VIEW_THEMA=..." style settings lines.
    wxString BuildDesignLine(const wxArrayString& lines) const;

private:
    wxString RewriteOldImagePath(const wxString& value) const;
};

#endif
