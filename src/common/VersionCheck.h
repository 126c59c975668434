#ifndef QUENVAR_COMMON_VERSIONCHECK_H
#define QUENVAR_COMMON_VERSIONCHECK_H

#include <wx/string.h>

class Index;
struct MainSettings;

// The periodic look at the version-information page, shared by the main
// window and the entry editor on one start counter. When GEN_GET_INFO is
// "YES" the counter advances; when it says it is time and the page could be
// fetched, the result is " " followed by the news (possibly nothing more),
// and a new announcement number is stored so it is told once. Otherwise
// the result is empty.
wxString RunVersionCheck(Index& index, const MainSettings& settings);

#endif
