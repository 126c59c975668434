#ifndef QUENVAR_VIEWERS_VIEWSETTINGDIALOG_H
#define QUENVAR_VIEWERS_VIEWSETTINGDIALOG_H

#include "common/SettingDialogShell.h"
#include "services/Index.h"
#include "viewers/ViewSettingForm.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

// The settings dialog of the day and the chronological view: frame size,
// one page design out of the default and the user themes, the moon age and
// the weather icons the viewers share, and for the chronological view the
// entries per page. The view loads it with its settings lines and current
// size, runs it, and on `resultFlag` stores `resultLines`.
class ViewSettingDialog : public SettingDialogShell {
public:
    ~ViewSettingDialog() override;

    void LoadSettingLines(const wxArrayString& lines);

    wxTextCtrl* WidthField() const { return widthField_; }
    wxTextCtrl* HeightField() const { return heightField_; }
    wxComboBox* DefaultDesignBox() const { return defaultDesignBox_; }
    wxComboBox* UserDesignBox() const { return userDesignBox_; }
    wxRadioButton* MoonRadio(ViewSettingForm::Moon moon) const { return moonRadios_[moon]; }
    wxCheckBox* WeatherBox() const { return weatherBox_; }
    // None in the day view's dialog.
    wxSpinCtrl* StepSpin() const { return stepSpin_; }
    wxButton* CurrentSizeButton() const { return currentSizeButton_; }

protected:
    struct Kind {
        ViewSettingForm::Keys keys;
        wxString pageLabel;
        // The default-theme box lists the user's designs after the system's.
        bool userDesignsInDefaultBox;
    };
    ViewSettingDialog(wxWindow* parent, const Kind& kind);

private:
    wxSizer* BuildFrameBox(wxWindow* page);
    wxSizer* BuildDesignBox(wxWindow* page, const wxString& label, wxComboBox*& box);
    wxSizer* BuildStepBox(wxWindow* page);
    wxSizer* BuildMoonBox(wxWindow* page);
    wxSizer* BuildWeatherBox(wxWindow* page);
    void FillDesigns(wxComboBox* box, const wxArrayString& lines);
    // The line behind the picked entry, the default theme first; empty when
    // none is picked.
    wxString ChosenDesign() const;

    void ShowDefaults() override;
    wxArrayString MakeResultLines() override;

    Kind kind_;
    Index index_;
    ViewSettingForm form_;
    wxArrayString defaultDesigns_;
    wxArrayString userDesigns_;

    wxTextCtrl* widthField_ = nullptr;
    wxTextCtrl* heightField_ = nullptr;
    wxButton* currentSizeButton_ = nullptr;
    wxComboBox* defaultDesignBox_ = nullptr;
    wxComboBox* userDesignBox_ = nullptr;
    wxSpinCtrl* stepSpin_ = nullptr;
    wxRadioButton* moonRadios_[3] = {};
    wxCheckBox* weatherBox_ = nullptr;
};

#endif
