#ifndef QUENVAR_VIEWERS_MEMOSINGLESELECT_H
#define QUENVAR_VIEWERS_MEMOSINGLESELECT_H

#include "services/Index.h"

#include <wx/dialog.h>

class wxListBox;

// Picks one of several entries: lists their times in the order given, and
// the first selection ends the dialog. The caller reads `resultFlag` and
// `resultLine`; the close box hands back nothing.
class MemoSingleSelect : public wxDialog {
public:
    MemoSingleSelect(const wxArrayString& lines, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~MemoSingleSelect() override;

    bool resultFlag = false;
    wxString resultLine;

    wxListBox* List() const { return list_; }

    // Hands back the entry of the row and ends the dialog.
    void Choose(int row);

private:
    void OnClick(wxMouseEvent& event);

    Index index_;
    wxArrayString lines_;
    wxListBox* list_ = nullptr;
    bool userActed_ = false;
};

#endif
