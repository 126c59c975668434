/*
 * Builds the day view's window and leads each choice of a date to ShowDates, which has the day
 * book render two pages and keeps them, with their records, for printing and editing. Dates move
 * in two ways: the picker and the year to day steps go by the calendar, while the page steps and
 * the date list go from one listed date to another. The picker holds the current date for both, so
 * a step starts from it. Construction runs in a fixed order: ids, widgets, bindings, then the
 * first read and the first date shown.
 */
#include "viewers/P_ViewDiary.h"

#include "model/SettingsKeys.h"
#include "common/DayPicker.h"
#include "common/FirstShowSize.h"
#include "viewers/DateListBox.h"
#include "viewers/HtmlWindow.h"
#include "viewers/ViewerSettings.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/utils.h>

P_ViewDiary::P_ViewDiary(wxWindow* parent, DiaryReadAhead* ahead)
    : ViewerFrame(parent, _("Diary"))
{
    // The menus, the toolbar and the bindings all look their ids up through CommandId, so the ids
    // are made first.
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();
    BuildPanel("ID_DATEPICKERCTRL_CURRENTDATE");
    BuildMenus();
    BuildTools();
    FinishFrame();
    // Binding also enables or greys menu items, so the menu bar has to be set by now.
    BindCommands();
    LoadDiary(ahead);
    // LoadDiary fills the date list but shows no date, so the first page comes from here.
    ShowLatestDate();
    FirstShowSize::Prepare(*this);
}

P_ViewDiary::~P_ViewDiary() = default;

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
    // The text after the tab is the accelerator: F1 to F10 make these moves without the menu being
    // opened.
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

void P_ViewDiary::BuildTools()
{
    // wxTRANSLATE only marks a literal for the catalogue and leaves it unchanged, so these labels
    // are still untranslated when passed on. The entry with wxID_ANY and null strings belongs to
    // no command.
    BuildToolBar({
        {CommandId(CmdPreviousYear), wxTRANSLATE("Previous year"), "back_year.png"},
        {CommandId(CmdNextYear), wxTRANSLATE("Next year"), "go_year.png"},
        {CommandId(CmdPreviousMonth), wxTRANSLATE("Previous month"), "back_month.png"},
        {CommandId(CmdNextMonth), wxTRANSLATE("Next month"), "go_month.png"},
        {CommandId(CmdPreviousWeek), wxTRANSLATE("Previous week"), "back_week.png"},
        {CommandId(CmdNextWeek), wxTRANSLATE("Next week"), "go_week.png"},
        {CommandId(CmdPreviousDay), wxTRANSLATE("Previous day"), "back_day.png"},
        {CommandId(CmdNextDay), wxTRANSLATE("Next day"), "go_day.png"},
        {CommandId(CmdPreviousPage), wxTRANSLATE("Previous page"), "go-previous.png"},
        {CommandId(CmdNextPage), wxTRANSLATE("Next page"), "go-next.png"},
        {wxID_ANY, nullptr, nullptr},
        {CommandId(CmdTwoScreens), wxTRANSLATE("Diary on two screens"), "sys_view_oneday_two_window.png"},
        {CommandId(CmdReload), wxTRANSLATE("Update the diary"), "reload.png"},
        {CommandId(CmdRecordingFixes), wxTRANSLATE("Recording fixes"), "sys_memo_simple.png"},
        {CommandId(CmdSimpleSearch), wxTRANSLATE("Simple Search"), "sys_simple_find.png"},
        {CommandId(CmdAdvancedSearch), wxTRANSLATE("Advanced Search"), "system-search.png"},
        {CommandId(CmdClearSearch), wxTRANSLATE("Clear Search"), "sys_clear.png"},
        {CommandId(CmdSetting), wxTRANSLATE("Setting"), "preferences-system.png"},
    });
}

