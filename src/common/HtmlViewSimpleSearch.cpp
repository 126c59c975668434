/*
 * Builds the simple search window from the date, keyword and text boxes of the form_ it shares
 * with SearchDialog, and carries criteria both ways between that form and session_. On opening,
 * session_ turns the last choice into criteria for form_ to show; on a search, form_ is read into
 * fresh criteria that go to Run. Clearing resets the form and the status label.
 */
#include "common/HtmlViewSimpleSearch.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

HtmlViewSimpleSearch::HtmlViewSimpleSearch(const SearchChoice& last, const RecordLines& lines,
                                           wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : SearchDialog(parent, _("Simple Search"), lines, id, pos, size)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    const wxSizerFlags expand = wxSizerFlags().Expand().Border(wxALL, 5);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    upper->Add(form_.BuildDateBox(panel, [this] { return PickDate(); }), expand);
    upper->Add(form_.BuildKeywordBox(panel, *session_, 2), wxSizerFlags(expand).Proportion(1));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(upper, wxSizerFlags(1).Expand());
    column->Add(form_.BuildStringBox(panel), expand);
    column->Add(EndRow(panel, {_("Clear"), [this] { ClearControls(); }}), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);

    // Comes last, because showing criteria writes into controls that the Build calls above create.
    LoadCriteria(last);
}

HtmlViewSimpleSearch::~HtmlViewSimpleSearch() = default;

RecordLines HtmlViewSimpleSearch::RunSearch()
{
    SearchCriteria chosen;
    form_.Read(*session_, chosen);
    return Run(chosen);
}

void HtmlViewSimpleSearch::LoadCriteria(const SearchChoice& last)
{
    // With no last choice the controls stay as they were built.
    if (!last.IsEmpty())
        form_.Show(*session_, session_->Read(last));
}

void HtmlViewSimpleSearch::ClearControls()
{
    form_.Clear();
    status_->SetLabel(wxString());
}
