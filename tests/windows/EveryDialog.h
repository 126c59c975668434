#ifndef QUENVAR_TESTS_EVERYDIALOG_H
#define QUENVAR_TESTS_EVERYDIALOG_H

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <vector>

// Every dialog class of the program's own, under the window whose command
// opens it, made as that command makes it (in a working folder with a
// diary). check-every-dialog.sh fails while a dialog class of the sources
// is missing here, so each test over the table meets every new dialog.
struct DialogOpener {
    const char* window;
    const char* name;
    std::function<std::unique_ptr<wxDialog>()> make;
};

const std::vector<DialogOpener>& EveryDialog();

#endif
