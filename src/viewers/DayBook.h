#ifndef QUENVAR_VIEWERS_DAYBOOK_H
#define QUENVAR_VIEWERS_DAYBOOK_H

#include "viewers/DiaryDays.h"
#include "viewers/DiaryRead.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class Index;

// What a day view has read and how it turns two dates into two pages; no
// window here, so the bench runs it as the view does.
class DayBook : public DiaryRead {
public:
    // Reads the diary (see DiaryRead), and with month files registered
    // builds the date list and the groups from every record (or takes
    // those `ahead` built).
    bool Load(Index& index, DiaryReadAhead* ahead = nullptr);

    // What the date list and the groups are built from: every record, or a
    // search's results (a copy is kept).
    void ShowAll();
    void ShowOnly(const RecordLines& results);
    // The records shown: every record, or the search's results.
    const RecordLines& Shown() const { return showingAll_ ? records : results_; }

    // The entries and pages of two dates; a date without entries (or
    // DiaryDays::NoDate) gets the not-found page.
    struct Screens {
        wxArrayString records1;
        wxArrayString records2;
        wxString page1;
        wxString page2;
    };
    Screens Render(Index& index, const wxString& date1, const wxString& date2) const;
    // The not-found page in the view's colours.
    wxString NotFoundPage(Index& index) const;

    DiaryDays days;

private:
    // Every record shown again; the date groups are the caller's.
    void ForgetResults();

    RecordLines results_;
    bool showingAll_ = true;
};

#endif
