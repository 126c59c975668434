/*
 * Hands the base dialog its two settings keys and title; the id, position and size arguments are
 * ignored.
 */
#include "viewers/A_MultiViewerSetting.h"

#include "model/SettingsKeys.h"

A_MultiViewerSetting::A_MultiViewerSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : FrameSizeSettingDialog(parent, Kind{SettingsKeys::MultiViewer_FrameSizeWidth,
                                          SettingsKeys::MultiViewer_FrameSizeHeight, _("Multi View Setting")})
{
}
