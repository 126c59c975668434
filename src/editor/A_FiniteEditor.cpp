/*
 * Lets the user edit the diary's fixed phrases in the grid alone, which holds the working copy
 * between one read at construction and one write on saving. A click on a cell copies its row into
 * the two fields and remembers it in currentRow_; overriding and deleting then act on that row,
 * while saving in the DB appends the fields as a new one. Text also enters by editing cells in
 * place, so each path that changes a row fits its height again. Only OnSaveFile writes, and
 * resultFlag tells the caller whether that worked.
 */
#include "editor/A_FiniteEditor.h"

#include "common/DialogButtons.h"
#include "common/TwoColumnListGrid.h"
#include "editor/FinitePhrases.h"
#include "services/FileRefusalText.h"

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

const int ContentColumn = TwoColumnListGrid::ContentColumn;

// The parent window owns the button and destroys it, so the returned pointer may be kept but must
// not be deleted.
wxButton* AddButton(wxWindow* parent, wxSizer* row, const wxString& label)
{
    auto* button = new wxButton(parent, wxID_ANY, label);
    row->Add(button, wxSizerFlags().Border(wxALL, 3));
    return button;
}

}  // namespace

A_FiniteEditor::A_FiniteEditor(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, wxGETTEXT_IN_CONTEXT("fixed phrase editor", "Setting"), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* notebook = new wxNotebook(this, wxID_ANY);
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    notebook->AddPage(page, _("Fixed phrase"));

    auto* editBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Edit of the fixed phrase"));
    // The controls inside the frame are children of the static box itself, not of the page, as
    // wxStaticBoxSizer expects.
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
    grid_ = new TwoColumnListGrid(listParent, FromDIP(wxSize(420, 200)), _("Name"), _("Content"));
    grid_->SetColSize(TwoColumnListGrid::NameColumn, FromDIP(110));
    grid_->SetColSize(ContentColumn, FromDIP(265));
    // A content keeps its line breaks in the grid too: its cells show them
    // as lines and are edited in a field of several lines.
    auto* contentColumn = new wxGridCellAttr;
    // The attribute takes over the editor and the grid takes over the attribute, so neither is
    // deleted here.
    contentColumn->SetEditor(new wxGridCellAutoWrapStringEditor);
    grid_->SetColAttr(ContentColumn, contentColumn);
    listBox->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    DialogButtons listButtons(this, listParent);
    cancelButton_ = listButtons.AddCancel();
    saveFileButton_ = listButtons.AddOK(_("Save file"));
    listBox->Add(listButtons.Row(), wxSizerFlags().Expand());

    // Spare height is shared 1 to 2: of 90 extra pixels the edit box gets 30 and the list 60.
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

    // No row is chosen yet, so overriding and deleting stay off until the first click on a cell.
    EnableRowButtons(false);
    LoadPhrases();
}

A_FiniteEditor::~A_FiniteEditor() = default;

// Replaces all rows with the stored list and forgets the current row, whose number would mean
// nothing in the new rows. It needs grid_, so the constructor calls it after building the
// controls.
void A_FiniteEditor::LoadPhrases()
{
    grid_->SetRows(FinitePhrases::Read(index_.ReadFiniteList(index_.diaryFolder)));
    for (int row = 0; row < grid_->GetNumberRows(); ++row)
        FitRow(row);
    currentRow_ = -1;
}

// Values set by code raise no cell-changed event, so the height has to be fitted here and not by
// OnCellChanged.
void A_FiniteEditor::SetRow(int row, const wxString& name, const wxString& content)
{
    grid_->SetRow(row, name, content);
    FitRow(row);
}

// The false keeps the fitted height from becoming the row's minimum, so a row can shrink again
// when its content loses lines.
void A_FiniteEditor::FitRow(int row)
{
    grid_->AutoSizeRow(row, false);
}

void A_FiniteEditor::EnableRowButtons(bool enable)
{
    overrideButton_->Enable(enable);
    deleteButton_->Enable(enable);
}

// currentRow_ records only the last click, and is -1 before it, while the grid's selection can
// change without one. Overriding and deleting therefore ask here before touching a row.
bool A_FiniteEditor::CurrentRowSelected() const
{
    return grid_->IsChosen(currentRow_);
}

// The click chooses the whole row, which fills the fields.
void A_FiniteEditor::OnCellClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    // With three rows only 0 to 2 pass; the fields and the current row stay as they were
    // otherwise.
    if (row < 0 || row >= grid_->GetNumberRows())
        return;
    currentRow_ = row;
    EnableRowButtons(true);
    // The cursor follows, so that a double click edits the cell in place.
    grid_->SetGridCursor(row, event.GetCol());
    // Selecting without adding drops the earlier selection, so one row is chosen at a time.
    grid_->SelectRow(row);
    // ChangeValue fills a field without sending a text event, unlike SetValue.
    nameField_->ChangeValue(grid_->GetCellValue(row, TwoColumnListGrid::NameColumn));
    contentField_->ChangeValue(grid_->GetCellValue(row, ContentColumn));
}

// Runs after an edit in the cell itself, where the number of lines may have changed. The fields
// above are not refreshed from it.
void A_FiniteEditor::OnCellChanged(wxGridEvent& event)
{
    FitRow(event.GetRow());
}

void A_FiniteEditor::OnClear()
{
    contentField_->Clear();
    nameField_->Clear();
}

// The row number AppendRow returns is used to fit the new row. The fields keep their text and the
// current row stays the same, so a later override still goes to the row clicked before.
void A_FiniteEditor::OnSaveInDb()
{
    FitRow(grid_->AppendRow(nameField_->GetValue(), contentField_->GetValue()));
}

void A_FiniteEditor::OnOverrideOnDb()
{
    // A phrase needs both parts: with a name but an empty content the row keeps its old values.
    if (!CurrentRowSelected() || nameField_->IsEmpty() || contentField_->IsEmpty())
        return;
    SetRow(currentRow_, nameField_->GetValue(), contentField_->GetValue());
}

void A_FiniteEditor::OnDeleteFromDb()
{
    if (!CurrentRowSelected())
        return;
    grid_->DeleteRow(currentRow_);
    // The rows below move up, so deleting row 2 puts the former row 3 in its place. Switching the
    // buttons off makes the user click a row before the next override or deletion.
    EnableRowButtons(false);
    OnClear();
}

void A_FiniteEditor::OnSaveFile()
{
    // Rows() takes a cell still being typed into with it.
    resultFlag = index_.WriteFiniteList(index_.diaryFolder, FinitePhrases::Compose(grid_->Rows()));
    if (!resultFlag) {
        wxMessageBox(WithFileRefusal(_("The fixed phrases could not be saved.\nThe list stays open so that nothing "
                                       "is lost."),
                                     index_.finiteListPath),
                     _("Fixed phrase editor"), wxOK | wxCENTRE, this);
        // The click event is not skipped, so leaving here keeps the dialog open with resultFlag
        // false, and saving can be tried again.
        return;
    }
    EndDialog(wxID_OK);
}

// Clears the flag and closes without writing, so changes made in the grid are dropped with the
// dialog.
void A_FiniteEditor::OnCancel()
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}
