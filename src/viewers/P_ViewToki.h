#ifndef QUENVAR_VIEWERS_P_VIEWTOKI_H
#define QUENVAR_VIEWERS_P_VIEWTOKI_H

#include "viewers/DiaryRead.h"
#include "viewers/TokiPages.h"
#include "viewers/ViewerFrame.h"

class DiaryReadAhead;
class wxDateEvent;

// The chronological view: the diary as one stream of entries in stored
// order, a page of a few entries at a time, on one screen or on two where
// the second goes on where the first ends. It reads everything when it
// opens, at "Reload" and after its settings change.
class P_ViewToki : public ViewerFrame {
public:
    // Its first read of the diary comes from `ahead` where it has one (the
    // start windows).
    explicit P_ViewToki(wxWindow* parent, DiaryReadAhead* ahead = nullptr);
    ~P_ViewToki() override;

    enum Command {
        CmdRecordingFixes, CmdReload, CmdExport, CmdPageSetup, CmdPrintPreviewAll, CmdPrintAll, CmdPrintPreview,
        CmdPrint, CmdFirstPage, CmdBackOne, CmdForwardOne, CmdLatestPage, CmdPreviousPage, CmdNextPage,
        CmdTwoScreens, CmdSimpleSearch, CmdAdvancedSearch, CmdClearSearch, CmdAddOne, CmdSubtractOne, CmdSetting,
        CommandCount
    };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    // Reads the diary anew and shows the latest page.
    void LoadDiary(DiaryReadAhead* ahead = nullptr);
    // Shows the stream from the first entry of the picker's date, or the
    // not-found page when the date has none.
    void ShowPickedDate();
    // The page of the active list from `start`, and its entries.
    wxString RenderPage(long start, wxArrayString& lines);
    // Every entry of the active list as one page, for printing.
    wxString RenderWholeList();

    const DiaryRead& Read() const { return read_; }
    const TokiPages& Pages() const { return pages_; }
    const wxString& Page1() const { return page1_; }
    const wxString& Page2() const { return page2_; }
    const wxArrayString& Screen1Records() const { return screen1Records_; }
    const wxArrayString& Screen2Records() const { return screen2Records_; }

private:
    using Handler = void (P_ViewToki::*)(wxCommandEvent&);
    static Handler HandlerOf(Command command);
    void BuildMenus();
    void BuildTools();
    void BindCommands();

    const RecordLines& Active() const;
    void ApplySearch(const SearchChoice& search, const RecordLines& results, bool latest);
    void ShowDateTable();
    void ShowStep();
    // Fills both screens from the present starts.
    void ShowScreens();
    void PrintEntries(bool wholeList, bool preview);

    void OnDateChanged(wxDateEvent& event);
    void OnDateListed(wxCommandEvent& event);
    void OnSavedSearch(wxCommandEvent& event);
    void OnRecordingFixes(wxCommandEvent& event);
    void OnReload(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPageSetup(wxCommandEvent& event);
    void OnPrintPreviewAll(wxCommandEvent& event);
    void OnPrintAll(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnFirstPage(wxCommandEvent& event);
    void OnBackOne(wxCommandEvent& event);
    void OnForwardOne(wxCommandEvent& event);
    void OnLatestPage(wxCommandEvent& event);
    void OnPreviousPage(wxCommandEvent& event);
    void OnNextPage(wxCommandEvent& event);
    void OnTwoScreens(wxCommandEvent& event);
    void OnSimpleSearch(wxCommandEvent& event);
    void OnAdvancedSearch(wxCommandEvent& event);
    void OnClearSearch(wxCommandEvent& event);
    void OnAddOne(wxCommandEvent& event);
    void OnSubtractOne(wxCommandEvent& event);
    void OnSetting(wxCommandEvent& event);

    DiaryRead read_;
    TokiPages pages_;
    wxString page1_;
    wxString page2_;
    wxArrayString screen1Records_;
    wxArrayString screen2Records_;
    wxWindowID commandIds_[CommandCount];
};

#endif
