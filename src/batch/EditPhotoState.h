#ifndef QUENVAR_BATCH_EDITPHOTOSTATE_H
#define QUENVAR_BATCH_EDITPHOTOSTATE_H

#include <wx/arrstr.h>
#include <wx/string.h>

// The batch editor's picture dialog without its window: the row's stored
// picture, what the user made of it (kept, replaced, removed), its display
// size and position, and what saving has to do. The files are made and
// removed by the batch editor's save.
class EditPhotoState {
public:
    enum class Picture { Stored, Replaced, Deleted };
    // What saving does with the pictures.
    enum class SaveStep {
        Keep,              // the stored names stay as they are
        Remove,            // the entry is left without a picture
        StoreReplacement,  // the chosen picture is stored under new names
        StoreResizedCopy,  // the stored picture gets a new display copy
    };

    // The record's picture names and position, and the size above which a
    // picture stands alone in the middle.
    void Load(const wxString& image, const wxString& imageOrg, const wxString& position, int sizeFix);
    // The display size the stored copy gives; without one the picture
    // starts at the default size.
    void TakeStoredSize(int size);
    // The record names a stored picture of its own.
    bool HadPicture() const;
    const wxString& StoredImage() const { return image_; }
    const wxString& StoredImageOrg() const { return imageOrg_; }

    int Size() const { return size_; }
    void StepSize(bool up);
    // A picture this large has no place but the middle.
    bool IsLarge() const;
    const wxString& Position() const { return position_; }
    void SetPosition(const wxString& position) { position_ = position; }

    void PictureReplaced() { picture_ = Picture::Replaced; }
    void PictureDeleted() { picture_ = Picture::Deleted; }
    Picture Now() const { return picture_; }
    void PictureChosen(const wxString& path) { lastChosen_ = path; }
    const wxString& LastChosenPicture() const { return lastChosen_; }

    SaveStep StepOnSave() const;
    // Removing a stored picture is asked first.
    bool AsksBeforeSaving() const { return picture_ == Picture::Deleted && HadPicture(); }
    // The stored names the saved record (`image`, `imageOrg`) no longer
    // names: their files go once the rows are saved.
    wxArrayString NamesGoneAfter(const wxString& image, const wxString& imageOrg) const;
    // The saved record replaces or removes the entry's picture.
    bool ReplacesPicture(const wxString& imageOrg) const { return HadPicture() && imageOrg != imageOrg_; }

private:
    wxString image_;
    wxString imageOrg_;
    wxString position_;
    static const int DefaultSize = 200;
    int loadedSize_ = DefaultSize;
    int size_ = DefaultSize;
    int sizeFix_ = 200;
    Picture picture_ = Picture::Stored;
    wxString lastChosen_;
};

#endif
