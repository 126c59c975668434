#ifndef QUENVAR_APP_STARTUPPROMPTS_H
#define QUENVAR_APP_STARTUPPROMPTS_H

#include "model/StartPrompt.h"

// Everything start-up may ask the user. The program answers with real
// dialogs (DialogStartUpPrompts); tests answer directly.
class StartUpPrompts : public StartPrompt {
public:
    // The language dialog of the very first start; true with the chosen
    // locale code when the user confirmed.
    virtual bool ChooseLanguage(wxString& code) = 0;
    // The password prompt; empty when the user cancelled it.
    virtual wxString AskPassword() = 0;
    // A question with Yes and No; true for Yes.
    virtual bool Confirm(const wxString& question, const wxString& caption) = 0;
};

// The real dialogs, each without a parent: start-up asks before any window
// of the program exists.
class DialogStartUpPrompts : public StartUpPrompts {
public:
    void ShowMessage(const wxString& message, const wxString& caption) override;
    wxString ChooseFile(const wxString& title, const wxString& folder, const wxString& wildcard) override;
    bool ChooseLanguage(wxString& code) override;
    wxString AskPassword() override;
    bool Confirm(const wxString& question, const wxString& caption) override;
};

#endif
