#ifndef QUENVAR_VIEWERS_P_MULTIVIEWER_H
#define QUENVAR_VIEWERS_P_MULTIVIEWER_H

#include "viewers/PageHistory.h"
#include "viewers/PageViewerFrame.h"

class HtmlWindow;

// The common page window. It shows diary entries as one page in the
// chronological ("Toki") style or the day-view ("Diary") style, keeping the
// pages it was given so the user can step back and forth; or a ready HTML
// text; or the version-information page. Openers keep it in a FrameSlot,
// show it themselves and hand it page after page.
//
//     viewer->AddPage(entries, index.ListViewSettingLines(index.ReadSettingLines()));
//     viewer->Show();
class P_MultiViewer : public PageViewerFrame {
public:
    P_MultiViewer(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
    ~P_MultiViewer() override;

    // Renders the entries (record lines) with the view settings in the
    // present style, adds the page to the history and shows it. The style
    // and order switches then work on these entries.
    void AddPage(const wxArrayString& entries, const wxArrayString& viewSettings);
    // Diary style (true) or Toki style (false) for the next AddPage.
    void SetDiaryStyle(bool diary);
    // Shows the HTML text as it is; the history stays as it was.
    void SetHtml(const wxString& html);
    // Shows the HTML file (e.g. a help page) with its own folder as the base
    // of its pictures and links; the history stays as it was. False when it
    // cannot be read.
    bool ShowFile(const wxString& path);
    // Fetches the version-information page and shows it, or a page that
    // says the network could not be reached; the history stays as it was.
    void ShowInfoPage();

    enum Command { CmdPreviousPage, CmdNextPage, CmdChangeStyle, CmdChangeTitle, CmdSetting, CommandCount };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    HtmlWindow* Screen() const { return screen_; }
    // The HTML text shown last.
    const wxString& ShownPage() const;
    bool IsTokiStyle() const { return tokiStyle_; }
    // "L": the theme leads each entry's header, "D": the date.
    const wxString& OrderMode() const { return orderMode_; }
    const PageHistory& History() const { return history_; }

    // The page shown when the version information cannot be fetched.
    static wxString NoNetworkPage();

private:
    wxString RenderTokiStyle();
    void ShowHtml(const wxString& page);

    void OnPreviousPage();
    void OnNextPage();
    void OnChangeStyle();
    void OnChangeTitle();
    void OnSetting();

    bool tokiStyle_ = true;
    wxArrayString viewSettings_;
    wxArrayString entries_;
    wxString orderMode_ = "L";
    PageHistory history_;

    wxWindowID commandIds_[CommandCount];
    HtmlWindow* screen_ = nullptr;
};

#endif
