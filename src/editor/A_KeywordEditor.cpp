/*
 * Shows the diary's keyword list as free text and hands it back as lines. Index reads the list
 * when the dialog is built; after that the text control is the working copy, and clearing or
 * adding changes that text alone. OK splits the text into lines and writes them, and only after a
 * successful write are keywordLines and resultFlag set and the dialog closed. Cancel closes it and
 * leaves the file as it was.
 */
#include "editor/A_KeywordEditor.h"

#include "common/DialogButtons.h"
#include "common/Pictures.h"
#include "editor/KeywordLists.h"
#include "model/EntryFieldKeys.h"
#include "services/FileRefusalText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

A_KeywordEditor::A_KeywordEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Keyword Editor"), pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* notebook = new wxNotebook(this, wxID_ANY);
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL2");
    notebook->AddPage(page, _("Registry"));

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    clearButton_ = new wxBitmapButton(
        page, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "sys22_clear.png", 22),
        wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    clearButton_->SetToolTip(_("Clear"));
    addButton_ = new wxButton(page, wxID_ANY, _("Add a keyword previously used"));
    buttonRow->Add(clearButton_, wxSizerFlags().CenterVertical().Border(wxALL, 3));
    buttonRow->Add(addButton_, wxSizerFlags().CenterVertical().Border(wxALL, 3));

    auto* listBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Keyword List"));
    text_ = new wxTextCtrl(listBox->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                           FromDIP(wxSize(280, 300)), wxTE_MULTILINE);
    listBox->Add(text_, wxSizerFlags(1).Expand().Border(wxALL, 3));

    auto* pageColumn = new wxBoxSizer(wxVERTICAL);
    pageColumn->Add(buttonRow, wxSizerFlags().Expand());
    pageColumn->Add(listBox, wxSizerFlags(1).Expand().Border(wxALL, 3));
    page->SetSizer(pageColumn);

    DialogButtons endRow(this, this);
    cancelButton_ = endRow.AddCancel();
    okButton_ = endRow.AddOK();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(notebook, wxSizerFlags(1).Expand().Border(wxALL, 4));
    top->Add(endRow.Row(), wxSizerFlags().Expand());
    SetSizerAndFit(top);

    clearButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(); });
    addButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddPreviousKeywords(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });

    // Runs last because it fills text_, which is null until the page has been built.
    LoadKeywords();
}

A_KeywordEditor::~A_KeywordEditor() = default;

void A_KeywordEditor::LoadKeywords()
{
    wxString text;
    // Every keyword ends with a newline, the last one too, so keywords added to the text as loaded
    // start on a line of their own.
    for (const wxString& keyword : index_.ReadKeywordList(index_.diaryFolder))
        text << keyword << '\n';
    text_->ChangeValue(text);
}

void A_KeywordEditor::OnClear()
{
    text_->Clear();
}

// Every keyword the stored entries carry, oldest month first, appended
// once each at the end of the text; nothing is written.
void A_KeywordEditor::OnAddPreviousKeywords()
{
    wxArrayString fields;
    // The settings lines are handed to the listing of the data files, and the records are read
    // afresh at each press of the button.
    for (const wxString& record : index_.ReadAllRecordLines(index_.ListDataFiles(index_.ReadSettingLines()))) {
        const wxString field = index_.GetRecordField(record, EntryFieldKeys::Keyword);
        // An entry without a keyword gives an empty field, which is kept out of the harvest.
        if (!field.empty())
            fields.Add(field);
    }
    const wxArrayString keywords = KeywordLists::Harvest(fields);
    // Covers a diary without entries as well as entries without keywords; the text stays as it
    // was.
    if (keywords.empty()) {
        wxMessageBox(_("Keyword was not found"), _("Keyword Editor"), wxOK | wxCENTRE, this);
        return;
    }
    wxString added;
    for (const wxString& keyword : keywords)
        added << keyword << '\n';
    text_->AppendText(added);
}

void A_KeywordEditor::OnOK()
{
    // The same lines are written and then handed to the caller, so keywordLines and the file come
    // from one split of the text.
    const wxArrayString lines = KeywordLists::LinesOf(text_->GetValue());
    // A failed write returns before resultFlag is set, so the user can press OK again or cancel.
    if (!index_.WriteKeywordList(index_.diaryFolder, lines)) {
        wxMessageBox(WithFileRefusal(_("The keyword list could not be saved.\nThe list stays open so that nothing "
                                       "is lost."),
                                     index_.keywordListPath),
                     _("Keyword Editor"), wxOK | wxCENTRE, this);
        return;
    }
    keywordLines = lines;
    resultFlag = true;
    EndDialog(wxID_OK);
}

void A_KeywordEditor::OnCancel()
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}
