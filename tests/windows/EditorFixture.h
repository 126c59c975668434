#ifndef QUENVAR_TESTS_EDITORFIXTURE_H
#define QUENVAR_TESTS_EDITORFIXTURE_H

#include "editor/P_QuenvarMemo.h"
#include "services/Index.h"

#include "support/TestWorkDir.h"

#include <wx/app.h>
#include <wx/statusbr.h>

// An entry editor on a temporary diary, its commands run as the menu runs
// them.
class EditorFixture : public WorkDirTest {
protected:
    void SetUp() override
    {
        work.InstallResources();
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
    }
    void TearDown() override
    {
        if (editor) {
            editor->Destroy();
            wxTheApp->Yield();
        }
    }

    P_QuenvarMemo& Open()
    {
        editor = new P_QuenvarMemo(nullptr);
        editor->Show();
        return *editor;
    }
    void Run(P_QuenvarMemo::Command command)
    {
        wxCommandEvent event(wxEVT_MENU, editor->CommandId(command));
        event.SetEventObject(editor);
        editor->ProcessWindowEvent(event);
    }
    std::string Status() const { return editor->GetStatusBar()->GetStatusText(0).utf8_string(); }

    P_QuenvarMemo* editor = nullptr;
};

#endif
