#ifndef QUENVAR_COMMON_TOOLBARTOOLS_H
#define QUENVAR_COMMON_TOOLBARTOOLS_H

#include <wx/defs.h>
#include <wx/string.h>

#include <vector>

class wxToolBar;

// One tool of a window's toolbar: its command id, its untranslated label
// (marked with wxTRANSLATE), its picture file in the resource folder and,
// when it is not the label, its untranslated tooltip. A tool without a
// label stands for a separator.
struct ToolBarTool {
    wxWindowID id;
    const char* label;
    const char* picture;
    const char* tip = nullptr;
};

// Whether the tools show their labels as tooltips.
enum class ToolTips { Shown, None };

// Adds the tools with their translated labels as text and tooltips, each
// picture loaded from `pictureFolder` (which ends in a path separator) at
// 22 pixels or a placeholder, and realises the toolbar. The tips show only
// while the toolbar's window is the active one and runs no command
// (ToolBarTipsGuard).
void AddToolBarTools(wxToolBar* toolBar, const wxString& pictureFolder, const std::vector<ToolBarTool>& tools,
                     ToolTips tips = ToolTips::Shown);

#endif
