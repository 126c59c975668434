#ifndef QUENVAR_BATCH_EDITKEYWORD_H
#define QUENVAR_BATCH_EDITKEYWORD_H

#include "services/Index.h"

#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxRadioBox;

// Chooses keywords from the keyword list for one batch-editor row, or for
// every row shown (scope "Only" or "All"). `resultText` is in the form of
// the grid's Keyword cell: each chosen keyword followed by ",", in the
// order of the list; empty removes the keywords. Read `scope` and
// `resultText` only when `resultFlag` is set.
class EditKeyword : public wxDialog {
public:
    EditKeyword(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~EditKeyword() override;

    wxString resultText;
    wxString scope = "Only";
    bool resultFlag = false;

    wxRadioBox* AreaBox() const { return area_; }
    wxListBox* KeywordList() const { return list_; }
    wxButton* DeleteButton() const { return deleteButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* OkButton() const { return okButton_; }

private:
    void OnArea();
    void OnOK();
    void OnDelete();
    void OnCancel();

    Index index_;
    wxArrayString keywords_;
    wxRadioBox* area_ = nullptr;
    wxListBox* list_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* okButton_ = nullptr;
};

#endif
