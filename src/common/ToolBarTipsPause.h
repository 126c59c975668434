#ifndef QUENVAR_COMMON_TOOLBARTIPSPAUSE_H
#define QUENVAR_COMMON_TOOLBARTIPSPAUSE_H

#include <wx/string.h>

#include <utility>
#include <vector>

class wxToolBar;

// Takes the tooltips off a toolbar's tools for as long as it lives, and
// gives them back after. A command that opens a window holds one: while a
// modal window opens under a still pointer, GTK asks the tool under the
// pointer again and would draw its tooltip over the new window, where no
// pointer moves to take it away.
class ToolBarTipsPause {
public:
    explicit ToolBarTipsPause(wxToolBar* toolBar);
    ~ToolBarTipsPause();
    ToolBarTipsPause(const ToolBarTipsPause&) = delete;
    ToolBarTipsPause& operator=(const ToolBarTipsPause&) = delete;

private:
    wxToolBar* toolBar_;
    std::vector<std::pair<int, wxString>> tips_;
};

#endif
