/*
 * Fills the settings from key and value lines and turns the version and announcement numbers into
 * texts for the user. The values stay strings as read; VersionText and NewsMessage convert them to
 * numbers on each call, so both depend on what Parse has stored. Neither of them changes the
 * settings.
 */
#include "common/MainSettings.h"

#include "common/SettingValues.h"
#include "model/Function.h"
#include "model/SettingsKeys.h"

#include <wx/intl.h>

void MainSettings::Parse(const wxArrayString& lines)
{
    // Each key is paired with a pointer to the member it fills, so a further setting needs a row
    // here and its member.
    const struct {
        const char* key;
        wxString MainSettings::*member;
    } keys[] = {
        {SettingsKeys::GEN_DIARY_NAME, &MainSettings::diaryName},
        {SettingsKeys::GEN_VERSION, &MainSettings::version},
        {SettingsKeys::GEN_INFO_NUMBER, &MainSettings::infoNumber},
        {SettingsKeys::GEN_BACKUP_DIR, &MainSettings::backupFolder},
        {SettingsKeys::GEN_GET_INFO, &MainSettings::getInfo},
        {SettingsKeys::GEN_ZIPTYPE, &MainSettings::zipType},
        {SettingsKeys::GEN_START_MEMO, &MainSettings::startMemo},
        {SettingsKeys::GEN_START_TOKI, &MainSettings::startToki},
        {SettingsKeys::GEN_START_DIARY, &MainSettings::startDiary},
        {SettingsKeys::GEN_START_VGT_FILE, &MainSettings::startGridFile},
        {SettingsKeys::GEN_START_VGT_DIARY, &MainSettings::startGridDiary},
        {SettingsKeys::GEN_START_SAIJIKI, &MainSettings::startSaijiki},
        {SettingsKeys::GEN_START_VGT_FILELIST, &MainSettings::startGridFileList},
        {SettingsKeys::GEN_START_VGT_DIARYLIST, &MainSettings::startGridDiaryList},
    };
    const SettingValues values(lines);
    for (const auto& k : keys)
        values.Read(k.key, this->*k.member);
}

wxString MainSettings::VersionText() const
{
    const Function f;
    return wxString::Format("%ld.%ld.%ld", Function::ReadNumber(f.GetField(version, ".", 0)),
                            Function::ReadNumber(f.GetField(version, ".", 1)),
                            Function::ReadNumber(f.GetField(version, ".", 2)));
}

wxString MainSettings::NewsMessage(long pageVersion, long pageInfoNumber, bool& newAnnouncements) const
{
    wxString plainVersion = version;
    // Without its dots the version compares as one number: "4.001.000" becomes 4001000, which is
    // below a page version of 4001001. The parts must keep their leading zeros for this, since
    // "4.1.0" would give 410.
    plainVersion.Replace(".", wxString());
    wxString message;
    if (Function::ReadNumber(plainVersion) < pageVersion)
        message = _(" The newest version has been published.");
    // Set on every call, so the caller's earlier value does not matter.
    newAnnouncements = Function::ReadNumber(infoNumber) < pageInfoNumber;
    if (newAnnouncements)
        message += _(" There are new announcements.");
    return message;
}
