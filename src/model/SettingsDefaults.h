#ifndef QUENVAR_MODEL_SETTINGSDEFAULTS_H
#define QUENVAR_MODEL_SETTINGSDEFAULTS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The built-in keys of velmora.cfg with their defaults, in eight commented
// sections. The default lines, the canonical layout of the file and the set
// of keys that a rewrite keeps are all this one table.
class SettingsDefaults {
public:
    static const char* const DiaryIdKey;   // "GEN_DIARY_ID": its default is the moment of creation
    static const char* const VersionKey;   // "GEN_VERSION": only ever the built-in default
    static const char* const DataFileKey;  // "GEN_DATA_FILE": one line per month file
    static const char* const DiaryIdFormat;  // "%Y%m%d_%H%M%S"

    // Index of a built-in key (exact, case-sensitive), or -1.
    static int IndexOf(const wxString& key);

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
