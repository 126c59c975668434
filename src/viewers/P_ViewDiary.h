#ifndef QUENVAR_VIEWERS_P_VIEWDIARY_H
#define QUENVAR_VIEWERS_P_VIEWDIARY_H

#include "viewers/DayBook.h"
#include "viewers/ViewerFrame.h"

#include <wx/datetime.h>

class DiaryReadAhead;
class wxDateEvent;

// The day view: the diary one date at a time, on one screen or on two side
// by side. It reads every month file when it opens, at "Reload" and after
// its settings change; moving between dates, searching and choosing an
// entry to edit work on what it read.
class P_ViewDiary : public ViewerFrame {
public:
    // Its first read of the diary comes from `ahead` where it has one (the
    // start windows).
    explicit P_ViewDiary(wxWindow* parent, DiaryReadAhead* ahead = nullptr);
    ~P_ViewDiary() override;

    // Every command of the menus and the toolbar; a menu item and its tool
    // share the id ("Update the diary" is "Reload").
    enum Command {
        CmdRecordingFixes, CmdReload, CmdExport, CmdPageSetup, CmdPrintPreview, CmdPrint,
        CmdPreviousYear, CmdNextYear, CmdPreviousMonth, CmdNextMonth, CmdPreviousWeek, CmdNextWeek,
        CmdPreviousDay, CmdNextDay, CmdPreviousPage, CmdNextPage,
        CmdTwoScreens, CmdSimpleSearch, CmdAdvancedSearch, CmdClearSearch, CmdSetting,
        CommandCount
    };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    // Reads the diary anew; the view keeps showing what it showed.
    void LoadDiary(DiaryReadAhead* ahead = nullptr);
    // Shows the picker's date with the listed date after it; a date without
    // entries gives way to the nearest listed one before it.
    void ShowPickedDate();
    // Sets the picker to the day and shows it with the calendar day after it.
    void ShowCalendarDay(const wxDateTime& day);
    void StepBack();
    void StepForward();
    // Shows the two dates ("YYYY/MM/DD", or DiaryDays::NoDate) on the screens.
    void ShowDates(const wxString& date1, const wxString& date2);

    // What the view holds, for tests and the openers.
    const DayBook& Book() const { return book_; }
    const wxString& Page1() const { return page1_; }
    const wxString& Page2() const { return page2_; }
    const wxArrayString& Screen1Records() const { return screen1Records_; }
    const wxArrayString& Screen2Records() const { return screen2Records_; }
    // The picker's date as the view reads it ("YYYY/MM/DD"), empty without one.
    wxString PickedDateText() const;

private:
    using Handler = void (P_ViewDiary::*)(wxCommandEvent&);
    static Handler HandlerOf(Command command);
    void BuildMenus();
    void BuildTools();
    void BindCommands();

    void ApplyFrameSize(const wxArrayString& settings);
    void FillDateList();
    // The date list and the groups from every record read, as without a
    // search.
    void ShowAllRecords();
    void SetPicker(const wxDateTime& day);
    // Sets the picker to a listed date and shows it with its pairing.
    void MoveToListed(const wxString& date);
    void ShowLatestDate();
    void StepCalendar(const wxDateSpan& span);
    // Shows the results of a search over all records.
    void ApplySearch(const SearchChoice& search, const RecordLines& results);

    void OnDateChanged(wxDateEvent& event);
    void OnDateListed(wxCommandEvent& event);
    void OnSavedSearch(wxCommandEvent& event);
    void OnRecordingFixes(wxCommandEvent& event);
    void OnReload(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPageSetup(wxCommandEvent& event);
    void OnPrintPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnPreviousYear(wxCommandEvent& event);
    void OnNextYear(wxCommandEvent& event);
    void OnPreviousMonth(wxCommandEvent& event);
    void OnNextMonth(wxCommandEvent& event);
    void OnPreviousWeek(wxCommandEvent& event);
    void OnNextWeek(wxCommandEvent& event);
    void OnPreviousDay(wxCommandEvent& event);
    void OnNextDay(wxCommandEvent& event);
    void OnPreviousPage(wxCommandEvent& event);
    void OnNextPage(wxCommandEvent& event);
    void OnTwoScreens(wxCommandEvent& event);
    void OnSimpleSearch(wxCommandEvent& event);
    void OnAdvancedSearch(wxCommandEvent& event);
    void OnClearSearch(wxCommandEvent& event);
    void OnSetting(wxCommandEvent& event);

    DayBook book_;
    wxString page1_;
    wxString page2_;
    wxArrayString screen1Records_;
    wxArrayString screen2Records_;
    wxWindowID commandIds_[CommandCount];
};

#endif
