#ifndef QUENVAR_TESTS_EVERYWINDOW_H
#define QUENVAR_TESTS_EVERYWINDOW_H

#include <functional>
#include <vector>

class wxTopLevelWindow;

// Every window the program opens beside its dialogs (its frames, and the
// design editor, which stays open beside them), made as its command makes
// it, in a working folder with a diary. The parent deletes it.
struct WindowKind {
    const char* name;
    std::function<wxTopLevelWindow*()> make;
};

const std::vector<WindowKind>& EveryWindow();

#endif
