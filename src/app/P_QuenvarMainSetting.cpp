/*
 * Fills one page of controls for the general settings and carries values both ways between them
 * and a GeneralSettings value. Settings lines are parsed into that value and shown; when results
 * are wanted, the controls are read back into a new one and turned into lines again. Typed and
 * ticked values live only in the controls until then. The diary and folder buttons differ: they
 * ask through prompts_ and act at once, before the dialog is closed. The folder buttons and the
 * default lines go through index_, which also supplies the diary folder on display.
 */
#include "app/P_QuenvarMainSetting.h"

#include "app/DiaryChange.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Two buttons side by side, sharing the width: the left column then stands
// about as tall as the right.
wxSizer* ButtonPair(wxButton* first, wxButton* second)
{
    // Both buttons have proportion 1, so extra width is split equally; the row gets that width
    // only because its callers add it with Expand.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(first, wxSizerFlags(1).Border(wxALL, 4));
    row->Add(second, wxSizerFlags(1).Border(wxALL, 4));
    return row;
}

}  // namespace

// The id, position and size are accepted but not used. Handlers are bound last, when the controls
// they touch exist.
P_QuenvarMainSetting::P_QuenvarMainSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : SettingDialogShell(parent)
{
    wxPanel* page = AddPage(_("General"));
    const wxSizerFlags expand = wxSizerFlags().Expand().Border(wxALL, 4);
    const wxSizerFlags item = wxSizerFlags().Border(wxALL, 4);
    // Shared by both folder fields. Where wx scales pixels itself, 280 becomes 420 at 150 percent.
    const int entryWidth = FromDIP(280);

    auto* left = new wxBoxSizer(wxVERTICAL);
    // Controls inside a frame are children of its static box, not of the page, so that wx draws
    // and enables them together with the frame.
    auto* nameBox = new wxStaticBoxSizer(wxVERTICAL, page, _("The name of the diary"));
    nameBox->Add(new wxStaticText(nameBox->GetStaticBox(), wxID_ANY,
                                  _("Enter the name of the diary in around ten characters.")),
                 item);
    diaryName_ = new wxTextCtrl(nameBox->GetStaticBox(), wxID_ANY);
    nameBox->Add(diaryName_, expand);
    left->Add(nameBox, expand);

    auto* diaryBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Folder of the diary save"));
    // Read-only: the path is for display, and ShownSettings does not collect it.
    diaryFolder_ = new wxTextCtrl(diaryBox->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                  wxSize(entryWidth, -1), wxTE_READONLY);
    diaryBox->Add(diaryFolder_, expand);
    auto* createDiary = new wxButton(diaryBox->GetStaticBox(), wxID_ANY, _("Create a new diary"));
    auto* changeDiary = new wxButton(diaryBox->GetStaticBox(), wxID_ANY, _("Change to a different diary"));
    diaryBox->Add(ButtonPair(createDiary, changeDiary), wxSizerFlags().Expand());
    left->Add(diaryBox, expand);

    auto* backupBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Folder of the diary backup"));
    // Editable, unlike the diary folder: a path typed here is collected just like one set by the
    // two buttons below.
    backupFolder_ = new wxTextCtrl(backupBox->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                   wxSize(entryWidth, -1));
    backupBox->Add(backupFolder_, expand);
    auto* makeFolder = new wxButton(backupBox->GetStaticBox(), wxID_ANY, _("Make a new folder"));
    auto* selectFolder = new wxButton(backupBox->GetStaticBox(), wxID_ANY, _("Select the existed folder"));
    backupBox->Add(ButtonPair(makeFolder, selectFolder), wxSizerFlags().Expand());
    left->Add(backupBox, expand);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* typeBox = new wxStaticBoxSizer(wxHORIZONTAL, page, _("Backup type"));
    // wxRB_GROUP starts a new group and the next radio button without it joins, so the 7z button
    // must be created straight after this one. Selecting either then clears the other.
    zip_ = new wxRadioButton(typeBox->GetStaticBox(), wxID_ANY, _("Zip"), wxDefaultPosition, wxDefaultSize,
                             wxRB_GROUP);
    sevenZip_ = new wxRadioButton(typeBox->GetStaticBox(), wxID_ANY, _("7z"));
    zip_->SetValue(true);
    typeBox->Add(zip_, item);
    typeBox->Add(sevenZip_, item);
    right->Add(typeBox, expand);

    auto* infoBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Get the news for this software"));
    getInfo_ = new wxCheckBox(infoBox->GetStaticBox(), wxID_ANY, _("Get the information for version up."));
    infoBox->Add(getInfo_, item);
    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    infoBefore_ = new wxStaticText(infoBox->GetStaticBox(), wxID_ANY, _("To obtain information once in "));
    // Its natural width: GTK3 draws both arrow buttons beside the number and
    // clips them in anything narrower.
    resetCount_ = new wxSpinCtrl(infoBox->GetStaticBox(), wxID_ANY, "5", wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, GeneralSettings::MinResetCount, GeneralSettings::MaxResetCount, 5);
    infoAfter_ = new wxStaticText(infoBox->GetStaticBox(), wxID_ANY, _("times."));
    countRow->Add(infoBefore_, wxSizerFlags().Centre().Border(wxALL, 4));
    countRow->Add(resetCount_, wxSizerFlags().Centre().Border(wxALL, 4));
    countRow->Add(infoAfter_, wxSizerFlags().Centre().Border(wxALL, 4));
    infoBox->Add(countRow);
    right->Add(infoBox, expand);

    auto* startBox = new wxStaticBoxSizer(wxVERTICAL, page, _("Startup setting"));
    wxWindow* startParent = startBox->GetStaticBox();
    // The boxes are created column by column, which gives the Tab order: Memo, Saijiki, then Toki,
    // Diary, then the two grids. The grid below needs a different order.
    startMemo_ = new wxCheckBox(startParent, wxID_ANY, _("Memo"));
    startSaijiki_ = new wxCheckBox(startParent, wxID_ANY, _("Saijiki"));
    startToki_ = new wxCheckBox(startParent, wxID_ANY, _("Toki"));
    startDiary_ = new wxCheckBox(startParent, wxID_ANY, _("Diary"));
    startGridFile_ = new wxCheckBox(startParent, wxID_ANY, _("Grid File"));
    startGridDiary_ = new wxCheckBox(startParent, wxID_ANY, _("Grid Diary"));
    // Three columns of two, filled row by row.
    auto* startGrid = new wxGridSizer(2, 3, 0, 0);
    // The first three fill the top row and the last three the bottom one, so Saijiki stands under
    // Memo, and Diary under Toki.
    for (wxCheckBox* box : {startMemo_, startToki_, startGridFile_, startSaijiki_, startDiary_, startGridDiary_})
        startGrid->Add(box, item);
    startBox->Add(startGrid);
    right->Add(startBox, expand);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, wxSizerFlags(1).Expand());
    columns->Add(right, wxSizerFlags(1).Expand());
    page->SetSizer(columns);
    // Called once the page has its sizer and all its controls, from which its size follows.
    FitToPages();

    createDiary->Bind(wxEVT_BUTTON, &P_QuenvarMainSetting::OnCreateDiary, this);
    changeDiary->Bind(wxEVT_BUTTON, &P_QuenvarMainSetting::OnChangeDiary, this);
    makeFolder->Bind(wxEVT_BUTTON, &P_QuenvarMainSetting::OnMakeBackupFolder, this);
    selectFolder->Bind(wxEVT_BUTTON, &P_QuenvarMainSetting::OnSelectBackupFolder, this);
    getInfo_->Bind(wxEVT_CHECKBOX, &P_QuenvarMainSetting::OnGetInfoClick, this);
}

