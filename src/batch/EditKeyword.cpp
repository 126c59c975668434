/*
 * Lets the user choose keywords from the diary's list and hands them back as cell text, together
 * with the scope they apply to. The list box is filled from keywords_ in the same order, so an
 * index in one is an index in the other. OK, a double click and Delete all end with resultFlag
 * set, and Cancel ends with it cleared, so the caller must read the flag before the text.
 */
#include "batch/EditKeyword.h"

#include "batch/FieldDialogLayout.h"
#include "common/DialogButtons.h"
#include "model/KeywordField.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

EditKeyword::EditKeyword(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxDialog(parent, id, _("Keyword:Edit"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    const wxString areas[] = {_("Apply only to this ID"), _("Applied to the ID of all that is displayed")};
    area_ = new wxRadioBox(panel, wxID_ANY, _("The editing area"), wxDefaultPosition, wxDefaultSize, 2, areas, 1,
                           wxRA_SPECIFY_ROWS);
    // Several entries can be selected at once, which is why OnOK asks about each entry instead of
    // for a single selection.
    list_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                          wxLB_EXTENDED | wxLB_HSCROLL | wxLB_NEEDED_SB);
    list_->SetMinSize(FromDIP(wxSize(100, 300)));

    DialogButtons buttons(this, panel);
    deleteButton_ = buttons.AddAtEnd(_("Delete"));
    cancelButton_ = buttons.AddCancel(_("Cancel"));
    okButton_ = buttons.AddOK(_("OK"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(area_, wxSizerFlags().Expand().Border(wxALL, 4));
    column->Add(list_, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 4));
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    FitFieldDialog(*this, panel, column);

    // scope follows the radio box only through this event; until the user picks an area it keeps
    // its initial value.
    area_->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { OnArea(); });
    // A double click takes the whole selection, just as the OK button does.
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    deleteButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });

    keywords_ = index_.ReadKeywordList(index_.diaryFolder);
    // A sorting style on the list box would break the match between its indexes and those of
    // keywords_.
    list_->Set(keywords_);
}

EditKeyword::~EditKeyword() = default;

void EditKeyword::OnArea()
{
    scope = area_->GetSelection() == 1 ? "All" : "Only";
}

void EditKeyword::OnOK()
{
    wxArrayString chosen;
    for (size_t i = 0; i < keywords_.size(); ++i)
        if (list_->IsSelected(static_cast<int>(i)))
            chosen.Add(keywords_[i]);
    // Choosing A and C gives "A,C,": the keywords are joined in stored form first, then turned
    // into the form a cell shows, in list order.
    resultText = KeywordField::ToCellText(KeywordField::Join(chosen));
    resultFlag = true;
    EndDialog(wxID_OK);
}

// An empty text with the flag set is a real result, no keywords, and differs from Cancel only by
// that flag.
void EditKeyword::OnDelete()
{
    resultText.clear();
    resultFlag = true;
    EndDialog(wxID_OK);
}

void EditKeyword::OnCancel()
{
    // resultText is left as it was, so the flag alone says that there is nothing to take over.
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}
