#ifndef QUENVAR_VIEWERS_P_SETTINGVIEWTOKI_H
#define QUENVAR_VIEWERS_P_SETTINGVIEWTOKI_H

#include "viewers/ViewSettingDialog.h"

// The chronological view's settings dialog: as the day view's, with the number
// of entries per page; its default-theme box lists the system designs only.
class P_SettingViewToki : public ViewSettingDialog {
public:
    P_SettingViewToki(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize);
    ~P_SettingViewToki() override;
};

#endif
