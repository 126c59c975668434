// Every dialog of the program, run modally as a user meets it: Escape ends
// it with the cancel result, the dialog's `resultFlag` stays clear, and no
// file of the diary or the installation changes.
#include "app/P_QuenvarMainSetting.h"
#include "app/VelmoraLanguage.h"
#include "app/VelmoraSetPW.h"
#include "services/Index.h"

#include "support/TestWorkDir.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>

#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

struct Outcome {
    int code = wxID_NONE;
    bool resultFlag = true;
};

// Presses Escape where the toolkit delivers it, at the focused control (the
// key hook then travels up to the dialog), once the modal run is going; a
// dialog that ignores the key is ended by force so the test cannot hang.
int RunModalPressingEscape(wxDialog& dialog)
{
    dialog.CallAfter([&dialog] {
        wxWindow* focus = wxWindow::FindFocus();
        wxWindow* target = focus && wxGetTopLevelParent(focus) == &dialog ? focus : &dialog;
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(target);
        target->ProcessWindowEvent(escape);
        if (dialog.IsModal()) {
            ADD_FAILURE() << "Escape left the dialog \"" << dialog.GetTitle() << "\" open";
            dialog.EndModal(wxID_ABORT);
        }
    });
    return dialog.ShowModal();
}

// Makes the dialog, runs it with Escape and hands back what it ended with.
template <typename Dialog>
std::function<Outcome()> Escaping(std::function<std::unique_ptr<Dialog>()> make)
{
    return [make] {
        std::unique_ptr<Dialog> dialog = make();
        const int code = RunModalPressingEscape(*dialog);
        return Outcome{code, dialog->resultFlag};
    };
}

struct DialogCase {
    const char* name;
    std::function<Outcome()> run;
};

void PrintTo(const DialogCase& dialogCase, std::ostream* out) { *out << dialogCase.name; }

// Every file under a folder with its bytes.
void Snapshot(const std::string& folder, const std::string& relative, std::map<std::string, std::string>& files,
              const TestWorkDir& work)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* item = ::readdir(dir)) {
        const std::string name = item->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        const std::string inside = relative.empty() ? name : relative + "/" + name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            Snapshot(path, inside, files, work);
        else
            files[inside] = work.Read(inside);
    }
    ::closedir(dir);
}

class DialogEscapeTest : public WorkDirTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        work.InstallResources();
        ASSERT_TRUE(Index().CreateDiary(wxString::FromUTF8(work.Root())));
    }

    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        Snapshot(work.Root(), std::string(), files, work);
        return files;
    }
};

TEST_P(DialogEscapeTest, EscapeCancelsAndWritesNothing)
{
    const std::map<std::string, std::string> before = Files();
    const Outcome outcome = GetParam().run();
    EXPECT_EQ(outcome.code, wxID_CANCEL);
    EXPECT_FALSE(outcome.resultFlag);
    EXPECT_EQ(Files(), before);
}

const DialogCase dialogCases[] = {
    {"Language", Escaping<VelmoraLanguage>([] { return std::make_unique<VelmoraLanguage>(nullptr); })},
    {"GeneralSettings",
     Escaping<P_QuenvarMainSetting>([] {
         auto dialog = std::make_unique<P_QuenvarMainSetting>(nullptr);
         dialog->LoadSettingLines(Index().ReadSettingLines());
         return dialog;
     })},
    {"Password", Escaping<VelmoraSetPW>([] { return std::make_unique<VelmoraSetPW>(wxString(), nullptr); })},
};

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogEscapeTest, ::testing::ValuesIn(dialogCases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
