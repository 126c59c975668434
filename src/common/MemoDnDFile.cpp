/*
 * Goes through the dropped files in order and takes the first that passes all three tests, then
 * records its name, shows its thumbnail and calls onAttached_; the files after it are ignored.
 */
#include "common/MemoDnDFile.h"

#include "common/Pictures.h"
#include "model/PictureTypes.h"

#include <wx/image.h>
#include <wx/statbmp.h>

MemoDnDFile::MemoDnDFile(wxStaticBitmap* targetWindow, int thumbnailSide, const wxString& workImageBase,
                         std::function<void(const wxString&)> onAttached)
    : targetWindow_(targetWindow), thumbnailSide_(thumbnailSide), workImageBase_(workImageBase), onAttached_(std::move(onAttached))
{
}

MemoDnDFile::~MemoDnDFile() = default;

bool MemoDnDFile::OnDropFiles(wxCoord, wxCoord, const wxArrayString& fileNames)
{
    for (const wxString& name : fileNames) {
        wxImage thumbnail;
        // The order matters: AttachWorkImage comes last, so a file whose thumbnail could not be
        // loaded never reaches it.
        if (!PictureTypes::IsStorable(name) ||
            index_.LoadFittedImage(name, thumbnailSide_, thumbnail) != PictureCheck::Verdict::Fine ||
            !index_.AttachWorkImage(name, workImageBase_))
            continue;
        droppedName = name;
        targetWindow_->SetBitmap(Pictures::OnSquare(thumbnail, thumbnailSide_));
        if (onAttached_)
            onAttached_(name);
        return true;
    }
    return false;
}
