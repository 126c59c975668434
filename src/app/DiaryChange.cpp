#include "app/DiaryChange.h"

#include "app/CatalogLoader.h"
#include "common/CommandPrompts.h"
#include "model/Config.h"
#include "model/DiaryOwnership.h"
#include "model/SettingsKeys.h"
#include "services/Index.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace {

void TellHeldByAnother(CommandPrompts& prompts)
{
    prompts.ShowMessage(_("The data is already available"), _("Overlapping start"));
}

}  // namespace

bool DiaryChange::IsDiarySettingsFile(const wxString& path)
{
    if (wxFileName(path).GetFullName() == "velmora.cfg")
        return true;
    for (const wxString& line : Index().ReadTextLines(path, "UTF8")) {
        if (line.Contains(SettingsKeys::LineStart(SettingsKeys::GEN_DIARY_ID)))
            return true;
    }
    return false;
}

bool DiaryChange::AskAndSwitch(CommandPrompts& prompts)
{
    const wxString path =
        prompts.ChooseFile(_("Select the setting of diary existing. (Please select \"velmora.cfg\".)"), "./",
                           "velmora config file (velmora.cfg)|velmora.cfg|Config files (*.cfg)|*.cfg|"
                           "ALL file (*.*)|*.*");
    if (path.empty())
        return false;
    if (!wxFileExists(path) || !IsDiarySettingsFile(path)) {
        prompts.ShowMessage(
            // TRANSLATORS: %s is the path of the file the user chose.
            wxString::Format(_("%s is not the settings file of a diary.\nPlease select \"velmora.cfg\"."), path),
            _("Change to a different diary"));
        return false;
    }
    // Taken before current.cfg names it, so two processes never both
    // write it; the diary held so far is let go only then.
    const wxString formerFolder = Index().diaryFolder;
    if (DiaryOwnership::Take(Config::DiaryFolderOf(path)) == DiaryOwnership::Claim::HeldByAnother) {
        TellHeldByAnother(prompts);
        return false;
    }
    if (!Index().WriteCurrentConfig(path)) {
        DiaryOwnership::Take(formerFolder);
        prompts.ShowMessage(_("The current diary could not be changed: current.cfg could not be written."),
                            _("Change to a different diary"));
        return false;
    }
    return true;
}

bool DiaryChange::AskAndCreate(CommandPrompts& prompts)
{
    const wxString folder = prompts.ChooseFolder(_("Create a new diary"), wxGetCwd());
    if (folder.empty())
        return false;
    if (DiaryOwnership::HeldByAnother(Config::DiaryFolderIn(folder))) {
        TellHeldByAnother(prompts);
        return false;
    }
    wxFileName settings = wxFileName::DirName(folder);
    settings.AppendDir("velmora");
    settings.SetFullName("velmora.cfg");
    const bool existed = settings.FileExists();
    // The language chosen last is stored in the diary being left, even
    // when the program still runs in the one it started with.
    wxString language = Index().ReadLanguage();
    if (language.empty())
        language = RunningLanguage();
    if (!Index().CreateDiary(folder)) {
        // TRANSLATORS: %s is the folder the user chose.
        prompts.ShowMessage(wxString::Format(_("No diary could be made in %s."), folder), _("Create a new diary"));
        return false;
    }
    DiaryOwnership::Take(Index().diaryFolder);
    // A new diary speaks that language, not the built-in default; a diary
    // that was there keeps its own.
    if (!existed && !language.empty() && !Index().WriteLanguage(language))
        prompts.ShowMessage(_("The language of the new diary could not be stored."), _("Create a new diary"));
    return true;
}
