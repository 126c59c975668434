/*
 * Hands the settings base class the chronological view's frame-size and design keys with the
 * translated title, and ignores the id, position and size arguments.
 */
#include "viewers/P_SettingViewToki.h"

#include "model/SettingsKeys.h"

#include <wx/intl.h>

P_SettingViewToki::P_SettingViewToki(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ViewSettingDialog(parent, Kind{{SettingsKeys::ViewToki_FrameSizeWidth, SettingsKeys::ViewToki_FrameSizeHeight,
                                      SettingsKeys::ViewToki_Design, true},
                                     _("Razi Rarar"), false})
{
}

P_SettingViewToki::~P_SettingViewToki() = default;
