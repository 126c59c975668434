/*
 * Lays out HTML given as text or read from a file, and sends clicked links to the browser through
 * the prompts object. ShowFile goes through ShowPage, which goes through SetPage, so both kinds of
 * page get the same picture handling. The folder kept in fileFolder_ tells a click whether the
 * page came from a file and where its relative links start.
 */
#include "viewers/HtmlWindow.h"

#include "model/LoadSave.h"
#include "viewers/MissingPictureArt.h"
#include "viewers/PagePictures.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

HtmlWindow::HtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxHtmlWindow(parent, id, pos, size, style, name), prompts_(std::make_unique<DialogCommandPrompts>(this))
{
    MissingPictureArt::Install();
}

HtmlWindow::~HtmlWindow() = default;

wxString HtmlWindow::LinkAddress(const wxString& target)
{
    // Web addresses, anchors and names with no file behind them fall through here; only an
    // existing file is turned into a URL.
    if (target.Contains("://") || target.StartsWith("#") || !wxFileName::FileExists(target))
        return target;
    wxFileName file(target);
    file.MakeAbsolute();
    return wxFileName::FileNameToURL(file);
}

void HtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString target = link.GetHref();
    if (!fileFolder_.empty() && target.StartsWith("#")) {
        ScrollToAnchor(target.Mid(1));
        return;
    }
    const wxString besideFile = fileFolder_ + target;
    // With the folder "/help/" and the target "b.htm", "/help/b.htm" is opened if it exists;
    // otherwise the target goes on as written.
    const bool fileRelative =
        !fileFolder_.empty() && !wxFileName(target).IsAbsolute() && wxFileName::FileExists(besideFile);
    // The browser may fail seconds later on a loaded machine; the window
    // may be gone by then.
    const wxWeakRef<HtmlWindow> self(this);
    prompts_->OpenInBrowser(LinkAddress(fileRelative ? besideFile : target), [self, target] {
        if (!self)
            return;
        // TRANSLATORS: %s is the link's address.
        const wxString message = wxString::Format(_("No web browser could be started to open the link.\n\n%s"), target);
        self->prompts_->ShowMessage(message, wxGetTopLevelParent(self)->GetLabel());
    });
}

bool HtmlWindow::SetPage(const wxString& source)
{
    // A named local, so that the scope lasts until the base class has finished parsing the page.
    const PagePictures::PageScope scope;
    return wxHtmlWindow::SetPage(source);
}

void HtmlWindow::ShowPage(const wxString& html, const wxString& baseFolder)
{
    GetParser()->GetFS()->ChangePathTo(baseFolder, true);
    fileFolder_.clear();
    shownPage_ = html;
    // A picture whose header reads well but whose body is broken is
    // left blank instead of raising a message box at each.
    wxLogNull quiet;
    SetPage(html);
}

bool HtmlWindow::ShowFile(const wxString& path)
{
    wxArrayString lines;
    const LoadSave::FileState state = LoadSave().ReadLines(path, "UTF8", lines);
    if (state == LoadSave::FileState::Missing || state == LoadSave::FileState::Unreadable)
        return false;
    wxFileName file(path);
    file.MakeAbsolute();
    ShowPage(wxJoin(lines, '\n', '\0'), file.GetPathWithSep());
    // Set only after ShowPage, which clears it.
    fileFolder_ = file.GetPathWithSep();
    return true;
}
