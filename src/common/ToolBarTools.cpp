#include "common/ToolBarTools.h"

#include "common/Pictures.h"
#include "common/ToolBarTipsGuard.h"

#include <wx/intl.h>
#include <wx/toolbar.h>

void AddToolBarTools(wxToolBar* toolBar, const wxString& pictureFolder, const std::vector<ToolBarTool>& tools,
                     ToolTips tips)
{
    for (const ToolBarTool& tool : tools) {
        if (!tool.label) {
            toolBar->AddSeparator();
            continue;
        }
        const wxString label = wxGetTranslation(tool.label);
        toolBar->AddTool(tool.id, label, Pictures::LoadIcon(pictureFolder + tool.picture, 22),
                         tips == ToolTips::Shown ? label : wxString());
    }
    toolBar->Realize();
    ToolBarTipsGuard::Guard(toolBar);
}
