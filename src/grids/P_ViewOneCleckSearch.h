#ifndef QUENVAR_GRIDS_P_VIEWONECLECKSEARCH_H
#define QUENVAR_GRIDS_P_VIEWONECLECKSEARCH_H

#include "editor/FinitePicker.h"
#include "services/Index.h"

// The grid views' "One Click Search": lists the names of the saved
// searches and hands back, as `resultText`, the criteria of the one
// picked. Picking a row is the choice; there is no OK button. A saved
// search without criteria is no choice.
class P_ViewOneCleckSearch : public FinitePicker {
public:
    P_ViewOneCleckSearch(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);
    ~P_ViewOneCleckSearch() override;

    // The lines of search_list.cfg: name and criteria, each followed by
    // U+0007.
    void LoadSearchList(const wxArrayString& lines);

private:
    void OnSelect(wxCommandEvent& event);

    Index index_;
    wxArrayString criteria_;
};

#endif
