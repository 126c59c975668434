/*
 * Shows pages in one HTML window and switches how the current entries are rendered. AddPage stores
 * the entries and the view settings, renders them in the present style and puts the page in the
 * history. The style and title switches render those stored entries again and leave the history
 * alone. Stepping back or forth shows the stored HTML and does not change the entries, so a switch
 * made afterwards still works on the entries added last.
 */
#include "viewers/P_MultiViewer.h"

#include "model/SettingsKeys.h"
#include "viewers/A_MultiViewerSetting.h"
#include "viewers/HtmlWindow.h"
#include "viewers/ViewerSettings.h"

#include <wx/filename.h>
#include <wx/statusbr.h>

P_MultiViewer::P_MultiViewer(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : PageViewerFrame(parent, wxID_ANY, _("Multi Viewer"),
                      {SettingsKeys::MultiViewer_FrameSizeWidth, SettingsKeys::MultiViewer_FrameSizeHeight})
{
    // The ids must exist before the toolbar and the bindings below, which both look them up
    // through CommandId.
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();
    screen_ = new HtmlWindow(Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO,
                             "ID_HTMLWINDOW_P_MULTIVIEWER");
    FinishFrame(screen_, "ID_TOOLBAR1",
                {
                    {CommandId(CmdPreviousPage), wxTRANSLATE("go-previous"), "go-previous.png"},
                    {CommandId(CmdNextPage), wxTRANSLATE("go-next"), "go-next.png"},
                    {CommandId(CmdChangeStyle), wxTRANSLATE("ChangeDF"), "change_D&F22.png"},
                    {CommandId(CmdChangeTitle), wxTRANSLATE("ChangeTitle"), "change_Title.png"},
                    {CommandId(CmdSetting), wxTRANSLATE("Setting"), "preferences-system.png"},
                },
                ToolTips::None, "ID_STATUSBAR_P_MULTIVIEW", "Multi Viewer");

    const std::pair<Command, void (P_MultiViewer::*)()> handlers[] = {
        {CmdPreviousPage, &P_MultiViewer::OnPreviousPage}, {CmdNextPage, &P_MultiViewer::OnNextPage},
        {CmdChangeStyle, &P_MultiViewer::OnChangeStyle},   {CmdChangeTitle, &P_MultiViewer::OnChangeTitle},
        {CmdSetting, &P_MultiViewer::OnSetting},
    };
    // The init capture is needed because C++17 does not let a lambda capture a structured binding
    // by its plain name.
    for (const auto& [command, handler] : handlers)
        Bind(wxEVT_TOOL, [this, handler = handler](wxCommandEvent&) { (this->*handler)(); }, CommandId(command));

    ApplyFrameSize(index_.ReadSettingLines());
}

P_MultiViewer::~P_MultiViewer() = default;

wxString P_MultiViewer::NoNetworkPage()
{
    return wxString("<html><head><META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\"></head>") +
           _("Could not connect to network.") + "</body></html>";
}

const wxString& P_MultiViewer::ShownPage() const
{
    return screen_->ShownPage();
}

void P_MultiViewer::ShowHtml(const wxString& page)
{
    screen_->ShowPage(page);
}

wxString P_MultiViewer::RenderTokiStyle()
{
    return index_.RenderTokiStylePage(entries_, viewSettings_, orderMode_);
}

void P_MultiViewer::AddPage(const wxArrayString& entries, const wxArrayString& viewSettings)
{
    entries_ = entries;
    viewSettings_ = ViewerSettings::Usable(viewSettings);
    // The order mode is passed on only for the Toki style; the diary style is rendered without it.
    const wxString page = tokiStyle_ ? RenderTokiStyle() : index_.RenderDiaryStylePage(entries_, viewSettings_);
    history_.Add(page);
    ShowHtml(page);
}

void P_MultiViewer::SetDiaryStyle(bool diary)
{
    // Nothing is redrawn here: the page on screen stays until something is rendered again.
    tokiStyle_ = !diary;
}

void P_MultiViewer::SetHtml(const wxString& html)
{
    ShowHtml(html);
}

bool P_MultiViewer::ShowFile(const wxString& path)
{
    return screen_->ShowFile(path);
}

void P_MultiViewer::ShowInfoPage()
{
    int version = 0;
    int noticeNumber = 0;
    wxString message;
    // The page comes from a server: it is read and laid out as HTML, never
    // run, and its links open in the browser.
    if (!index_.FetchVersionInfo(version, noticeNumber, message) ||
        !ShowFile(wxFileName(wxFileName::GetCwd(), "info.htm").GetFullPath()))
        ShowHtml(NoNetworkPage());
}

void P_MultiViewer::OnPreviousPage()
{
    // A null page means there is nothing to step to, and the screen stays as it is.
    if (const wxString* page = history_.Previous())
        ShowHtml(*page);
}

void P_MultiViewer::OnNextPage()
{
    if (const wxString* page = history_.Next())
        ShowHtml(*page);
}

void P_MultiViewer::OnChangeStyle()
{
    // Without entries there is nothing to render, so the style does not flip either.
    if (entries_.empty())
        return;
    tokiStyle_ = !tokiStyle_;
    if (tokiStyle_) {
        SetStatusText(_("Change to Toki Style"));
        ShowHtml(RenderTokiStyle());
    } else {
        SetStatusText(_("Change to Diary Style"));
        ShowHtml(index_.RenderDiaryStylePage(entries_, viewSettings_));
    }
}

void P_MultiViewer::OnChangeTitle()
{
    if (entries_.empty())
        return;
    // The mode starts as "L", so the first press gives "D" and the next one "L" again.
    if (orderMode_ != "L") {
        orderMode_ = "L";
        SetStatusText(_("Toki Style : Top is Title"));
    } else {
        orderMode_ = "D";
        SetStatusText(_("Toki Style : Top is Date"));
    }
    ShowHtml(RenderTokiStyle());
}

void P_MultiViewer::OnSetting()
{
    A_MultiViewerSetting dialog(this);
    // The settings are read afresh at each opening, not kept from when the window was built.
    RunSettings(dialog, index_.ReadSettingLines());
}
