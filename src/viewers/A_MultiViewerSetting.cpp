#include "viewers/A_MultiViewerSetting.h"

A_MultiViewerSetting::A_MultiViewerSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : FrameSizeSettingDialog(parent, Kind{"MultiViewer_FrameSizeWidth", "MultiViewer_FrameSizeHeight", _("Multi View Setting")})
{
}
