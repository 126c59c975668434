/*
 * Builds a frame around one multi-line text control and keeps the settings lines its dialog works
 * on. The constructor reads those lines once; each accepted dialog replaces them.
 */
#include "viewers/P_TextViewer.h"

#include "model/SettingsKeys.h"
#include "viewers/A_TextViewerSetting.h"

#include <wx/textctrl.h>

P_TextViewer::P_TextViewer(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : PageViewerFrame(parent, id, _("Text Viewer"),
                      {SettingsKeys::TextViewer_FrameSizeWidth, SettingsKeys::TextViewer_FrameSizeHeight}),
      settingId_(NewControlId())
{
    textField_ = new wxTextCtrl(Panel(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_RICH2 | wxTE_PROCESS_TAB, wxDefaultValidator, "ID_TEXTCTRL1");
    // The text control has to exist before this call takes it, and the tool gets the same id that
    // the binding below listens for.
    FinishFrame(textField_, "ID_TOOLBAR", {{settingId_, wxTRANSLATE("Setting"), "preferences-system.png"}},
                ToolTips::Shown, "ID_STATUSBAR", "Text Viewer");
    Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OnSetting(); }, settingId_);

    settingLines_ = index_.ReadSettingLines();
    ApplyFrameSize(settingLines_);
}

P_TextViewer::~P_TextViewer() = default;

void P_TextViewer::SetText(const wxString& text)
{
    textField_->SetValue(text);
}

void P_TextViewer::OnSetting()
{
    A_TextViewerSetting dialog(this);
    const wxArrayString accepted = RunSettings(dialog, settingLines_);
    // An empty array means nothing was accepted, so the lines held so far stay.
    if (!accepted.empty())
        settingLines_ = accepted;
}
