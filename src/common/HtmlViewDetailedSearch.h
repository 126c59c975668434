#ifndef QUENVAR_COMMON_HTMLVIEWDETAILEDSEARCH_H
#define QUENVAR_COMMON_HTMLVIEWDETAILEDSEARCH_H

#include "common/CommandPrompts.h"
#include "common/SearchDialog.h"
#include "common/TwoColumnListGrid.h"

class wxButton;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

// The modal "Advanced Search": weather, weekday and hour marks, a date
// range, keywords that must all, may any or must not occur, and words of
// the diary text; below them the saved searches of search_list.cfg in a
// grid. Given the viewer's last criteria and the record lines to search.
class HtmlViewDetailedSearch : public SearchDialog {
public:
    static const int MarkCount = 19;

    HtmlViewDetailedSearch(const SearchChoice& last, const RecordLines& lines, wxWindow* parent,
                           wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize);
    ~HtmlViewDetailedSearch() override;

    // Messages go through `prompts` (the opener's); by default the dialog's
    // own.
    void SetPrompts(CommandPrompts* prompts) { prompts_ = prompts ? prompts : &ownPrompts_; }

    // The name last put into or taken from a saved-search row.
    wxString searchName;
    // The saved-search row chosen last; -1 for none.
    int currentRow = -1;

    // Also builds the criteria of a saved search.
    RecordLines RunSearch() override;
    void LoadCriteria(const SearchChoice& last);
    void ClearControls();

    // The saved searches.
    void LoadSearchList();
    void OnGridLabelClick(int row);
    void OnGridLabelDoubleClick(int row);
    void OnSaveInDb();
    void OnOverrideOnDb();
    void OnDeleteFromDb();
    // Writes the grid to search_list.cfg; false, with the user told and
    // every row kept, when the file could not be written.
    bool OnSaveFile();

    // Weather boxes 0-5, weekday boxes 6-12 (Sunday first), hour boxes
    // 13-18.
    wxCheckBox* MarkBox(int i) const { return i >= 0 && i < MarkCount ? marks_[i] : nullptr; }
    wxTextCtrl* NameField() const { return name_; }
    TwoColumnListGrid* SearchGrid() const { return grid_; }
    wxButton* OverrideButton() const { return override_; }
    wxButton* DeleteButton() const { return delete_; }

private:
    wxSizer* BuildMarkBoxes(wxWindow* parent);
    wxSizer* BuildSavedSearchBox(wxWindow* parent);
    void EnableRowButtons(bool enable);
    bool CurrentRowSelected() const;

    DialogCommandPrompts ownPrompts_{this};
    CommandPrompts* prompts_ = &ownPrompts_;
    wxCheckBox* marks_[MarkCount] = {};
    wxTextCtrl* name_ = nullptr;
    TwoColumnListGrid* grid_ = nullptr;
    wxButton* override_ = nullptr;
    wxButton* delete_ = nullptr;
};

#endif
