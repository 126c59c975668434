#ifndef QUENVAR_EDITOR_A_QUENVARMEMOSETTING_H
#define QUENVAR_EDITOR_A_QUENVARMEMOSETTING_H

#include "common/CurrentFrameSize.h"
#include "common/SettingDialogShell.h"
#include "editor/MemoSettings.h"
#include "services/Index.h"

#include <memory>

class PicturePlacementBox;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxListBox;
class wxRadioButton;
class wxSpinButton;
class wxStaticBitmap;
class wxTextCtrl;

// The entry editor's settings: the start values of a new entry, the
// portrait ("Photo frame") with its picture files, the encoding of "Open
// Text" and the editor's window size. It loads the diary's settings when
// built; the caller may overlay its own lines and its present window size
// (CurrentFrameSize). "OK" writes the
// ten MEMO_ lines itself; when `resultFlag` is set, `resultLines` are those
// lines, already in the settings file. Choosing a portrait picture writes
// its three files at once.
class A_QuenvarMemoSetting : public SettingDialogShell {
public:
    A_QuenvarMemoSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);
    ~A_QuenvarMemoSetting() override;

    // Sets the controls from settings lines; a key the lines lack keeps
    // what an earlier load gave it.
    void LoadSettings(const wxArrayString& lines);
    // Takes the picture as the portrait: its path is kept and the three
    // portrait files are written; false, with a message, when it cannot be
    // read or the files cannot be written.
    bool ChoosePortrait(const wxString& path);

    wxListBox* KeywordList() const { return keywordList_; }
    wxCheckBox* PortraitBox() const { return portraitBox_; }
    wxComboBox* EncodingBox() const { return encodingBox_; }
    wxTextCtrl* TitleField() const { return titleField_; }
    wxTextCtrl* SentenceField() const { return sentenceField_; }
    wxTextCtrl* ImageSizeField() const { return imageSizeField_; }
    const PicturePlacementBox& Placement() const { return *placement_; }
    wxTextCtrl* WidthField() const { return widthField_; }
    wxTextCtrl* HeightField() const { return heightField_; }
    wxButton* CurrentSizeButton() const { return currentSizeButton_; }
    wxButton* DefaultButton() const { return SetDefaultButton(); }
    wxButton* OkButton() const { return OKButton(); }

private:
    wxSizer* BuildKeywordColumn(wxWindow* page);
    wxSizer* BuildPortraitBox(wxWindow* page);
    wxSizer* BuildStartBox(wxWindow* page);
    wxSizer* BuildFrameBox(wxWindow* page);
    void ApplyImageSizeRule();
    void ShowSmallPortrait();
    int StoredImageSize() const;

    void OnOpenPortraitImage();
    void OnSizeArrows(bool up);
    void ShowDefaults() override;
    wxArrayString MakeResultLines() override;
    // Writes the lines; false, with a message, when they could not be saved.
    bool AcceptResult(const wxArrayString& lines) override;

    wxListBox* keywordList_ = nullptr;
    wxBitmapButton* keywordClearButton_ = nullptr;
    wxCheckBox* portraitBox_ = nullptr;
    wxTextCtrl* portraitPathField_ = nullptr;
    wxBitmapButton* openImageButton_ = nullptr;
    wxComboBox* encodingBox_ = nullptr;
    wxTextCtrl* titleField_ = nullptr;
    wxTextCtrl* sentenceField_ = nullptr;
    wxTextCtrl* imageSizeField_ = nullptr;
    std::unique_ptr<PicturePlacementBox> placement_;
    wxStaticBitmap* portraitBitmap_ = nullptr;
    wxTextCtrl* widthField_ = nullptr;
    wxTextCtrl* heightField_ = nullptr;
    wxButton* currentSizeButton_ = nullptr;

    Index index_;
    MemoSettings loaded_;
    CurrentFrameSize currentSize_;
    wxArrayString keywords_;
    int imageSize_ = 0;
    wxString chosenPosition_;
};

#endif
