/*
 * Declares a thin dialog over GridSettingDialog: it adds no methods or data, and its constructor
 * alone decides which settings appear.
 */
#ifndef QUENVAR_GRIDS_A_VIEWGRIDTEXTFILERSETTING_H
#define QUENVAR_GRIDS_A_VIEWGRIDTEXTFILERSETTING_H

#include "grids/GridSettingDialog.h"

// The settings of the per-year grid.
class A_ViewGridTextFilerSetting : public GridSettingDialog {
public:
    A_ViewGridTextFilerSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize);
    ~A_ViewGridTextFilerSetting() override;
};

#endif
