#include "viewers/P_ViewDiary.h"

#include "common/Pictures.h"
#include "common/SavedSearches.h"
#include "viewers/HtmlWindow.h"
#include "viewers/ViewerSettings.h"

#include <wx/datectrl.h>
#include <wx/display.h>
#include <wx/dateevt.h>
#include <wx/html/htmprint.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>

P_ViewDiary::P_ViewDiary(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, _("Diary"), pos, size, wxDEFAULT_FRAME_STYLE, "id")
{
    {
        wxLogNull quiet;
        wxImage icon(index_.resourceFolder + index_.separatorText + "Quenvar.ico", wxBITMAP_TYPE_ANY);
        if (icon.IsOk()) {
            wxIcon frameIcon;
            frameIcon.CopyFromBitmap(wxBitmap(icon));
            SetIcon(frameIcon);
        }
    }
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();
    BuildControls();
    BuildMenus();
    BuildToolBar();
    CreateStatusBar(2, wxSTB_DEFAULT_STYLE, wxID_ANY, "ID_STATUSBAR1");
    const int widths[] = {-8, -1};
    GetStatusBar()->SetStatusWidths(2, widths);
    Fit();
    SetMinSize(GetSize());
    BindCommands();

    diaryFolder_ = index_.diaryFolder;
    // Printing works before the first load found anything: it then has no
    // page and does nothing.
    printer_ = std::make_unique<wxHtmlEasyPrinting>(_("Print diary"), this);
    LoadDiary();
    ShowLatestDate();
}

P_ViewDiary::~P_ViewDiary() = default;

void P_ViewDiary::BuildControls()
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    datePicker_ = new wxDatePickerCtrl(panel, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                       wxDP_DEFAULT | wxDP_SHOWCENTURY | wxDP_ALLOWNONE, wxDefaultValidator,
                                       "ID_DATEPICKERCTRL_CURRENTDATE");
    searchList_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                                wxDefaultValidator, "ID_LISTBOX_KEYWORD");
    searchList_->SetToolTip(_("One-click search"));
    dateList_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                              wxDefaultValidator, "ID_LISTBOX1");
    dateList_->SetToolTip(_("List of dates"));
    screen1_ = new HtmlWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW1");
    screen2_ = new HtmlWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW2");
    screen2_->Hide();

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(datePicker_, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 2));
    left->Add(searchList_, wxSizerFlags(1).Expand().Border(wxALL, 2));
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
    screen2_->SetMinSize(FromDIP(wxSize(300, 300)));
    row->SetSizeHints(panel);
    screen1_->SetMinSize(wxDefaultSize);
    screen2_->SetMinSize(wxDefaultSize);
}

void P_ViewDiary::BuildMenus()
{
    auto* bar = new wxMenuBar;
    const auto item = [this](wxMenu* menu, Command command, const wxString& label) {
        menu->Append(CommandId(command), label);
    };
    auto* file = new wxMenu;
    item(file, CmdRecordingFixes, _("Recording fixes"));
    item(file, CmdReload, _("Reload"));
    file->AppendSeparator();
    item(file, CmdExport, _("Export"));
    file->AppendSeparator();
    item(file, CmdPageSetup, _("Setting of the print page"));
    item(file, CmdPrintPreview, _("Print preview of 1 page"));
    item(file, CmdPrint, _("Print of 1 page"));
    bar->Append(file, _("File"));

    auto* move = new wxMenu;
    item(move, CmdPreviousYear, _("Previous year\tF1"));
    item(move, CmdNextYear, _("Next year\tF2"));
    item(move, CmdPreviousMonth, _("Previous month\tF3"));
    item(move, CmdNextMonth, _("Next month\tF4"));
    item(move, CmdPreviousWeek, _("Previous week\tF5"));
    item(move, CmdNextWeek, _("Next week\tF6"));
    item(move, CmdPreviousDay, _("Previous day\tF7"));
    item(move, CmdNextDay, _("Next day\tF8"));
    item(move, CmdPreviousPage, _("Previous page\tF9"));
    item(move, CmdNextPage, _("Next page\tF10"));
    bar->Append(move, _("Move"));

    auto* view = new wxMenu;
    item(view, CmdTwoScreens, _("Diary on two screens"));
    bar->Append(view, _("View"));

    auto* search = new wxMenu;
    item(search, CmdSimpleSearch, _("Simple Search"));
    item(search, CmdAdvancedSearch, _("Advanced Search"));
    item(search, CmdClearSearch, _("Clear Search"));
    bar->Append(search, _("Search"));

    auto* environment = new wxMenu;
    item(environment, CmdSetting, _("Setting"));
    bar->Append(environment, _("Environment"));
    SetMenuBar(bar);
}

