/*
 * Hands an imported entry's pictures to Memo::ImportEntryPictures and returns its result
 * unchanged; no writer is passed, so the default WriteNow applies and the files join no caller's
 * commit.
 */
#include "services/Inport.h"

Inport::Inport() = default;
Inport::~Inport() = default;

bool Inport::ImportEntryImages(const wxString& /*folder*/, const wxString& id, const wxString& time,
                               const wxString& imageName, const wxString& imageOrgName, int displaySize,
                               const wxString& sourceFolder, wxString& storedImageName,
                               wxString& storedImageOrgName) const
{
    return ImportEntryPictures(id, time, imageName, imageOrgName, displaySize, sourceFolder, storedImageName,
                               storedImageOrgName);
}
