#include "services/Inport.h"

Inport::Inport() = default;
Inport::~Inport() = default;

bool Inport::ImportEntryImages(const wxString& /*folder*/, const wxString& id, const wxString& time,
                               const wxString& imageName, const wxString& imageOrgName, int displaySize,
                               const wxString& sourceFolder, wxString& storedImageName,
                               wxString& storedImageOrgName) const
{
    if ((id.empty() && time.empty()) || (sourceFolder.empty() && imageName.empty() && imageOrgName.empty()))
        return false;
    const ConfigPaths& paths = Paths();
    MakeFolder(paths.diaryFolder + pathSeparator);
    MakeFolder(paths.dataFolder + pathSeparator);
    // The stored names put the files in the folder of the time's first four
    // characters; the folders made are the same.
    MakeYearFolders(time.Left(4));

    // Names from an import file must not lead out of its folder.
    const bool hasLin = IsPlainName(imageName) && FileExists(sourceFolder + imageName);
    const bool hasOrg = IsPlainName(imageOrgName) && FileExists(sourceFolder + imageOrgName);
    if (!hasLin && !hasOrg)
        return false;

    wxString org = hasOrg ? imageOrgName : imageName;
    const wxString orgSource = sourceFolder + org;
    const wxString orgPath = BuildImagePath(id, time, org, "_org.");
    if (orgPath.empty() || !CopyFileBytes(orgSource, orgPath))
        return false;

    wxString lin;
    const bool takeBoth = hasOrg && hasLin &&
                          (displaySize < 1 || GetImageMaxSide(sourceFolder + imageName) <= displaySize);
    if (takeBoth) {
        lin = imageName;
        const wxString linPath = BuildImagePath(id, time, lin, "_lin.");
        if (linPath.empty() || !CopyFileBytes(sourceFolder + imageName, linPath))
            return false;
    } else {
        lin = StoreDisplayCopy(orgSource, BuildLinImagePath(id, time, org), displaySize);
        if (lin.empty())
            return false;
    }
    storedImageOrgName = org;
    storedImageName = lin;
    return true;
}
