#ifndef QUENVAR_MODEL_STARTPROMPT_H
#define QUENVAR_MODEL_STARTPROMPT_H

#include <wx/string.h>

// The boxes the start-up check of the diary location shows. The
// application supplies them with real dialogs; the model holds no window
// code, and tests answer them directly.
class StartPrompt {
public:
    virtual ~StartPrompt() = default;

    // A centred message box with one OK button and no parent.
    virtual void ShowMessage(const wxString& message, const wxString& caption) = 0;
    // A modal dialog that opens one file, starting in `folder`; the chosen
    // file's full path, or empty when the user cancelled.
    virtual wxString ChooseFile(const wxString& title, const wxString& folder, const wxString& wildcard) = 0;
};

#endif
