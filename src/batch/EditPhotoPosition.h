#ifndef QUENVAR_BATCH_EDITPHOTOPOSITION_H
#define QUENVAR_BATCH_EDITPHOTOPOSITION_H

#include <wx/dialog.h>

#include <memory>

class PicturePlacementBox;
class wxButton;
class wxPanel;
class wxRadioBox;
class wxRadioButton;

// Chooses the picture position ("L", "C", "R") of one batch-editor row, or
// of every row shown (scope "Only" or "All"). A large picture stands
// centred: with `centreOnly` the row's own position can only be "C".
// Read `position` and `scope` only when `resultFlag` is set.
class EditPhotoPosition : public wxDialog {
public:
    EditPhotoPosition(const wxString& positionText, bool centreOnly, wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~EditPhotoPosition() override;

    wxString position;
    wxString scope = "Only";
    bool resultFlag = false;

    wxRadioBox* AreaBox() const { return area_; }
    const PicturePlacementBox& Placement() const { return *placement_; }
    wxButton* OkButton() const { return okButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxPanel* Panel() const { return panel_; }

private:
    void ForceCentre(bool othersEnabled);
    void OnArea();
    void OnOK();
    void OnCancel();

    bool centreOnly_;
    wxPanel* panel_ = nullptr;
    wxRadioBox* area_ = nullptr;
    std::unique_ptr<PicturePlacementBox> placement_;
    wxButton* cancelButton_ = nullptr;
    wxButton* okButton_ = nullptr;
};

#endif
