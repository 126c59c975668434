#ifndef QUENVAR_APP_P_QUENVARMAINSETTING_H
#define QUENVAR_APP_P_QUENVARMAINSETTING_H

#include "common/CommandPrompts.h"
#include "common/SettingDialogShell.h"
#include "app/GeneralSettings.h"
#include "services/Index.h"

class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The modal "Setting" dialog of the general settings: diary name, backup
// folder and type, the version check, the start windows. Its buttons also
// create or change the diary and make or pick the backup folder at once;
// the settings themselves are handed back on OK as settings lines.
class P_QuenvarMainSetting : public SettingDialogShell {
public:
    P_QuenvarMainSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);
    ~P_QuenvarMainSetting() override;

    // The choosers and messages go through `prompts` (the opener's); by
    // default the dialog's own.
    void SetPrompts(CommandPrompts* prompts) { prompts_ = prompts ? prompts : &ownPrompts_; }

    void LoadSettingLines(const wxArrayString& lines);

    // For tests, which drive the controls as a user would.
    wxTextCtrl* DiaryNameEntry() const { return diaryName_; }
    wxTextCtrl* DiaryFolderText() const { return diaryFolder_; }
    wxTextCtrl* BackupFolderEntry() const { return backupFolder_; }
    wxRadioButton* ZipChoice() const { return zip_; }
    wxCheckBox* GetInfoBox() const { return getInfo_; }
    wxSpinCtrl* ResetCounter() const { return resetCount_; }

private:
    void ShowSettings(const GeneralSettings& settings);
    GeneralSettings ShownSettings() const;
    void EnableInfoCount(bool enable);

    void ShowDefaults() override;
    wxArrayString MakeResultLines() override;

    void OnCreateDiary(wxCommandEvent& event);
    void OnChangeDiary(wxCommandEvent& event);
    void OnMakeBackupFolder(wxCommandEvent& event);
    void OnSelectBackupFolder(wxCommandEvent& event);
    void OnGetInfoClick(wxCommandEvent& event);

    Index index_;
    DialogCommandPrompts ownPrompts_{this};
    CommandPrompts* prompts_ = &ownPrompts_;

    wxTextCtrl* diaryName_ = nullptr;
    wxTextCtrl* diaryFolder_ = nullptr;
    wxTextCtrl* backupFolder_ = nullptr;
    wxRadioButton* zip_ = nullptr;
    wxRadioButton* sevenZip_ = nullptr;
    wxCheckBox* getInfo_ = nullptr;
    wxStaticText* infoBefore_ = nullptr;
    wxSpinCtrl* resetCount_ = nullptr;
    wxStaticText* infoAfter_ = nullptr;
    wxCheckBox* startMemo_ = nullptr;
    wxCheckBox* startSaijiki_ = nullptr;
    wxCheckBox* startToki_ = nullptr;
    wxCheckBox* startDiary_ = nullptr;
    wxCheckBox* startGridFile_ = nullptr;
    wxCheckBox* startGridDiary_ = nullptr;
};

#endif
