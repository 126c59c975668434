/*
 * Builds the entry editor's window, fills it from the settings and ties its commands to their
 * handlers. The constructor sets the order: command ids, then controls, menus and tool bar, then
 * the bindings that look those up, then InitFrame, which loads settings and keywords into the
 * finished controls. A menu item and a tool for the same command share one id, so one binding
 * serves both and also refreshes an open preview. Typing and keyword choices reach the preview as
 * events that climb to the frame. Closing goes through OnClose, which asks about unsaved changes
 * first.
 */
#include "editor/P_QuenvarMemo.h"

#include "common/FirstShowSize.h"
#include "common/FrameSizeRule.h"
#include "common/MainSettings.h"
#include "common/MemoDnDFile.h"
#include "common/PicturePlacementBox.h"
#include "common/Pictures.h"
#include "common/StatusBarHeight.h"
#include "common/ToolBarTools.h"
#include "common/VersionCheck.h"
#include "editor/MemoFields.h"
#include "model/SettingsKeys.h"
#include "services/MemoPictureRules.h"

#include <wx/bmpbuttn.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>

// The wxFrame base is built first, so GetId() already gives the window's real id when entry_ takes
// its name from it. With id 7 the name is "memo_img7"; two editors open together therefore get
// different names.
P_QuenvarMemo::P_QuenvarMemo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, id, _("Memo"), pos, size), entry_(wxString::Format("memo_img%d", GetId()))
{
    SetIcon(Pictures::FrameIcon(index_.resourceFolder + index_.separatorText));
    // Each window draws its own ids, and BuildMenus, BuildToolBar and BindCommands read them
    // through CommandId, so this loop has to come before them.
    for (wxWindowID& commandId : commandIds_)
        commandId = NewControlId();
    BuildControls();
    BuildMenus();
    BuildToolBar();
    CreateStatusBar(1);
    StatusBarHeight::FitText(GetStatusBar());
    // Makes the sizer's minimum the smallest size of the frame. It follows the menu, tool and
    // status bars, which take their share of the frame's outer size.
    GetSizer()->SetSizeHints(this);
    BindCommands();

    // Openers find an editor by this name whatever the language.
    SetName("Memo");
    // Runs before the frame's own text and list handlers are bound below, so filling the fields at
    // start does not call them.
    InitFrame();
    // The panel takes ownership of the drop target and deletes it with itself. The callback
    // captures this, which stays valid because the panel is a descendant of the frame.
    photoPanel_->SetDropTarget(
        new MemoDnDFile(photoBitmap_, MemoPictureRules::ThumbnailSide, entry_.WorkBase(), [this](const wxString&) {
            entry_.PictureAttached(true);
            RefreshPreview();
        }));
    // Typing in the text boxes and choosing keywords reach the frame.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { RefreshPreview(); });
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { RefreshPreview(); });
    Bind(wxEVT_CLOSE_WINDOW, &P_QuenvarMemo::OnClose, this);
    diaryField_->SetFocus();
    FirstShowSize::Prepare(*this);
}

// Work pictures last no longer than their window. Only those under this editor's WorkBase are
// removed, so the work pictures of other open editors stay.
P_QuenvarMemo::~P_QuenvarMemo()
{
    index_.DeleteWorkImages(entry_.WorkBase());
}

namespace {

// The layout shared by the small controls of a row: no share of spare width, a border of 3 pixels,
// centred on the row's height.
wxSizerFlags Cell()
{
    return wxSizerFlags().Border(wxALL, 3).CenterVertical();
}

}  // namespace

// Controls are created in the order Tab visits them: the keyword list, then the top, text and link
// rows. A new control belongs at the point of creation that matches its place in that order,
// whatever sizer it goes into.
void P_QuenvarMemo::BuildControls()
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    keywordListBox_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_MULTIPLE);
    keywordListBox_->SetToolTip(_("Keyword for search"));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(BuildTopRow(panel), wxSizerFlags().Expand());
    right->Add(BuildTextRow(panel), wxSizerFlags(1).Expand());
    right->Add(BuildLinkRow(panel), wxSizerFlags().Expand());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The proportions 1 and 4 share the width: with 1000 pixels to give, the keyword list gets
    // about 200 and the entry's fields about 800.
    row->Add(keywordListBox_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    row->Add(right, wxSizerFlags(4).Expand());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticLine(panel), wxSizerFlags().Expand());
    column->Add(row, wxSizerFlags(1).Expand());
    panel->SetSizer(column);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizer(top);
}

