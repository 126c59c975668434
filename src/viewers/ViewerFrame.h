#ifndef QUENVAR_VIEWERS_VIEWERFRAME_H
#define QUENVAR_VIEWERS_VIEWERFRAME_H

#include "common/FrameSlot.h"
#include "common/SearchChoice.h"
#include "common/ToolBarTools.h"
#include "services/Index.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

class HtmlWindow;
class DateListBox;
class ViewSettingDialog;
class wxDatePickerCtrl;
class wxHtmlEasyPrinting;
class wxListBox;
class wxToolBar;

// What the day view and the chronological view share: a date picker, the
// one-click searches and the list of dates at the left, one or two page
// screens at the right, a two-field status bar, printing of HTML pages,
// opening a shown entry in the editor and running the view's settings.
class ViewerFrame : public wxFrame {
public:
    ~ViewerFrame() override;

    bool TwoScreens() const { return twoScreens_; }
    const wxString& Criteria() const { return search_.Text(); }
    wxDatePickerCtrl* DatePicker() const { return datePicker_; }
    DateListBox* DateList() const { return dateList_; }
    wxListBox* SearchList() const { return searchList_; }
    HtmlWindow* Screen1() const { return screen1_; }
    HtmlWindow* Screen2() const { return screen2_; }
    wxHtmlEasyPrinting* Printer() const { return printer_.get(); }
    wxFrame* Editor() const { return editorSlot_.Get(); }

protected:
    ViewerFrame(wxWindow* parent, const wxString& title);

    // A tool of the toolbar: its command's id, label (also its tip) and
    // picture in the resource folder; no label makes a separator.
    using Tool = ToolBarTool;
    void BuildPanel(const wxString& pickerName);
    void BuildToolBar(const std::vector<Tool>& tools);
    // The status bar, and the frame's size and minimum size from its layout.
    void FinishFrame();

    // A new printing object; page-setup choices made on the old one go.
    void MakePrinter();
    void PrintPage(const wxString& page, bool preview);

    void ReloadSavedSearches();
    // The criteria of the one-click search in row `row`; empty for none.
    wxString SavedSearchCriteria(int row) const;
    // Ends a search: no criteria, no one-click search selected, and the
    // status bar says so.
    void EndSearch();

    // Opens one of the entries in the editor: refused while the batch
    // editor is open, a chooser when there are several, nothing when the
    // entry is no longer stored. False when there is no entry to offer.
    bool OpenForEditing(const wxArrayString& choices);

    // The export dialog over the search's results while a search is
    // active (also when it matched nothing), else over `all`.
    void ExportEntries(const RecordLines& all);

    // Runs the view's settings dialog on the settings file and the present
    // size; on OK stores its lines. Whether it was confirmed.
    bool RunSettings(ViewSettingDialog& dialog);

    // Puts the pages on the screens. A hidden screen 2 gets its page when
    // it is shown: laying out a page nobody sees costs as much as the one
    // seen.
    void ShowPages(const wxString& page1, const wxString& page2);

    // Shows or hides screen 2; the frame widens so that each screen keeps
    // the width screen 1 had alone, as far as the display allows (framed
    // designs are wider than half a one-screen frame), and narrows back.
    void ToggleTwoScreens();
    // Sizes the frame to the settings' size fitted on the screen
    // (FrameSizeRule), widened by one page while two screens are shown, so
    // a load never squeezes two pages into one page's room nor leaves a
    // widening for one screen to take back.
    void SetConfiguredSize(const wxSize& asked);

    void ShowStatus(const wxString& text, int field = 0);

    Index index_;
    wxString diaryFolder_;
    // The search in force (empty when none) and what it found.
    SearchChoice search_;
    RecordLines searchResults_;
    bool twoScreens_ = false;

private:
    // How far a frame `width` wide can grow to the right on its display.
    int RoomToWiden(int width) const;

    std::unique_ptr<wxHtmlEasyPrinting> printer_;
    wxArrayString savedSearchCriteria_;
    FrameSlot editorSlot_;
    // The page screen 2 shows once it is shown.
    wxString screen2Page_;
    bool screen2Stale_ = false;
    int widenedBy_ = 0;
    // The frame's width beside screen 1 when two screens were turned on:
    // the left column, the borders and the frame's own edges.
    int besidePage_ = 0;

    wxDatePickerCtrl* datePicker_ = nullptr;
    wxListBox* searchList_ = nullptr;
    DateListBox* dateList_ = nullptr;
    HtmlWindow* screen1_ = nullptr;
    HtmlWindow* screen2_ = nullptr;
};

#endif
