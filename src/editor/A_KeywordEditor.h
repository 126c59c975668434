#ifndef QUENVAR_EDITOR_A_KEYWORDEDITOR_H
#define QUENVAR_EDITOR_A_KEYWORDEDITOR_H

#include "services/Index.h"

#include <wx/dialog.h>

class wxBitmapButton;
class wxButton;
class wxTextCtrl;

// Edits the diary's keyword list as text, one keyword a line. "Add a
// keyword previously used" appends every keyword the stored entries carry.
// "OK" writes the non-empty lines to keyword_list.cfg; when `resultFlag` is
// set, `keywordLines` is what the file now holds. A write that fails is
// reported and the dialog stays open with its text.
class A_KeywordEditor : public wxDialog {
public:
    A_KeywordEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);
    ~A_KeywordEditor() override;

    bool resultFlag = false;
    wxArrayString keywordLines;

    wxTextCtrl* Text() const { return text_; }
    wxBitmapButton* ClearButton() const { return clearButton_; }
    wxButton* AddButton() const { return addButton_; }
    wxButton* OkButton() const { return okButton_; }
    wxButton* CancelButton() const { return cancelButton_; }

private:
    void LoadKeywords();
    void OnClear();
    void OnAddPreviousKeywords();
    void OnOK();
    void OnCancel();

    wxTextCtrl* text_ = nullptr;
    wxButton* addButton_ = nullptr;
    wxBitmapButton* clearButton_ = nullptr;
    wxButton* okButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    Index index_;
};

#endif
