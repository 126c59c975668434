/*
 * Keeps the names and size as loaded beside the current state, and compares the two to decide what
 * a save must do and which stored names fall out of use.
 */
#include "batch/EditPhotoState.h"

#include "model/PictureTypes.h"
#include "services/MemoPictureRules.h"

void EditPhotoState::Load(const wxString& image, const wxString& imageOrg, const wxString& position, int sizeFix)
{
    image_ = image;
    imageOrg_ = imageOrg;
    position_ = position;
    sizeFix_ = sizeFix;
    picture_ = Picture::Stored;
    TakeStoredSize(DefaultSize);
}

void EditPhotoState::TakeStoredSize(int size)
{
    // Both sizes move together, so a freshly loaded picture never looks resized; only StepSize
    // makes them differ.
    loadedSize_ = size;
    size_ = size;
}

bool EditPhotoState::HadPicture() const
{
    return !imageOrg_.empty() && PictureTypes::IsBareName(imageOrg_);
}

void EditPhotoState::StepSize(bool up)
{
    size_ = up ? MemoPictureRules::StepUp(size_, MemoPictureRules::SizeHighest)
               : MemoPictureRules::StepDown(size_, MemoPictureRules::SizeLowest);
}

bool EditPhotoState::IsLarge() const
{
    return MemoPictureRules::IsLarge(size_, sizeFix_);
}

EditPhotoState::SaveStep EditPhotoState::StepOnSave() const
{
    if (picture_ == Picture::Deleted)
        return SaveStep::Remove;
    if (picture_ == Picture::Replaced)
        return SaveStep::StoreReplacement;
    // Being back at the loaded size counts as unchanged: loaded 200 and now 200 gives Keep.
    return HadPicture() && size_ != loadedSize_ ? SaveStep::StoreResizedCopy : SaveStep::Keep;
}

wxArrayString EditPhotoState::NamesGoneAfter(const wxString& image, const wxString& imageOrg) const
{
    wxArrayString gone;
    if (!HadPicture())
        return gone;
    // A name survives if either new name equals it, even when the two have swapped places.
    for (const wxString& name : {image_, imageOrg_})
        if (PictureTypes::IsBareName(name) && name != image && name != imageOrg)
            gone.Add(name);
    return gone;
}
