/*
 * Builds the small main window and runs its commands. BuildMenus gives each command an id, and
 * BuildToolBar binds that id to the method HandlerOf names, so a menu item and its tool share one
 * handler. The handlers work on settings_, monthFiles_ and settingLines_, which ReloadSettings
 * refills together from the settings file; it has to run after anything that may change the file
 * or the current diary. Some windows are kept in slots and reused, while diary views are created
 * anew each time. Closing passes through OnClose, where open editors can refuse.
 */
#include "app/PA_QuenvarMain.h"

#include "app/DiaryChange.h"
#include "app/P_QuenvarMainSetting.h"
#include "app/VelmoraLanguage.h"
#include "app/VelmoraSetPW.h"
#include "batch/PX_Edit.h"
#include "common/ToolBarTools.h"
#include "common/VersionCheck.h"
#include "designio/P_DesignEditer.h"
#include "designio/VelmoraExport.h"
#include "designio/VelmoraInport.h"
#include "editor/A_FiniteEditor.h"
#include "editor/A_KeywordEditor.h"
#include "common/Pictures.h"
#include "common/StatusBarHeight.h"
#include "editor/P_QuenvarMemo.h"
#include "grids/P_Saijiki.h"
#include "grids/P_ViewGridTextDiary.h"
#include "grids/P_ViewGridTextFile.h"
#include "grids/P_ViewGridTextFileList.h"
#include "viewers/DiaryReadAhead.h"
#include "viewers/P_MultiViewer.h"
#include "viewers/P_ViewDiary.h"
#include "viewers/P_ViewToki.h"
#include "services/FileRefusalText.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

// The order matters: menus, tools and the name label must exist before the settings are read into
// them, and the settings must be read before the version line and the start windows use them.
PA_QuenvarMain::PA_QuenvarMain(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, _("Quenvar Diary"), pos, size), prompts_(std::make_unique<DialogCommandPrompts>(this))
{
    // Begun before any control is built, so that diary reading can overlap with building the
    // window. The object lives only until the constructor ends, so the views opened below get it
    // as a plain pointer; it is null when no start window would use it.
    const std::unique_ptr<DiaryReadAhead> ahead = StartReadAhead();
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));

    auto* panel = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticLine(panel), wxSizerFlags().Expand());
    diaryNameLabel_ = new wxStaticText(panel, wxID_ANY, _("Label"), wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    // Equal stretch spacers above and below keep the diary name centred vertically.
    column->AddStretchSpacer();
    column->Add(diaryNameLabel_, wxSizerFlags().Expand().Border(wxALL, 5));
    column->AddStretchSpacer();
    panel->SetSizer(column);

    BuildMenus();
    BuildToolBar();
    CreateStatusBar(1);
    // A negative width is a proportion, so this single field takes the whole bar whatever the
    // number.
    const int widths[] = {-10};
    GetStatusBar()->SetStatusWidths(1, widths);
    StatusBarHeight::FitText(GetStatusBar());
    Bind(wxEVT_CLOSE_WINDOW, &PA_QuenvarMain::OnClose, this);
    // Wide enough for every tool: GTK hides tools that do not fit behind an
    // overflow arrow.
    const wxSize wanted = FromDIP(wxSize(318, 128));
    SetClientSize(wxSize(std::max(wanted.x, toolBar_->GetBestSize().x), wanted.y));

    // Fills settings_, which the version line and the tests for start windows below depend on.
    RewriteSettings();
    ShowVersion();
    // Only the exact text "ON" opens a window. The views given the read-ahead here must be the
    // ones StartReadAhead counts as takers; the memo and Saijiki windows take no part in it.
    if (settings_.startMemo == "ON")
        OpenMemo();
    if (settings_.startToki == "ON")
        OpenToki(ahead.get());
    if (settings_.startDiary == "ON")
        OpenDiary(ahead.get());
    if (settings_.startGridFile == "ON")
        OpenGridView(CmdGridTextFile, ahead.get());
    if (settings_.startGridDiary == "ON")
        OpenGridView(CmdGridTextDiary, ahead.get());
    if (settings_.startSaijiki == "ON")
        OpenSaijiki();
}