P_ViewDiary::Handler P_ViewDiary::HandlerOf(Command command)
{
    // The command is the index, so this order must match the Command enum: CmdTwoScreens is 16 and
    // finds OnTwoScreens at index 16. A new command needs its handler at the same place. Entries
    // missing at the end would be null, which BindCommands treats as a command without a handler.
    static const Handler handlers[CommandCount] = {
        &P_ViewDiary::OnRecordingFixes, &P_ViewDiary::OnReload, &P_ViewDiary::OnExport,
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
        // wxEVT_TOOL is the same event type as wxEVT_MENU, so one binding serves both the menu
        // item and the tool with its id.
        if (handler)
            Bind(wxEVT_MENU, handler, this, CommandId(command));
        // A command without a handler stays visible in the menu but greyed. Each command needs a
        // menu item here, as Enable expects to find the id.
        GetMenuBar()->Enable(CommandId(command), handler != nullptr);
    }
    DatePicker()->Bind(wxEVT_DATE_CHANGED, &P_ViewDiary::OnDateChanged, this);
    DateList()->Bind(wxEVT_LISTBOX, &P_ViewDiary::OnDateListed, this);
    SearchList()->Bind(wxEVT_LISTBOX, &P_ViewDiary::OnSavedSearch, this);
}

void P_ViewDiary::LoadDiary(DiaryReadAhead* ahead)
{
    // When nothing is found, only the frame size is applied; the date list, the search and the
    // page texts stay as they are.
    const bool found = book_.Load(index_, ahead);
    ApplyFrameSize(book_.settings);
    if (!found)
        return;
    FillDateList();
    // The old search results came from the previous read, so the search is dropped with it.
    search_ = SearchChoice();
    MakePrinter();
    // This empties the stored texts, not the screens. Callers go on to ShowLatestDate or
    // ShowPickedDate, which fill them again.
    page1_.clear();
    page2_.clear();
    ReloadSavedSearches();
}

void P_ViewDiary::ApplyFrameSize(const wxArrayString& settings)
{
    SetConfiguredSize(ViewerSettings::FrameSize(settings, SettingsKeys::ViewDiary_FrameSizeWidth, SettingsKeys::ViewDiary_FrameSizeHeight));
}

void P_ViewDiary::FillDateList()
{
    DateList()->Set(book_.days.NewestFirst());
}

void P_ViewDiary::ShowAllRecords()
{
    // The book goes back to all its days first, because FillDateList copies the days it holds at
    // that moment.
    book_.ShowAll();
    FillDateList();
}

wxString P_ViewDiary::PickedDateText() const
{
    const wxDateTime day = DatePicker()->GetValue();
    return day.IsValid() ? day.Format(_("%Y/%m/%d")) : wxString();
}

void P_ViewDiary::SetPicker(const wxDateTime& day)
{
    // Setting a wxDatePickerCtrl from code sends no change event, so OnDateChanged does not run
    // again and callers show the date themselves.
    DatePicker()->SetValue(day);
}

void P_ViewDiary::ShowDates(const wxString& date1, const wxString& date2)
{
    // Every date change ends here. The records and pages are stored together, so editing and
    // printing work on the same dates that the screens show.
    DayBook::Screens screens = book_.Render(index_, date1, date2);
    screen1Records_ = screens.records1;
    screen2Records_ = screens.records2;
    page1_ = screens.page1;
    page2_ = screens.page2;
    ShowPages(page1_, page2_);
}

void P_ViewDiary::MoveToListed(const wxString& date)
{
    wxDateTime day;
    // Text that does not parse as a date leaves the picker and the screens untouched.
    if (!index_.ParseDate(date, day))
        return;
    SetPicker(day);
    ShowPickedDate();
}

void P_ViewDiary::ShowLatestDate()
{
    // The last index is taken as the latest day: with 5 days that is index 4. Without days nothing
    // happens.
    if (book_.days.Count() > 0)
        MoveToListed(book_.days.DateAt(book_.days.Count() - 1));
}

