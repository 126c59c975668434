#ifndef QUENVAR_COMMON_TOOLBARTIPSGUARD_H
#define QUENVAR_COMMON_TOOLBARTIPSGUARD_H

#include <wx/event.h>
#include <wx/string.h>

#include <utility>
#include <vector>

class wxToolBar;
class wxTopLevelWindow;

// Keeps a tool bar's tooltips off while its window is not the active one
// and while a command of the window runs. When a window opens under a still
// pointer, GTK asks the tool under it again and draws its tip over the new
// window, where no pointer motion takes it away; a tool without a tip leaves
// nothing to draw.
//
// It sits in front of the window's own event handlers, to see each command
// whole, and leaves them as the window goes.
class ToolBarTipsGuard : public wxEvtHandler {
public:
    // Guards the tips of `toolBar`, whose tools are all added, for as long
    // as its window lives.
    static void Guard(wxToolBar* toolBar);

    bool ProcessEvent(wxEvent& event) override;

private:
    ToolBarTipsGuard(wxToolBar* toolBar, wxTopLevelWindow* window);

    // Takes the tips off or gives them back, as the window's state asks.
    void Follow();

    wxToolBar* toolBar_;
    wxTopLevelWindow* window_;
    bool active_;
    int commandsRunning_ = 0;
    bool tipsOff_ = false;
    std::vector<std::pair<int, wxString>> tips_;
};

#endif
