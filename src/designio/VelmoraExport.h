#ifndef QUENVAR_DESIGNIO_VELMORAEXPORT_H
#define QUENVAR_DESIGNIO_VELMORAEXPORT_H

#include "services/ExportText.h"
#include "services/Index.h"

#include <wx/dialog.h>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxCommandEvent;
class wxSizer;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

// The modal "Export" dialog: the handed entries written to one file in the
// chosen format and encoding, optionally within a date range, with wrapped
// text, line breaks as a text and the pictures in a folder beside the file.
// The caller reads `resultFlag` afterwards: set once an export was written.
class VelmoraExport : public wxDialog {
public:
    VelmoraExport(const RecordLines& entryLines, wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~VelmoraExport() override;

    bool resultFlag = false;

    // The export to a chosen file, as the save dialog hands it over:
    // refuses a place an export must not write (ExportPlaces), asks before
    // replacing a file and before emptying its picture folder, says what
    // failed, and once the file is written sets `resultFlag` and ends the
    // dialog. True when everything asked for was done.
    bool ExportTo(const wxString& path);

    // The options as the controls stand.
    ExportOptions Options() const;
    // The handed entries within the date range when it is on.
    RecordLines ExportLines();
    // The last 20 entries, or all of them.
    void ShowPreview(bool all);
    // The day chosen in the date picker, or empty.
    wxString PickDate();
    // The wrap box follows `flag`; the width follows it and the box.
    void EnableWrapControls(bool flag);

    wxComboBox* FormatList() const { return format_; }
    wxComboBox* EncodingList() const { return encoding_; }
    wxCheckBox* PictureBox() const { return pictures_; }
    wxCheckBox* WrapBox() const { return wrap_; }
    wxSpinCtrl* WrapWidth() const { return wrapWidth_; }
    wxCheckBox* DateRangeBox() const { return dateRange_; }
    wxTextCtrl* StartDate() const { return startDate_; }
    wxTextCtrl* EndDate() const { return endDate_; }
    wxButton* PickStartButton() const { return pickStart_; }
    wxCheckBox* BreakBox() const { return breakBox_; }
    wxTextCtrl* BreakText() const { return breakText_; }
    wxTextCtrl* TemplateBox() const { return template_; }
    wxTextCtrl* PreviewBox() const { return preview_; }
    wxButton* AllPreviewButton() const { return allPreview_; }
    wxButton* LastPreviewButton() const { return lastPreview_; }
    wxStaticText* PreviewNote() const { return previewNote_; }

private:
    void BuildControls();
    wxSizer* BuildVariablesBox(wxWindow* panel);
    wxSizer* BuildSettingBox(wxWindow* panel);
    wxSizer* BuildDateRows(wxWindow* box);
    wxSizer* BuildPreviewButtons(wxWindow* panel);
    wxSizer* BuildTextColumn(wxWindow* panel);
    wxSizer* BuildButtonRow(wxWindow* panel);
    void EnableDateControls(bool flag);
    bool Ask(const wxString& question);
    void Tell(const wxString& message);

    void OnFormat(wxCommandEvent& event);
    void OnEncoding(wxCommandEvent& event);
    void OnWrap(wxCommandEvent& event);
    void OnDateRange(wxCommandEvent& event);
    void OnPickStart(wxCommandEvent& event);
    void OnClearStart(wxCommandEvent& event);
    void OnPickEnd(wxCommandEvent& event);
    void OnClearEnd(wxCommandEvent& event);
    void OnBreak(wxCommandEvent& event);
    void OnLastPreview(wxCommandEvent& event);
    void OnAllPreview(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    Index index_;
    RecordLines entryLines_;

    wxComboBox* format_ = nullptr;
    wxComboBox* encoding_ = nullptr;
    wxCheckBox* pictures_ = nullptr;
    wxCheckBox* wrap_ = nullptr;
    wxStaticText* wrapWidthLabel_ = nullptr;
    wxSpinCtrl* wrapWidth_ = nullptr;
    wxCheckBox* dateRange_ = nullptr;
    wxStaticText* startLabel_ = nullptr;
    wxTextCtrl* startDate_ = nullptr;
    wxButton* pickStart_ = nullptr;
    wxButton* clearStart_ = nullptr;
    wxStaticText* endLabel_ = nullptr;
    wxTextCtrl* endDate_ = nullptr;
    wxButton* pickEnd_ = nullptr;
    wxButton* clearEnd_ = nullptr;
    wxCheckBox* breakBox_ = nullptr;
    wxTextCtrl* breakText_ = nullptr;
    wxButton* lastPreview_ = nullptr;
    wxButton* allPreview_ = nullptr;
    wxTextCtrl* template_ = nullptr;
    wxTextCtrl* preview_ = nullptr;
    wxStaticText* previewNote_ = nullptr;  // what the preview shows
    wxButton* export_ = nullptr;
    wxButton* cancel_ = nullptr;
};

#endif
