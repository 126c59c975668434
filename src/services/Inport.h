#ifndef QUENVAR_SERVICES_INPORT_H
#define QUENVAR_SERVICES_INPORT_H

#include "services/Memo.h"

// The import's way to an entry's pictures (Memo::ImportEntryPictures).
class Inport : public Memo {
public:
    Inport();
    ~Inport() override;

    // As Memo::ImportEntryPictures; `folder` is not used.
    bool ImportEntryImages(const wxString& folder, const wxString& id, const wxString& time,
                           const wxString& imageName, const wxString& imageOrgName, int displaySize,
                           const wxString& sourceFolder, wxString& storedImageName,
                           wxString& storedImageOrgName) const;
};

#endif
