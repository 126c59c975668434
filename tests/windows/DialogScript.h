#ifndef QUENVAR_TESTS_DIALOGSCRIPT_H
#define QUENVAR_TESTS_DIALOGSCRIPT_H

#include "Gestures.h"

#include <wx/testing.h>

#include <functional>

// A modal dialog of the program answered by a test function that works the
// dialog's controls as a user would; the modal run then ends.
template <typename Dialog>
class DialogScript : public wxExpectModalBase<Dialog, DialogScript<Dialog>> {
public:
    explicit DialogScript(std::function<void(Dialog&)> script) : script_(std::move(script)) {}

protected:
    int OnInvoked(Dialog* dialog) const override
    {
        script_(*dialog);
        return wxID_CANCEL;
    }

private:
    std::function<void(Dialog&)> script_;
};

// A modal dialog answered by a test function that looks at the dialog and
// gives the button that ends it (wxID_OK, wxID_NO, ...).
template <typename Dialog>
class DialogAnswer : public wxExpectModalBase<Dialog, DialogAnswer<Dialog>> {
public:
    explicit DialogAnswer(std::function<int(Dialog&)> answer) : answer_(std::move(answer)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return answer_(*dialog); }

private:
    std::function<int(Dialog&)> answer_;
};

#endif