PA_QuenvarMain::~PA_QuenvarMain() = default;

// The one place that ties a command to its method. BuildToolBar binds nothing for a null result
// and disables the command, so a new command stays grey until it has a case here.
PA_QuenvarMain::Handler PA_QuenvarMain::HandlerOf(Command command)
{
    switch (command) {
    case CmdDataBackup:
        return &PA_QuenvarMain::OnDataBackup;
    case CmdDataRecovery:
        return &PA_QuenvarMain::OnDataRecovery;
    case CmdMemo:
        return &PA_QuenvarMain::OnMemo;
    case CmdDiary:
        return &PA_QuenvarMain::OnDiary;
    case CmdSaijiki:
        return &PA_QuenvarMain::OnSaijiki;
    case CmdEditMode:
        return &PA_QuenvarMain::OnEditMode;
    case CmdTokiDiary:
        return &PA_QuenvarMain::OnTokiDiary;
    case CmdGridTextFile:
        return &PA_QuenvarMain::OnGridTextFile;
    case CmdGridTextDiary:
        return &PA_QuenvarMain::OnGridTextDiary;
    case CmdGridTextFileList:
        return &PA_QuenvarMain::OnGridTextFileList;
    case CmdQuit:
        return &PA_QuenvarMain::OnQuit;
    case CmdSetting:
        return &PA_QuenvarMain::OnSetting;
    case CmdChangeDiary:
        return &PA_QuenvarMain::OnChangeDiary;
    case CmdCreateDiary:
        return &PA_QuenvarMain::OnCreateDiary;
    case CmdSelectLanguage:
        return &PA_QuenvarMain::OnSelectLanguage;
    case CmdPasswordSetting:
        return &PA_QuenvarMain::OnPasswordSetting;
    case CmdHelp:
        return &PA_QuenvarMain::OnHelp;
    case CmdAbout:
        return &PA_QuenvarMain::OnAbout;
    case CmdInfomation:
        return &PA_QuenvarMain::OnInfomation;
    case CmdFixedPhraseEditor:
        return &PA_QuenvarMain::OnFixedPhraseEditor;
    case CmdKeywordEditor:
        return &PA_QuenvarMain::OnKeywordEditor;
    case CmdDesignEditor:
        return &PA_QuenvarMain::OnDesignEditor;
    case CmdExport:
        return &PA_QuenvarMain::OnExport;
    case CmdImport:
        return &PA_QuenvarMain::OnImport;
    default:
        return nullptr;
    }
}

void PA_QuenvarMain::AppendItem(wxMenu* menu, Command command, const wxString& label)
{
    menu->Append(CommandId(command), label);
}

void PA_QuenvarMain::BuildMenus()
{
    // All ids are reserved before the first item is appended, because menus, tools and event
    // bindings all refer to them. NewControlId keeps them apart from the ids of other controls.
    for (int c = 0; c < CommandCount; ++c)
        commandIds_[c] = NewControlId();

    auto* bar = new wxMenuBar;
    auto* file = new wxMenu;
    AppendItem(file, CmdDataBackup, _("Data Backup"));
    AppendItem(file, CmdDataRecovery, _("Data Recovery"));
    file->AppendSeparator();
    AppendItem(file, CmdImport, _("Import"));
    AppendItem(file, CmdExport, _("Export"));
    file->AppendSeparator();
    AppendItem(file, CmdQuit, _("Quit"));
    bar->Append(file, _("File"));

    auto* view = new wxMenu;
    AppendItem(view, CmdTokiDiary, _("Razi Rarar"));
    AppendItem(view, CmdDiary, _("Diary"));
    AppendItem(view, CmdGridTextFile, _("Grid Text File"));
    AppendItem(view, CmdGridTextDiary, _("Grid Text Diary"));
    AppendItem(view, CmdGridTextFileList, _("Grid Text File List"));
    AppendItem(view, CmdSaijiki, _("Saijiki"));
    view->AppendSeparator();
    AppendItem(view, CmdMemo, _("Memo"));
    AppendItem(view, CmdEditMode, _("Edit"));
    bar->Append(view, _("View/Edit"));

    auto* environment = new wxMenu;
    AppendItem(environment, CmdSetting, _("Setting"));
    AppendItem(environment, CmdChangeDiary, _("Change to a different diary"));
    AppendItem(environment, CmdCreateDiary, _("Create a new diary"));
    environment->AppendSeparator();
    AppendItem(environment, CmdSelectLanguage, _("Select Language"));
    environment->AppendSeparator();
    AppendItem(environment, CmdPasswordSetting, _("Password setting"));
    environment->AppendSeparator();
    AppendItem(environment, CmdDesignEditor, _("Design editor"));
    AppendItem(environment, CmdFixedPhraseEditor, _("Fixed phrase editor"));
    AppendItem(environment, CmdKeywordEditor, _("Keyword editor"));
    bar->Append(environment, _("Environment"));

    auto* help = new wxMenu;
    AppendItem(help, CmdAbout, _("This Software is ..."));
    AppendItem(help, CmdHelp, _("Help"));
    AppendItem(help, CmdInfomation, _("Infomation"));
    bar->Append(help, _("Help"));
    SetMenuBar(bar);
}