// The date, the picture's size and place, and the small portrait.
wxSizer* P_QuenvarMemo::BuildTopRow(wxWindow* panel)
{
    // The date, with the weather's name on a line of its own below it, takes
    // the room the row leaves; a line still too long ends in an ellipsis
    // rather than pushing the portrait out or running under the field
    // beside it.
    dateLabel_ = new wxStaticText(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE);
    // Only the width has a floor, since -1 leaves the height to the control. Without a small
    // explicit minimum a long text could widen the whole row.
    dateLabel_->SetMinSize(FromDIP(wxSize(100, -1)));
    photoSizeField_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(45, 28)));
    photoSizeField_->SetToolTip(_("Photo Size"));
    // The place follows the size as it is typed; the preview, which the
    // frame refreshes on any typing, follows too.
    photoSizeField_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        // Takes the size first and skips the event afterwards, so the frame's wxEVT_TEXT handler
        // draws the preview with the new size. Without Skip the event would end here and the
        // preview would not follow.
        TakeTypedImageSize();
        event.Skip();
    });
    // Leaving the box settles the number typed in it. Focus can also be lost while the window is
    // being torn down, when the controls are no longer fit to use, hence the test. Skip lets the
    // native control finish its own focus handling.
    photoSizeField_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        if (!IsBeingDeleted())
            SettleTypedImageSize();
        event.Skip();
    });
    placement_ = std::make_unique<PicturePlacementBox>(panel, PicturePlacementBox::SizeArrows::With);
    placement_->Center()->SetToolTip(_("Photo position"));
    portraitBitmap_ = new wxStaticBitmap(panel, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                         wxSize(MemoPictureRules::PortraitSide, MemoPictureRules::PortraitSide),
                                         wxBORDER_STATIC);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(dateLabel_, wxSizerFlags(1).Border(wxALL, 3).CenterVertical());
    row->AddSpacer(FromDIP(8));
    row->Add(photoSizeField_, Cell());
    row->Add(placement_->Arrows(), Cell());
    placement_->AddChoices(row, Cell());
    row->Add(portraitBitmap_, Cell());

    // Both callbacks capture this. placement_ is a member of the frame, so it does not outlive the
    // object they call.
    placement_->OnStep([this](bool up) { OnSizeArrows(up); });
    placement_->OnChoose([this](const wxString& position) { OnPositionChosen(position); });
    return row;
}

// The theme and the diary text beside the picture.
wxSizer* P_QuenvarMemo::BuildTextRow(wxWindow* panel)
{
    themeField_ = new wxTextCtrl(panel, wxID_ANY);
    themeField_->SetToolTip(_("Theme"));
    // wxTE_PROCESS_TAB makes Tab a character of the diary text instead of a move to the next
    // control. wxTE_RICH2 matters on Windows only, where it picks the rich edit control, which
    // holds longer texts than the plain one.
    diaryField_ = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxTE_RICH2 | wxTE_PROCESS_TAB);
    diaryField_->SetToolTip(wxGETTEXT_IN_CONTEXT("diary text", "Diary"));
    // The drop target sits on a panel: a static bitmap has no window of its
    // own on GTK to receive the drop.
    const wxSize photoSize(MemoPictureRules::ThumbnailSide, MemoPictureRules::ThumbnailSide);
    photoPanel_ = new wxPanel(panel, wxID_ANY, wxDefaultPosition, photoSize);
    photoBitmap_ = new wxStaticBitmap(photoPanel_, wxID_ANY, wxNullBitmap, wxDefaultPosition, photoSize);
    photoBitmap_->SetToolTip(_("Drag and drop images here"));
    photoPanel_->SetToolTip(_("Drag and drop images here"));

    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(themeField_, wxSizerFlags().Expand().Border(wxALL, 3));
    texts->Add(diaryField_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    auto* photoColumn = new wxBoxSizer(wxVERTICAL);
    photoColumn->Add(photoPanel_, wxSizerFlags().Border(wxALL, 3));
    // Takes up the spare height, so the picture stays at the top, level with the theme, while the
    // diary box grows with the window.
    photoColumn->AddStretchSpacer();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(texts, wxSizerFlags(1).Expand());
    row->Add(photoColumn, wxSizerFlags().Expand());
    return row;
}

