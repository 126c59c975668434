#ifndef QUENVAR_VIEWERS_P_SETTINGVIEWDIARY_H
#define QUENVAR_VIEWERS_P_SETTINGVIEWDIARY_H

#include "viewers/ViewSettingDialog.h"

// The day view's settings dialog: frame size, one design from either theme (the
// default-theme box lists the user's designs too), moon age and weather icons.
class P_SettingViewDiary : public ViewSettingDialog {
public:
    P_SettingViewDiary(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize);
    ~P_SettingViewDiary() override;
};

#endif
