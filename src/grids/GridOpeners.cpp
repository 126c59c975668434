/*
 * Opens entries in an editor, a multi viewer or a text viewer, each kept in a slot indexed by
 * Kind. OpenEntry passes a request on to EditEntry, ShowPage or ShowText. Each of these does
 * nothing when its slot is empty and mayCreate is false; otherwise the slot shows or creates the
 * window, which is then filled. Only the editor path can return a message.
 */
#include "grids/GridOpeners.h"

#include "editor/P_QuenvarMemo.h"
#include "model/EntryFieldKeys.h"
#include "services/Index.h"
#include "viewers/EntryText.h"
#include "viewers/P_MultiViewer.h"
#include "viewers/P_TextViewer.h"

#include <wx/intl.h>

int GridOpeners::KindOf(const wxString& action)
{
    if (action == "Memo")
        return Editor;
    if (action == "MultiViewer")
        return MultiViewer;
    if (action == "TextViewer")
        return TextViewer;
    return -1;
}

wxString GridOpeners::EditEntry(wxWindow* parent, Index& index, bool isNew, const wxDateTime& when,
                                const wxString& record, bool mayCreate)
{
    auto* open = dynamic_cast<P_QuenvarMemo*>(slots_[Editor].Get());
    if (!open && !mayCreate)
        return wxString();
    // Asked before the store is read or a window is shown, so a refusal leaves the open editor's
    // contents as they are. `open` is null here when no editor exists yet.
    if (const wxString refused = P_QuenvarMemo::RefuseOtherEntry(open); !refused.empty())
        return refused;
    // The entry as stored now: the grid may show what was read before a
    // later change.
    wxString stored;
    // Looked up before the window is created, so a missing entry does not leave an empty editor
    // behind. For a new entry `stored` stays empty.
    if (!isNew && !index.FindStoredEntry(record, stored))
        return _("The entry is no longer stored.");
    slots_[Editor].ShowOrCreate([parent] { return new P_QuenvarMemo(parent); });
    // The slot is read again because `open` is still null when the editor was created just now.
    dynamic_cast<P_QuenvarMemo*>(slots_[Editor].Get())->SetEntry(isNew, when, stored);
    return wxString();
}

void GridOpeners::ShowPage(wxWindow* parent, const wxArrayString& records, const wxArrayString& viewSettings,
                           bool diaryStyle, bool mayCreate)
{
    if (!mayCreate && !slots_[MultiViewer].Get())
        return;
    auto* viewer = dynamic_cast<P_MultiViewer*>(
        slots_[MultiViewer].ShowOrCreate([parent] { return new P_MultiViewer(parent); }));
    if (diaryStyle)
        viewer->SetDiaryStyle(true);
    viewer->AddPage(records, viewSettings);
}

void GridOpeners::ShowText(wxWindow* parent, Index& index, const wxArrayString& records, bool mayCreate)
{
    if (!mayCreate && !slots_[TextViewer].Get())
        return;
    auto* viewer =
        dynamic_cast<P_TextViewer*>(slots_[TextViewer].ShowOrCreate([parent] { return new P_TextViewer(parent); }));
    viewer->SetText(EntryText::Of(index, records));
}

wxString GridOpeners::OpenEntry(int kind, wxWindow* parent, Index& index, const wxString& record,
                                const wxArrayString& pageRecords, const wxArrayString& viewSettings, bool mayCreate)
{
    if (kind == Editor)
        return EditEntry(parent, index, false, index.ToDateTime(index.GetRecordField(record, EntryFieldKeys::Time)), record,
                         mayCreate);
    // Any other kind, such as the -1 of KindOf, opens nothing and returns the empty text.
    if (kind == MultiViewer)
        ShowPage(parent, pageRecords, viewSettings, false, mayCreate);
    else if (kind == TextViewer)
        ShowText(parent, index, wxArrayString(1, &record), mayCreate);
    return wxString();
}
