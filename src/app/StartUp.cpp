#include "app/StartUp.h"

#include "app/CatalogLoader.h"
#include "app/DiaryChange.h"
#include "app/LanguageTable.h"
#include "app/StartUpPrompts.h"
#include "model/Config.h"
#include "model/DiaryOwnership.h"
#include "services/FileRefusalText.h"
#include "services/Index.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/snglinst.h>

StartUp::StartUp(StartUpPrompts& prompts) : prompts_(prompts) {}

namespace {

// The settings file that current.cfg names, when it exists but cannot be
// read or decoded: nothing of this diary can be written safely.
bool SettingsAreUnreadable(wxString& path)
{
    const Config config;
    wxArrayString lines;
    if (!config.ReadCurrentConfigPath(path))
        return false;
    const LoadSave::FileState state = config.ReadLines(path, "UTF8", lines);
    return state == LoadSave::FileState::Unreadable || state == LoadSave::FileState::Damaged;
}

}  // namespace

StartUp::Outcome StartUp::Run(wxSingleInstanceChecker& singleInstance)
{
    // No current.cfg: the very first start, asked before any catalog is
    // loaded, so the dialog is always in English.
    const bool firstStart = !wxFileExists(Index().currentConfigPath);
    wxString firstLanguage("ja_JP");
    if (firstStart) {
        wxString chosen;
        if (prompts_.ChooseLanguage(chosen))
            firstLanguage = chosen;
    }

    // One writer per diary, whatever the home folder: the diary's own lock.
    // A diary whose settings cannot be read is left for another one or for
    // no diary at all.
    for (wxString unreadable;;) {
        Index index;
        language_ = firstStart ? firstLanguage : index.ReadLanguage();
        LoadCatalogFolder(index.localeFolder + index.separatorText + LanguageTable::FolderOfCode(language_),
                          language_);
        if (DiaryOwnership::Take(index.diaryFolder) == DiaryOwnership::Claim::HeldByAnother)
            return RefuseOverlapping();
        if (!SettingsAreUnreadable(unreadable))
            break;
        if (!ChooseAnotherDiary(unreadable))
            return Outcome::Refused;
    }

    // The older lock, named after the diary's identity.
    Index index;
    wxString lockName = index.ReadDiaryId();
    lockName.Replace(index.separatorText, "_");
    if (!lockName.empty()) {
        wxLogNull quiet;  // an unusable lock folder only skips the check
        if (singleInstance.Create("quenvar-" + lockName) && singleInstance.IsAnotherRunning())
            return RefuseOverlapping();
    }

    if (index.IsPasswordSet() && !index.CheckPassword(prompts_.AskPassword())) {
        prompts_.ShowMessage(_("Incorrect password."), _("Quenvar Diary"));
        return Outcome::Refused;
    }

    // A first start makes its diary only now, so it is claimed only now.
    if (index.CheckDiaryLocation(prompts_) &&
        DiaryOwnership::Take(Index().diaryFolder) == DiaryOwnership::Claim::HeldByAnother)
        return RefuseOverlapping();
    index.RemoveStaleTemporaries();
    for (const wxString& report : index.TakeCommitReports())
        prompts_.ShowMessage(report, _("Quenvar Diary"));
    if (firstStart)
        index.WriteLanguage(language_);
    // What cannot be read is left out, and the user learns which files.
    const wxArrayString refusals = DiaryFileRefusals();
    if (!refusals.empty()) {
        wxString message = _("These files are left out, and the program goes on without them:");
        for (const wxString& refusal : refusals)
            message << "\n\n" << refusal;
        prompts_.ShowMessage(message, _("Quenvar Diary"));
    }
    return Outcome::Continue;
}

StartUp::Outcome StartUp::RefuseOverlapping()
{
    prompts_.ShowMessage(_("The data is already available"), _("Overlapping start"));
    return Outcome::Refused;
}

bool StartUp::ChooseAnotherDiary(const wxString& unreadable)
{
    // A pipe or a file far too large in its place is named with the reason.
    const wxString refusal = FileRefusalText(unreadable);
    const wxString question = wxString::Format(
        // TRANSLATORS: %s is the path of the settings file, or a sentence naming it.
        _("The settings file of this diary cannot be read:\n%s\n\nNothing will be written to it.\n\nDo you want "
          "to choose another diary? (No ends the program.)"),
        refusal.empty() ? unreadable : refusal);
    while (prompts_.Confirm(question, _("Quenvar Diary"))) {
        const wxString chosen =
            prompts_.ChooseFile(_("Select the setting of diary existing. (Please select \"velmora.cfg\".)"),
                                wxGetCwd(), "velmora config file (velmora.cfg)|velmora.cfg|ALL file (*.*)|*.*");
        if (chosen.empty())
            continue;
        if (!wxFileExists(chosen) || !DiaryChange::IsDiarySettingsFile(chosen))
            prompts_.ShowMessage(
                wxString::Format(_("%s is not the settings file of a diary.\nPlease select \"velmora.cfg\"."), chosen),
                _("Quenvar Diary"));
        else if (Index().WriteCurrentConfig(chosen))
            return true;
        else
            prompts_.ShowMessage(_("The current diary could not be changed: current.cfg could not be written."),
                                 _("Quenvar Diary"));
    }
    return false;
}
