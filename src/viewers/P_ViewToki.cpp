/*
 * Shows the diary as one run of entries cut into pages. TokiPages holds the step and the start of
 * each screen; a move changes the starts, and ShowScreens then renders both pages from the active
 * list. That list is the whole diary or, during a search, its results, so rendering is the same
 * for both. Page texts and their entries are kept as members, in step with what ShowScreens last
 * drew. A load sets the step and the length before it places the latest page.
 */
#include "viewers/P_ViewToki.h"

#include "common/FirstShowSize.h"
#include "model/Function.h"
#include "model/SettingsKeys.h"
#include "viewers/DateListBox.h"
#include "viewers/HtmlWindow.h"
#include "viewers/ViewerSettings.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

P_ViewToki::P_ViewToki(wxWindow* parent, DiaryReadAhead* ahead)
    : ViewerFrame(parent, _("Razi Rarar"))
{
    // Menus, tools and bindings share these ids, so they are made before any of them.
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();
    BuildPanel("ID_DATEPICKERCTRL1");
    BuildMenus();
    BuildTools();
    FinishFrame();
    BindCommands();
    // This also shows the latest page, so no separate call for a first page is needed.
    LoadDiary(ahead);
    FirstShowSize::Prepare(*this);
}

P_ViewToki::~P_ViewToki() = default;

void P_ViewToki::BuildMenus()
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
    item(file, CmdPrintPreviewAll, _("Print preview"));
    item(file, CmdPrintAll, _("Print"));
    item(file, CmdPrintPreview, _("Print preview of 1 page"));
    item(file, CmdPrint, _("Print of 1 page"));
    bar->Append(file, _("File"));

    auto* move = new wxMenu;
    // The text after the tab is the accelerator; F5 to F8 are not used by these menus.
    item(move, CmdFirstPage, _("Back to the first page\tF1"));
    item(move, CmdBackOne, _("Back to the one records\tF2"));
    item(move, CmdForwardOne, _("Go to the next records\tF3"));
    item(move, CmdLatestPage, _("Go to the latest page\tF4"));
    item(move, CmdPreviousPage, _("Back to the before page\tF9"));
    item(move, CmdNextPage, _("Go to the next page\tF10"));
    bar->Append(move, _("Move"));

    auto* view = new wxMenu;
    item(view, CmdTwoScreens, _("Diary on two screens\tF11"));
    bar->Append(view, _("View"));

    auto* search = new wxMenu;
    item(search, CmdSimpleSearch, _("Simple Search"));
    item(search, CmdAdvancedSearch, _("Advanced Search"));
    item(search, CmdClearSearch, _("Clear Search"));
    bar->Append(search, _("Search"));
    SetMenuBar(bar);
}

void P_ViewToki::BuildTools()
{
    // The tools that add to and subtract from the step have no menu item, like the settings tool.
    // Export, page setup and the print commands are the reverse: they are in the menu only.
    BuildToolBar({
        {CommandId(CmdFirstPage), wxTRANSLATE("Back to the first records"), "go-first.png"},
        {CommandId(CmdBackOne), wxTRANSLATE("Back to the before records"), "go-previous1.png"},
        {CommandId(CmdForwardOne), wxTRANSLATE("Go to the next records"), "go-next1.png"},
        {CommandId(CmdLatestPage), wxTRANSLATE("Go to the latest records"), "go-last.png"},
        {CommandId(CmdPreviousPage), wxTRANSLATE("Back to one page"), "go-previous.png"},
        {CommandId(CmdNextPage), wxTRANSLATE("Go to one page"), "go-next.png"},
        {wxID_ANY, nullptr, nullptr},
        {CommandId(CmdTwoScreens), wxTRANSLATE("Razi rarar on two screens"), "sys_view2.png"},
        {CommandId(CmdReload), wxTRANSLATE("Update the diary"), "reload.png"},
        {CommandId(CmdRecordingFixes), wxTRANSLATE("Recording fixes"), "sys_memo_simple.png"},
        {CommandId(CmdSimpleSearch), wxTRANSLATE("Simple Search"), "sys_simple_find.png"},
        {CommandId(CmdAdvancedSearch), wxTRANSLATE("Advanced Search"), "system-search.png"},
        {CommandId(CmdClearSearch), wxTRANSLATE("Clear Search"), "sys_clear.png"},
        {wxID_ANY, nullptr, nullptr},
        {CommandId(CmdAddOne), wxTRANSLATE("Add the number of display"), "sys_add.png"},
        {CommandId(CmdSubtractOne), wxTRANSLATE("Subtract the number of display"), "sys_remove.png"},
        {CommandId(CmdSetting), wxTRANSLATE("Setting"), "preferences-system.png"},
    });
}

