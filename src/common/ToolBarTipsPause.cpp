/*
 * Moves the tips of the tools into a list on construction and puts them back on destruction, so
 * the tool bar must outlive the object.
 */
#include "common/ToolBarTipsPause.h"

#include <wx/toolbar.h>

ToolBarTipsPause::ToolBarTipsPause(wxToolBar* toolBar) : toolBar_(toolBar)
{
    for (size_t i = 0; i < toolBar_->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = toolBar_->GetToolByPos(static_cast<int>(i));
        // A second pause inside a first finds no tips here, so it keeps and returns none.
        if (tool->IsSeparator() || tool->GetShortHelp().empty())
            continue;
        tips_.emplace_back(tool->GetId(), tool->GetShortHelp());
        toolBar_->SetToolShortHelp(tool->GetId(), wxString());
    }
}

ToolBarTipsPause::~ToolBarTipsPause()
{
    for (const auto& [id, tip] : tips_)
        toolBar_->SetToolShortHelp(id, tip);
}
