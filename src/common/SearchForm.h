#ifndef QUENVAR_COMMON_SEARCHFORM_H
#define QUENVAR_COMMON_SEARCHFORM_H

#include <wx/string.h>

#include <functional>

class SearchCriteria;
class SearchSession;
class wxListBox;
class wxScrolledWindow;
class wxSizer;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// The criterion controls that both search dialogs have: the date box with
// its two calendar buttons, the keyword lists and the three word boxes.
// Each dialog lays the boxes out and adds controls of its own. A long list
// shows only some of its keywords, so below each list a line names every
// keyword chosen in it: a search applies no keyword the user cannot see.
class SearchForm {
public:
    enum KeywordListKind { AllKeywords, AnyKeywords, NoKeywords, KeywordListKinds };

    // "Date Search": start and end date, each with a calendar button that
    // runs `pickDate` and puts a day it returns into the box.
    wxStaticBoxSizer* BuildDateBox(wxWindow* parent, std::function<wxString()> pickDate);
    // "Keyword Search": the first `listCount` lists (all, any, none), each
    // with a clear button, the session's keywords as items and the line of
    // the keywords chosen.
    wxStaticBoxSizer* BuildKeywordBox(wxWindow* parent, const SearchSession& session, int listCount);
    // "String search": the words that must all, may any and must not occur.
    wxStaticBoxSizer* BuildStringBox(wxWindow* parent);

    // Dates, chosen keywords and words into `criteria`; the parts without
    // controls are left as they are.
    void Read(const SearchSession& session, SearchCriteria& criteria) const;
    // Sets the controls from `criteria`, each list scrolled to its first
    // chosen keyword; lists without controls are ignored.
    void Show(const SearchSession& session, const SearchCriteria& criteria);
    // Empties the five text boxes and deselects every list.
    void Clear();
    void Deselect(KeywordListKind kind);

    wxTextCtrl* StartDate() const { return startDate_; }
    wxTextCtrl* EndDate() const { return endDate_; }
    // Null for a list the dialog does not have.
    wxListBox* KeywordList(KeywordListKind kind) const { return lists_[kind]; }
    // The line naming the keywords chosen in a list; null as the list.
    wxStaticText* ChosenKeywords(KeywordListKind kind) const { return chosen_[kind]; }
    // The area that holds the line and scrolls it when it is taller.
    wxWindow* ChosenKeywordsArea(KeywordListKind kind) const;
    wxTextCtrl* AllWords() const { return allWords_; }
    wxTextCtrl* AnyWords() const { return anyWords_; }
    wxTextCtrl* NoWords() const { return noWords_; }

private:
    // Names the list's chosen keywords in its line, each whole in quotes.
    void ShowChosen(KeywordListKind kind);
    // Wraps a line to its list's width; its area keeps its height and
    // scrolls a longer text.
    void FitChosenArea(KeywordListKind kind);

    wxTextCtrl* startDate_ = nullptr;
    wxTextCtrl* endDate_ = nullptr;
    wxListBox* lists_[KeywordListKinds] = {};
    wxStaticText* chosen_[KeywordListKinds] = {};
    wxScrolledWindow* chosenAreas_[KeywordListKinds] = {};
    wxTextCtrl* allWords_ = nullptr;
    wxTextCtrl* anyWords_ = nullptr;
    wxTextCtrl* noWords_ = nullptr;
};

#endif