P_ViewToki::Handler P_ViewToki::HandlerOf(Command command)
{
    // Indexed by Command, so the order must follow the enum: CmdLatestPage is 11 and OnLatestPage
    // stands at index 11. Inserting a command in the enum alone would shift every later one to a
    // wrong handler.
    static const Handler handlers[CommandCount] = {
        &P_ViewToki::OnRecordingFixes, &P_ViewToki::OnReload, &P_ViewToki::OnExport,
        &P_ViewToki::OnPageSetup, &P_ViewToki::OnPrintPreviewAll, &P_ViewToki::OnPrintAll,
        &P_ViewToki::OnPrintPreview, &P_ViewToki::OnPrint, &P_ViewToki::OnFirstPage,
        &P_ViewToki::OnBackOne, &P_ViewToki::OnForwardOne, &P_ViewToki::OnLatestPage,
        &P_ViewToki::OnPreviousPage, &P_ViewToki::OnNextPage, &P_ViewToki::OnTwoScreens,
        &P_ViewToki::OnSimpleSearch, &P_ViewToki::OnAdvancedSearch, &P_ViewToki::OnClearSearch,
        &P_ViewToki::OnAddOne, &P_ViewToki::OnSubtractOne, &P_ViewToki::OnSetting,
    };
    return handlers[command];
}

void P_ViewToki::BindCommands()
{
    for (int c = 0; c < CommandCount; ++c) {
        const Command command = static_cast<Command>(c);
        const Handler handler = HandlerOf(command);
        // Binding goes by id and needs no menu item, so the commands that are only tools get their
        // handlers here too. The menu test below is for Enable, which expects the item to exist.
        if (handler)
            Bind(wxEVT_MENU, handler, this, CommandId(command));
        // "Setting" is a tool only.
        if (GetMenuBar()->FindItem(CommandId(command)))
            GetMenuBar()->Enable(CommandId(command), handler != nullptr);
    }
    DatePicker()->Bind(wxEVT_DATE_CHANGED, &P_ViewToki::OnDateChanged, this);
    DateList()->Bind(wxEVT_LISTBOX, &P_ViewToki::OnDateListed, this);
    SearchList()->Bind(wxEVT_LISTBOX, &P_ViewToki::OnSavedSearch, this);
}

const RecordLines& P_ViewToki::Active() const
{
    // The search itself is tested, not its results, so a search that finds nothing gives an empty
    // list rather than the whole diary. The reference is to a member and follows the next load or
    // search.
    return search_.IsEmpty() ? read_.records : searchResults_;
}

void P_ViewToki::ShowDateTable()
{
    // The dates come from pages_, which the read receives along with the records.
    DateList()->Set(pages_.NewestFirst());
}

void P_ViewToki::ShowStep()
{
    // TRANSLATORS: %d is the number of entries one page steps by.
    const wxString text = wxString::Format(_("Display: %d"), static_cast<int>(pages_.Step()));
    // The count's field is as wide as its text, which a share of the bar
    // would cut off in a narrow frame.
    const int widths[] = {-1, GetStatusBar()->GetTextExtent(text + "0").x + FromDIP(24)};
    // The width of -1 gives the first field all the space the count leaves. The "0" added for
    // measuring leaves room for one more digit. The widths are set on every call because the text
    // grows, for instance when the step goes from 9 to 10.
    GetStatusBar()->SetStatusWidths(2, widths);
    ShowStatus(text, 1);
}

void P_ViewToki::LoadDiary(DiaryReadAhead* ahead)
{
    // The paging object is passed in with the read, so its date table belongs to the same records.
    const bool found = read_.Load(index_, ahead, nullptr, &pages_);
    SetConfiguredSize(ViewerSettings::FrameSize(read_.settings, SettingsKeys::ViewToki_FrameSizeWidth, SettingsKeys::ViewToki_FrameSizeHeight));
    // The frame size and the step are set even when no diary is found; everything after the test
    // below keeps its former state in that case.
    pages_.SetStep(Function::ReadNumber(index_.GetSettingValue(read_.viewSettings, SettingsKeys::VIEW_STEP)));
    if (!found)
        return;
    ShowDateTable();
    // This has to come before ShowScreens, as Active() would otherwise still choose the old search
    // results.
    search_ = SearchChoice();
    pages_.SetLength(read_.records.size());
    MakePrinter();
    ReloadSavedSearches();
    ShowStep();
    // The latest page depends on the step and the length, both set above.
    pages_.LatestPage(read_.records.size());
    ShowScreens();
}

