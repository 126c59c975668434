#ifndef QUENVAR_BATCH_EDITJOURNAL_H
#define QUENVAR_BATCH_EDITJOURNAL_H

#include "services/Index.h"

#include <wx/dialog.h>

class wxBitmapButton;
class wxButton;
class wxTextCtrl;

// Edits the diary text of one batch-editor row with real line breaks, and
// appends fixed phrases and emoji at its end. `resultText` holds the text
// with its line breaks stored as U+0008; read it only when `resultFlag` is
// set.
class EditJournal : public wxDialog {
public:
    // `text` is the diary field as stored.
    EditJournal(const wxString& text, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~EditJournal() override;

    wxString resultText;
    bool resultFlag = false;

    // Where the fixed-phrase list opens for a dialog whose top-left corner
    // is at `dialogCorner`: to its left when there is room on the screen,
    // otherwise to its right.
    static wxPoint PhraseListPosition(const wxPoint& dialogCorner);

    // Appends the content of every fixed phrase named `name`, in list order.
    void AppendPhrases(const wxString& name);

    wxTextCtrl* TextBox() const { return text_; }
    wxBitmapButton* PhraseButton() const { return phraseButton_; }
    wxBitmapButton* EmojiButton() const { return emojiButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* OkButton() const { return okButton_; }

private:
    void OnFixedPhrase();
    void OnEmoji();
    void OnOK();
    void OnCancel();

    Index index_;
    wxTextCtrl* text_ = nullptr;
    wxBitmapButton* phraseButton_ = nullptr;
    wxBitmapButton* emojiButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* okButton_ = nullptr;
};

#endif
