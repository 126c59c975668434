/*
 * Hands the base dialog its two settings keys and title; the id, position and size arguments are
 * ignored.
 */
#include "viewers/A_TextViewerSetting.h"

#include "model/SettingsKeys.h"

A_TextViewerSetting::A_TextViewerSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : FrameSizeSettingDialog(parent, Kind{SettingsKeys::TextViewer_FrameSizeWidth,
                                          SettingsKeys::TextViewer_FrameSizeHeight, _("Text View Setting")})
{
}