// The controls belong to their parent windows, which delete them; the pointers here own nothing.
P_QuenvarMainSetting::~P_QuenvarMainSetting() = default;

// Replaces whatever the controls show, including edits not yet confirmed. Start-of-dialog values,
// defaults and a changed diary can all come this way.
void P_QuenvarMainSetting::LoadSettingLines(const wxArrayString& lines)
{
    GeneralSettings settings;
    settings.Load(lines);
    ShowSettings(settings);
}

// The counterpart of ShownSettings: a setting added to one needs its line in the other, or it is
// shown but not kept, or kept but not shown. ChangeValue is used for the text fields because,
// unlike SetValue, it sends no text event.
void P_QuenvarMainSetting::ShowSettings(const GeneralSettings& settings)
{
    diaryName_->ChangeValue(settings.diaryName);
    // Always the folder of the diary this dialog was opened for.
    diaryFolder_->ChangeValue(index_.diaryFolder);
    backupFolder_->ChangeValue(settings.backupFolder);
    getInfo_->SetValue(settings.getInfo);
    // Setting a check box from code sends no wxEVT_CHECKBOX, so OnGetInfoClick does not run and
    // the count row must be matched to the box here.
    EnableInfoCount(settings.getInfo);
    resetCount_->SetValue(settings.resetCount);
    zip_->SetValue(settings.zip);
    // One flag drives both buttons: with zip false, Zip is cleared and 7z is selected.
    sevenZip_->SetValue(!settings.zip);
    startMemo_->SetValue(settings.startMemo);
    startToki_->SetValue(settings.startToki);
    startDiary_->SetValue(settings.startDiary);
    startGridFile_->SetValue(settings.startGridFile);
    startGridDiary_->SetValue(settings.startGridDiary);
    startSaijiki_->SetValue(settings.startSaijiki);
}

