/*
 * Builds the frame that the diary viewers share and handles the actions they have in common. The
 * constructor makes no controls: BuildPanel creates them, so it has to run before the methods that
 * touch the lists or the page screens. Pages arrive through ShowPages, which may hold the second
 * one back until ToggleTwoScreens reveals its window. ToggleTwoScreens and SetConfiguredSize share
 * widenedBy_ and besidePage_, so that the width added for a second page can be taken off again.
 */
#include "viewers/ViewerFrame.h"

#include "common/CurrentFrameSize.h"
#include "common/DayPicker.h"
#include "common/EditModeGuard.h"
#include "common/FrameSizeRule.h"
#include "common/MenuKeysFirst.h"
#include "common/Pictures.h"
#include "common/SavedSearches.h"
#include "designio/VelmoraExport.h"
#include "editor/P_QuenvarMemo.h"
#include "viewers/DateListBox.h"
#include "viewers/HtmlWindow.h"
#include "viewers/MemoSingleSelect.h"
#include "viewers/PagePictures.h"
#include "viewers/ViewSettingDialog.h"
#include "services/FileRefusalText.h"

#include <wx/datectrl.h>
#include <wx/display.h>
#include <wx/html/htmprint.h>
#include <wx/icon.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>

ViewerFrame::ViewerFrame(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "id")
{
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));
    diaryFolder_ = index_.diaryFolder;
    // The date field would take F4, which the Move menu assigns, to drop
    // its calendar down.
    MenuKeysFirst::Install(*this);
    // Printing works before the first load found anything: there is then
    // no page and it does nothing.
    MakePrinter();
}

// Defined here because the header only forward-declares wxHtmlEasyPrinting, and the unique_ptr
// needs the complete type to delete it.
ViewerFrame::~ViewerFrame() = default;

void ViewerFrame::BuildPanel(const wxString& pickerName)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    datePicker_ = new DayPicker(panel, wxDefaultDateTime, wxDP_DEFAULT | wxDP_SHOWCENTURY | wxDP_ALLOWNONE, pickerName);
    searchList_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                                wxDefaultValidator, "ID_LISTBOX_KEYWORD");
    searchList_->SetToolTip(_("One-click search"));
    dateList_ = new DateListBox(panel, "ID_LISTBOX1");
    dateList_->SetToolTip(_("List of dates"));
    screen1_ = new HtmlWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW1");
    screen2_ = new HtmlWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW2");
    // Hidden before the sizers measure anything, so the starting size holds room for one page
    // only.
    screen2_->Hide();

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(datePicker_, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 2));
    left->Add(searchList_, wxSizerFlags(1).Expand().Border(wxALL, 2));
    // Of 300 spare pixels in height, the dates get 200 and the searches 100.
    left->Add(dateList_, wxSizerFlags(2).Expand().Border(wxALL, 2));
    auto* right = new wxBoxSizer(wxHORIZONTAL);
    right->Add(screen1_, wxSizerFlags(1).Expand().Border(wxLEFT | wxTOP | wxBOTTOM, 2));
    right->Add(screen2_, wxSizerFlags(1).Expand().Border(wxRIGHT | wxTOP | wxBOTTOM, 2));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(left, wxSizerFlags().Expand());
    row->Add(right, wxSizerFlags(1).Expand());
    panel->SetSizer(row);
    // The page windows have no natural size: give them room to start with.
    screen1_->SetMinSize(FromDIP(wxSize(300, 300)));
    // Has to stand between the two SetMinSize calls: the panel's size is worked out with the 300
    // by 300 page, and afterwards the page window itself is free to shrink.
    row->SetSizeHints(panel);
    screen1_->SetMinSize(wxDefaultSize);
}

void ViewerFrame::BuildToolBar(const std::vector<Tool>& tools)
{
    AddToolBarTools(CreateToolBar(wxTB_HORIZONTAL, wxID_ANY, "ID_TOOLBAR1"),
                    index_.resourceFolder + index_.separatorText, tools);
}

// Call it last, after the panel and the toolbar exist, because Fit measures what is there and the
// result becomes the minimum size.
void ViewerFrame::FinishFrame()
{
    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, wxID_ANY, "ID_STATUSBAR1");
    // Negative widths are proportions: the first field gets eight ninths of the bar, the second
    // one ninth.
    const int widths[] = {-8, -1};
    GetStatusBar()->SetStatusWidths(2, widths);
    Fit();
    SetMinSize(GetSize());
}

void ViewerFrame::ShowStatus(const wxString& text, int field)
{
    SetStatusText(text, field);
}

void ViewerFrame::MakePrinter()
{
    printer_ = std::make_unique<wxHtmlEasyPrinting>(_("Print diary"), this);
}

void ViewerFrame::PrintPage(const wxString& page, bool preview)
{
    if (page.empty())
        return;
    const PagePictures::PageScope scope;
    if (preview)
        printer_->PreviewText(page);
    else
        printer_->PrintText(page);
}

// Names and criteria are filled in the same order, so a row number of the list box is also the
// index into savedSearchCriteria_.
void ViewerFrame::ReloadSavedSearches()
{
    wxArrayString names;
    savedSearchCriteria_.clear();
    for (const SavedSearches::Row& row : SavedSearches::Read(index_.ReadSearchList(diaryFolder_))) {
        names.push_back(row.name);
        savedSearchCriteria_.push_back(row.criteria);
    }
    searchList_->Set(names);
}