void P_ViewDiary::ShowPickedDate()
{
    // The day list settles which dates are shown, given the picker's text and whether two screens
    // are on.
    const DiaryDays::Pair pair = book_.days.ShowPicked(PickedDateText(), TwoScreens());
    wxDateTime day;
    // When another date took the place of the picked one, the picker follows it; otherwise the
    // next step would start from a day that is not on the screen.
    if (pair.moved && index_.ParseDate(pair.first, day))
        SetPicker(day);
    ShowDates(pair.first, pair.second);
}

void P_ViewDiary::ShowCalendarDay(const wxDateTime& day)
{
    SetPicker(day);
    // The second date is the next calendar day whether or not it has entries: 2024/02/28 is paired
    // with 2024/02/29. ShowPickedDate takes its pair from the listed days instead.
    const wxDateTime next = day + wxDateSpan::Day();
    ShowDates(day.Format(_("%Y/%m/%d")), next.Format(_("%Y/%m/%d")));
}

void P_ViewDiary::StepCalendar(const wxDateSpan& span)
{
    wxDateTime day = DatePicker()->GetValue();
    // A picker without a date steps from today.
    if (!day.IsValid())
        day = wxDateTime::Today();
    // A step past the diary's first or last day keeps the day, as the
    // picker's calendar does.
    const wxDateTime stepped = day.GetDateOnly() + span;
    // The check comes before anything is changed, so a refused step only rings the bell. Month
    // steps stop at the end of a shorter month: from 2023/03/31 one month back gives 2023/02/28,
    // and one month forward from there gives 2023/03/28, not the 31st.
    if (!DayPicker::Offers(stepped)) {
        wxBell();
        return;
    }
    ShowCalendarDay(stepped);
}

void P_ViewDiary::StepBack()
{
    // The answer is an index into the listed days, and a negative one means there is no page to go
    // to, so the view stays put.
    const int p = book_.days.StepBack(PickedDateText(), TwoScreens());
    if (p >= 0)
        MoveToListed(book_.days.DateAt(p));
}

void P_ViewDiary::StepForward()
{
    // Works as StepBack does, towards later days.
    const int p = book_.days.StepForward(PickedDateText(), TwoScreens());
    if (p >= 0)
        MoveToListed(book_.days.DateAt(p));
}

void P_ViewDiary::OnDateChanged(wxDateEvent& event)
{
    // A day picked by hand is shown as it is, even without entries, since ShowCalendarDay does not
    // look for a listed date.
    if (event.GetDate().IsValid())
        ShowCalendarDay(event.GetDate());
}

void P_ViewDiary::OnDateListed(wxCommandEvent& event)
{
    MoveToListed(event.GetString());
}

// The eight calendar commands differ only in the span they add; StepCalendar does the range check
// for all of them.
void P_ViewDiary::OnPreviousYear(wxCommandEvent&) { StepCalendar(wxDateSpan::Years(-1)); }
void P_ViewDiary::OnNextYear(wxCommandEvent&) { StepCalendar(wxDateSpan::Year()); }
void P_ViewDiary::OnPreviousMonth(wxCommandEvent&) { StepCalendar(wxDateSpan::Months(-1)); }
void P_ViewDiary::OnNextMonth(wxCommandEvent&) { StepCalendar(wxDateSpan::Month()); }
void P_ViewDiary::OnPreviousWeek(wxCommandEvent&) { StepCalendar(wxDateSpan::Weeks(-1)); }
void P_ViewDiary::OnNextWeek(wxCommandEvent&) { StepCalendar(wxDateSpan::Week()); }
void P_ViewDiary::OnPreviousDay(wxCommandEvent&) { StepCalendar(wxDateSpan::Days(-1)); }
void P_ViewDiary::OnNextDay(wxCommandEvent&) { StepCalendar(wxDateSpan::Day()); }
// The page commands follow the listed days, so during a search they move among the days with
// results.
void P_ViewDiary::OnPreviousPage(wxCommandEvent&) { StepBack(); }
void P_ViewDiary::OnNextPage(wxCommandEvent&) { StepForward(); }

void P_ViewDiary::OnTwoScreens(wxCommandEvent&)
{
    ToggleTwoScreens();
}
