#include "viewers/P_SettingViewDiary.h"

#include <wx/intl.h>

P_SettingViewDiary::P_SettingViewDiary(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ViewSettingDialog(parent, Kind{{"ViewDiary_FrameSizeWidth", "ViewDiary_FrameSizeHeight", "ViewDiary_Design", false},
                                     _("Diary"), true})
{
}

P_SettingViewDiary::~P_SettingViewDiary() = default;