wxString ViewerFrame::SavedSearchCriteria(int row) const
{
    // With nothing selected the row is wxNOT_FOUND (-1), which the lower bound turns into an empty
    // text.
    return row >= 0 && row < static_cast<int>(savedSearchCriteria_.size()) ? savedSearchCriteria_[row] : wxString();
}

void ViewerFrame::EndSearch()
{
    // searchResults_ keeps its old lines; ExportEntries asks search_ first, so they are not
    // exported once the criteria are gone.
    search_ = SearchChoice();
    searchList_->SetSelection(wxNOT_FOUND);
    ShowStatus(_("Has been deleted the search criteria"));
}

// True means the request was dealt with, which includes a refusal, a cancelled chooser and an
// entry that is gone; only an empty list gives false.
bool ViewerFrame::OpenForEditing(const wxArrayString& choices)
{
    if (EditModeGuard::IsBatchEditorOpen()) {
        wxMessageBox(_("Close [Edit] mode"), _("Message"), wxOK | wxCENTRE, this);
        return true;
    }
    ShowStatus(wxString());
    if (choices.empty())
        return false;
    // Asked before the chooser opens, so nobody picks an entry that the editor would then turn
    // away.
    if (const wxString refused = P_QuenvarMemo::RefuseOtherEntry(dynamic_cast<P_QuenvarMemo*>(editorSlot_.Get()));
        !refused.empty()) {
        ShowStatus(refused);
        return true;
    }
    wxString chosen = choices[0];
    if (choices.size() > 1) {
        MemoSingleSelect chooser(choices, this);
        chooser.ShowModal();
        if (!chooser.resultFlag)
            return true;
        chosen = chooser.resultLine;
    }
    // The entry as stored now: gone when it was deleted or its time changed
    // since the view read it.
    wxString stored;
    if (!index_.FindStoredEntry(chosen, stored))
        return true;
    // The editor receives the stored text, not the line the view read earlier, which may be out of
    // date.
    dynamic_cast<P_QuenvarMemo*>(editorSlot_.ShowOrCreate([this] { return new P_QuenvarMemo(this); }))
        ->EditRecord(stored);
    return true;
}

void ViewerFrame::ExportEntries(const RecordLines& all)
{
    VelmoraExport dialog(search_.IsEmpty() ? all : searchResults_, this);
    dialog.ShowModal();
    if (dialog.resultFlag)
        ShowStatus(_("Finished Export"));
}

bool ViewerFrame::RunSettings(ViewSettingDialog& dialog)
{
    wxArrayString lines = index_.ReadSettingLines();
    // The present frame size goes into the same list as the settings, so the dialog gets both from
    // one call.
    CurrentFrameSize::AddLines(lines, GetSize());
    dialog.LoadSettingLines(lines);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return false;
    if (!index_.WriteSettingLines(dialog.resultLines))
        wxMessageBox(WithFileRefusal(_("The settings could not be saved."), index_.settingsFilePath), _("Message"),
                     wxOK | wxCENTRE, this);
    // Still true after a failed write: the result tells that the user pressed OK, not that the
    // file was stored.
    return true;
}

int ViewerFrame::RoomToWiden(int width) const
{
    // GetRight is the last pixel inside the area, hence the + 1. With a right edge of 1919 and the
    // frame at x = 100 there are 1820 pixels, so a frame 900 wide can grow by 920 and one 2000
    // wide by 0.
    const int room = wxDisplay(this).GetClientArea().GetRight() - GetPosition().x + 1;
    return std::max(0, room - width);
}

void ViewerFrame::ShowPages(const wxString& page1, const wxString& page2)
{
    screen1_->SetPage(page1);
    screen2Page_ = page2;
    // Set on each call, so a page held back earlier is replaced by the newest one and not laid out
    // in between.
    screen2Stale_ = !screen2_->IsShown();
    if (!screen2Stale_)
        screen2_->SetPage(page2);
}

void ViewerFrame::ToggleTwoScreens()
{
    twoScreens_ = !twoScreens_;
    if (twoScreens_ && screen2Stale_) {
        screen2_->SetPage(screen2Page_);
        screen2Stale_ = false;
    }
    const wxSize size = GetSize();
    if (twoScreens_) {
        // Measured while screen 1 is still alone. In a frame 900 wide with a page of 600,
        // besidePage_ becomes 300 and the frame grows to 1500 if the display has room for it.
        const int page = screen1_->GetSize().x;
        besidePage_ = size.x - page;
        widenedBy_ = std::min(page, RoomToWiden(size.x));
    }
    screen2_->Show(twoScreens_);
    SetSize(size.x + (twoScreens_ ? widenedBy_ : -widenedBy_), size.y);
    // Cleared only after SetSize has used it to narrow the frame.
    if (!twoScreens_)
        widenedBy_ = 0;
    // Needed even when the width stays the same, as with no room to widen: there is then no size
    // change to make the sizer rearrange the screens.
    screen1_->GetParent()->Layout();
}

void ViewerFrame::SetConfiguredSize(const wxSize& asked)
{
    const wxSize configured = FrameSizeRule::FitOnScreen(*this, asked);
    // The added page is the configured width less besidePage_: with 1000 and 300 it is 700, or
    // less if the display ends sooner. A configured width below besidePage_ adds nothing.
    widenedBy_ = twoScreens_ ? std::max(0, std::min(configured.x - besidePage_, RoomToWiden(configured.x))) : 0;
    SetSize(configured.x + widenedBy_, configured.y);
}
