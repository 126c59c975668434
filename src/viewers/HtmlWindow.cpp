#include "viewers/HtmlWindow.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/toplevel.h>

HtmlWindow::HtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style, name), prompts_(std::make_unique<DialogCommandPrompts>(this))
{
}

HtmlWindow::~HtmlWindow() = default;

wxString HtmlWindow::LinkAddress(const wxString& target)
{
    if (target.Contains("://") || target.StartsWith("#") || !wxFileName::FileExists(target))
        return target;
    wxFileName file(target);
    file.MakeAbsolute();
    return wxFileName::FileNameToURL(file);
}

void HtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString target = link.GetHref();
    if (!prompts_->OpenInBrowser(LinkAddress(target)))
        prompts_->ShowMessage(wxString::Format(_("No web browser could be started to open the link.\n\n%s"), target),
                              wxGetTopLevelParent(this)->GetLabel());
}
