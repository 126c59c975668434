/*
 * Hands ViewSettingDialog the ViewDiary keys for frame size and design, with the page label; the
 * id, position and size arguments are ignored.
 */
#include "viewers/P_SettingViewDiary.h"

#include "model/SettingsKeys.h"

#include <wx/intl.h>

P_SettingViewDiary::P_SettingViewDiary(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ViewSettingDialog(parent, Kind{{SettingsKeys::ViewDiary_FrameSizeWidth, SettingsKeys::ViewDiary_FrameSizeHeight,
                                      SettingsKeys::ViewDiary_Design, false},
                                     _("Diary"), true})
{
}

P_SettingViewDiary::~P_SettingViewDiary() = default;
