/*
 * Switches a day view between the whole diary and a search's results, and renders two dates from
 * whichever is on view. The groups in `days` hold positions, so they must be built from the same
 * list that Shown() returns.
 */
#include "viewers/DayBook.h"

#include "services/Index.h"

#include <wx/intl.h>

bool DayBook::Load(Index& index, DiaryReadAhead* ahead)
{
    if (!DiaryRead::Load(index, ahead, &days))
        return false;
    // The read was handed `days` to fill, so no Build follows here. A failed read returns earlier
    // and leaves the results as they were.
    ForgetResults();
    return true;
}

void DayBook::ShowAll()
{
    ForgetResults();
    days.Build(records);
}

void DayBook::ForgetResults()
{
    results_ = RecordLines();
    showingAll_ = true;
}

void DayBook::ShowOnly(const RecordLines& results)
{
    results_ = results;
    showingAll_ = false;
    days.Build(results_);
}

wxString DayBook::NotFoundPage(Index& index) const
{
    return index.RenderMessagePage(_("The target was not found."), viewSettings);
}

DayBook::Screens DayBook::Render(Index& index, const wxString& date1, const wxString& date2) const
{
    Screens screens;
    screens.records1 = days.EntriesOf(date1, Shown());
    screens.records2 = days.EntriesOf(date2, Shown());
    screens.page1 = screens.records1.empty() ? NotFoundPage(index) : index.RenderDayPage(screens.records1, viewSettings);
    screens.page2 = screens.records2.empty() ? NotFoundPage(index) : index.RenderDayPage(screens.records2, viewSettings);
    return screens;
}
