#ifndef QUENVAR_BATCH_DROPTARGET_H
#define QUENVAR_BATCH_DROPTARGET_H

#include <wx/dnd.h>

class wxTextCtrl;

// Puts the path of a file dropped on the hyperlink dialog's target box
// into that box, as dropped.
class DropTarget : public wxFileDropTarget {
public:
    explicit DropTarget(wxTextCtrl* targetBox);
    ~DropTarget() override;

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& fileNames) override;

    // The names of the last drop, joined without separator.
    wxString droppedNames;

private:
    wxTextCtrl* targetBox_;
};

#endif