// Must run after BuildMenus: it uses the command ids made there and enables or disables items in
// the menu bar set there.
void PA_QuenvarMain::BuildToolBar()
{
    toolBar_ = CreateToolBar(wxTB_HORIZONTAL | wxTB_NODIVIDER);
    AddToolBarTools(
        toolBar_, index_.resourceFolder + index_.separatorText,
        {
            {CommandId(CmdMemo), wxTRANSLATE("Memo"), "sys_memo.png"},
            {CommandId(CmdTokiDiary), wxTRANSLATE("Razi Rarar"), "sys_toki.png"},
            {CommandId(CmdDiary), wxTRANSLATE("Diary"), "sys_view_diary.png"},
            {CommandId(CmdGridTextFile), wxTRANSLATE("Grid Text File"), "sys_gridfiler.png",
             wxTRANSLATE("Grid Text Filer")},
            {CommandId(CmdGridTextDiary), wxTRANSLATE("Grid Text Diary"), "sys_griddiary.png"},
            {CommandId(CmdGridTextFileList), wxTRANSLATE("Grid Text File List"), "sys_gridfilelist.png",
             wxTRANSLATE("Gri Text File List")},
            {CommandId(CmdEditMode), wxTRANSLATE("Edit"), "sys_edit.png"},
            {CommandId(CmdSaijiki), wxTRANSLATE("Zizu Diary, Saijiki"), "sys_saijiki.png"},
            {CommandId(CmdSetting), wxTRANSLATE("Environment"), "preferences-system.png"},
            {CommandId(CmdHelp), wxTRANSLATE("Help"), "help-browser.png"},
        });

    // wxWidgets sends a tool click as the same event type as a menu choice, so one binding per id
    // serves both. The lambda reads versionStatus_ when the command runs, which is why binding can
    // happen before ShowVersion has filled it.
    for (int c = 0; c < CommandCount; ++c) {
        const Command command = static_cast<Command>(c);
        const Handler handler = HandlerOf(command);
        if (handler) {
            // What an earlier command reported is stale once the next one
            // runs: the status goes back to the version line first.
            Bind(
                wxEVT_MENU,
                [this, handler](wxCommandEvent& event) {
                    ShowStatus(versionStatus_);
                    (this->*handler)(event);
                },
                CommandId(command));
        }
        // wxMenuBar::Enable expects the id to be in some menu, so every command needs a menu item.
        // A tool is optional and is looked up first.
        GetMenuBar()->Enable(CommandId(command), handler != nullptr);
        if (toolBar_->FindById(CommandId(command)))
            toolBar_->EnableTool(CommandId(command), handler != nullptr);
    }
}

// The file is read back after the rewrite, so the values in memory are those now on disk.
void PA_QuenvarMain::RewriteSettings()
{
    index_.RewriteSettings();
    ReloadSettings();
}

