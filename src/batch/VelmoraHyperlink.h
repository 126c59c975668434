#ifndef QUENVAR_BATCH_VELMORAHYPERLINK_H
#define QUENVAR_BATCH_VELMORAHYPERLINK_H

#include "services/Index.h"

#include <wx/dialog.h>

class DropTarget;
class wxBitmapButton;
class wxButton;
class wxRadioButton;
class wxTextCtrl;

// Edits the hyperlink field of one batch-editor row: its name, target and
// layout. When `changed` is set, `resultField` replaces the cell; an empty
// field removes the link.
class VelmoraHyperlink : public wxDialog {
public:
    // `cellText` is the field as stored, in the current or the older form.
    VelmoraHyperlink(const wxString& cellText, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~VelmoraHyperlink() override;

    wxString resultField;
    bool changed = false;

    // The link to a chosen local file; the name box, when empty, takes the
    // file's name.
    void LinkFile(const wxString& path);

    wxTextCtrl* NameBox() const { return nameBox_; }
    wxTextCtrl* TargetBox() const { return targetBox_; }
    wxRadioButton* SpaceButton() const { return spaceButton_; }
    wxRadioButton* ReturnButton() const { return returnButton_; }
    wxBitmapButton* NameClearButton() const { return nameClear_; }
    wxBitmapButton* TargetClearButton() const { return targetClear_; }
    wxBitmapButton* FileButton() const { return fileButton_; }
    wxButton* ReleaseButton() const { return releaseButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* OkButton() const { return okButton_; }
    DropTarget* TargetDrop() const { return drop_; }

private:
    void FillFrom(const wxString& cellText);
    void OnOpenFile();
    void OnOK();
    void OnRelease();
    void OnCancel();

    Index index_;
    wxTextCtrl* nameBox_ = nullptr;
    wxTextCtrl* targetBox_ = nullptr;
    wxRadioButton* spaceButton_ = nullptr;
    wxRadioButton* returnButton_ = nullptr;
    wxBitmapButton* nameClear_ = nullptr;
    wxBitmapButton* targetClear_ = nullptr;
    wxBitmapButton* fileButton_ = nullptr;
    wxButton* releaseButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* okButton_ = nullptr;
    DropTarget* drop_ = nullptr;
};

#endif
