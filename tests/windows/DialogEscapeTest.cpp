// Every dialog of the program, run modally as a user meets it: Escape ends
// it with the cancel result, the dialog's `resultFlag` stays clear, and no
// file of the diary or the installation changes.
#include "app/P_QuenvarMainSetting.h"
#include "app/VelmoraLanguage.h"
#include "app/VelmoraSetPW.h"
#include "common/EditDateCalendar.h"
#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "designio/VelmoraExport.h"
#include "editor/A_FiniteEditor.h"
#include "editor/A_KeywordEditor.h"
#include "editor/A_MemoFinite.h"
#include "editor/A_QuenvarMemoSetting.h"
#include "editor/EditDateTime.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoFinite.h"
#include "editor/MemoWeather.h"
#include "grids/A_SaijikiSetting.h"
#include "services/Index.h"
#include "viewers/P_SettingViewDiary.h"
#include "viewers/P_SettingViewToki.h"

#include "WindowDiaryFixture.h"
#include "support/UnexpectedDialogHook.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The defaults are the opposite of what the test expects, so an Outcome that was not filled in
// fails both checks.
struct Outcome {
    int code = wxID_NONE;
    bool resultFlag = true;
};

// Presses Escape where the toolkit delivers it, at the focused control (the
// key hook then travels up to the dialog), once the modal run is going; a
// dialog that ignores the key is ended by force so the test cannot hang.
int RunModalPressingEscape(wxDialog& dialog)
{
    // Queued before ShowModal, because that call does not return until the dialog has ended; the
    // modal event loop then runs it. The dialog is captured by reference and must outlive the run.
    dialog.CallAfter([&dialog] {
        wxWindow* focus = wxWindow::FindFocus();
        // The focus may be nowhere or in another window. The key then goes to the dialog itself.
        wxWindow* target = focus && wxGetTopLevelParent(focus) == &dialog ? focus : &dialog;
        PressKey(target, WXK_ESCAPE, wxEVT_CHAR_HOOK);
        // If Escape worked, the dialog is no longer modal here, and a second EndModal must be
        // avoided.
        if (dialog.IsModal()) {
            ADD_FAILURE() << "Escape left the dialog \"" << dialog.GetTitle() << "\" open";
            // wxID_ABORT also differs from the expected wxID_CANCEL, so a forced end cannot pass
            // as a cancel.
            dialog.EndModal(wxID_ABORT);
        }
    });
    // Has to be a named local, so that it lives until ShowModal has returned; a temporary would be
    // gone before the dialog opens.
    const UnexpectedDialogHook::RunsForReal runsForReal(dialog);
    return dialog.ShowModal();
}

// Makes the dialog (which may read or create the diary's files as it is
// built) and hands back the run with Escape, which tells what it ended with.
template <typename Dialog>
std::function<std::function<Outcome()>()> Escaping(std::function<std::unique_ptr<Dialog>()> make)
{
    // Two stages: the outer call builds the dialog, the inner one runs it. The caller takes its
    // snapshot between them, so files created while building do not count as changes.
    return [make] {
        // Shared, not unique, because std::function needs a callable that can be copied. The inner
        // function keeps the dialog alive, so its flag can still be read after the run.
        std::shared_ptr<Dialog> dialog = make();
        return [dialog] {
            const int code = RunModalPressingEscape(*dialog);
            return Outcome{code, dialog->resultFlag};
        };
    };
}

struct DialogCase {
    const char* name;
    std::function<std::function<Outcome()>()> make;
};

// GoogleTest finds this through the argument's type and prints the case's name in its messages
// instead of raw bytes.
void PrintTo(const DialogCase& dialogCase, std::ostream* out) { *out << dialogCase.name; }

// Every file under a folder with its bytes.
void Snapshot(const std::string& folder, const std::string& relative, std::map<std::string, std::string>& files,
              const TestWorkDir& work)
{
    // A folder that cannot be opened adds nothing to the map.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* item = ::readdir(dir)) {
        const std::string name = item->d_name;
        // Following these two entries would make the recursion go round in the same folders.
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        // The key is the path below the starting folder: "velmora" at the top gives
        // "velmora/velmora.cfg" one level down. The same text is handed to work.Read, so the first
        // call must start at the work folder's root with an empty relative path.
        const std::string inside = relative.empty() ? name : relative + "/" + name;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            continue;
        // Folders are walked but get no entry of their own; the map holds files.
        if (S_ISDIR(info.st_mode))
            Snapshot(path, inside, files, work);
        else
            files[inside] = work.Read(inside);
    }
    ::closedir(dir);
}

// The names of the files that differ between two snapshots.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    // Finds new and altered files. With a=1, b=2 before and a=3, c=4 after, this loop gives a and
    // c, and the next one adds "b (removed)".
    for (const auto& [name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != bytes)
            changed.push_back(name);
    }
    for (const auto& [name, bytes] : before)
        if (after.count(name) == 0)
            changed.push_back(name + " (removed)");
    return changed;
}

class DialogEscapeTest : public WindowDiaryFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        // Starts at the root, which holds both the diary and the installation, so a write to
        // either is seen.
        Snapshot(work.Root(), std::string(), files, work);
        return files;
    }
};

