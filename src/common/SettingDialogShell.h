#ifndef QUENVAR_COMMON_SETTINGDIALOGSHELL_H
#define QUENVAR_COMMON_SETTINGDIALOGSHELL_H

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxButton;
class wxCommandEvent;
class wxNotebook;
class wxPanel;

// What every settings dialog of the program shares: the title "Setting", a
// notebook of pages, and below it "Set default" at the left and Cancel and
// OK at the right. A dialog built on it adds its pages, fills them and then
// calls FitToPages; it says what "Set default" shows and which lines OK
// hands back. OK sets `resultFlag` and `resultLines`; Cancel, Escape and
// the close box end the dialog with `resultFlag` clear.
class SettingDialogShell : public wxDialog {
public:
    ~SettingDialogShell() override;

    bool resultFlag = false;
    wxArrayString resultLines;

    wxButton* SetDefaultButton() const { return setDefaultButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    wxButton* OKButton() const { return okButton_; }

protected:
    // Resizable unless `style` says otherwise; `name` is the window name.
    explicit SettingDialogShell(wxWindow* parent, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                                const wxString& name = wxDialogNameStr);

    // A new page at the end of the notebook, to be filled by the dialog.
    wxPanel* AddPage(const wxString& label, const wxString& name = wxString());
    // Sizes the dialog to its pages once they are filled.
    void FitToPages();

    // "Set default": the controls show the built-in defaults. Nothing is
    // stored.
    virtual void ShowDefaults() = 0;
    // The lines OK hands back, made from what the controls show.
    virtual wxArrayString MakeResultLines() = 0;
    // Runs on OK before the dialog ends. A dialog that stores the lines
    // itself answers false when that failed (having told the user), and
    // stays open.
    virtual bool AcceptResult(const wxArrayString& lines);

private:
    void OnSetDefault(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxNotebook* notebook_ = nullptr;
    wxButton* setDefaultButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* okButton_ = nullptr;
};

#endif
