#ifndef QUENVAR_MODEL_SETTINGSDEFAULTS_H
#define QUENVAR_MODEL_SETTINGSDEFAULTS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The built-in keys of velmora.cfg (named in SettingsKeys.h) with their
// defaults, in eight commented sections. The default lines, the canonical
// layout of the file and the set of keys that a rewrite keeps are all this
// one table. GEN_DIARY_ID defaults to the moment of creation; GEN_VERSION
// is only ever the built-in default.
class SettingsDefaults {
public:
    static const char* const DiaryIdFormat;  // "%Y%m%d_%H%M%S"

    // Index of a built-in key (exact, case-sensitive), or -1.
    static int IndexOf(const wxString& key);
    // The built-in default of a key; empty for a key outside the table.
    static wxString DefaultOf(const wxString& key);

    // One value per key, in table order, GEN_DIARY_ID holding `diaryId`.
    static std::vector<wxString> DefaultValues(const wxString& diaryId);
    // The eight sections as lines: each after the first opens with "# ",
    // then its title, then "key=value" for each of its keys with the given
    // values (one per key, in table order).
    static wxArrayString SectionLines(const std::vector<wxString>& values);
    // The comment lines that open the list of month files.
    static wxArrayString DataFileHeaderLines();
};

#endif
