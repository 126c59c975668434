#ifndef QUENVAR_COMMON_COMMANDPROMPTS_H
#define QUENVAR_COMMON_COMMANDPROMPTS_H

#include <wx/string.h>

#include <functional>

class wxWindow;

// What the main window's commands and the general settings dialog ask of
// the user and the desktop. The program answers with real dialogs and the
// desktop's browser (DialogCommandPrompts); tests answer directly.
class CommandPrompts {
public:
    virtual ~CommandPrompts() = default;

    // A centred message box with one OK button; the caption names the
    // window or command the message comes from.
    virtual void ShowMessage(const wxString& message, const wxString& caption) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool Confirm(const wxString& question, const wxString& caption) = 0;
    // A file chooser for one existing file; its full path, or empty when the
    // user cancelled.
    virtual wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& wildcard) = 0;
    // A folder chooser; the chosen folder, or empty when the user cancelled.
    virtual wxString ChooseFolder(const wxString& message, const wxString& startFolder) = 0;
    // Opens the URL in the desktop's web browser and returns at once;
    // `notOpened` runs, whenever that is known, when no browser opened it.
    virtual void OpenInBrowser(const wxString& url, std::function<void()> notOpened) = 0;
    // What a modal dialog that the asking window opens asks through: these
    // prompts when they answer by themselves (a test's); none when they are
    // real dialogs, so that the dialog uses its own, modal to itself.
    virtual CommandPrompts* ForDialogs() { return this; }
};

// The real dialogs, each modal to `parent`, the window that asks.
class DialogCommandPrompts : public CommandPrompts {
public:
    explicit DialogCommandPrompts(wxWindow* parent) : parent_(parent) {}

    void ShowMessage(const wxString& message, const wxString& caption) override;
    bool Confirm(const wxString& question, const wxString& caption) override;
    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& wildcard) override;
    wxString ChooseFolder(const wxString& message, const wxString& startFolder) override;
    void OpenInBrowser(const wxString& url, std::function<void()> notOpened) override;
    CommandPrompts* ForDialogs() override { return nullptr; }

private:
    wxWindow* parent_;
};

#endif