// Settings and month files are taken from the same lines, so the two describe the same diary. The
// label is updated here too, which makes the shown name follow every reload.
void PA_QuenvarMain::ParseSettingLines(const wxArrayString& lines)
{
    settings_.Parse(lines);
    monthFiles_ = index_.ListDataFiles(lines);
    diaryNameLabel_->SetLabel(settings_.diaryName);
    Layout();
}

// Needs loaded settings. The finished text is kept because each command puts it back in the status
// bar before running, without repeating the version check.
void PA_QuenvarMain::ShowVersion()
{
    versionStatus_ = _("Quenvar Ver. ") + settings_.VersionText() + RunVersionCheck(index_, settings_);
    ShowStatus(versionStatus_);
}

// The raw lines are kept beside the parsed values, since OnSetting hands them to its dialog.
void PA_QuenvarMain::ReloadSettings()
{
    settingLines_ = index_.ReadSettingLines();
    ParseSettingLines(settingLines_);
}

// Widens the window when a text needs more room but never narrows it, so the width does not jump
// back after a long message.
void PA_QuenvarMain::ShowStatus(const wxString& text)
{
    SetStatusText(text, 0);
    // The bar's one field spans the window less its borders and the size
    // grip at its end (each about as wide as the bar is high) and shows its
    // text a little in from its edges; a text that does not fit would end
    // in an ellipsis.
    wxStatusBar* bar = GetStatusBar();
    // For a text 300 pixels wide, a bar 24 high and a 16 pixel margin this gives 300 + 48 + 16 =
    // 364; a client area 318 wide would grow to 364.
    const int wanted =
        bar->GetTextExtent(text).x + 2 * std::max(bar->GetSize().y, bar->GetMinHeight()) + bar->FromDIP(16);
    const wxSize client = GetClientSize();
    // The width stops a little short of the display's usable width, so a very long text can still
    // be shortened. The height is left as it is.
    if (wanted > client.x)
        SetClientSize(std::min(wanted, wxGetClientDisplayRect().width - FromDIP(16)), client.y);
}

// The work outlasts this method and the lambda reports how it ended. The progress text is set
// after StartBackup returns, so the outcome has to arrive later than that, or its line would be
// overwritten. If nothing started, the version line stays.
void PA_QuenvarMain::OnDataBackup(wxCommandEvent&)
{
    // The settings of the diary current now, so the backup folder and the
    // diary packed belong together.
    ReloadSettings();
    const bool started =
        archiver_.StartBackup(settings_.backupFolder, settings_.zipType, [this](const DiaryArchiver::Outcome& outcome) {
            if (outcome.ok) {
                // The name alone: the folder is the one set, and the small
                // window's status bar would cut a long path off.
                ShowStatus(_("Finished backup") + ": " + wxFileName(outcome.archivePath).GetFullName());
            } else {
                // The status bar gets a short line and the message box the reason, which would
                // rarely fit in the bar.
                ShowStatus(_("The backup failed."));
                prompts_->ShowMessage(outcome.message, _("Data Backup"));
            }
        });
    if (started)
        ShowStatus(_("Making the backup..."));
}

void PA_QuenvarMain::OnDataRecovery(wxCommandEvent&)
{
    // Read again so that the chooser opens in the backup folder of the diary current now.
    ReloadSettings();
    const wxString archive = prompts_->ChooseFile(_("Select a file to recover"), settings_.backupFolder,
                                                  "ALL file (*.*)|*.*|zip files (*.zip)|*.zip|7z files (*.7z)|*.7z");
    // An empty path means no file was chosen, and the question is then skipped. Both a missing
    // file and a "no" leave the diary untouched.
    if (archive.empty() || !prompts_->Confirm(DiaryArchiver::RestoreQuestion(archive), _("Data Recovery")))
        return;
    const bool started = archiver_.StartRestore(archive, [this](const DiaryArchiver::Outcome& outcome) {
        // Done on failure as well as success, so that name, settings and month files match
        // whatever is on disk after the attempt.
        ReloadSettings();
        if (outcome.ok) {
            ShowStatus(_("Finished Recovery"));
        } else {
            ShowStatus(_("The recovery failed."));
            prompts_->ShowMessage(outcome.message, _("Data Recovery"));
        }
    });
    if (started)
        ShowStatus(_("Reading the backup..."));
}