TEST_P(DialogEscapeTest, EscapeCancelsAndWritesNothing)
{
    // The order of these steps matters: build the dialog, take the snapshot, then press Escape.
    // Some dialogs may create files while being built, and a snapshot taken earlier would blame
    // Escape for them.
    const std::function<Outcome()> run = GetParam().make();
    const std::map<std::string, std::string> before = Files();
    const Outcome outcome = run();
    EXPECT_EQ(outcome.code, wxID_CANCEL);
    EXPECT_FALSE(outcome.resultFlag);
    // Compared with an empty list instead of testing for emptiness, so a failure prints the names
    // of the changed files.
    EXPECT_EQ(Changed(before, Files()), std::vector<std::string>());
}

// The table holds functions, not dialogs. It is set up before the tests run, while each window is
// built inside its own test, when the diary exists. Several cases change a field first, so that
// there is something Escape could wrongly save.
const DialogCase dialogCases[] = {
    {"Language", Escaping<VelmoraLanguage>([] { return std::make_unique<VelmoraLanguage>(nullptr); })},
    {"GeneralSettings",
     Escaping<P_QuenvarMainSetting>([] {
         auto dialog = std::make_unique<P_QuenvarMainSetting>(nullptr);
         dialog->LoadSettingLines(Index().ReadSettingLines());
         return dialog;
     })},
    {"Password", Escaping<VelmoraSetPW>([] { return std::make_unique<VelmoraSetPW>(wxString(), nullptr); })},
    {"EditorSettings",
     Escaping<A_QuenvarMemoSetting>([] {
         auto dialog = std::make_unique<A_QuenvarMemoSetting>(nullptr);
         // ChangeValue sets the text without sending a text event, unlike SetValue.
         dialog->TitleField()->ChangeValue("typed, then dropped");
         return dialog;
     })},
    {"KeywordEditor",
     Escaping<A_KeywordEditor>([] {
         auto dialog = std::make_unique<A_KeywordEditor>(nullptr);
         dialog->Text()->ChangeValue("typed\nthen dropped\n");
         return dialog;
     })},
    {"DateAndTime",
     Escaping<EditDateTime>([] { return std::make_unique<EditDateTime>("2024/03/05 (Tue) 07:08:09", nullptr); })},
    {"FixedPhrasePicker", Escaping<A_MemoFinite>([] { return std::make_unique<A_MemoFinite>(nullptr); })},
    {"FixedPhraseNamePicker",
     Escaping<MemoFinite>([] {
         wxArrayString names;
         names.Add("A");
         return std::make_unique<MemoFinite>(names, nullptr);
     })},
    {"Weather", Escaping<MemoWeather>([] { return std::make_unique<MemoWeather>(nullptr); })},
    {"Emoji", Escaping<MemoEmoji>([] { return std::make_unique<MemoEmoji>(nullptr); })},
    {"DatePicker", Escaping<EditDateCalendar>([] { return std::make_unique<EditDateCalendar>(nullptr); })},
    {"SimpleSearch",
     Escaping<HtmlViewSimpleSearch>([] {
         // The records are read while the dialog is being built, so this too lies before the
         // snapshot.
         return std::make_unique<HtmlViewSimpleSearch>(wxString(), Index().ReadAllRecordLines(
                                                                      Index().ListDataFiles(Index().ReadSettingLines())),
                                                       nullptr);
     })},
    {"DayViewSettings",
     Escaping<P_SettingViewDiary>([] {
         auto dialog = std::make_unique<P_SettingViewDiary>(nullptr);
         dialog->LoadSettingLines(Index().ReadSettingLines());
         dialog->WidthField()->ChangeValue("999");
         return dialog;
     })},
    {"ChronologicalViewSettings",
     Escaping<P_SettingViewToki>([] {
         auto dialog = std::make_unique<P_SettingViewToki>(nullptr);
         dialog->LoadSettingLines(Index().ReadSettingLines());
         dialog->WidthField()->ChangeValue("999");
         return dialog;
     })},
    {"FixedPhraseEditor",
     Escaping<A_FiniteEditor>([] {
         auto dialog = std::make_unique<A_FiniteEditor>(nullptr);
         dialog->Grid()->AppendRow("typed", "then dropped");
         return dialog;
     })},
    {"AdvancedSearch",
     Escaping<HtmlViewDetailedSearch>([] {
         auto dialog = std::make_unique<HtmlViewDetailedSearch>(wxString(), wxArrayString(), nullptr);
         dialog->NameField()->ChangeValue("typed, then dropped");
         // Runs during building, before the snapshot. Escape must then add no write of its own for
         // the typed entry.
         dialog->OnSaveInDb();
         return dialog;
     })},
    {"AlmanacSettings",
     Escaping<A_SaijikiSetting>([] {
         auto dialog = std::make_unique<A_SaijikiSetting>(nullptr);
         dialog->LoadSettingLines(Index().ReadSettingLines());
         dialog->FieldCtrl(A_SaijikiSetting::Period)->ChangeValue("3");
         return dialog;
     })},
    {"Export",
     Escaping<VelmoraExport>([] {
         return std::make_unique<VelmoraExport>(
             Index().ReadAllRecordLines(Index().ListDataFiles(Index().ReadSettingLines())), nullptr);
     })},
};

// The names become part of the test names, so a new entry needs a unique one made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogEscapeTest, ::testing::ValuesIn(dialogCases),
                         [](const ::testing::TestParamInfo<DialogCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
