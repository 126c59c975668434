#ifndef QUENVAR_BATCH_P_EDITPHOTO_H
#define QUENVAR_BATCH_P_EDITPHOTO_H

#include "batch/EditPhotoState.h"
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
// dropped), none, its display size and position, with a page preview. Save
// builds `resultRecord`; the stored pictures it replaces or removes are
// not touched here but listed in `removeWhenSaved`, for the batch editor to
// delete once its rows are saved, and the pictures it writes under new
// names are listed in `addedFiles`. A picture kept at its size is left as
// it is stored.
class P_EditPhoto : public wxDialog {
public:
    P_EditPhoto(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~P_EditPhoto() override;

    // The row's record line; called once, before the dialog is shown.
    void LoadRecord(const wxString& recordLine);
    // Takes the picture at `path` as the new picture; false, with the
    // present one kept, when it is of a type an entry cannot store.
    bool ChoosePicture(const wxString& path);

    wxString resultRecord;
    bool saved = false;
    // The entry's picture is replaced or removed by this record.
    bool imageRemoved = false;
    wxArrayString removeWhenSaved;
    wxArrayString addedFiles;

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
    void ShowThumbnail(const wxString& path);
    void ApplySizeFix();
    void ShowPreview();
    void RefreshOpenPreview();
    wxArrayString EntryLines(const wxString& image, const wxString& imageOrg) const;
    // An identifier under which the entry's new pictures take names that no
    // file in the picture folder has.
    wxString FreshPictureId();
    bool StoreReplacedPicture(wxString& image, wxString& imageOrg);
    bool StoreResizedDisplayCopy(wxString& image);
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
    EditPhotoState state_;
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
