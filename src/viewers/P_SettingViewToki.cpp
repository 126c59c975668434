#include "viewers/P_SettingViewToki.h"

#include <wx/intl.h>

P_SettingViewToki::P_SettingViewToki(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ViewSettingDialog(parent, Kind{{"ViewToki_FrameSizeWidth", "ViewToki_FrameSizeHeight", "ViewToki_Design", true},
                                     _("Razi Rarar"), false})
{
}

P_SettingViewToki::~P_SettingViewToki() = default;
