#ifndef QUENVAR_VIEWERS_PAGEVIEWERFRAME_H
#define QUENVAR_VIEWERS_PAGEVIEWERFRAME_H

#include "common/FrameSizeRule.h"
#include "common/ToolBarTools.h"
#include "services/Index.h"

#include <wx/frame.h>

#include <vector>

class FrameSizeSettingDialog;

// What the multi viewer and the text viewer share: the program's icon, one
// content window in a panel, a toolbar, a one-field status bar, and a frame
// size that only their settings dialog changes.
class PageViewerFrame : public wxFrame {
public:
    ~PageViewerFrame() override;

    // The frame's outer size from the settings lines; a side that is no
    // usable number takes its default, and none is larger than the screen.
    // The position stays.
    void ApplyFrameSize(const wxArrayString& lines);

protected:
    using SizeKeys = FrameSizeRule::Keys;
    PageViewerFrame(wxWindow* parent, wxWindowID id, const wxString& title, const SizeKeys& keys);

    // The panel the content window goes into.
    wxWindow* Panel() const { return panel_; }
    // Puts `content` into the panel, adds the toolbar and the status bar,
    // fits the frame and names it `windowName` (untranslated: other windows
    // find an open viewer by it).
    void FinishFrame(wxWindow* content, const char* toolBarName, const std::vector<ToolBarTool>& tools,
                     ToolTips tips, const char* statusBarName, const wxString& windowName);

    // Runs the settings dialog on `lines` and the present size; on OK
    // stores its lines and resizes the frame. The lines handed back, or
    // none when it was cancelled.
    wxArrayString RunSettings(FrameSizeSettingDialog& dialog, wxArrayString lines);

    Index index_;

private:
    SizeKeys keys_;
    wxWindow* panel_ = nullptr;
};

#endif