void P_ViewDiary::BuildToolBar()
{
    toolBar_ = CreateToolBar(wxTB_HORIZONTAL, wxID_ANY, "ID_TOOLBAR1");
    const struct {
        Command command;
        const char* label;
        const char* picture;
    } tools[] = {
        {CmdPreviousYear, wxTRANSLATE("Previous year"), "back_year.png"},
        {CmdNextYear, wxTRANSLATE("Next year"), "go_year.png"},
        {CmdPreviousMonth, wxTRANSLATE("Previous month"), "back_month.png"},
        {CmdNextMonth, wxTRANSLATE("Next month"), "go_month.png"},
        {CmdPreviousWeek, wxTRANSLATE("Previous week"), "back_week.png"},
        {CmdNextWeek, wxTRANSLATE("Next week"), "go_week.png"},
        {CmdPreviousDay, wxTRANSLATE("Previous day"), "back_day.png"},
        {CmdNextDay, wxTRANSLATE("Next day"), "go_day.png"},
        {CmdPreviousPage, wxTRANSLATE("Previous page"), "go-previous.png"},
        {CmdNextPage, wxTRANSLATE("Next page"), "go-next.png"},
        {CommandCount, nullptr, nullptr},
        {CmdTwoScreens, wxTRANSLATE("Diary on two screens"), "sys_view_oneday_two_window.png"},
        {CmdReload, wxTRANSLATE("Update the diary"), "reload.png"},
        {CmdRecordingFixes, wxTRANSLATE("Recording fixes"), "sys_memo_simple.png"},
        {CmdSimpleSearch, wxTRANSLATE("Simple Search"), "sys_simple_find.png"},
        {CmdAdvancedSearch, wxTRANSLATE("Advanced Search"), "system-search.png"},
        {CmdClearSearch, wxTRANSLATE("Clear Search"), "sys_clear.png"},
        {CmdSetting, wxTRANSLATE("Setting"), "preferences-system.png"},
    };
    for (const auto& tool : tools) {
        if (tool.command == CommandCount) {
            toolBar_->AddSeparator();
            continue;
        }
        const wxString label = wxGetTranslation(tool.label);
        toolBar_->AddTool(CommandId(tool.command), label,
                          Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + tool.picture, 22), label);
    }
    toolBar_->Realize();
}

P_ViewDiary::Handler P_ViewDiary::HandlerOf(Command command)
{
    static const Handler handlers[CommandCount] = {
        &P_ViewDiary::OnRecordingFixes, &P_ViewDiary::OnReload, nullptr /* export */,
        &P_ViewDiary::OnPageSetup, &P_ViewDiary::OnPrintPreview, &P_ViewDiary::OnPrint,
        &P_ViewDiary::OnPreviousYear, &P_ViewDiary::OnNextYear, &P_ViewDiary::OnPreviousMonth,
        &P_ViewDiary::OnNextMonth, &P_ViewDiary::OnPreviousWeek, &P_ViewDiary::OnNextWeek,
        &P_ViewDiary::OnPreviousDay, &P_ViewDiary::OnNextDay, &P_ViewDiary::OnPreviousPage,
        &P_ViewDiary::OnNextPage, &P_ViewDiary::OnTwoScreens, &P_ViewDiary::OnSimpleSearch,
        &P_ViewDiary::OnAdvancedSearch, &P_ViewDiary::OnClearSearch, &P_ViewDiary::OnSetting,
    };
    return handlers[command];
}

void P_ViewDiary::BindCommands()
{
    for (int c = 0; c < CommandCount; ++c) {
        const Command command = static_cast<Command>(c);
        const Handler handler = HandlerOf(command);
        if (handler)
            Bind(wxEVT_MENU, handler, this, CommandId(command));
        // Export comes alive with the export dialog.
        GetMenuBar()->Enable(CommandId(command), handler != nullptr);
    }
    datePicker_->Bind(wxEVT_DATE_CHANGED, &P_ViewDiary::OnDateChanged, this);
    dateList_->Bind(wxEVT_LISTBOX, &P_ViewDiary::OnDateListed, this);
    searchList_->Bind(wxEVT_LISTBOX, &P_ViewDiary::OnSavedSearch, this);
}

void P_ViewDiary::ShowStatus(const wxString& text)
{
    SetStatusText(text, 0);
}

void P_ViewDiary::LoadDiary()
{
    const bool found = book_.Load(index_);
    ApplyFrameSize(book_.settings);
    if (!found)
        return;
    FillDateList();
    criteria_.clear();
    printer_ = std::make_unique<wxHtmlEasyPrinting>(_("Print diary"), this);
    page1_.clear();
    page2_.clear();
    ReloadSavedSearches();
}

void P_ViewDiary::ApplyFrameSize(const wxArrayString& settings)
{
    SetSize(ViewerSettings::FrameSize(settings, "ViewDiary_FrameSizeWidth", "ViewDiary_FrameSizeHeight"));
}

void P_ViewDiary::FillDateList()
{
    dateList_->Set(book_.days.NewestFirst());
}

void P_ViewDiary::ShowAllRecords()
{
    book_.Activate(book_.records);
    FillDateList();
}

