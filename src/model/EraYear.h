#ifndef QUENVAR_MODEL_ERAYEAR_H
#define QUENVAR_MODEL_ERAYEAR_H

#include <wx/string.h>

// Japanese era years from the era list of the settings (GEN_WAREKI): pairs
// of the era's first year and its name, "2019:令和,1989:平成,...", newest
// first, a comma after the last pair allowed.
namespace EraYear {

// "令和6年" for 2024; the first year of an era is "元年" ("令和元年");
// empty for a year before every era in the list.
wxString Text(int year, const wxString& eras);

}  // namespace EraYear

#endif
