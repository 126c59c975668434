#include "grids/GridOpeners.h"

#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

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
    if (open && open->HasUnsavedChanges()) {
        open->Raise();
        return _("The editor holds changes that are not saved.");
    }
    // The entry as stored now: the grid may show what was read before a
    // later change.
    wxString stored;
    if (!isNew && !index.FindStoredEntry(record, stored))
        return _("The entry is no longer stored.");
    slots_[Editor].ShowOrCreate([parent] { return new P_QuenvarMemo(parent); });
    dynamic_cast<P_QuenvarMemo*>(slots_[Editor].Get())->SetEntry(isNew, when, stored);
    return wxString();
}
