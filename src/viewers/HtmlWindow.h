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

    // Shows the HTML text; relative pictures and links are taken from
    // `baseFolder` (ending in a separator), or the working folder when it
    // is empty.
    void ShowPage(const wxString& html, const wxString& baseFolder = wxString());
    // Shows the HTML file, read as UTF-8 (a byte that is no UTF-8 spoils
    // only itself), with its own folder as the base of relative pictures
    // and links; its links to its own anchors move within it. The page is
    // only laid out, never run. False, with nothing changed, when the file
    // cannot be read.
    bool ShowFile(const wxString& path);

    // The HTML text ShowPage or ShowFile showed last.
    const wxString& ShownPage() const { return shownPage_; }

    // Lays the page out with its pictures as still copies the bounded
    // decoder made (PagePictures), each decoded once for the page.
    bool SetPage(const wxString& source) override;

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;

private:
    std::unique_ptr<CommandPrompts> prompts_;
    // The folder of the file shown by ShowFile; empty for other pages.
    wxString fileFolder_;
    wxString shownPage_;
};

#endif
