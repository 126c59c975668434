#ifndef QUENVAR_APP_PA_QUENVARMAIN_H
#define QUENVAR_APP_PA_QUENVARMAIN_H

#include "common/CommandPrompts.h"
#include "app/DiaryArchiver.h"
#include "common/FrameSlot.h"
#include "common/MainSettings.h"
#include "services/Index.h"

#include <wx/frame.h>

#include <memory>

class DiaryReadAhead;
class P_MultiViewer;
class wxCloseEvent;
class wxCommandEvent;
class wxMenu;
class wxStaticText;
class wxToolBar;

// The main window: the current diary's name, the menus and the toolbar
// from which every view, editor and dialog is opened.
class PA_QuenvarMain : public wxFrame {
public:
    PA_QuenvarMain(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);
    ~PA_QuenvarMain() override;

    void ParseSettingLines(const wxArrayString& lines);
    void RewriteSettings();

    const MainSettings& Settings() const { return settings_; }
    const wxArrayString& MonthFiles() const { return monthFiles_; }

    // Every command of the menus and the toolbar; a menu item and a tool for
    // the same command share its id.
    enum Command {
        CmdDataBackup, CmdDataRecovery, CmdImport, CmdExport, CmdQuit,
        CmdTokiDiary, CmdDiary, CmdGridTextFile, CmdGridTextDiary, CmdGridTextFileList, CmdSaijiki, CmdMemo, CmdEditMode,
        CmdSetting, CmdChangeDiary, CmdCreateDiary, CmdSelectLanguage, CmdPasswordSetting,
        CmdDesignEditor, CmdFixedPhraseEditor, CmdKeywordEditor,
        CmdAbout, CmdHelp, CmdInfomation,
        CommandCount
    };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    // What the commands ask of the user and the desktop; tests answer it.
    void SetPrompts(std::unique_ptr<CommandPrompts> prompts) { prompts_ = std::move(prompts); }
    const DiaryArchiver& Archiver() const { return archiver_; }
    // The window of the About, information and help pages while it is open.
    P_MultiViewer* PageViewer() const;
    // Shows the text in the status bar, the window widened to hold it
    // whole (within the screen) where it is too narrow.
    void ShowStatus(const wxString& text);

private:
    using Handler = void (PA_QuenvarMain::*)(wxCommandEvent&);
    // The handler of a command, or none while its window does not exist yet
    // (its items then stay disabled).
    static Handler HandlerOf(Command command);
    void AppendItem(wxMenu* menu, Command command, const wxString& label);
    void BuildMenus();
    void BuildToolBar();
    void ShowVersion();
    // The current diary's settings read anew and applied to the window.
    void ReloadSettings();

    void OnDataBackup(wxCommandEvent& event);
    void OnDataRecovery(wxCommandEvent& event);
    // The entry editor this window opened, shown again while it is open.
    void OpenMemo();
    void OnMemo(wxCommandEvent& event);
    // The start windows' read of the diary, begun on a thread of its own
    // while the windows are built; none when no start window shows entries.
    std::unique_ptr<DiaryReadAhead> StartReadAhead();
    // A new day view at every use: several may be open at once.
    void OpenDiary(DiaryReadAhead* ahead = nullptr);
    void OnDiary(wxCommandEvent& event);
    // The almanac this window opened, shown again while it is open.
    void OpenSaijiki();
    void OnSaijiki(wxCommandEvent& event);
    // The batch editor this window opened, shown again while it is open.
    void OnEditMode(wxCommandEvent& event);
    // A new chronological view at every use.
    void OpenToki(DiaryReadAhead* ahead = nullptr);
    void OnTokiDiary(wxCommandEvent& event);
    // A new grid view of the command's kind at every use.
    void OpenGridView(Command command, DiaryReadAhead* ahead = nullptr);
    void OnGridTextFile(wxCommandEvent& event);
    void OnGridTextDiary(wxCommandEvent& event);
    void OnGridTextFileList(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    // Closing the main window closes the entry editors first, each asking
    // about its unsaved entry; Cancel in any of them keeps the program open.
    void OnClose(wxCloseEvent& event);
    void OnSetting(wxCommandEvent& event);
    void OnChangeDiary(wxCommandEvent& event);
    void OnCreateDiary(wxCommandEvent& event);
    void OnSelectLanguage(wxCommandEvent& event);
    void OnPasswordSetting(wxCommandEvent& event);
    // The help page in the desktop's browser; when no browser starts, in
    // the page viewer.
    void OnHelp(wxCommandEvent& event);
    // The help page in the program's own page viewer.
    void ShowHelpInProgram(const wxString& page);
    // The page viewer this window opened, shown again while it is open; a
    // new one gets `clientSize` when that is given.
    P_MultiViewer* ShowPageViewer(const wxSize& clientSize = wxDefaultSize);
    void OnAbout(wxCommandEvent& event);
    void OnInfomation(wxCommandEvent& event);
    void OnFixedPhraseEditor(wxCommandEvent& event);
    void OnKeywordEditor(wxCommandEvent& event);
    void OnDesignEditor(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);

    Index index_;
    wxArrayString settingLines_;
    wxArrayString monthFiles_;
    MainSettings settings_;
    wxStaticText* diaryNameLabel_ = nullptr;
    wxToolBar* toolBar_ = nullptr;
    wxWindowID commandIds_[CommandCount];
    std::unique_ptr<CommandPrompts> prompts_;
    DiaryArchiver archiver_;
    FrameSlot memoSlot_;
    FrameSlot saijikiSlot_;
    // The About, information and (without a browser) help pages.
    FrameSlot pageSlot_;
    FrameSlot batchSlot_;
    // The status bar's text while no command has reported anything.
    wxString versionStatus_;
};

#endif
