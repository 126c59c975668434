/*
 * Edits one diary field in a modal dialog. The constructor builds the controls, binds the buttons
 * and loads the field with its stored line breaks decoded; OnOK encodes them again into
 * resultText. The phrase and emoji buttons open pickers of their own and append what was chosen at
 * the end of the text, wherever the cursor stands. One Index, held for the dialog's life, supplies
 * the icon folder, the phrase list and the emoji marks.
 */
#include "batch/EditJournal.h"

#include "batch/FieldDialogLayout.h"
#include "common/DialogButtons.h"
#include "common/Pictures.h"
#include "editor/FinitePhrases.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoFinite.h"
#include "model/FieldText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace {

const wxSize PhraseListSize(180, 280);
const int PhraseListLeftGap = 180;
const int PhraseListRightGap = 480;
const int PhraseListDrop = 10;

}  // namespace

EditJournal::EditJournal(const wxString& text, wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxDialog(parent, id, _("Edit diary"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    text_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_RICH2);
    text_->SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)));
    text_->SetMinSize(FromDIP(wxSize(340, 220)));

    const wxString res = index_.resourceFolder + index_.separatorText;
    auto* resize = new wxStaticBitmap(panel, wxID_ANY, Pictures::LoadIcon(res + "resize.png", 16));
    resize->SetToolTip(_("This dialog can be resized"));
    phraseButton_ = new wxBitmapButton(panel, wxID_ANY, Pictures::LoadIcon(res + "sys_finite.png", 22));
    phraseButton_->SetToolTip(_("The fixed phrase"));
    emojiButton_ = new wxBitmapButton(panel, wxID_ANY, Pictures::LoadIcon(res + "face-smile.png", 22));
    emojiButton_->SetToolTip(_("Emoji"));
    DialogButtons buttons(this, panel);
    cancelButton_ = buttons.AddCancel(_("Cancel"));
    okButton_ = buttons.AddOK(_("OK"));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(resize, wxSizerFlags().CenterVertical().Border(wxALL, 4));
    row->AddStretchSpacer();
    row->Add(phraseButton_, wxSizerFlags().CenterVertical().Border(wxALL, 2));
    row->Add(emojiButton_, wxSizerFlags().CenterVertical().Border(wxALL, 2));
    row->Add(buttons.Row(), wxSizerFlags().CenterVertical());

    auto* column = new wxBoxSizer(wxVERTICAL);
    // The text box alone has a share of spare height, so enlarging the dialog gives more room to
    // the text and none to the buttons.
    column->Add(text_, wxSizerFlags(1).Expand().Border(wxALL, 4));
    column->Add(row, wxSizerFlags().Expand());
    FitFieldDialog(*this, panel, column);

    phraseButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFixedPhrase(); });
    emojiButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEmoji(); });
    // resultFlag starts out false and only OnOK sets it, so a dialog ended in any other way
    // reports no result.
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });

    // ChangeValue fills the box without sending a text event, so loading does not look like
    // typing.
    text_->ChangeValue(FieldText::DecodeLineBreaks(text));
}

EditJournal::~EditJournal() = default;

// A corner at (500, 100) gives 500 - 180 = 320, so the list opens at (320, 110). A corner at (100,
// 100) would give -80, so the list goes right instead, to (580, 110). A left edge of exactly 0
// still counts as room.
wxPoint EditJournal::PhraseListPosition(const wxPoint& dialogCorner)
{
    const int left = dialogCorner.x - PhraseListLeftGap;
    return wxPoint(left >= 0 ? left : dialogCorner.x + PhraseListRightGap, dialogCorner.y + PhraseListDrop);
}

// The list is read again on each call. Names need not be unique, so the loop does not stop at the
// first match.
void EditJournal::AppendPhrases(const wxString& name)
{
    for (const FinitePhrases::Phrase& phrase : FinitePhrases::Read(index_.ReadFiniteList(index_.diaryFolder)))
        if (phrase.name == name)
            text_->AppendText(phrase.content);
}

void EditJournal::OnFixedPhrase()
{
    wxArrayString names;
    for (const FinitePhrases::Phrase& phrase : FinitePhrases::Read(index_.ReadFiniteList(index_.diaryFolder)))
        names.Add(phrase.name);
    const wxPoint where = PhraseListPosition(GetScreenPosition());
    MemoFinite picker(names, this, wxID_ANY, where, FromDIP(PhraseListSize));
    picker.Move(where);  // after the picker has fitted itself
    picker.ShowModal();
    if (picker.resultFlag)
        AppendPhrases(picker.resultText);
}

void EditJournal::OnEmoji()
{
    MemoEmoji picker(this);
    picker.ShowModal();
    // An emoji enters the text as its name between two marks, so the field stays plain text.
    if (picker.resultFlag)
        text_->AppendText(index_.emojiOpenMark + picker.resultName + index_.emojiCloseMark);
}

void EditJournal::OnOK()
{
    // A record takes one line of its file, so a real line break left in the field would split it.
    resultText = FieldText::EncodeLineBreaks(text_->GetValue());
    resultFlag = true;
    EndDialog(wxID_OK);
}

void EditJournal::OnCancel()
{
    resultFlag = false;
    // Cancelling also empties the text, so no edit can be picked up from it.
    resultText.clear();
    EndDialog(wxID_CANCEL);
}
