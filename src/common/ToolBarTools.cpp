/*
 * Fills a tool bar from a table of tools, realises it and then sets a guard over its tips.
 */
#include "common/ToolBarTools.h"

#include "common/Pictures.h"
#include "common/ToolBarTipsGuard.h"

#include <wx/intl.h>
#include <wx/toolbar.h>

void AddToolBarTools(wxToolBar* toolBar, const wxString& pictureFolder, const std::vector<ToolBarTool>& tools,
                     ToolTips tips)
{
    for (const ToolBarTool& tool : tools) {
        // Separators are done before picture and tip are read, so they need neither.
        if (!tool.label) {
            toolBar->AddSeparator();
            continue;
        }
        const wxString tip = tips == ToolTips::Shown ? wxGetTranslation(tool.tip ? tool.tip : tool.label) : wxString();
        toolBar->AddTool(tool.id, wxGetTranslation(tool.label), Pictures::LoadIcon(pictureFolder + tool.picture, 22),
                         tip);
    }
    toolBar->Realize();
    // Comes last because the guard takes the tips away at once if the window is not active.
    ToolBarTipsGuard::Guard(toolBar);
}
