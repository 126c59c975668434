/*
 * Declares a dialog that adds only a constructor to FrameSizeSettingDialog; a caller may give just
 * the parent window.
 */
#ifndef QUENVAR_VIEWERS_A_MULTIVIEWERSETTING_H
#define QUENVAR_VIEWERS_A_MULTIVIEWERSETTING_H

#include "viewers/FrameSizeSettingDialog.h"

// The multi viewer's settings: its frame size.
class A_MultiViewerSetting : public FrameSizeSettingDialog {
public:
    A_MultiViewerSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);
};

#endif
