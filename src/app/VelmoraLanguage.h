#ifndef QUENVAR_APP_VELMORALANGUAGE_H
#define QUENVAR_APP_VELMORALANGUAGE_H

#include "services/Index.h"

#include <wx/dialog.h>

class wxCommandEvent;
class wxListBox;

// The modal "Locale" dialog: lists the languages the installation has
// catalogs for and hands back the locale code of the one picked.
class VelmoraLanguage : public wxDialog {
public:
    VelmoraLanguage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);

    bool resultFlag = false;
    wxString resultCode;

    wxListBox* LanguageList() const { return list_; }

private:
    void OnListSelect(wxCommandEvent& event);
    void OnListDoubleClick(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void SetCodeFromName(const wxString& name);
    // Marks the language in use (at the very first start the system's), so
    // that OK without a click keeps it: GTK would otherwise select the first
    // row when the list gets the focus.
    void PreselectLanguageInUse();

    Index index_;
    wxListBox* list_ = nullptr;
};

#endif
