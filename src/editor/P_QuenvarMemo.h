#ifndef QUENVAR_EDITOR_P_QUENVARMEMO_H
#define QUENVAR_EDITOR_P_QUENVARMEMO_H

#include "common/FrameSlot.h"
#include "editor/EditorEntryState.h"
#include "editor/EditorPicturePlacement.h"
#include "editor/MemoSettings.h"
#include "services/Index.h"

#include <wx/datetime.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

class P_MultiViewer;
class PicturePlacementBox;
class wxCloseEvent;
class wxCommandEvent;
class wxListBox;
class wxMenu;
class wxRadioButton;
class wxSizer;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class wxToolBar;

// The entry editor: writes a new entry, or changes or deletes a stored one,
// with its weather, keywords, one picture and one hyperlink. Several may be
// open at once, one per opener; each keeps its work pictures under its own
// window id.
class P_QuenvarMemo : public wxFrame {
public:
    P_QuenvarMemo(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
    ~P_QuenvarMemo() override;

    // A new entry at `when` (isNew), or the stored record line.
    void SetEntry(bool isNew, const wxDateTime& when, const wxString& recordLine);
    void EditRecord(const wxString& recordLine);

    // What the last saves and deletions did, for the batch editor.
    bool EntryChanged() const { return entryChanged_; }
    bool EntryDeleted() const { return entryDeleted_; }
    const wxString& LastSavedRecordLine() const { return lastSavedRecordLine_; }
    // True when the window holds changes of the entry that are not stored:
    // typed text, weather, keywords, picture, size, position, link or time.
    bool HasUnsavedChanges() const;
    // The guard of every opener that would put another entry into an open
    // editor (`open`, null when none is open): one that holds unsaved
    // changes is raised and keeps them, and the text for the opener's status
    // bar comes back; empty when the editor may take another entry.
    static wxString RefuseOtherEntry(P_QuenvarMemo* open);

    enum Command {
        CmdNew, CmdSave, CmdTrash, CmdPreview, CmdWeather, CmdFixedPhrase, CmdEmoji, CmdKeywordClear,
        CmdImageSizeUp, CmdImageSizeDown, CmdPositionRight, CmdPositionLeft, CmdEnd,
        CmdSetting, CmdDesignEditor, CmdFixedPhraseEditor, CmdKeywordEditor,
        CmdClearText, CmdClearPhoto, CmdChangeTime, CmdOpenText, CmdOpenImage,
        CommandCount
    };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    // The entry as it stands, for tests and openers.
    bool IsNewEntry() const { return entry_.IsNew(); }
    bool IsAtNow() const { return entry_.IsAtNow(); }
    const wxString& EntryTimeText() const { return entry_.TimeText(); }
    const wxString& WeatherCode() const { return weatherCode_; }
    // The date and, under it, the weather's name.
    const wxStaticText* DateLabel() const { return dateLabel_; }
    int ImageSize() const { return picture_.Size(); }
    const wxString& ImagePosition() const { return picture_.Position(); }
    const wxString& WorkImageBase() const { return entry_.WorkBase(); }
    const MemoSettings& Settings() const { return settings_; }

    wxListBox* KeywordList() const { return keywordListBox_; }
    wxTextCtrl* PhotoSizeField() const { return photoSizeField_; }
    wxTextCtrl* ThemeField() const { return themeField_; }
    wxTextCtrl* DiaryField() const { return diaryField_; }
    wxTextCtrl* LinkNameField() const { return linkNameField_; }
    wxTextCtrl* LinkPointField() const { return linkPointField_; }
    wxWindow* OpenLinkFileButton() const { return openLinkFileButton_; }
    const PicturePlacementBox& Placement() const { return *placement_; }
    wxStaticBitmap* PhotoBitmap() const { return photoBitmap_; }

    // The entry's fields as a record line (identifier and picture names as
    // given), from the controls.
    wxString BuildRecord(const wxString& id, const wxString& time, const wxString& imageName,
                         const wxString& imageOrgName);
    // Appends the emoji's token at the end of the diary text.
    void AppendEmoji(const wxString& name);
    // Takes a picture file as the entry's picture; false, with a message,
    // when it cannot be stored or read.
    bool ChoosePicture(const wxString& path);
    // Where the picture chooser opens: the folder of the picture chosen
    // last, else the user's Pictures or home folder.
    wxString PictureChooserFolder() const;
    // Puts the text file into the diary text, read in the encoding the
    // settings name; false, with a word in the status bar, when it cannot
    // be read.
    bool OpenTextFile(const wxString& path);
    // Makes the file the entry's hyperlink: a file URL named after the file.
    void LinkFile(const wxString& path);
    // The entry as it stands, unsaved, as the preview renders it: no
    // identifier, and the work picture with its preview copy.
    wxString BuildPreviewRecord();
    // The preview window while it is open.
    P_MultiViewer* Preview() const;

private:
    using Handler = void (P_QuenvarMemo::*)(wxCommandEvent&);
    static Handler HandlerOf(Command command);
    void BuildControls();
    wxSizer* BuildTopRow(wxWindow* panel);
    wxSizer* BuildTextRow(wxWindow* panel);
    wxSizer* BuildLinkRow(wxWindow* panel);
    void BuildMenus();
    void BuildToolBar();
    void BindCommands();

    // Settings and start-up.
    void InitFrame();
    void ParseSettings(const wxArrayString& lines);
    void RefreshSettings();
    void ShowStatusAtStart();
    void SelectStartKeywords();

    // The entry.
    void ShowDateLabel();
    void ClearTextFields();
    void ResetEntry();
    void LoadRecord(const wxString& recordLine);
    void SelectKeywords(const std::vector<bool>& rows);
    wxArrayString SelectedKeywords() const;
    void StartNewEntryAtNow();
    // The entry's fields but identifier, time and picture names.
    wxArrayString ContentFieldLines() const;
    EntryDraft MakeDraft();
    // The size box's number, within the limits, becomes the picture's size;
    // settling it also shows that size in the box.
    void TakeTypedImageSize();
    void SettleTypedImageSize();
    // Saves as the Save command does; false, with the reason shown and the
    // entry left in the window, when it was not stored.
    bool SaveEntry();
    // What the entry's controls hold, to tell whether they changed since
    // the entry was loaded, reset or stored (MarkSaved).
    wxString ControlsText() const;
    void MarkSaved();
    // Says so when the batch editor is open: no entry is saved or removed
    // here then.
    bool RefusedByBatchEditor();

    // The picture.
    bool ShowPhoto(const wxString& path);
    void ClearPhoto();
    bool HasPortrait() const;
    void ShowPortrait();
    void ShowDefaultPortrait();
    void ApplyPortraitRule();
    void ApplyImagePositionRule();
    void SelectPositionRadio(const wxString& position);
    void SetImageSize(int size);
    void AttachPicture(const wxString& path);
    void LoadRecordPicture(const wxString& time, const wxString& position, const wxString& image,
                           const wxString& imageOrg);

    // Commands.
    void OnNew(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnTrash(wxCommandEvent& event);
    void OnWeather(wxCommandEvent& event);
    void OnEmoji(wxCommandEvent& event);
    void OnKeywordClear(wxCommandEvent& event);
    void OnImageSizeUp(wxCommandEvent& event);
    void OnImageSizeDown(wxCommandEvent& event);
    void OnPositionRight(wxCommandEvent& event);
    void OnPositionLeft(wxCommandEvent& event);
    void OnEnd(wxCommandEvent& event);
    // Opens the preview (or raises it) and adds the entry's page to it.
    void OnPreview(wxCommandEvent& event);
    // Adds the entry's page to the preview while it is open, so it follows
    // the editing.
    void RefreshPreview();
    // Closing (End, the close box, the main window's Quit) asks Save /
    // Discard / Cancel when the entry holds unsaved changes.
    void OnClose(wxCloseEvent& event);
    void OnClearPhoto(wxCommandEvent& event);
    void OnChangeTime(wxCommandEvent& event);
    void OnOpenImage(wxCommandEvent& event);
    void OnPositionChosen(const wxString& position);
    void OnSizeArrows(bool up);
    void OnClearLinkName(wxCommandEvent& event);
    void OnClearLinkPoint(wxCommandEvent& event);
    void OnOpenLinkFile(wxCommandEvent& event);
    void OnClearText(wxCommandEvent& event);
    void OnFixedPhrase(wxCommandEvent& event);
    void OnFixedPhraseEditor(wxCommandEvent& event);
    void OnKeywordEditor(wxCommandEvent& event);
    void OnDesignEditor(wxCommandEvent& event);
    void OnOpenText(wxCommandEvent& event);
    void OnSetting(wxCommandEvent& event);

    Index index_;
    MemoSettings settings_;
    wxArrayString settingLines_;
    wxArrayString keywords_;

    EditorEntryState entry_;
    wxString weatherCode_;
    EditorPicturePlacement picture_;
    FrameSlot previewSlot_;

    bool entryChanged_ = false;
    bool entryDeleted_ = false;
    wxString lastSavedRecordLine_;

    wxWindowID commandIds_[CommandCount];
    wxListBox* keywordListBox_ = nullptr;
    wxStaticText* dateLabel_ = nullptr;
    wxTextCtrl* photoSizeField_ = nullptr;
    std::unique_ptr<PicturePlacementBox> placement_;
    wxStaticBitmap* portraitBitmap_ = nullptr;
    wxTextCtrl* themeField_ = nullptr;
    wxTextCtrl* diaryField_ = nullptr;
    wxWindow* photoPanel_ = nullptr;
    wxStaticBitmap* photoBitmap_ = nullptr;
    wxTextCtrl* linkNameField_ = nullptr;
    wxTextCtrl* linkPointField_ = nullptr;
    wxWindow* openLinkFileButton_ = nullptr;
    wxToolBar* toolBar_ = nullptr;
};

#endif
