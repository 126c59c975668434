// The entry's picture: thumbnail, work picture, size, position, portrait.
#include "editor/P_QuenvarMemo.h"

#include "common/PictureFolder.h"
#include "common/PicturePlacementBox.h"
#include "common/Pictures.h"
#include "services/MemoPictureRules.h"
#include "editor/MemoPortraitFiles.h"
#include "model/PictureCheck.h"
#include "model/PictureTypes.h"
#include "services/PictureRefusalText.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace {

// Any verdict other than Fine gives an invalid image, whatever the decoder may have left in the
// local one.
wxImage LoadPlain(const wxString& path)
{
    wxImage image;
    return PictureCheck::Decode(path, image) == PictureCheck::Verdict::Fine ? image : wxImage();
}

}  // namespace

// Only draws the thumbnail; it does not attach the file to the entry. On false the bitmap shown
// before is still there, so a caller that needs something else in its place must set it, as
// LoadRecordPicture does.
bool P_QuenvarMemo::ShowPhoto(const wxString& path)
{
    wxImage image;
    if (!wxFileExists(path) ||
        index_.LoadFittedImage(path, MemoPictureRules::ThumbnailSide, image) != PictureCheck::Verdict::Fine)
        return false;
    photoBitmap_->SetBitmap(Pictures::OnSquare(image, MemoPictureRules::ThumbnailSide));
    return true;
}

// Deletes the work files first, then tells entry_ that it has no picture, and fills the free place
// with the portrait or its default.
void P_QuenvarMemo::ClearPhoto()
{
    index_.DeleteWorkImages(entry_.WorkBase());
    entry_.PictureCleared();
    ApplyPortraitRule();
}

bool P_QuenvarMemo::HasPortrait() const
{
    return wxFileExists(index_.diaryImageFolder + index_.separatorText + "portrait_M.jpg");
}

void P_QuenvarMemo::ShowPortrait()
{
    const wxString folder = index_.diaryImageFolder + index_.separatorText;
    photoBitmap_->SetBitmap(
        Pictures::OnSquare(LoadPlain(folder + "portrait_M.jpg"), MemoPictureRules::ThumbnailSide));
    portraitBitmap_->SetBitmap(MemoPortraitFiles::LoadSmall(folder));
}

// Fits the same NULL.png to two sizes, one for the photo place and one for the portrait place. If
// it cannot be loaded, the bitmaps already shown stay.
void P_QuenvarMemo::ShowDefaultPortrait()
{
    const wxString empty = index_.resourceFolder + index_.separatorText + "NULL.png";
    ShowPhoto(empty);
    wxImage image;
    if (index_.LoadFittedImage(empty, MemoPictureRules::PortraitSide, image) == PictureCheck::Verdict::Fine)
        portraitBitmap_->SetBitmap(Pictures::OnSquare(image, MemoPictureRules::PortraitSide));
}

// The user's portrait needs both the exact setting "ON" and its file on disk; any other case shows
// the default.
void P_QuenvarMemo::ApplyPortraitRule()
{
    if (settings_.portrait == "ON" && HasPortrait())
        ShowPortrait();
    else
        ShowDefaultPortrait();
}

// A position the record does not name shows as the left.
void P_QuenvarMemo::SelectPositionRadio(const wxString& position)
{
    placement_->Choose(position == "C" || position == "R" ? position : wxString("L"));
}

// Run this after a change of size or position. picture_ applies the rule first, the radio buttons
// then follow the position that came out of it, and the last call passes on whether the size
// counts as large.
void P_QuenvarMemo::ApplyImagePositionRule()
{
    picture_.Apply(settings_.imageSizeFix);
    SelectPositionRadio(picture_.Position());
    placement_->Show(placement_->Position(), picture_.IsLarge(settings_.imageSizeFix));
}

// Sets the size in picture_ and in the box, then applies the position rule to it. ChangeValue
// sends no text event, so writing the box does not come back as if the user had typed.
void P_QuenvarMemo::SetImageSize(int size)
{
    picture_.SetSize(size);
    photoSizeField_->ChangeValue(wxString::Format("%d", size));
    ApplyImagePositionRule();
}

// Steps like the two button handlers below, within the limits of the settings, but also refreshes
// the preview.
void P_QuenvarMemo::OnSizeArrows(bool up)
{
    if (up)
        SetImageSize(MemoPictureRules::StepUp(picture_.Size(), settings_.imageSizeMax));
    else
        SetImageSize(MemoPictureRules::StepDown(picture_.Size(), settings_.imageSizeMin));
    RefreshPreview();
}

void P_QuenvarMemo::OnImageSizeUp(wxCommandEvent&)
{
    SetImageSize(MemoPictureRules::StepUp(picture_.Size(), settings_.imageSizeMax));
}

void P_QuenvarMemo::OnImageSizeDown(wxCommandEvent&)
{
    SetImageSize(MemoPictureRules::StepDown(picture_.Size(), settings_.imageSizeMin));
}

