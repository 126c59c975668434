/*
 * Fills a map once, in line order, and answers lookups with find or count, so that asking for an
 * unknown key does not add it.
 */
#include "common/SettingValues.h"

SettingValues::SettingValues(const wxArrayString& lines)
{
    for (const wxString& line : lines) {
        const size_t equals = line.find('=');
        // "a=b=c" stores "b=c" under "a"; "a=" stores an empty value, which Has still reports.
        if (equals != wxString::npos)
            values_[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

bool SettingValues::Has(const wxString& key) const
{
    return values_.count(key) != 0;
}

wxString SettingValues::Get(const wxString& key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? wxString() : found->second;
}

void SettingValues::Read(const wxString& key, wxString& value) const
{
    const auto found = values_.find(key);
    if (found != values_.end())
        value = found->second;
}