// The slot receives a function that makes the window, not a finished window, so one is built only
// when the slot needs it. Both the start-up code and the menu command come through here.
void PA_QuenvarMain::OpenMemo()
{
    memoSlot_.ShowOrCreate([this] { return new P_QuenvarMemo(this); });
}

void PA_QuenvarMain::OnMemo(wxCommandEvent&)
{
    OpenMemo();
}

// Parses the settings into a local copy, because settings_ is still empty at this point of the
// constructor.
std::unique_ptr<DiaryReadAhead> PA_QuenvarMain::StartReadAhead()
{
    const wxArrayString lines = index_.ReadSettingLines();
    MainSettings start;
    start.Parse(lines);
    const bool day = start.startDiary == "ON";
    // Each true comparison adds 1, so diary and grid file on, with the other two off, give 2. A
    // view that is to use the read-ahead at start must be counted here and be given the pointer in
    // the constructor.
    const int takers =
        day + (start.startToki == "ON") + (start.startGridFile == "ON") + (start.startGridDiary == "ON");
    if (takers == 0)
        return nullptr;
    return std::make_unique<DiaryReadAhead>(index_, index_.ListDataFiles(lines), takers, day,
                                            start.startToki == "ON");
}

// Makes a new window on each call, so several diary views can be open at once. No pointer is kept;
// the frame belongs to this window as its parent.
void PA_QuenvarMain::OpenDiary(DiaryReadAhead* ahead)
{
    (new P_ViewDiary(this, ahead))->Show();
}

void PA_QuenvarMain::OnDiary(wxCommandEvent&)
{
    OpenDiary();
}

// Uses a slot, which also lets OnClose find the window and ask it before the program ends.
void PA_QuenvarMain::OpenSaijiki()
{
    saijikiSlot_.ShowOrCreate([this] { return new P_Saijiki(this); });
}

void PA_QuenvarMain::OnSaijiki(wxCommandEvent&)
{
    OpenSaijiki();
}

// Held in a slot for the same reason as Saijiki: OnClose has to be able to reach it.
void PA_QuenvarMain::OnEditMode(wxCommandEvent&)
{
    batchSlot_.ShowOrCreate([this] { return new PX_Edit(this); });
}

void PA_QuenvarMain::OpenToki(DiaryReadAhead* ahead)
{
    (new P_ViewToki(this, ahead))->Show();
}

void PA_QuenvarMain::OnTokiDiary(wxCommandEvent&)
{
    OpenToki();
}

// Any command other than the first two opens the file list view, which takes no read-ahead. The
// pointer is passed only at start-up; menu commands leave it out.
void PA_QuenvarMain::OpenGridView(Command command, DiaryReadAhead* ahead)
{
    wxFrame* view = nullptr;
    if (command == CmdGridTextFile)
        view = new P_ViewGridTextFile(this, ahead);
    else if (command == CmdGridTextDiary)
        view = new P_ViewGridTextDiary(this, ahead);
    else
        view = new P_ViewGridTextFileList(this);
    view->Show();
}

void PA_QuenvarMain::OnGridTextFile(wxCommandEvent&)
{
    OpenGridView(CmdGridTextFile);
}

void PA_QuenvarMain::OnGridTextDiary(wxCommandEvent&)
{
    OpenGridView(CmdGridTextDiary);
}

void PA_QuenvarMain::OnGridTextFileList(wxCommandEvent&)
{
    OpenGridView(CmdGridTextFileList);
}

// This editor and the next two run modally and report nothing back, so neither the status nor the
// settings change afterwards.
void PA_QuenvarMain::OnFixedPhraseEditor(wxCommandEvent&)
{
    A_FiniteEditor editor(this);
    editor.ShowModal();
}

void PA_QuenvarMain::OnKeywordEditor(wxCommandEvent&)
{
    A_KeywordEditor editor(this);
    editor.ShowModal();
}

