/*
 * Declares a dialog that differs from its base only in what the constructor sets up, including the
 * fields it disables there.
 */
#ifndef QUENVAR_GRIDS_A_VIEWGRIDTEXTLISTERSETTING_H
#define QUENVAR_GRIDS_A_VIEWGRIDTEXTLISTERSETTING_H

#include "grids/GridSettingDialog.h"

// The settings of the list grid.
class A_ViewGridTextListerSetting : public GridSettingDialog {
public:
    A_ViewGridTextListerSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize);
    ~A_ViewGridTextListerSetting() override;
};

#endif