// The hyperlink's name and target with their buttons.
wxSizer* P_QuenvarMemo::BuildLinkRow(wxWindow* panel)
{
    // Captures by reference, which is fine because it is called only inside this method. The icon
    // is loaded at 16 from the resource folder.
    const auto bitmapButton = [&](const char* picture, const wxString& tip) {
        auto* button = new wxBitmapButton(
            panel, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + picture, 16));
        button->SetToolTip(tip);
        return button;
    };
    linkNameField_ = new wxTextCtrl(panel, wxID_ANY);
    linkNameField_->SetToolTip(_("Link name"));
    auto* linkNameClear = bitmapButton("mini_clear.png", _("Clear Link name"));
    linkPointField_ = new wxTextCtrl(panel, wxID_ANY);
    linkPointField_->SetToolTip(_("Link point"));
    auto* openLinkFile = bitmapButton("mini_fileopen.png", _("Open file at the link point"));
    openLinkFileButton_ = openLinkFile;
    auto* linkPointClear = bitmapButton("mini_clear.png", _("Clear Link point"));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(linkNameField_, wxSizerFlags(1).Border(wxALL, 3).CenterVertical());
    row->Add(linkNameClear, Cell());
    row->Add(linkPointField_, wxSizerFlags(2).Border(wxALL, 3).CenterVertical());
    row->Add(openLinkFile, Cell());
    row->Add(linkPointClear, Cell());

    // These buttons are bound directly and do not pass through BindCommands, so no RefreshPreview
    // follows the handler. The preview follows because changing a text box sends wxEVT_TEXT up to
    // the frame.
    linkNameClear->Bind(wxEVT_BUTTON, &P_QuenvarMemo::OnClearLinkName, this);
    openLinkFile->Bind(wxEVT_BUTTON, &P_QuenvarMemo::OnOpenLinkFile, this);
    linkPointClear->Bind(wxEVT_BUTTON, &P_QuenvarMemo::OnClearLinkPoint, this);
    return row;
}

// Items carry only ids here; BindCommands attaches the handlers later. The part of a label after
// \t is the keyboard shortcut, so a translation has to keep it. The menus pass to the bar and the
// bar to the frame, which delete them. Clear Text, Clear Photo, Change Time, Open Text and Open
// image have no item and are reached from the tool bar alone.
void P_QuenvarMemo::BuildMenus()
{
    auto* operations = new wxMenu;
    operations->Append(CommandId(CmdNew), _("New\tCtrl+N"));
    operations->Append(CommandId(CmdSave), _("Save\tCtrl+S"));
    operations->Append(CommandId(CmdTrash), _("Trash\tCtrl+D"));
    operations->Append(CommandId(CmdPreview), _("Preview\tCtrl+P"));
    operations->Append(CommandId(CmdWeather), _("Weather\tCtrl+W"));
    operations->Append(CommandId(CmdFixedPhrase), _("Fixed phrase\tCtrl+F"));
    operations->Append(CommandId(CmdEmoji), _("Emoji\tCtrl+E"));
    operations->Append(CommandId(CmdKeywordClear), _("Keyword Clear\tCtrl+K"));
    operations->AppendSeparator();
    operations->Append(CommandId(CmdImageSizeUp), _("Image Size up\tCtrl+Up"));
    operations->Append(CommandId(CmdImageSizeDown), _("Image Size down\tCtrl+Down"));
    operations->Append(CommandId(CmdPositionRight), _("Position Rigth Side\tCtrl+Right"));
    operations->Append(CommandId(CmdPositionLeft), _("Position Left Side\tCtrl+Left"));
    operations->AppendSeparator();
    operations->Append(CommandId(CmdEnd), _("End\tCtrl+Q"));

    auto* environment = new wxMenu;
    environment->Append(CommandId(CmdSetting), _("Setting"));
    environment->AppendSeparator();
    environment->Append(CommandId(CmdDesignEditor), _("Design editor"));
    environment->Append(CommandId(CmdFixedPhraseEditor), _("Fixed phrase editor"));
    environment->Append(CommandId(CmdKeywordEditor), _("Keyword editor"));

    auto* bar = new wxMenuBar;
    bar->Append(operations, _("Operations"));
    bar->Append(environment, _("Environment"));
    SetMenuBar(bar);
}

