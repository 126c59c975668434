#include "editor/A_FiniteEditor.h"

#include "editor/FinitePhrases.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const int NameColumn = 0;
const int ContentColumn = 1;

wxButton* AddButton(wxWindow* parent, wxSizer* row, const wxString& label)
{
    auto* button = new wxButton(parent, wxID_ANY, label);
    row->Add(button, wxSizerFlags().Border(wxALL, 3));
    return button;
}

}  // namespace

A_FiniteEditor::A_FiniteEditor(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, _("Setting"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* notebook = new wxNotebook(this, wxID_ANY);
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    notebook->AddPage(page, _("Fixed phrase"));

    auto* editBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Edit of the fixed phrase"));
    wxWindow* editParent = editBox->GetStaticBox();
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(editParent, wxID_ANY, _("Name:")), wxSizerFlags().CenterVertical().Border(wxALL, 3));
    nameField_ = new wxTextCtrl(editParent, wxID_ANY);
    nameRow->Add(nameField_, wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    editBox->Add(nameRow, wxSizerFlags().Expand());
    contentField_ = new wxTextCtrl(editParent, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(-1, 90)),
                                   wxTE_MULTILINE);
    editBox->Add(contentField_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    auto* editButtons = new wxBoxSizer(wxHORIZONTAL);
    editButtons->AddStretchSpacer();
    clearButton_ = AddButton(editParent, editButtons, _("Clear"));
    overrideButton_ = AddButton(editParent, editButtons, _("Override on DB"));
    saveInButton_ = AddButton(editParent, editButtons, _("Save in DB"));
    deleteButton_ = AddButton(editParent, editButtons, _("Delete from DB"));
    editBox->Add(editButtons, wxSizerFlags().Expand());

    auto* listBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Database of the fixed phrase"));
    wxWindow* listParent = listBox->GetStaticBox();
    grid_ = new wxGrid(listParent, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 200)));
    grid_->CreateGrid(5, 2, wxGrid::wxGridSelectCells);
    grid_->EnableEditing(true);
    grid_->EnableGridLines(true);
    grid_->SetDefaultCellFont(grid_->GetFont());
    grid_->SetDefaultCellTextColour(grid_->GetForegroundColour());
    // A content keeps its line breaks in the grid too: its cells show them
    // as lines and are edited in a field of several lines.
    auto* contentColumn = new wxGridCellAttr;
    contentColumn->SetEditor(new wxGridCellAutoWrapStringEditor);
    grid_->SetColAttr(ContentColumn, contentColumn);
    listBox->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    auto* listButtons = new wxBoxSizer(wxHORIZONTAL);
    listButtons->AddStretchSpacer();
    cancelButton_ = AddButton(listParent, listButtons, _("Cancel"));
    saveFileButton_ = AddButton(listParent, listButtons, _("Save file"));
    listBox->Add(listButtons, wxSizerFlags().Expand());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(editBox, wxSizerFlags(1).Expand().Border(wxALL, 4));
    column->Add(listBox, wxSizerFlags(2).Expand().Border(wxALL, 4));
    page->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(notebook, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);

    clearButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(); });
    overrideButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOverrideOnDb(); });
    saveInButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveInDb(); });
    deleteButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteFromDb(); });
    grid_->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &A_FiniteEditor::OnCellClick, this);
    grid_->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &A_FiniteEditor::OnCellClick, this);
    grid_->Bind(wxEVT_GRID_CELL_CHANGED, &A_FiniteEditor::OnCellChanged, this);
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    saveFileButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveFile(); });

    EnableRowButtons(false);
    LoadPhrases();
}

A_FiniteEditor::~A_FiniteEditor() = default;

void A_FiniteEditor::LoadPhrases()
{
    grid_->ClearGrid();
    if (grid_->GetNumberRows() > 0)
        grid_->DeleteRows(0, grid_->GetNumberRows());
    grid_->SetColLabelValue(NameColumn, _("Name"));
    grid_->SetColLabelValue(ContentColumn, _("Content"));
    grid_->SetColSize(NameColumn, FromDIP(110));
    grid_->SetColSize(ContentColumn, FromDIP(265));
    const std::vector<FinitePhrases::Phrase> phrases =
        FinitePhrases::Read(index_.ReadFiniteList(index_.diaryFolder));
    grid_->AppendRows(static_cast<int>(phrases.size()));
    for (size_t i = 0; i < phrases.size(); ++i)
        SetRow(static_cast<int>(i), phrases[i].name, phrases[i].content);
    // The row labels hold the widest row number.
    grid_->SetRowLabelSize(
        std::max(FromDIP(20), grid_->GetTextExtent(wxString::Format("%zu", phrases.size())).x + FromDIP(10)));
    currentRow_ = -1;
}

void A_FiniteEditor::SetRow(int row, const wxString& name, const wxString& content)
{
    grid_->SetCellValue(row, NameColumn, name);
    grid_->SetCellValue(row, ContentColumn, content);
    grid_->AutoSizeRow(row, false);
}

void A_FiniteEditor::EnableRowButtons(bool enable)
{
    overrideButton_->Enable(enable);
    deleteButton_->Enable(enable);
}

bool A_FiniteEditor::CurrentRowSelected() const
{
    return currentRow_ >= 0 && currentRow_ < grid_->GetNumberRows() && grid_->IsSelection();
}

// The click chooses the whole row, which fills the fields.
void A_FiniteEditor::OnCellClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    if (row < 0 || row >= grid_->GetNumberRows())
        return;
    currentRow_ = row;
    EnableRowButtons(true);
    // The cursor follows, so that a double click edits the cell in place.
    grid_->SetGridCursor(row, event.GetCol());
    grid_->SelectRow(row);
    nameField_->ChangeValue(grid_->GetCellValue(row, NameColumn));
    contentField_->ChangeValue(grid_->GetCellValue(row, ContentColumn));
}

void A_FiniteEditor::OnCellChanged(wxGridEvent& event)
{
    grid_->AutoSizeRow(event.GetRow(), false);
}

void A_FiniteEditor::OnClear()
{
    contentField_->Clear();
    nameField_->Clear();
}

void A_FiniteEditor::OnSaveInDb()
{
    grid_->AppendRows(1);
    SetRow(grid_->GetNumberRows() - 1, nameField_->GetValue(), contentField_->GetValue());
}

void A_FiniteEditor::OnOverrideOnDb()
{
    if (!CurrentRowSelected() || nameField_->IsEmpty() || contentField_->IsEmpty())
        return;
    SetRow(currentRow_, nameField_->GetValue(), contentField_->GetValue());
}

void A_FiniteEditor::OnDeleteFromDb()
{
    if (!CurrentRowSelected())
        return;
    grid_->DeleteRows(currentRow_);
    EnableRowButtons(false);
    OnClear();
}

void A_FiniteEditor::OnSaveFile()
{
    // A cell still being typed into belongs to what is saved.
    grid_->SaveEditControlValue();
    grid_->DisableCellEditControl();
    std::vector<FinitePhrases::Phrase> phrases;
    for (int row = 0; row < grid_->GetNumberRows(); ++row)
        phrases.push_back({grid_->GetCellValue(row, NameColumn), grid_->GetCellValue(row, ContentColumn)});
    savedFlag = index_.WriteFiniteList(index_.diaryFolder, FinitePhrases::Compose(phrases));
    if (!savedFlag) {
        wxMessageBox(_("The fixed phrases could not be saved.\nThe list stays open so that nothing is lost."),
                     _("Fixed phrase editor"));
        return;
    }
    Close();
}

void A_FiniteEditor::OnCancel()
{
    Close();
}
