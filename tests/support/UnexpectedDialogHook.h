#ifndef QUENVAR_TESTS_UNEXPECTEDDIALOGHOOK_H
#define QUENVAR_TESTS_UNEXPECTEDDIALOGHOOK_H

#include <wx/modalhook.h>

// Answers every modal dialog that no wxTEST_DIALOG expects: the running test
// fails with the dialog's title and text, and the dialog is cancelled instead
// of waiting for a user who never comes. wxTEST_DIALOG's own hooks are
// registered later and so are asked first; this one sees only what they
// leave.
class UnexpectedDialogHook : public wxModalDialogHook {
public:
    // While one lives, its dialog runs its own modal loop for real: for a
    // test that drives the dialog itself and ends it.
    class RunsForReal {
    public:
        explicit RunsForReal(const wxDialog& dialog);
        ~RunsForReal();
        RunsForReal(const RunsForReal&) = delete;
        RunsForReal& operator=(const RunsForReal&) = delete;

    private:
        const wxDialog* previous_;
    };

protected:
    int Enter(wxDialog* dialog) override;

private:
    static const wxDialog* runsForReal_;
    int unexpectedSoFar_ = 0;
};

#endif