void PA_QuenvarMain::OnDesignEditor(wxCommandEvent&)
{
    P_DesignEditer editor(this);
    editor.ShowModal();
}

void PA_QuenvarMain::OnExport(wxCommandEvent&)
{
    // Every entry of the diary current now.
    ReloadSettings();
    // The records are read in full before the dialog opens, from the month files the reload has
    // just listed.
    VelmoraExport exporter(index_.ReadAllRecordLines(monthFiles_), this);
    exporter.ShowModal();
    if (exporter.resultFlag)
        ShowStatus(_("Finished Export"));
}

void PA_QuenvarMain::OnImport(wxCommandEvent&)
{
    VelmoraInport importer(this);
    importer.ShowModal();
    // A cancelled import ends here, leaving the status and the loaded settings as they were.
    if (!importer.resultFlag)
        return;
    ShowStatus(_("Finished Import") + ": " + importer.resultText);
    // Imported entries may have registered new month files.
    ReloadSettings();
}

// Goes through Close rather than destroying the window, so that OnClose can still be stopped by an
// editor.
void PA_QuenvarMain::OnQuit(wxCommandEvent&)
{
    Close();
}

// A close that cannot be vetoed skips all questions, since a refusal would have no effect.
// Otherwise the first refusal ends the round: with three editors where the second refuses, the
// first is already closed, the third is not asked and the program stays open.
void PA_QuenvarMain::OnClose(wxCloseEvent& event)
{
    // Every entry editor, whoever opened it, the almanac and the batch
    // editor first ask about what is not saved; one that stays open keeps
    // the program running.
    if (event.CanVeto()) {
        // Collected before any is closed, because closing windows and showing their questions can
        // change wxTopLevelWindows during the walk.
        std::vector<P_QuenvarMemo*> editors;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* editor = dynamic_cast<P_QuenvarMemo*>(window))
                if (!wxTheApp->IsScheduledForDestruction(editor))
                    editors.push_back(editor);
        for (P_QuenvarMemo* editor : editors) {
            if (!editor->Close()) {
                event.Veto();
                return;
            }
        }
        // An empty slot gives null and is passed over.
        for (wxFrame* frame : {saijikiSlot_.Get(), batchSlot_.Get()}) {
            if (frame && !frame->Close()) {
                event.Veto();
                return;
            }
        }
    }
    // Lets the default handler destroy the window. The refusing paths return before this, so the
    // window survives them.
    event.Skip();
}

void PA_QuenvarMain::OnSetting(wxCommandEvent&)
{
    P_QuenvarMainSetting dialog(this);
    dialog.SetPrompts(prompts_->ForDialogs());
    // The dialog starts from the lines last read, not from a fresh read, which is one reason why
    // each change must be followed by ReloadSettings.
    dialog.LoadSettingLines(settingLines_);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // The reload below runs whether or not the write succeeded, so after a failure the window
    // shows what the file holds and not what the dialog returned.
    if (index_.WriteSettingLines(dialog.resultLines))
        ShowStatus(wxGETTEXT_IN_CONTEXT("settings", "Change has been applied"));
    else
        prompts_->ShowMessage(WithFileRefusal(_("The settings could not be saved."), index_.settingsFilePath),
                              _("Setting"));
    ReloadSettings();
}

void PA_QuenvarMain::OnChangeDiary(wxCommandEvent&)
{
    // False means the current diary is the same as before, so there is nothing to report or
    // reload.
    if (!DiaryChange::AskAndSwitch(*prompts_))
        return;
    ShowStatus(_("I changed the configuration file."));
    ReloadSettings();
}

void PA_QuenvarMain::OnCreateDiary(wxCommandEvent&)
{
    if (!DiaryChange::AskAndCreate(*prompts_))
        return;
    ShowStatus(_("A new diary was created."));
    // The new diary is already the current one, and this reload brings its name and month files
    // into the window.
    ReloadSettings();
}