// wxTRANSLATE only marks a label for the message catalogue and leaves the English string in the
// table, unlike _(), which translates on the spot. Tools use the same ids as the menu items, and
// wxWidgets reports a tool click as wxEVT_MENU, so no separate binding is needed.
void P_QuenvarMemo::BuildToolBar()
{
    toolBar_ = CreateToolBar(wxTB_HORIZONTAL | wxTB_NODIVIDER);
    AddToolBarTools(toolBar_, index_.resourceFolder + index_.separatorText,
                    {
                        {CommandId(CmdEnd), wxTRANSLATE("End"), "sys22_exit.png"},
                        {CommandId(CmdSave), wxTRANSLATE("Save"), "sys_save.png"},
                        {CommandId(CmdTrash), wxTRANSLATE("Trash"), "sys_delete.png"},
                        {CommandId(CmdNew), wxTRANSLATE("New"), "sys_new.png"},
                        {CommandId(CmdClearText), wxTRANSLATE("Clear Text"), "sys_clean_text.png"},
                        {CommandId(CmdClearPhoto), wxTRANSLATE("Clear Photo"), "sys_clean_photo.png"},
                        {CommandId(CmdKeywordClear), wxTRANSLATE("Clear Keyword"), "sys22_clean_keyword.png"},
                        {CommandId(CmdChangeTime), wxTRANSLATE("Change Time"), "sys_time.png"},
                        {CommandId(CmdOpenText), wxTRANSLATE("Open Text"), "sys_open_text.png"},
                        {CommandId(CmdOpenImage), wxTRANSLATE("Open image"), "sys_open_photo.png"},
                        {CommandId(CmdWeather), wxTRANSLATE("Weather"), "sys_weather.png"},
                        {CommandId(CmdFixedPhrase), wxTRANSLATE("Fixed phrase"), "sys_finite.png"},
                        {CommandId(CmdEmoji), wxTRANSLATE("Emoji"), "sys_smile.png"},
                        {CommandId(CmdPreview), wxTRANSLATE("Preview"), "sys_preview.png"},
                        {CommandId(CmdSetting), wxTRANSLATE("Setting"), "preferences-system.png"},
                    });
}

// Maps a command to its member function. A command added to the enum without a case here falls to
// the null default, and BindCommands then shows its menu item and tool greyed out.
P_QuenvarMemo::Handler P_QuenvarMemo::HandlerOf(Command command)
{
    switch (command) {
    case CmdNew: return &P_QuenvarMemo::OnNew;
    case CmdSave: return &P_QuenvarMemo::OnSave;
    case CmdTrash: return &P_QuenvarMemo::OnTrash;
    case CmdWeather: return &P_QuenvarMemo::OnWeather;
    case CmdEmoji: return &P_QuenvarMemo::OnEmoji;
    case CmdKeywordClear: return &P_QuenvarMemo::OnKeywordClear;
    case CmdImageSizeUp: return &P_QuenvarMemo::OnImageSizeUp;
    case CmdImageSizeDown: return &P_QuenvarMemo::OnImageSizeDown;
    case CmdPositionRight: return &P_QuenvarMemo::OnPositionRight;
    case CmdPositionLeft: return &P_QuenvarMemo::OnPositionLeft;
    case CmdEnd: return &P_QuenvarMemo::OnEnd;
    case CmdPreview: return &P_QuenvarMemo::OnPreview;
    case CmdClearPhoto: return &P_QuenvarMemo::OnClearPhoto;
    case CmdChangeTime: return &P_QuenvarMemo::OnChangeTime;
    case CmdOpenImage: return &P_QuenvarMemo::OnOpenImage;
    case CmdFixedPhrase: return &P_QuenvarMemo::OnFixedPhrase;
    case CmdSetting: return &P_QuenvarMemo::OnSetting;
    case CmdFixedPhraseEditor: return &P_QuenvarMemo::OnFixedPhraseEditor;
    case CmdKeywordEditor: return &P_QuenvarMemo::OnKeywordEditor;
    case CmdDesignEditor: return &P_QuenvarMemo::OnDesignEditor;
    case CmdClearText: return &P_QuenvarMemo::OnClearText;
    case CmdOpenText: return &P_QuenvarMemo::OnOpenText;
    default: return nullptr;
    }
}

