#ifndef QUENVAR_BATCH_P_EDITPHOTO_H
#define QUENVAR_BATCH_P_EDITPHOTO_H

#include "batch/EditPhotoState.h"
#include "services/PendingPicture.h"
#include "services/Index.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <memory>

class P_MultiViewer;
class PicturePlacementBox;
class wxButton;
class wxPanel;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// Changes the picture of one batch-editor row: another picture (chosen or
// dropped), none, its display size and position, with a page preview. It
// writes nothing into the diary: Save builds `resultRecord` and, for a new
// picture or display size, `picture`, which the batch editor's save makes
// in its commit; the stored pictures it replaces or removes are listed in
// `removeWhenSaved`, for that save to delete. A picture kept at its size is
// left as it is stored.
class P_EditPhoto : public wxDialog {
public:
    P_EditPhoto(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~P_EditPhoto() override;

    // Names the new picture may not take: the files other rows' new
    // pictures will have. Called before LoadRecord.
    void AvoidPaths(const wxArrayString& paths) { avoidPaths_ = paths; }
    // The row's record line and the new picture it waits to store, if any;
    // called once, before the dialog is shown.
    void LoadRecord(const wxString& recordLine, const PendingPicture& pending = PendingPicture());
    // Takes the picture at `path` as the new picture; false, with the
    // present one kept, when it is of a type an entry cannot store.
    bool ChoosePicture(const wxString& path);

    wxString resultRecord;
    bool saved = false;
    // The entry's picture is replaced or removed by this record.
    bool imageRemoved = false;
    wxArrayString removeWhenSaved;
    PendingPicture picture;

    int ImageSize() const { return state_.Size(); }
    void StepSize(bool up);
    wxString Position() const;

    wxStaticText* PicturePathText() const { return orgPathText_; }
    wxStaticText* DisplayPathText() const { return linPathText_; }
    wxStaticBitmap* Thumbnail() const { return thumbnail_; }
    wxTextCtrl* SizeBox() const { return sizeBox_; }
    const PicturePlacementBox& Placement() const { return *placement_; }
    wxButton* OpenButton() const { return openButton_; }
    wxButton* DeleteButton() const { return deleteButton_; }
    wxButton* PreviewButton() const { return previewButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* SaveButton() const { return saveButton_; }
    wxPanel* PicturePanel() const { return picturePanel_; }
    P_MultiViewer* Preview() const { return preview_.get(); }

private:
    // The decoder's verdict on the picture, shown only when it is fine.
    PictureCheck::Verdict ShowThumbnail(const wxString& path);
    void ApplySizeFix();
    void ShowPreview();
    void RefreshOpenPreview();
    wxArrayString EntryLines(const wxString& image, const wxString& imageOrg) const;
    // The path as the dialog shows it: inside the diary, from its folder.
    wxString ShownPath(const wxString& path) const;
    // Names `picture` where no picture of the folder and no other row's new
    // picture is.
    bool NamePicture();
    void OnOpen();
    void OnDelete();
    void OnPosition(const wxString& position);
    void OnSave();
    void OnCancel();

    Index index_;
    wxString workBase_;
    wxArrayString settingLines_;
    int sizeFix_ = 200;
    wxString id_, time_, weather_, theme_, diary_, keywords_, hyperlink_;
    wxString folder_;
    wxArrayString avoidPaths_;
    EditPhotoState state_;
    // The new picture is only a new display copy of the stored one.
    bool keepsStoredOrg_ = false;
    wxWeakRef<P_MultiViewer> preview_;

    wxStaticText* orgPathText_ = nullptr;
    wxStaticText* linPathText_ = nullptr;
    wxPanel* picturePanel_ = nullptr;
    wxStaticBitmap* thumbnail_ = nullptr;
    wxButton* openButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    wxTextCtrl* sizeBox_ = nullptr;
    std::unique_ptr<PicturePlacementBox> placement_;
    wxButton* previewButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* saveButton_ = nullptr;
};

#endif