void P_QuenvarMemo::OnPositionChosen(const wxString& position)
{
    picture_.Ask(position);
    RefreshPreview();
}

void P_QuenvarMemo::OnPositionRight(wxCommandEvent&)
{
    // The move starts from the position now shown, which the rule may have made different from the
    // one asked for.
    picture_.MoveRight(placement_->Position(), settings_.imageSizeFix);
    ApplyImagePositionRule();
}

void P_QuenvarMemo::OnPositionLeft(wxCommandEvent&)
{
    picture_.MoveLeft(placement_->Position(), settings_.imageSizeFix);
    ApplyImagePositionRule();
}

// Reports no failure itself: callers ask entry_.HasWorkPicture() afterwards.
void P_QuenvarMemo::AttachPicture(const wxString& path)
{
    entry_.PictureAttached(index_.AttachWorkImage(path, entry_.WorkBase()));
}

// Tests the type, then the decoding, then the copying, each with its own message. A refusal by the
// first two leaves the entry's present picture alone. A failed copy clears it, since by then the
// attachment has already been replaced.
bool P_QuenvarMemo::ChoosePicture(const wxString& path)
{
    if (!PictureTypes::IsStorable(path)) {
        wxMessageBox(_("This picture can not be stored with the diary.\n"
                       "Please choose a JPG, PNG, GIF, BMP, PCX, PNM, TGA or XPM picture."),
                     _("Memo"), wxOK | wxCENTRE, this);
        return false;
    }
    // A picture of a storable type says why it cannot be taken, as its
    // decoder found it.
    wxImage probe;
    const PictureCheck::Verdict verdict = index_.LoadFittedImage(path, MemoPictureRules::ThumbnailSide, probe);
    if (verdict != PictureCheck::Verdict::Fine) {
        wxMessageBox(PictureRefusalText(verdict, path), _("Memo"), wxOK | wxCENTRE, this);
        return false;
    }
    AttachPicture(path);
    if (!entry_.HasWorkPicture()) {
        wxMessageBox(_("The picture could not be copied."), _("Memo"), wxOK | wxCENTRE, this);
        ClearPhoto();
        return false;
    }
    ShowPhoto(path);
    // Reached only by a picture that was taken, so a refused file does not become the last choice.
    entry_.PictureChosen(path);
    return true;
}

wxString P_QuenvarMemo::PictureChooserFolder() const
{
    return PictureFolder::StartFolder(entry_.LastChosenPicture());
}

void P_QuenvarMemo::OnOpenImage(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Opening an image for the diary"), PictureChooserFolder(), wxString(),
                        PictureTypes::ChooserWildcard(_("Pictures"), _("All files")),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        ChoosePicture(dialog.GetPath());
}

void P_QuenvarMemo::OnClearPhoto(wxCommandEvent&)
{
    ClearPhoto();
}

// Shows the stored picture of a record and makes it the work picture
// again, so that saving rewrites the pair. A record whose full-size file
// is gone keeps its display copy as its picture.
void P_QuenvarMemo::LoadRecordPicture(const wxString& time, const wxString& position, const wxString& image,
                                      const wxString& imageOrg)
{
    // Asked for before the size is set below, since SetImageSize applies the rule to this
    // position.
    picture_.Ask(position);
    SelectPositionRadio(position);

    // File names are joined to this folder directly, so it must end with a separator.
    const wxString folder = index_.GetImageFolder(time);
    const wxString linPath = image.empty() ? wxString() : folder + image;
    const wxString orgPath = imageOrg.empty() ? wxString() : folder + imageOrg;
    const bool linStored = !linPath.empty() && wxFileExists(linPath);
    // The record holds no size, so it is worked out from the longest side of the display copy.
    // Without that file the start size of the settings is used, even if the full-size picture
    // exists.
    const int size =
        linStored ? MemoPictureRules::SizeForStoredSide(index_.GetImageMaxSide(linPath)) : settings_.startImageSize;
    SetImageSize(size);

    // The full-size file comes first, then the display copy, then none. A name in the record
    // counts only if its file exists.
    const wxString picture = !orgPath.empty() && wxFileExists(orgPath) ? orgPath
                             : !linPath.empty() && wxFileExists(linPath) ? linPath
                                                                         : wxString();
    if (picture.empty()) {
        ClearPhoto();
    } else {
        AttachPicture(picture);
        // If no work copy could be made, the record's own names are kept, so the entry does not
        // lose its pictures. If the full-size file was attached and the display copy exists too,
        // both names and the size are noted as the stored pair. With only the display copy on disk
        // neither branch runs, and that copy is simply the work picture.
        if (!entry_.HasWorkPicture())
            entry_.KeepStoredPicture(image, imageOrg);
        else if (picture == orgPath && linStored)
            entry_.StoredPictureAttached(image, imageOrg, size);
        if (!ShowPhoto(picture))
            ApplyPortraitRule();
    }
    ApplyImagePositionRule();
}
