#ifndef QUENVAR_TESTS_SCRIPTEDCOMMANDPROMPTS_H
#define QUENVAR_TESTS_SCRIPTEDCOMMANDPROMPTS_H

#include "common/CommandPrompts.h"

#include "Gestures.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <vector>

// Answers the commands' questions as a user would and remembers what the
// program said and asked for.
class ScriptedCommandPrompts : public CommandPrompts {
public:
    wxString file;
    wxString folder;
    bool browserStarts = true;
    std::vector<wxString> messages;
    std::vector<wxString> captions;
    std::vector<wxString> urls;
    bool confirms = true;
    std::vector<wxString> questions;
    std::vector<wxString> folderTitles;

    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        messages.push_back(message);
        captions.push_back(caption);
    }
    bool Confirm(const wxString& question, const wxString&) override
    {
        questions.push_back(question);
        return confirms;
    }
    wxString ChooseFile(const wxString&, const wxString&, const wxString&) override { return file; }
    wxString ChooseFolder(const wxString& title, const wxString&) override
    {
        folderTitles.push_back(title);
        return folder;
    }
    void OpenInBrowser(const wxString& url, std::function<void()> notOpened) override
    {
        urls.push_back(url);
        if (!browserStarts)
            notOpened();
    }
};

// Runs the event loop until `done` holds or the time is up; whether it held.
template <typename Done>
bool WaitFor(Done done, long milliseconds = 30000)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < milliseconds) {
        wxTheApp->Yield();
        wxMilliSleep(5);
    }
    return done();
}

// What a click on the button labelled `label` inside `window` sends.
inline bool ClickButton(wxWindow* window, const wxString& label)
{
    auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel(label, window));
    if (!button)
        return false;
    ClickOn(button);
    return true;
}

#endif