void P_ViewDiary::ReloadSavedSearches()
{
    wxArrayString names;
    savedSearchCriteria_.clear();
    for (const SavedSearches::Row& row : SavedSearches::Read(index_.ReadSearchList(diaryFolder_))) {
        names.push_back(row.name);
        savedSearchCriteria_.push_back(row.criteria);
    }
    searchList_->Set(names);
}

wxString P_ViewDiary::PickedDateText() const
{
    const wxDateTime day = datePicker_->GetValue();
    return day.IsValid() ? day.Format(_("%Y/%m/%d")) : wxString();
}

void P_ViewDiary::SetPicker(const wxDateTime& day)
{
    datePicker_->SetValue(day);
}

void P_ViewDiary::ShowDates(const wxString& date1, const wxString& date2)
{
    DayBook::Screens screens = book_.Render(index_, date1, date2);
    screen1Records_ = screens.records1;
    screen2Records_ = screens.records2;
    page1_ = screens.page1;
    page2_ = screens.page2;
    screen1_->SetPage(page1_);
    screen2_->SetPage(page2_);
}

void P_ViewDiary::MoveToListed(const wxString& date)
{
    wxDateTime day;
    if (!index_.ParseDate(date, day))
        return;
    SetPicker(day);
    ShowPickedDate();
}

void P_ViewDiary::ShowLatestDate()
{
    if (!book_.days.Dates().empty())
        MoveToListed(book_.days.Dates().Last());
}

void P_ViewDiary::ShowPickedDate()
{
    const DiaryDays::Pair pair = book_.days.ShowPicked(PickedDateText(), twoScreens_);
    wxDateTime day;
    if (pair.moved && index_.ParseDate(pair.first, day))
        SetPicker(day);
    ShowDates(pair.first, pair.second);
}

void P_ViewDiary::ShowCalendarDay(const wxDateTime& day)
{
    SetPicker(day);
    const wxDateTime next = day + wxDateSpan::Day();
    ShowDates(day.Format(_("%Y/%m/%d")), next.Format(_("%Y/%m/%d")));
}

void P_ViewDiary::StepCalendar(const wxDateSpan& span)
{
    wxDateTime day = datePicker_->GetValue();
    if (!day.IsValid())
        day = wxDateTime::Today();
    ShowCalendarDay(day.GetDateOnly() + span);
}

void P_ViewDiary::StepBack()
{
    const int p = book_.days.StepBack(PickedDateText(), twoScreens_);
    if (p >= 0)
        MoveToListed(book_.days.Dates()[p]);
}

void P_ViewDiary::StepForward()
{
    const int p = book_.days.StepForward(PickedDateText(), twoScreens_);
    if (p >= 0)
        MoveToListed(book_.days.Dates()[p]);
}

void P_ViewDiary::OnDateChanged(wxDateEvent& event)
{
    if (event.GetDate().IsValid())
        ShowCalendarDay(event.GetDate());
}

void P_ViewDiary::OnDateListed(wxCommandEvent& event)
{
    MoveToListed(event.GetString());
}

void P_ViewDiary::OnPreviousYear(wxCommandEvent&) { StepCalendar(wxDateSpan::Years(-1)); }
void P_ViewDiary::OnNextYear(wxCommandEvent&) { StepCalendar(wxDateSpan::Year()); }
void P_ViewDiary::OnPreviousMonth(wxCommandEvent&) { StepCalendar(wxDateSpan::Months(-1)); }
void P_ViewDiary::OnNextMonth(wxCommandEvent&) { StepCalendar(wxDateSpan::Month()); }
void P_ViewDiary::OnPreviousWeek(wxCommandEvent&) { StepCalendar(wxDateSpan::Weeks(-1)); }
void P_ViewDiary::OnNextWeek(wxCommandEvent&) { StepCalendar(wxDateSpan::Week()); }
void P_ViewDiary::OnPreviousDay(wxCommandEvent&) { StepCalendar(wxDateSpan::Days(-1)); }
void P_ViewDiary::OnNextDay(wxCommandEvent&) { StepCalendar(wxDateSpan::Day()); }
void P_ViewDiary::OnPreviousPage(wxCommandEvent&) { StepBack(); }
void P_ViewDiary::OnNextPage(wxCommandEvent&) { StepForward(); }

void P_ViewDiary::OnTwoScreens(wxCommandEvent&)
{
    twoScreens_ = !twoScreens_;
    // Each screen keeps the width that screen 1 had alone, as far as the
    // display allows: the framed designs are wider than half a frame of the
    // one-screen size and would be cut off at the right.
    const wxSize size = GetSize();
    if (twoScreens_) {
        const int room = wxDisplay(this).GetClientArea().GetRight() - GetPosition().x + 1;
        widenedBy_ = std::max(0, std::min(screen1_->GetSize().x, room - size.x));
    }
    screen2_->Show(twoScreens_);
    SetSize(size.x + (twoScreens_ ? widenedBy_ : -widenedBy_), size.y);
    if (!twoScreens_)
        widenedBy_ = 0;
    screen1_->GetParent()->Layout();
}
