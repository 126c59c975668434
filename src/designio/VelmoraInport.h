#ifndef QUENVAR_DESIGNIO_VELMORAINPORT_H
#define QUENVAR_DESIGNIO_VELMORAINPORT_H

#include "services/ImportPass.h"
#include "services/Index.h"

#include <wx/dialog.h>

#include <memory>

class PicturePlacementBox;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxCommandEvent;
class wxListBox;
class wxSizer;
class wxRadioButton;
class wxSpinButton;
class wxStaticText;
class wxTextCtrl;

// The modal "Import" dialog: entries read from a text file in one of the
// export's text formats and stored as new entries, optionally with their
// pictures, a fixed hour, added keywords and a text that stands for line
// breaks. "Analysis" checks the file, "Import" checks and then stores,
// "Force" stores without the check. `resultFlag` is set once a storing pass
// stored or skipped entries, and `resultText` then says how many.
class VelmoraInport : public wxDialog {
public:
    VelmoraInport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
    ~VelmoraInport() override;

    bool resultFlag = false;
    wxString resultText;

    // The file as the file chooser hands it over: its lines are read in the
    // chosen encoding and the picture folder beside it is proposed. False,
    // with the reason in the answer box and nothing left to import, when it
    // cannot be read whole.
    bool OpenFile(const wxString& path);
    // The file the input-file text names, typed or chosen: read unless it is
    // the one read last. Enter in the text and each of the buttons read it
    // first, so what is analysed and stored is the file named there.
    bool ReadNamedFile();
    // The options as the controls stand.
    ImportOptions Options() const;
    // The buttons' work; each reads the named file first and does nothing
    // without one.
    bool Analyse();
    bool Import();
    bool Force();

    wxComboBox* FormatList() const { return format_; }
    wxComboBox* EncodingList() const { return encoding_; }
    wxCheckBox* ImagesBox() const { return images_; }
    wxTextCtrl* FolderText() const { return folder_; }
    wxCheckBox* ChangeImageBox() const { return changeImage_; }
    wxTextCtrl* SizeText() const { return size_; }
    const PicturePlacementBox& Placement() const { return *placement_; }
    wxCheckBox* TimeBox() const { return timeBox_; }
    wxChoice* HourList() const { return hours_; }
    wxCheckBox* KeywordBox() const { return addKeywords_; }
    wxListBox* KeywordList() const { return keywords_; }
    wxCheckBox* ReturnBox() const { return returnBox_; }
    wxTextCtrl* ReturnText() const { return returnText_; }
    wxTextCtrl* TemplateBox() const { return template_; }
    wxTextCtrl* AnswerText() const { return answer_; }
    wxTextCtrl* AnalysisText() const { return analysis_; }
    wxTextCtrl* InputText() const { return input_; }
    wxTextCtrl* PathText() const { return path_; }

    void StepPhotoSize(int step);

private:
    void BuildControls();
    wxSizer* BuildFormatBox(wxWindow* panel);
    wxSizer* BuildFileBox(wxWindow* panel);
    wxSizer* BuildImageBox(wxWindow* panel);
    wxSizer* BuildTimeBox(wxWindow* panel);
    wxSizer* BuildKeywordBox(wxWindow* panel);
    wxSizer* BuildReturnBox(wxWindow* panel);
    wxSizer* BuildFileColumn(wxWindow* panel);
    wxSizer* BuildButtonRow(wxWindow* panel);
    void UpdateImageControls();
    void EnableImageSettings();
    void UpdatePositionBySize();
    void UpdateKeywordControls();
    void ShowResult(const ImportPass::Result& result);
    bool Store();

    void OnFormat(wxCommandEvent& event);
    void OnOpenFile(wxCommandEvent& event);
    void OnImages(wxCommandEvent& event);
    void OnOpenFolder(wxCommandEvent& event);
    void OnChangeImageSetting(wxCommandEvent& event);
    void OnPosition();
    void OnTimeBox(wxCommandEvent& event);
    void OnAddKeywords(wxCommandEvent& event);
    void OnClearSelection(wxCommandEvent& event);
    void OnKeywordEditor(wxCommandEvent& event);
    void OnReturnBox(wxCommandEvent& event);
    void OnAnalysis(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
    void OnForce(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    Index index_;
    RecordLines lines_;
    wxString openedPath_;
    wxString lastPosition_ = "L";
    int photoSize_ = 200;

    wxComboBox* format_ = nullptr;
    wxComboBox* encoding_ = nullptr;
    wxCheckBox* images_ = nullptr;
    wxStaticText* folderLabel_ = nullptr;
    wxButton* openFolder_ = nullptr;
    wxCheckBox* changeImage_ = nullptr;
    wxStaticText* sizeLabel_ = nullptr;
    wxTextCtrl* size_ = nullptr;
    wxStaticText* positionLabel_ = nullptr;
    std::unique_ptr<PicturePlacementBox> placement_;
    wxCheckBox* linkPhoto_ = nullptr;
    wxCheckBox* timeBox_ = nullptr;
    wxChoice* hours_ = nullptr;
    wxCheckBox* addKeywords_ = nullptr;
    wxListBox* keywords_ = nullptr;
    wxButton* clearSelection_ = nullptr;
    wxButton* keywordEditor_ = nullptr;
    wxCheckBox* returnBox_ = nullptr;
    wxTextCtrl* returnText_ = nullptr;
    wxTextCtrl* template_ = nullptr;
    wxTextCtrl* path_ = nullptr;
    wxStaticText* folderTextLabel_ = nullptr;
    wxTextCtrl* folder_ = nullptr;
    wxTextCtrl* input_ = nullptr;
    wxTextCtrl* answer_ = nullptr;
    wxTextCtrl* analysis_ = nullptr;
};

#endif
