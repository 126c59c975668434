#ifndef QUENVAR_VIEWERS_P_TEXTVIEWER_H
#define QUENVAR_VIEWERS_P_TEXTVIEWER_H

#include "viewers/PageViewerFrame.h"

class wxTextCtrl;

// A plain-text window: openers put a text into it (the grid views the
// entries behind a clicked cell, see EntryText). The user may type in it;
// nothing typed is kept. Its one command sets its frame size.
class P_TextViewer : public PageViewerFrame {
public:
    P_TextViewer(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
    ~P_TextViewer() override;

    // Replaces the whole text; line breaks are "\n".
    void SetText(const wxString& text);

    wxWindowID SettingCommandId() const { return settingId_; }
    wxTextCtrl* TextField() const { return textField_; }

private:
    void OnSetting();

    // The settings read when the frame was built, or the lines of the last
    // accepted settings dialog.
    wxArrayString settingLines_;
    wxWindowID settingId_;
    wxTextCtrl* textField_ = nullptr;
};

#endif