// Walks every value below CommandCount, which therefore has to stay last in the enum. The menu bar
// and tool bar must already exist, as both are searched here.
void P_QuenvarMemo::BindCommands()
{
    for (int c = 0; c < CommandCount; ++c) {
        const Command command = static_cast<Command>(c);
        const Handler handler = HandlerOf(command);
        // A command that changes the entry is followed by an open preview.
        const bool refreshes = command != CmdPreview && command != CmdEnd;
        if (handler)
            Bind(
                wxEVT_MENU,
                [this, handler, refreshes](wxCommandEvent& event) {
                    (this->*handler)(event);
                    // Runs after the handler, so the page shows its result. Preview is left out
                    // because OnPreview adds the page itself and a refresh would add it twice; End
                    // is left out because it closes the window.
                    if (refreshes)
                        RefreshPreview();
                },
                CommandId(command));
        // Not every command has a menu item, and wxMenuBar::Enable complains about an id it cannot
        // find, so the item is looked up first. The tool bar below is treated the same way.
        if (GetMenuBar()->FindItem(CommandId(command)))
            GetMenuBar()->Enable(CommandId(command), handler != nullptr);
        if (toolBar_->FindById(CommandId(command)))
            toolBar_->EnableTool(CommandId(command), handler != nullptr);
    }
}

// The order matters: settings come first because the frame's size and the start keywords are taken
// from them, and the keyword list is filled before rows can be selected in it. MarkSaved comes
// after everything that fills the entry, so the starting state counts as unchanged and closing an
// untouched window asks nothing.
void P_QuenvarMemo::InitFrame()
{
    entryChanged_ = false;
    entryDeleted_ = false;
    lastSavedRecordLine_.clear();
    settingLines_ = index_.ReadSettingLines();
    ParseSettings(settingLines_);
    SetSize(FrameSizeRule::FitOnScreen(
        *this, FrameSizeRule::Read(settings_.frameWidthText, settings_.frameHeightText,
                                   {SettingsKeys::MEMO_FRAME_SIZE_WIDTH, SettingsKeys::MEMO_FRAME_SIZE_HEIGHT})));
    RefreshSettings();

    entry_.StartAtNow();
    ShowDateLabel();

    keywords_ = index_.ReadKeywordList(index_.keywordListPath);
    // Replaces the rows and drops any selection. Row i of the list and keywords_[i] must stay the
    // same keyword, since selections are read back by index.
    keywordListBox_->Set(keywords_);
    SelectStartKeywords();
    ResetEntry();
    MarkSaved();
    ShowStatusAtStart();
}

// Fills settings_ only. Callers set settingLines_ to the same lines first, so that the parsed
// values and the raw lines agree.
void P_QuenvarMemo::ParseSettings(const wxArrayString& lines)
{
    settings_.Parse(lines);
}

// Rewrites the stored settings and reads them back. Only the version is taken into settings_ from
// the new lines; its other values stay as InitFrame parsed them.
void P_QuenvarMemo::RefreshSettings()
{
    index_.RewriteSettings();
    settingLines_ = index_.ReadSettingLines();
    settings_.general.version = index_.FindSettingValue(SettingsKeys::GEN_VERSION, settingLines_);
}

// The diary's name and version, and, when the start counter it shares with
// the main window says it is time, what the version page tells of news.
void P_QuenvarMemo::ShowStatusAtStart()
{
    // Relies on RefreshSettings having run, since that is what brings general.version up to date.
    const MainSettings& general = settings_.general;
    SetStatusText(general.diaryName + _(" ...Quenvar Diary Ver. ") + general.VersionText() +
                      RunVersionCheck(index_, general),
                  0);
}

