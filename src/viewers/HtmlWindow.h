#ifndef QUENVAR_VIEWERS_HTMLWINDOW_H
#define QUENVAR_VIEWERS_HTMLWINDOW_H

#include "common/CommandPrompts.h"

#include <wx/html/htmlwin.h>

#include <memory>

// The window the viewers show their pages in. A clicked link never loads
// here: it goes to the desktop's web browser, and the page stays.
class HtmlWindow : public wxHtmlWindow {
public:
    HtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxHW_SCROLLBAR_AUTO,
               const wxString& name = "htmlWindow");
    ~HtmlWindow() override;

    // Who opens links and says when none could be opened; tests answer it.
    void SetPrompts(std::unique_ptr<CommandPrompts> prompts) { prompts_ = std::move(prompts); }

    // The address a link target is opened at: a local file as a file URL
    // with its absolute path, anything else unchanged.
    static wxString LinkAddress(const wxString& target);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;

private:
    std::unique_ptr<CommandPrompts> prompts_;
};

#endif