void PA_QuenvarMain::OnSelectLanguage(wxCommandEvent&)
{
    // Without the current config file the command ends silently, before the dialog is shown.
    if (!wxFileExists(index_.currentConfigPath))
        return;
    VelmoraLanguage dialog(this);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // The choice is only stored. Texts already on screen were translated when they were built,
    // hence the request to restart.
    if (index_.WriteLanguage(dialog.resultCode))
        ShowStatus(_("Please restart"));
    else
        prompts_->ShowMessage(WithFileRefusal(_("The settings could not be saved."), index_.settingsFilePath),
                              _("Select Language"));
}

void PA_QuenvarMain::OnPasswordSetting(wxCommandEvent&)
{
    const wxString status = index_.IsPasswordSet() ? _("Password set. You can change or release.")
                                                   : _("Currently, password is not set");
    VelmoraSetPW dialog(status, this);
    dialog.SetPrompts(prompts_->ForDialogs());
    dialog.ShowModal();
    // The dialog only hands back the new password; storing it happens here and can fail.
    if (dialog.resultFlag) {
        if (index_.SetPassword(dialog.resultPassword))
            ShowStatus(_("I set a password."));
        else
            prompts_->ShowMessage(_("The password could not be stored."), _("Password setting"));
    }
    // Tested separately from the new password and only reported, not carried out here. If both
    // flags were set, this text would be the one left in the status bar.
    if (dialog.releasedFlag)
        ShowStatus(_("The password has been released."));
}

void PA_QuenvarMain::OnHelp(wxCommandEvent&)
{
    wxFileName page(index_.GetHelpIndexPath());
    // A file URL needs a full path, and the full path also tells the user where the page was
    // expected.
    page.MakeAbsolute();
    if (!page.FileExists()) {
        // TRANSLATORS: %s is the path of the help page.
        prompts_->ShowMessage(wxString::Format(_("The help page %s was not found."), page.GetFullPath()), _("Help"));
        return;
    }
    // The browser may fail seconds later on a loaded machine; the window
    // may be gone by then.
    const wxWeakRef<PA_QuenvarMain> self(this);
    // Copied as text because the callback can run after this method and its local page object are
    // gone.
    const wxString path = page.GetFullPath();
    prompts_->OpenInBrowser(wxFileName::FileNameToURL(page), [self, path] {
        if (self)
            self->ShowHelpInProgram(path);
    });
}

// Takes over when the browser could not show the page; a message appears only if the built-in
// viewer cannot read it either.
void PA_QuenvarMain::ShowHelpInProgram(const wxString& page)
{
    if (!ShowPageViewer()->ShowFile(page))
        // TRANSLATORS: %s is the path of the help page.
        prompts_->ShowMessage(wxString::Format(_("The help page %s cannot be read."), page), _("Help"));
}

// Only looks and never creates: the result is null when no viewer is open.
P_MultiViewer* PA_QuenvarMain::PageViewer() const
{
    return dynamic_cast<P_MultiViewer*>(pageSlot_.Get());
}

// The size counts only for a viewer created by this call; one already open keeps the size it has.
// The cast relies on pageSlot_ being filled with nothing but a P_MultiViewer.
P_MultiViewer* PA_QuenvarMain::ShowPageViewer(const wxSize& clientSize)
{
    return static_cast<P_MultiViewer*>(pageSlot_.ShowOrCreate([this, &clientSize] {
        auto* viewer = new P_MultiViewer(this);
        // wxDefaultSize leaves the viewer at its own size. Other sizes are in DIP: where FromDIP
        // doubles them, 420 by 315 becomes 840 by 630.
        if (clientSize != wxDefaultSize)
            viewer->SetClientSize(viewer->FromDIP(clientSize));
        return viewer;
    }));
}

// Shares its viewer with help and the information page, so whichever was shown before is replaced.
void PA_QuenvarMain::OnAbout(wxCommandEvent&)
{
    ShowPageViewer()->SetHtml(index_.GetVersionComment("VersionComment"));
}

void PA_QuenvarMain::OnInfomation(wxCommandEvent&)
{
    // The busy cursor lasts until the method returns, and so covers both opening the viewer and
    // the call that loads the page.
    wxBusyCursor fetching;
    ShowPageViewer(wxSize(420, 315))->ShowInfoPage();
}
