/*
 * Sees a window's events before its own handlers and tracks whether the window is active and how
 * many commands run. After a change of either, Follow moves the tips between the tools and tips_.
 * The object owns itself: Guard creates it, the window's destroy event deletes it.
 */
#include "common/ToolBarTipsGuard.h"

#include <wx/toolbar.h>
#include <wx/toplevel.h>

void ToolBarTipsGuard::Guard(wxToolBar* toolBar)
{
    auto* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(toolBar));
    window->PushEventHandler(new ToolBarTipsGuard(toolBar, window));
}

ToolBarTipsGuard::ToolBarTipsGuard(wxToolBar* toolBar, wxTopLevelWindow* window)
    : toolBar_(toolBar), window_(window), active_(window->IsActive())
{
    Follow();
}

bool ToolBarTipsGuard::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Destroy events of child windows climb up to here as well, so the sender is compared.
    if (type == wxEVT_DESTROY && event.GetEventObject() == window_) {
        // A window may not go with a handler still pushed on it.
        window_->RemoveEventHandler(this);
        // Already off the chain, this handler is not called again as the event goes on to the
        // rest.
        const bool processed = window_->GetEventHandler()->ProcessEvent(event);
        delete this;
        return processed;
    }
    if (type == wxEVT_ACTIVATE && event.GetEventObject() == window_) {
        active_ = static_cast<wxActivateEvent&>(event).GetActive();
        Follow();
    }
    if (type != wxEVT_MENU)
        return wxEvtHandler::ProcessEvent(event);
    // A count, not a flag, as a command may start another while it runs: 0, 1, 2, 1, 0 gives the
    // tips back only at the last step.
    ++commandsRunning_;
    Follow();
    const bool processed = wxEvtHandler::ProcessEvent(event);
    --commandsRunning_;
    Follow();
    return processed;
}

void ToolBarTipsGuard::Follow()
{
    const bool off = !active_ || commandsRunning_ > 0;
    if (off == tipsOff_)
        return;
    tipsOff_ = off;
    if (!off) {
        for (const auto& [id, tip] : tips_)
            toolBar_->SetToolShortHelp(id, tip);
        tips_.clear();
        return;
    }
    for (size_t i = 0; i < toolBar_->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = toolBar_->GetToolByPos(static_cast<int>(i));
        if (tool->IsSeparator() || tool->GetShortHelp().empty())
            continue;
        tips_.emplace_back(tool->GetId(), tool->GetShortHelp());
        toolBar_->SetToolShortHelp(tool->GetId(), wxString());
    }
}
