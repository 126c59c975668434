#ifndef QUENVAR_EDITOR_A_FINITEEDITOR_H
#define QUENVAR_EDITOR_A_FINITEEDITOR_H

#include "common/TwoColumnListGrid.h"
#include "services/Index.h"

#include <wx/dialog.h>

class wxButton;
class wxGridEvent;
class wxTextCtrl;

// Keeps the diary's fixed phrases: the grid shows the list, one phrase a
// row (name, content); the fields above write one phrase into the grid,
// and "Save file" (the affirmative button) writes the whole grid to
// finite_list.cfg and closes. Nothing reaches the file before that; a write
// that fails is reported and the dialog stays open with its rows. Escape
// cancels.
class A_FiniteEditor : public wxDialog {
public:
    A_FiniteEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);
    ~A_FiniteEditor() override;

    // Whether "Save file" wrote the list.
    bool resultFlag = false;

    TwoColumnListGrid* Grid() const { return grid_; }
    wxTextCtrl* NameField() const { return nameField_; }
    wxTextCtrl* ContentField() const { return contentField_; }
    wxButton* ClearButton() const { return clearButton_; }
    wxButton* OverrideButton() const { return overrideButton_; }
    wxButton* SaveInButton() const { return saveInButton_; }
    wxButton* DeleteButton() const { return deleteButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* SaveFileButton() const { return saveFileButton_; }
    int CurrentRow() const { return currentRow_; }

private:
    void LoadPhrases();
    void SetRow(int row, const wxString& name, const wxString& content);
    void FitRow(int row);
    void EnableRowButtons(bool enable);
    bool CurrentRowSelected() const;

    void OnCellClick(wxGridEvent& event);
    void OnCellChanged(wxGridEvent& event);
    void OnClear();
    void OnSaveInDb();
    void OnOverrideOnDb();
    void OnDeleteFromDb();
    void OnSaveFile();
    void OnCancel();

    TwoColumnListGrid* grid_ = nullptr;
    wxTextCtrl* nameField_ = nullptr;
    wxTextCtrl* contentField_ = nullptr;
    wxButton* clearButton_ = nullptr;
    wxButton* overrideButton_ = nullptr;
    wxButton* saveInButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* saveFileButton_ = nullptr;
    Index index_;
    int currentRow_ = -1;
};

#endif