// Starts from a fresh GeneralSettings, so a field with no control here keeps that type's initial
// value, not the one last loaded.
GeneralSettings P_QuenvarMainSetting::ShownSettings() const
{
    GeneralSettings settings;
    settings.diaryName = diaryName_->GetValue();
    settings.backupFolder = backupFolder_->GetValue();
    settings.getInfo = getInfo_->GetValue();
    // Read even while the row is disabled: with the box unticked and 5 in the counter, 5 is still
    // kept for when it is ticked again.
    settings.resetCount = resetCount_->GetValue();
    // The 7z button need not be read, being the other half of a group of two.
    settings.zip = zip_->GetValue();
    settings.startMemo = startMemo_->GetValue();
    settings.startToki = startToki_->GetValue();
    settings.startDiary = startDiary_->GetValue();
    settings.startGridFile = startGridFile_->GetValue();
    settings.startGridDiary = startGridDiary_->GetValue();
    settings.startSaijiki = startSaijiki_->GetValue();
    return settings;
}

// The two labels are greyed with the counter, since the three read as one sentence.
void P_QuenvarMainSetting::EnableInfoCount(bool enable)
{
    infoBefore_->Enable(enable);
    resetCount_->Enable(enable);
    infoAfter_->Enable(enable);
}

void P_QuenvarMainSetting::OnCreateDiary(wxCommandEvent&)
{
    // The controls keep what they show: OK stores it into the new diary.
    DiaryChange::AskAndCreate(*prompts_);
}

void P_QuenvarMainSetting::OnChangeDiary(wxCommandEvent&)
{
    // Only a true answer reloads the page, and then edits to the old values are lost. Otherwise
    // the controls stay as they are.
    if (DiaryChange::AskAndSwitch(*prompts_))
        LoadSettingLines(index_.ReadSettingLines());
}

// The folder is made at once, so cancelling the dialog later does not remove it; only the setting
// that names it waits for OK.
void P_QuenvarMainSetting::OnMakeBackupFolder(wxCommandEvent&)
{
    const wxString chosen = prompts_->ChooseFolder(_("Select a new backup folder.  (automake  newfolder/backup) "),
                                                   index_.baseFolder + index_.separatorText);
    // An empty answer means no folder was chosen: the field keeps its path and nothing is made.
    if (chosen.empty())
        return;
    // The backup path is derived from the choice, not taken as it is. MakeFolder gets it with a
    // separator at the end, the field without one.
    const wxString target = GeneralSettings::NewBackupFolder(chosen, index_.separatorText);
    if (!wxDirExists(target))
        index_.MakeFolder(target + index_.separatorText);
    backupFolder_->ChangeValue(target);
}

// Works like OnMakeBackupFolder, except that the chosen path itself becomes the backup folder.
void P_QuenvarMainSetting::OnSelectBackupFolder(wxCommandEvent&)
{
    const wxString chosen = prompts_->ChooseFolder(_("Select the existed backup filder. (select /backup)"),
                                                   index_.baseFolder + index_.separatorText);
    if (chosen.empty())
        return;
    // Covers a chosen path that is not on the disk yet.
    if (!wxDirExists(chosen))
        index_.MakeFolder(chosen + index_.separatorText);
    backupFolder_->ChangeValue(chosen);
}

// The event arrives after the box has changed, so GetValue gives the new state.
void P_QuenvarMainSetting::OnGetInfoClick(wxCommandEvent&)
{
    EnableInfoCount(getInfo_->GetValue());
}

// Fills the controls only, the diary name among them; the defaults still have to be collected by
// MakeResultLines like typed values.
void P_QuenvarMainSetting::ShowDefaults()
{
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

// Takes the controls as they stand at the call and stores nothing itself.
wxArrayString P_QuenvarMainSetting::MakeResultLines()
{
    return ShownSettings().ResultLines();
}
