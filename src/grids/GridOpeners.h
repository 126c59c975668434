#ifndef QUENVAR_GRIDS_GRIDOPENERS_H
#define QUENVAR_GRIDS_GRIDOPENERS_H

#include "common/FrameSlot.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

class Index;
class wxWindow;

// The windows a grid view opened for one mouse button: an entry editor, a
// multi viewer and a text viewer, each reused while it is open. Each
// operation returns what the status bar should say, empty when all went.
class GridOpeners {
public:
    enum Kind { Editor, MultiViewer, TextViewer, KindCount };

    // The kind an action text of the settings names ("Memo",
    // "MultiViewer", "TextViewer", exactly); -1 for any other text.
    static int KindOf(const wxString& action);

    wxFrame* Open(Kind kind) const { return slots_[kind].Get(); }

    // A new entry at `when`, or the stored entry `record` as it is stored
    // now. An open editor that holds unsaved changes keeps them: it is
    // raised and the entry is not put into it. With `mayCreate` false
    // nothing happens unless an editor is open.
    wxString EditEntry(wxWindow* parent, Index& index, bool isNew, const wxDateTime& when, const wxString& record,
                       bool mayCreate = true);

    // The records as one page of a multi viewer, in the day view's style
    // when `diaryStyle` (else in the style the viewer has).
    void ShowPage(wxWindow* parent, const wxArrayString& records, const wxArrayString& viewSettings,
                  bool diaryStyle, bool mayCreate = true);
    // The records as plain text in a text viewer.
    void ShowText(wxWindow* parent, Index& index, const wxArrayString& records, bool mayCreate = true);

    // The window of `kind` given one stored entry: the editor opens it, the
    // multi viewer shows `pageRecords` as a page, the text viewer its text.
    // Returns what the status bar should say.
    wxString OpenEntry(int kind, wxWindow* parent, Index& index, const wxString& record,
                       const wxArrayString& pageRecords, const wxArrayString& viewSettings, bool mayCreate = true);

private:
    FrameSlot slots_[KindCount];
};

#endif
