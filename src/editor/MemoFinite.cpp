/*
 * Fills the shared picker with the names that are not empty and ends it once a row is selected,
 * handing back the row's text.
 */
#include "editor/MemoFinite.h"

#include <wx/listbox.h>

MemoFinite::MemoFinite(const wxArrayString& names, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                       const wxSize& size)
    : FinitePicker(parent, id, pos, size, _("Fixed phrase"))
{
    List()->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnChoose(); });
    List()->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnChoose(); });
    // The sizers have fitted the picker to its list; the caller's size wins.
    if (size != wxDefaultSize)
        SetClientSize(size);

    // Leaving out empty names shifts the rows against `names`, so OnChoose hands back the row's
    // text and not its position.
    wxArrayString kept;
    for (const wxString& name : names)
        if (!name.empty())
            kept.Add(name);
    ShowNames(kept);
}

MemoFinite::~MemoFinite() = default;

void MemoFinite::OnChoose()
{
    const int row = List()->GetSelection();
    // An event without a selected row leaves the picker open.
    if (row != wxNOT_FOUND)
        Finish(List()->GetString(row));
}
