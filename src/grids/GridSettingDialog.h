#ifndef QUENVAR_GRIDS_GRIDSETTINGDIALOG_H
#define QUENVAR_GRIDS_GRIDSETTINGDIALOG_H

#include "common/CurrentFrameSize.h"
#include "common/SettingDialogShell.h"
#include "services/Index.h"

#include <map>
#include <utility>
#include <vector>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxColourData;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

// What the three grid views' settings dialogs share: one page of labelled
// boxes, each control bound to one settings key, and the ways out. The
// view loads it with its settings lines and its present size, runs it, and
// on `resultFlag` stores `resultLines`: one line a key, in the dialog's
// key order, what is typed handed back as typed. The colour button stores
// the colour chooser's custom colours at once, whatever the dialog's end.
class GridSettingDialog : public SettingDialogShell {
public:
    ~GridSettingDialog() override;

    // Each key's control shows the value of the last line that names it; a
    // text box no line names is emptied, a choice that names no button
    // selects the key's fallback button.
    void LoadSettingLines(const wxArrayString& lines);

    wxTextCtrl* Field(const wxString& key) const;
    // The button that writes `value` for `key`.
    wxRadioButton* Choice(const wxString& key, const wxString& value) const;
    wxCheckBox* CompressionBox() const { return compression_; }
    wxButton* CurrentSizeButton() const { return currentSize_; }

    // The colour chooser's start: the 16 stored custom colours (each that
    // is missing or no colour is "#40BFBF") and the colour of the "Color
    // code:" box (the last custom colour when the box names none).
    wxColourData ColourChoices() const;
    // What the chooser's OK does: the chosen colour into the box, the 16
    // custom colours into VIEW_CUSTOM_BGCOLOR.
    void TakeColourChoice(const wxColourData& chosen);

protected:
    // A choice button: its label and the value it writes.
    struct Option {
        wxString label;
        const char* value;
    };

    GridSettingDialog(wxWindow* parent, const wxString& pageName);

    wxWindow* Page() const { return page_; }
    wxSizer* FrameBox(const char* widthKey, const char* heightKey);
    // A left- or right-click action group; "MultiViewer" is the right
    // group's fallback, "Memo" the left's.
    wxSizer* ClickBox(const wxString& title, const char* key, bool left);
    wxSizer* ColourBox(const char* key);
    // Rows of a label and a text box.
    wxSizer* FieldBox(const wxString& title, const std::vector<std::pair<wxString, const char*>>& rows);
    // Radio buttons in rows of `perRow`; `fallback` is the value selected
    // for a value no button writes.
    wxSizer* ChoiceBox(const wxString& title, const char* key, const std::vector<Option>& options,
                       const char* fallback, int perRow);
    // The "Compression" check box: ticked for any value but "Full".
    wxSizer* CompressionBoxSizer(const char* key);
    // Lays the page out in two columns and fixes the order of the result
    // lines.
    void Finish(const std::vector<wxSizer*>& left, const std::vector<wxSizer*>& right,
                const std::vector<const char*>& keyOrder);

private:
    struct Binding {
        wxTextCtrl* text = nullptr;
        std::vector<std::pair<wxRadioButton*, wxString>> options;
        wxString fallback;
        wxCheckBox* check = nullptr;
    };
    wxString ValueOf(const Binding& binding) const;

    // The defaults hold no current size: the loaded one stays.
    void ShowDefaults() override;
    wxArrayString MakeResultLines() override;

    void OnColour(wxCommandEvent& event);

    Index index_;
    CurrentFrameSize current_;
    std::map<wxString, Binding> bindings_;
    std::vector<const char*> keyOrder_;
    wxString colourKey_;
    wxWindow* page_ = nullptr;
    wxCheckBox* compression_ = nullptr;
    wxButton* currentSize_ = nullptr;
    wxBitmapButton* colourButton_ = nullptr;
};

#endif
