#ifndef QUENVAR_SERVICES_INPORT_H
#define QUENVAR_SERVICES_INPORT_H

#include "services/Memo.h"

// Brings the pictures of an imported entry into the diary under the entry's
// stored names.
class Inport : public Memo {
public:
    Inport();
    ~Inport() override;

    // `imageName` (the display copy) and `imageOrgName` (the picture as
    // chosen) are bare names in `sourceFolder`, which ends with the path
    // separator. Both are taken as they are when the display copy is no
    // larger than `displaySize` (or the size is below 1); otherwise the
    // display copy is made anew from the full picture, or from the display
    // copy when it came alone. The out names receive the stored file names.
    // False when there was nothing to bring in or a file could not be
    // written; `folder` is not used.
    bool ImportEntryImages(const wxString& folder, const wxString& id, const wxString& time,
                           const wxString& imageName, const wxString& imageOrgName, int displaySize,
                           const wxString& sourceFolder, wxString& storedImageName,
                           wxString& storedImageOrgName) const;
};

#endif
