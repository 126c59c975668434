#ifndef QUENVAR_SERVICES_PICTURESNAPSHOT_H
#define QUENVAR_SERVICES_PICTURESNAPSHOT_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// An entry's picture files (<YYYYMMDD>_<id>_... in its image folder) as
// they were before a save wrote any, so that a failed save can put them
// back and remove what it added.
class PictureSnapshot {
public:
    PictureSnapshot(const wxString& folder, const wxString& prefix);

    void Restore() const;

private:
    wxArrayString Names() const;

    wxString folder_;
    wxString prefix_;
    std::vector<std::pair<wxString, std::string>> files_;
};

#endif
