/*
 * Lists the names of saved searches and finishes with the criteria of the one picked, using the
 * picked row as the index into criteria_.
 */
#include "grids/P_ViewOneCleckSearch.h"

#include "model/FieldMarks.h"

#include <wx/listbox.h>

P_ViewOneCleckSearch::P_ViewOneCleckSearch(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : FinitePicker(parent, id, wxDefaultPosition, wxDefaultSize, _("One Click Search"))
{
    SetClientSize(wxSize(GetClientSize().x, FromDIP(300)));
    List()->Bind(wxEVT_LISTBOX, &P_ViewOneCleckSearch::OnSelect, this);
}

P_ViewOneCleckSearch::~P_ViewOneCleckSearch() = default;

void P_ViewOneCleckSearch::LoadSearchList(const wxArrayString& lines)
{
    resultFlag = false;
    criteria_.clear();
    wxArrayString names;
    const wxString columnEnd(FieldMarks::FieldEnd);
    // Each line adds one name and one criteria text, even an empty one; leaving out either would
    // shift the later rows against their criteria.
    for (const wxString& line : lines) {
        names.Add(index_.GetField(line, columnEnd, 0));
        criteria_.Add(index_.GetField(line, columnEnd, 1));
    }
    ShowNames(names);
}

void P_ViewOneCleckSearch::OnSelect(wxCommandEvent& event)
{
    const int row = event.GetSelection();
    // wxWidgets reports a cleared selection as row -1.
    if (row < 0 || static_cast<size_t>(row) >= criteria_.size())
        return;
    if (criteria_[row].empty())
        FinishWithout();
    else
        Finish(criteria_[row]);
}
