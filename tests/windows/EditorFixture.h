#ifndef QUENVAR_TESTS_EDITORFIXTURE_H
#define QUENVAR_TESTS_EDITORFIXTURE_H

#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

#include "WindowDiaryFixture.h"

#include <wx/app.h>
#include <wx/statusbr.h>

// An entry editor on a temporary diary, its commands run as the menu runs
// them.
class EditorFixture : public WindowDiaryFixture {
protected:
    P_QuenvarMemo& Open()
    {
        editor = new P_QuenvarMemo(nullptr);
        editor->Show();
        return *editor;
    }
    void Run(P_QuenvarMemo::Command command) { RunCommand(editor, editor->CommandId(command)); }
    std::string Status() const { return editor->GetStatusBar()->GetStatusText(0).utf8_string(); }

    P_QuenvarMemo* editor = nullptr;
};

#endif