void P_QuenvarMemo::SelectStartKeywords()
{
    SelectKeywords(MemoFields::SelectStartKeywords(keywords_, settings_.startKeyword));
}

// Makes the list match the mask: each row covered by it is either selected or deselected, so
// earlier choices do not linger. Extra mask entries are ignored, and list rows past the end of a
// short mask keep their state. Selecting from code sends no wxEVT_LISTBOX, so this alone does not
// refresh the preview.
void P_QuenvarMemo::SelectKeywords(const std::vector<bool>& rows)
{
    for (size_t i = 0; i < rows.size() && i < keywordListBox_->GetCount(); ++i) {
        if (rows[i])
            keywordListBox_->SetSelection(static_cast<int>(i));
        else
            keywordListBox_->Deselect(static_cast<int>(i));
    }
    // GTK scrolls the list to each row selected or deselected: show it from
    // its first row again, or from the first chosen keyword when that lies
    // below the rows in view (before the list is shown, the four it shows
    // at the least).
    const int count = static_cast<int>(keywordListBox_->GetCount());
    // With no rows, count - 1 below would be -1 and there is nothing to scroll to.
    if (count == 0)
        return;
    const auto first = std::find(rows.begin(), rows.end(), true);
    // When nothing is chosen, first is rows.end() and the distance is the mask's length, so it is
    // capped at the last row; the cap also covers a mask longer than the list.
    const int firstChosen = std::min(static_cast<int>(first - rows.begin()), count - 1);
    const int perPage = keywordListBox_->GetCountPerPage();
    const int inView = perPage > 0 ? perPage : 4;
    // With ten rows in view, a first choice at index 3 leaves the list at row 0, while one at
    // index 12 becomes the top row. If the page size is not known yet, 4 is used, so index 5 would
    // already scroll.
    keywordListBox_->SetFirstItem(first == rows.end() || firstChosen < inView ? 0 : firstChosen);
}

// Takes the words from keywords_ by row index, in list order rather than the order of clicking. It
// must be called before keywords_ is replaced, or the indexes would name other words.
wxArrayString P_QuenvarMemo::SelectedKeywords() const
{
    wxArrayString selected;
    for (size_t i = 0; i < keywords_.size() && i < keywordListBox_->GetCount(); ++i)
        if (keywordListBox_->IsSelected(static_cast<int>(i)))
            selected.Add(keywords_[i]);
    return selected;
}

// DeselectAll sends no list event; an open preview follows through the refresh that BindCommands
// adds after the handler.
void P_QuenvarMemo::OnKeywordClear(wxCommandEvent&)
{
    keywordListBox_->DeselectAll();
}

// Close sends the same event as the close box, so End gets the same question about unsaved
// changes.
void P_QuenvarMemo::OnEnd(wxCommandEvent&)
{
    Close();
}

// Asks only when the close can be refused; a forced close goes ahead without a question. Save
// closes if SaveEntry succeeds, Discard closes at once, and Cancel or a failed save keeps the
// window.
void P_QuenvarMemo::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && HasUnsavedChanges()) {
        wxMessageDialog ask(this, _("The entry holds changes that are not saved."), _("Memo"),
                            wxYES_NO | wxCANCEL | wxICON_QUESTION);
        ask.SetYesNoCancelLabels(_("Save"), _("Discard"), _("Cancel"));
        const int answer = ask.ShowModal();
        // A failed save has told why and keeps the window, and the entry, open.
        if (answer == wxID_CANCEL || (answer == wxID_YES && !SaveEntry())) {
            // Tells the caller that the close was refused: Close() then returns false. Returning
            // without Skip keeps the default handler from destroying the frame.
            event.Veto();
            return;
        }
    }
    // Hands the event to wxWidgets' default handler, which destroys the frame; without it the
    // window would stay open.
    event.Skip();
}

void P_QuenvarMemo::OnClearLinkName(wxCommandEvent&)
{
    linkNameField_->Clear();
}

void P_QuenvarMemo::OnClearLinkPoint(wxCommandEvent&)
{
    linkPointField_->Clear();
}
