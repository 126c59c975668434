/*
 * Declares a dialog whose own part is its constructor, which picks the boxes and keys;
 * GridSettingDialog supplies the functions that build them.
 */
#ifndef QUENVAR_GRIDS_A_VIEWGRIDTEXTDIARYSETTING_H
#define QUENVAR_GRIDS_A_VIEWGRIDTEXTDIARYSETTING_H

#include "grids/GridSettingDialog.h"

// The settings of the days-by-years grid.
class A_ViewGridTextDiarySetting : public GridSettingDialog {
public:
    A_ViewGridTextDiarySetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize);
    ~A_ViewGridTextDiarySetting() override;
};

#endif
