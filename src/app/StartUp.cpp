#include "app/StartUp.h"

#include "app/CatalogLoader.h"
#include "app/LanguageTable.h"
#include "app/StartUpPrompts.h"
#include "model/DiaryOwnership.h"
#include "services/Index.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/snglinst.h>

StartUp::StartUp(StartUpPrompts& prompts) : prompts_(prompts) {}

StartUp::Outcome StartUp::Run(wxSingleInstanceChecker& singleInstance)
{
    Index index;
    language_ = index.ReadLanguage();

    // No current.cfg: the very first start, asked before any catalog is
    // loaded, so the dialog is always in English.
    const bool firstStart = !wxFileExists(index.currentConfigPath);
    if (firstStart) {
        wxString chosen;
        language_ = prompts_.ChooseLanguage(chosen) ? chosen : wxString("ja_JP");
    }
    LoadCatalogFolder(index.localeFolder + index.separatorText + LanguageTable::FolderOfCode(language_), language_);

    // The lock is named after the diary, so different diaries may run side
    // by side. A name the lock cannot take skips the check.
    wxString lockName = index.ReadDiaryId();
    lockName.Replace(index.separatorText, "_");
    bool anotherRunning = false;
    if (!lockName.empty()) {
        wxLogNull quiet;  // an unusable lock folder only skips the check
        anotherRunning = singleInstance.Create("quenvar-" + lockName) && singleInstance.IsAnotherRunning();
    }
    // The diary's own lock holds whatever the home folder or the diary's
    // identity says.
    if (!anotherRunning)
        anotherRunning = DiaryOwnership::Take(index.diaryFolder) == DiaryOwnership::Claim::HeldByAnother;
    if (anotherRunning) {
        prompts_.ShowMessage(_("The data is already available"), _("Overlapping start"));
        return Outcome::Refused;
    }

    if (index.IsPasswordSet() && !index.CheckPassword(prompts_.AskPassword())) {
        prompts_.ShowMessage(_("Incorrect password."), _("Quenvar Diary"));
        return Outcome::Refused;
    }

    index.CheckDiaryLocation(prompts_);
    index.RemoveStaleTemporaries();
    if (firstStart)
        index.WriteLanguage(language_);
    return Outcome::Continue;
}
