#ifndef QUENVAR_DESIGNIO_P_DESIGNEDITER_H
#define QUENVAR_DESIGNIO_P_DESIGNEDITER_H

#include "designio/DesignRows.h"
#include "services/Index.h"

#include <wx/dialog.h>

#include <vector>

class TextListGrid;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxColourData;
class wxGridEvent;
class wxHtmlWindow;
class wxRadioButton;
class wxSizer;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// The modal "Design editor": the user's page designs as a table kept in
// user_design.cfg, the fields of the design being edited with a preview of
// a sample entry drawn in it, the system designs to start from, and
// "Current setting", which makes the design the viewers' own. The table
// reaches the file only through "Save file" (and "Save file and Close");
// a value that holds "," or "=" is refused there, and a file that cannot be
// read is never overwritten. The modal run always ends with the cancel
// code: `resultFlag` tells whether a design was stored as the current
// setting.
class P_DesignEditer : public wxDialog {
public:
    using Column = DesignRows::Column;

    P_DesignEditer(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);
    ~P_DesignEditer() override;

    // Set by "Current setting"; stays set for the rest of the run.
    bool resultFlag = false;

    // Copies the fields and kind controls into the current design and
    // draws the sample entry in it.
    void RefreshPreview();

    // The picture chooser: true with the path as the design names it.
    bool ChooseImageFile(wxString& path);
    // The chosen file's path as the design names it; the next chooser
    // opens in the file's folder.
    wxString TakeChosenPicture(const wxString& chosen);
    // Puts a picture path into one of the four picture fields.
    void SetPicture(Column column, const wxString& path);

    // What a colour button offers in the colour dialog: the shared custom
    // colours and the field's colour (its default when the field is empty).
    wxColourData PrepareColourData(Column column);
    // The colour confirmed in the dialog goes into the field and the
    // design, the dialog's custom colours into the settings.
    void TakeChosenColour(Column column, const wxColourData& data);

    const DesignValues& CurrentDesign() const { return current_; }
    const wxString& PreviewPage() const { return previewPage_; }
    const wxString& ImageFolder() const { return imageFolder_; }
    int SelectedRow() const { return selectedRow_; }

    TextListGrid* Grid() const { return grid_; }
    wxHtmlWindow* Preview() const { return preview_; }
    // The text field of a column; none for the three kinds.
    wxTextCtrl* Field(Column column) const { return fields_[column]; }
    wxRadioButton* SeparatorRadio(int kind) const { return separatorRadios_[kind]; }
    wxCheckBox* DecorationBox() const { return decorationBox_; }
    wxRadioButton* BackgroundRadio(int kind) const { return backgroundRadios_[kind]; }
    wxChoice* DesignChoice() const { return designChoice_; }
    wxButton* OverrideButton() const { return overrideButton_; }
    wxButton* SaveInButton() const { return saveInButton_; }
    wxButton* DeleteButton() const { return deleteButton_; }
    wxButton* CurrentSettingButton() const { return currentSettingButton_; }
    wxButton* PreviewButton() const { return previewButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* SaveFileButton() const { return saveFileButton_; }
    wxButton* SaveAndCloseButton() const { return saveAndCloseButton_; }
    // The clear button beside a picture field.
    wxBitmapButton* ClearButton(Column column) const;

private:
    struct PictureRow {
        Column column;
        wxBitmapButton* open;
        wxBitmapButton* clear;
    };

    // Construction.
    wxSizer* BuildTableBox(wxWindow* panel);
    wxSizer* BuildThemeBox(wxWindow* panel);
    wxSizer* BuildSeparatorBox(wxWindow* panel);
    wxSizer* BuildDecorationBox(wxWindow* panel);
    wxSizer* BuildBackgroundBox(wxWindow* panel);
    wxSizer* BuildFontBox(wxWindow* panel);
    wxSizer* BuildBottomRow(wxWindow* panel);
    // A label, a field that grows, the open and the clear button; the four
    // go into `controls`, which follow the kind that needs the picture.
    void AddPictureRow(wxStaticBoxSizer* box, const wxString& label, Column column,
                       std::vector<wxWindow*>& controls);
    void AddColourRow(wxStaticBoxSizer* box, Column column, std::vector<wxWindow*>* controls);
    void BindEvents();
    void InitDesignEditor();
    void SetUpTableColumns();

    // The design in the controls.
    void ShowSeparatorKind();
    void ShowDecoration();
    void ShowBackgroundKind();
    void ShowKinds();
    void ShowDesign(const DesignValues& values);
    void ApplyDesignLine(const wxString& line);
    void TakeFieldTexts();
    void EnableRowButtons(bool enable);

    // The table and the file.
    void LoadDesignTable();
    bool SaveDesignTable();
    std::vector<DesignValues> TableRows();
    void SetRow(int row, const DesignValues& values);
    // False, after telling the user, when a value cannot be stored.
    bool CheckStorable(const DesignValues& values);

    void OnRowClick(wxGridEvent& event);
    void OnRowDoubleClick(wxGridEvent& event);
    void OnOverrideOnDb();
    void OnSaveInDb();
    void OnDeleteFromDb();
    void OnSaveFile();
    void OnSaveFileAndClose();
    void OnCancel();
    void OnCurrentSetting();
    void OnSeparatorKind(const wxString& kind);
    void OnDecoration(bool ticked);
    void OnBackgroundKind(const wxString& kind);
    void OnClearPicture(Column column);
    void OnOpenPicture(Column column);
    void OnColourButton(Column column);
    void OnSystemDesign();

    Index index_;
    DesignValues current_;
    wxArrayString systemDesigns_;
    wxString imageFolder_;
    wxString previewPage_;
    int selectedRow_ = -1;

    TextListGrid* grid_ = nullptr;
    wxHtmlWindow* preview_ = nullptr;
    wxTextCtrl* fields_[Design::DesignKeyCount] = {};
    wxRadioButton* separatorRadios_[3] = {};
    wxCheckBox* decorationBox_ = nullptr;
    wxRadioButton* backgroundRadios_[2] = {};
    std::vector<PictureRow> pictureRows_;
    std::vector<std::pair<Column, wxBitmapButton*>> colourButtons_;
    std::vector<wxWindow*> separatorPictureControls_;
    std::vector<wxWindow*> decorationControls_;
    std::vector<wxWindow*> backColourControls_;
    std::vector<wxWindow*> backPictureControls_;
    wxChoice* designChoice_ = nullptr;
    wxButton* overrideButton_ = nullptr;
    wxButton* saveInButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    wxButton* currentSettingButton_ = nullptr;
    wxButton* previewButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* saveFileButton_ = nullptr;
    wxButton* saveAndCloseButton_ = nullptr;
};

#endif
