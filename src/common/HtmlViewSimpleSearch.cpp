#include "common/HtmlViewSimpleSearch.h"

#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

HtmlViewSimpleSearch::HtmlViewSimpleSearch(const wxString& lastCriteria, const wxArrayString& lines,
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
    DialogButtons buttons(this, panel);
    status_ = new wxStaticText(panel, wxID_ANY, wxString());
    buttons.AddStatus(status_);
    wxButton* search = buttons.AddOK(_("Search"));
    wxButton* clear = buttons.Add(_("Clear"));
    wxButton* cancel = buttons.AddCancel();
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);

    search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSearch(); });
    clear->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ClearControls(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });

    LoadCriteria(lastCriteria);
}

HtmlViewSimpleSearch::~HtmlViewSimpleSearch() = default;

wxArrayString HtmlViewSimpleSearch::RunSearch()
{
    SearchCriteria chosen;
    form_.Read(*session_, chosen);
    return Run(chosen);
}

void HtmlViewSimpleSearch::LoadCriteria(const wxString& text)
{
    if (!text.empty())
        form_.Show(*session_, session_->Read(text));
}

void HtmlViewSimpleSearch::ClearControls()
{
    form_.Clear();
    status_->SetLabel(wxString());
}
