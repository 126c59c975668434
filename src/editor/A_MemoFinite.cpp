/*
 * Reads the diary's phrase list once, shows the names in the base class's list, and finishes with
 * the content of the phrase at the selected row, so phrases_ must keep the order of the names
 * shown.
 */
#include "editor/A_MemoFinite.h"

#include <wx/listbox.h>

A_MemoFinite::A_MemoFinite(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : FinitePicker(parent, id, pos, size, _("Fixed phrase"))
{
    phrases_ = FinitePhrases::Read(index_.ReadFiniteList(index_.diaryFolder));
    wxArrayString names;
    for (const FinitePhrases::Phrase& phrase : phrases_)
        names.Add(phrase.name);
    ShowNames(names);
    List()->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        const int row = event.GetSelection();
        if (row >= 0 && row < static_cast<int>(phrases_.size()))
            Finish(phrases_[row].content);
    });
}

A_MemoFinite::~A_MemoFinite() = default;