wxString P_ViewToki::RenderPage(long start, wxArrayString& lines)
{
    // PageAt turns the start into a first entry and a count. The same slice is rendered and handed
    // back through lines, so the entries offered for editing are those on the page.
    const TokiPages::Range range = pages_.PageAt(start);
    lines = Active().Slice(range.first, range.count);
    return index_.RenderTokiPage(lines, read_.viewSettings);
}

wxString P_ViewToki::RenderWholeList()
{
    // Takes the active list, so during a search only the results are printed. The starts and the
    // stored pages are not touched.
    return index_.RenderTokiPage(Active().ToArray(), read_.viewSettings);
}

void P_ViewToki::ShowScreens()
{
    // Both pages are rendered even when one screen is visible, so switching to two screens needs
    // no new rendering.
    page1_ = RenderPage(pages_.Start1(), screen1Records_);
    page2_ = RenderPage(pages_.Start2(), screen2Records_);
    ShowPages(page1_, page2_);
}

void P_ViewToki::ShowPickedDate()
{
    const wxDateTime day = DatePicker()->GetValue();
    // wxDateTime counts months from 0 and FindDate gets them from 1: March is 2 in wxDateTime and
    // goes in as 3. An invalid date counts as not found.
    const int position =
        day.IsValid() ? pages_.FindDate(day.GetYear(), day.GetMonth() + 1, day.GetDay()) : -1;
    if (position < 0) {
        // The message goes straight to the screens. The starts stay as they were, so the next move
        // continues from the earlier position.
        ShowPages(index_.RenderMessagePage(_("The target was not found."), read_.viewSettings),
                  index_.RenderMessagePage(wxString(), read_.viewSettings));
        return;
    }
    // The second screen goes on where the first ends: with the date's first entry at 40 and a step
    // of 5, the starts are 40 and 45.
    pages_.SetStarts(position, position + pages_.Step());
    ShowScreens();
}

void P_ViewToki::OnDateChanged(wxDateEvent&)
{
    // The picker already holds the new date when the event arrives, so the event's own date is not
    // needed.
    ShowPickedDate();
}

void P_ViewToki::OnDateListed(wxCommandEvent& event)
{
    wxDateTime day;
    if (!index_.ParseDate(event.GetString(), day))
        return;
    // Setting the picker from code sends no change event, so the date is shown by the call below.
    DatePicker()->SetValue(day);
    ShowPickedDate();
}

void P_ViewToki::OnFirstPage(wxCommandEvent&)
{
    // Like the other moves, this only changes the starts; nothing is visible until ShowScreens
    // renders from them.
    pages_.FirstPage();
    ShowScreens();
}

void P_ViewToki::OnBackOne(wxCommandEvent&)
{
    pages_.BackOne();
    ShowScreens();
}

void P_ViewToki::OnForwardOne(wxCommandEvent&)
{
    pages_.ForwardOne();
    ShowScreens();
}

void P_ViewToki::OnLatestPage(wxCommandEvent&)
{
    pages_.LatestPage(read_.records.size());
    ShowScreens();
}

void P_ViewToki::OnPreviousPage(wxCommandEvent&)
{
    // The number of screens is passed on because two of them show twice as many entries as one.
    pages_.PreviousPage(TwoScreens());
    ShowScreens();
}

void P_ViewToki::OnNextPage(wxCommandEvent&)
{
    pages_.NextPage(TwoScreens());
    ShowScreens();
}

void P_ViewToki::OnAddOne(wxCommandEvent&)
{
    // The step is also the page size, so both the count in the status bar and the pages have to be
    // drawn anew.
    pages_.AddOne();
    ShowStep();
    ShowScreens();
}

void P_ViewToki::OnSubtractOne(wxCommandEvent&)
{
    // The lower limit of the step is left to TokiPages; the count shown afterwards is read back
    // from it.
    pages_.SubtractOne();
    ShowStep();
    ShowScreens();
}

void P_ViewToki::OnTwoScreens(wxCommandEvent&)
{
    ToggleTwoScreens();
}
