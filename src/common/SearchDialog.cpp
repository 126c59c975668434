/*
 * Ties a dialog's controls to a search session and reports the outcome through public fields. The
 * constructor builds the session, which Run and Choice dereference without a test. OnSearch stores
 * what the derived RunSearch returns and sets the flag before it ends the dialog, so a viewer that
 * sees the flag also finds the lines. Run is the step that refreshes the criteria text and parts.
 */
#include "common/SearchDialog.h"

#include "common/DialogButtons.h"
#include "common/EditDateCalendar.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

SearchDialog::SearchDialog(wxWindow* parent, const wxString& title, const RecordLines& lines, wxWindowID id,
                           const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, title, pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    diaryFolder_ = index_.diaryFolder;
    session_ = std::make_unique<SearchSession>(index_.ReadKeywordList(diaryFolder_), lines);
}

SearchDialog::~SearchDialog() = default;

wxString SearchDialog::PickDate()
{
    return EditDateCalendar::Pick(this);
}

void SearchDialog::OnSearch()
{
    results = RunSearch();
    resultFlag = true;
    EndDialog(wxID_OK);
}

void SearchDialog::OnCancel()
{
    // Only the flag is cleared; results and criteria keep what the last run left.
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}

RecordLines SearchDialog::Run(const SearchCriteria& chosen)
{
    const RecordLines found = session_->Run(index_, chosen);
    // Copied after the run, because the session replaces both during it.
    criteria = session_->CriteriaText();
    criteriaParts = session_->CriteriaParts();
    return found;
}

wxBoxSizer* SearchDialog::EndRow(wxWindow* parent, const Button& middle)
{
    DialogButtons buttons(this, parent);
    status_ = new wxStaticText(parent, wxID_ANY, wxString());
    buttons.AddStatus(status_);
    wxButton* search = buttons.AddOK(_("Search"));
    wxButton* own = buttons.Add(middle.label);
    wxButton* cancel = buttons.AddCancel();
    search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSearch(); });
    // The handler is captured by copy: `middle` may be a temporary that is gone when the button is
    // clicked.
    own->Bind(wxEVT_BUTTON, [handler = middle.handler](wxCommandEvent&) { handler(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    return buttons.Row();
}

wxBoxSizer* SearchDialog::ButtonRow(wxWindow* parent, const std::vector<Button>& buttons)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const Button& spec : buttons) {
        auto* button = new wxButton(parent, wxID_ANY, spec.label);
        button->Bind(wxEVT_BUTTON, [handler = spec.handler](wxCommandEvent&) { handler(); });
        // A null `kept` means that the dialog needs no pointer to this button.
        if (spec.kept)
            *spec.kept = button;
        row->Add(button, wxSizerFlags(1).Border(wxALL, 4));
    }
    return row;
}
