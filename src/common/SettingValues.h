#ifndef QUENVAR_COMMON_SETTINGVALUES_H
#define QUENVAR_COMMON_SETTINGVALUES_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>

// Settings lines ("key=value") as every window reads them: a line's key is
// its text before the first "=", its value everything after it (a typed
// text may hold "=" or another key's name); the last line of a key wins;
// a line without "=" names no key. The model reads by another rule
// (`Index::FindSettingValue`).
//
//     const SettingValues values(lines);
//     diaryName = values.Get(SettingsKeys::GEN_DIARY_NAME);
//     values.Read(SettingsKeys::MEMO_START_TITLE, startTitle);  // kept when no line names it
class SettingValues {
public:
    explicit SettingValues(const wxArrayString& lines);

    bool Has(const wxString& key) const;
    // The value of `key`; empty when no line names it.
    wxString Get(const wxString& key) const;
    // Sets `value` to the value of `key` when a line names it; otherwise
    // `value` keeps what it held.
    void Read(const wxString& key, wxString& value) const;

private:
    std::map<wxString, wxString> values_;
};

#endif
