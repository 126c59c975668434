#include "viewers/A_TextViewerSetting.h"

A_TextViewerSetting::A_TextViewerSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : FrameSizeSettingDialog(parent, Kind{"TextViewer_FrameSizeWidth", "TextViewer_FrameSizeHeight", _("Text View Setting")})
{
}
