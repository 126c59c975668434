#ifndef QUENVAR_COMMON_SEARCHDIALOG_H
#define QUENVAR_COMMON_SEARCHDIALOG_H

#include "common/SearchForm.h"
#include "common/SearchSession.h"
#include "services/Index.h"

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <vector>

class wxBoxSizer;
class wxButton;
class wxStaticText;

// What the simple and the advanced search dialog share: the search result
// handed back to the viewer, the session over the given lines, the common
// criterion controls and the ways out. The viewer reads `resultFlag`
// and, only when it is set, `results` and `criteria`.
class SearchDialog : public wxDialog {
public:
    ~SearchDialog() override;

    bool resultFlag = false;
    // The lines that passed the last search-button run.
    RecordLines results;
    // The criteria of the last run, as a text and as its nine parts.
    wxArrayString criteriaParts;
    wxString criteria;
    // The criteria of the last run as chosen, for the view to keep and hand
    // to its next search dialog.
    const SearchChoice& Choice() const { return session_->LastRun(); }

    // Reads the controls, keeps the criteria and returns the lines that pass.
    virtual RecordLines RunSearch() = 0;
    // Runs the date picker: the chosen day, or empty.
    wxString PickDate();
    void OnSearch();
    void OnCancel();

    const SearchForm& Form() const { return form_; }
    wxStaticText* StatusText() const { return status_; }

protected:
    struct Button {
        wxString label;
        std::function<void()> handler;
        // Where the button is kept, when the dialog needs it later.
        wxButton** kept = nullptr;
    };

    SearchDialog(wxWindow* parent, const wxString& title, const RecordLines& lines, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Runs `chosen` over the given lines and keeps its criteria.
    RecordLines Run(const SearchCriteria& chosen);
    // The foot row: the status text taking the spare width, "Search" (the
    // affirmative button), the dialog's own `middle` button and "Cancel"
    // (the escape button).
    wxBoxSizer* EndRow(wxWindow* parent, const Button& middle);
    // A row of buttons sharing its width, each calling its handler.
    wxBoxSizer* ButtonRow(wxWindow* parent, const std::vector<Button>& buttons);

    Index index_;
    wxString diaryFolder_;
    std::unique_ptr<SearchSession> session_;
    SearchForm form_;
    wxStaticText* status_ = nullptr;
};

#endif
