/*
 * Builds the design editor dialog and keeps its controls, the design in current_ and the HTML
 * preview in step. The constructor creates the boxes, which fill the member lists that BindEvents
 * and the Show methods walk, and then sets the starting state. A design to be shown goes from
 * current_ into the controls. RefreshPreview goes the other way: it reads the controls back into
 * current_ and renders a sample entry from it. The controls therefore win whenever the preview is
 * drawn, and a value put just into current_ is lost at the next refresh.
 */
#include "designio/P_DesignEditer.h"

#include "common/DialogButtons.h"
#include "common/Pictures.h"
#include "common/TextListGrid.h"
#include "model/EntryFieldKeys.h"
#include "model/SettingsKeys.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/html/htmlwin.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using namespace SettingsKeys;

// In the order of the radio buttons.
const char* const SeparatorKinds[] = {Separator::Rule, Separator::Picture, Separator::None};
// Indexes here match backgroundRadios_, as those above match separatorRadios_. A new kind, or a
// changed order, has to be carried through the labels, the loops and the Show methods as well.
const char* const BackgroundKinds[] = {Back::Colour, Back::Picture};

// In a row of controls.
wxSizerFlags RowFlags()
{
    return wxSizerFlags().CenterVertical().Border(wxALL, 3);
}

// One above the other in a box.
wxSizerFlags StackFlags()
{
    return wxSizerFlags().Border(wxALL, 3);
}

// Enables or greys out one group of controls together; the lists are gathered while the rows are
// built.
void EnableAll(const std::vector<wxWindow*>& controls, bool enable)
{
    for (wxWindow* control : controls)
        control->Enable(enable);
}

}  // namespace

// The id, position and size arguments are ignored: the dialog uses wxID_ANY and takes its size
// from the sizers. Order matters in the body. The boxes must exist before BuildBottomRow, which
// searches colourButtons_, and all controls must exist before BindEvents and InitDesignEditor use
// them without null checks.
P_DesignEditer::P_DesignEditer(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, _("Design editor"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this, wxID_ANY);

    preview_ = new wxHtmlWindow(panel, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(550, 220)),
                                wxHW_SCROLLBAR_AUTO | wxSUNKEN_BORDER);
    auto* left = new wxBoxSizer(wxVERTICAL);
    // The proportions 3 and 4 share the height of the left column between preview and table: of
    // 700 free pixels about 300 go to the preview and 400 to the table, as long as the minimum
    // sizes allow it.
    left->Add(preview_, wxSizerFlags(3).Expand().Border(wxALL, 5));
    left->Add(BuildTableBox(panel), wxSizerFlags(4).Expand().Border(wxALL, 5));

    auto* right = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags boxFlags = wxSizerFlags().Expand().Border(wxALL, 5);
    right->Add(BuildThemeBox(panel), boxFlags);
    right->Add(BuildSeparatorBox(panel), boxFlags);
    right->Add(BuildDecorationBox(panel), boxFlags);
    right->Add(BuildBackgroundBox(panel), boxFlags);
    right->Add(BuildFontBox(panel), boxFlags);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, wxSizerFlags(3).Expand());
    columns->Add(right, wxSizerFlags(2).Expand());
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(columns, wxSizerFlags(1).Expand());
    all->Add(BuildBottomRow(panel), wxSizerFlags().Expand().Border(wxALL, 5));
    panel->SetSizer(all);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);
    // The fitted size becomes the lower limit, so the user can enlarge the dialog but not squeeze
    // the controls together.
    SetMinSize(GetSize());

    BindEvents();
    InitDesignEditor();
    resultFlag = false;
}

P_DesignEditer::~P_DesignEditer() = default;

wxSizer* P_DesignEditer::BuildTableBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Database of the Design"));
    // Controls in a static box sizer are created as children of the box itself, not of the panel;
    // the other boxes do the same.
    wxWindow* parent = box->GetStaticBox();
    // One grid column per design key, so a table row can hold a complete design.
    grid_ = new TextListGrid(parent, FromDIP(wxSize(550, 200)), Design::DesignKeyCount);
    box->Add(grid_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    overrideButton_ = new wxButton(parent, wxID_ANY, _("Override on DB"));
    saveInButton_ = new wxButton(parent, wxID_ANY, _("Save in DB"));
    deleteButton_ = new wxButton(parent, wxID_ANY, _("Delete from DB"));
    for (wxButton* button : {overrideButton_, saveInButton_, deleteButton_})
        buttons->Add(button, RowFlags());
    box->Add(buttons, wxSizerFlags().Expand());
    return box;
}

wxSizer* P_DesignEditer::BuildThemeBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Theme"));
    wxWindow* parent = box->GetStaticBox();
    box->Add(new wxStaticText(parent, wxID_ANY, _("Theme:")), RowFlags());
    // fields_ is indexed by column, so TakeFieldTexts and ShowDesign reach this field without
    // naming it.
    fields_[Column::Name] = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(180, -1)));
    box->Add(fields_[Column::Name], RowFlags());
    return box;
}

wxSizer* P_DesignEditer::BuildSeparatorBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Separator"));
    wxWindow* parent = box->GetStaticBox();
    const wxString labels[] = {_("Using the separator line"), _("Using the separator image"),
                               _("Do not use separators")};
    for (int kind = 0; kind < 3; ++kind) {
        // wxRB_GROUP on the first button starts a new group and the following ones join it.
        // Without it these buttons could share a group with other radio buttons of the same
        // parent.
        separatorRadios_[kind] =
            new wxRadioButton(parent, wxID_ANY, labels[kind], wxDefaultPosition, wxDefaultSize, kind == 0 ? wxRB_GROUP : 0);
        box->Add(separatorRadios_[kind], StackFlags());
    }
    // The row's four controls land in separatorPictureControls_, which ShowSeparatorKind enables
    // just for the picture kind.
    AddPictureRow(box, _("Separator image:"), Column::SeparatorPicture, separatorPictureControls_);
    return box;
}

wxSizer* P_DesignEditer::BuildDecorationBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Decorative picture"));
    decorationBox_ = new wxCheckBox(box->GetStaticBox(), wxID_ANY, _("Using the decorative images"));
    box->Add(decorationBox_, StackFlags());
    // Both picture rows and the colour row append to the same list, giving 4 + 4 + 3 = 11 controls
    // that the check box switches together.
    AddPictureRow(box, _("Decorative top picture:"), Column::TopPicture, decorationControls_);
    AddPictureRow(box, _("Decorative below picture:"), Column::BottomPicture, decorationControls_);
    AddColourRow(box, Column::DecorationColour, &decorationControls_);
    return box;
}

wxSizer* P_DesignEditer::BuildBackgroundBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Background"));
    wxWindow* parent = box->GetStaticBox();
    const wxString labels[] = {_("The color displayed in"), _("The image displayed in")};
    for (int kind = 0; kind < 2; ++kind) {
        backgroundRadios_[kind] =
            new wxRadioButton(parent, wxID_ANY, labels[kind], wxDefaultPosition, wxDefaultSize, kind == 0 ? wxRB_GROUP : 0);
        box->Add(backgroundRadios_[kind], StackFlags());
    }
    // Picture and colour controls go into separate lists because ShowBackgroundKind enables one
    // and disables the other.
    AddPictureRow(box, _("Background image:"), Column::BackPicture, backPictureControls_);
    AddColourRow(box, Column::BackColour, &backColourControls_);
    return box;
}

wxSizer* P_DesignEditer::BuildFontBox(wxWindow* panel)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Font color"));
    // The font colour depends on no kind, so its controls join no list and stay enabled.
    AddColourRow(box, Column::FontColour, nullptr);
    return box;
}

// Creates the text field for the column and registers the row twice: in `controls` for enabling,
// and in pictureRows_ for BindEvents and ClearButton. The handlers are bound later, so a row added
// after BindEvents would have dead buttons.
void P_DesignEditer::AddPictureRow(wxStaticBoxSizer* box, const wxString& label, Column column,
                                   std::vector<wxWindow*>& controls)
{
    wxWindow* parent = box->GetStaticBox();
    const wxString icons = index_.resourceFolder + index_.separatorText;
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    fields_[column] = new wxTextCtrl(parent, wxID_ANY);
    auto* open = new wxBitmapButton(parent, wxID_ANY, Pictures::LoadIcon(icons + "mini_fileopen.png", 16));
    auto* clear = new wxBitmapButton(parent, wxID_ANY, Pictures::LoadIcon(icons + "mini_clear.png", 16));
    open->SetToolTip(_("Open image"));
    clear->SetToolTip(_("Clear"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(text, RowFlags());
    row->Add(fields_[column], wxSizerFlags(1).CenterVertical().Border(wxALL, 3));
    row->Add(open, RowFlags());
    row->Add(clear, RowFlags());
    box->Add(row, wxSizerFlags().Expand());
    controls.insert(controls.end(), {text, fields_[column], open, clear});
    pictureRows_.push_back({column, open, clear});
}

// `controls` may be null for a colour that is never greyed out. The button is recorded in
// colourButtons_ in either case, since BindEvents and BuildBottomRow look for it there.
void P_DesignEditer::AddColourRow(wxStaticBoxSizer* box, Column column, std::vector<wxWindow*>* controls)
{
    wxWindow* parent = box->GetStaticBox();
    auto* text = new wxStaticText(parent, wxID_ANY, _("Color code:"));
    fields_[column] = new wxTextCtrl(parent, wxID_ANY);
    auto* button = new wxBitmapButton(
        parent, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "sys_color_open.png", 22));
    button->SetToolTip(_("Choose a color"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(text, RowFlags());
    row->Add(fields_[column], RowFlags());
    row->Add(button, RowFlags());
    box->Add(row, wxSizerFlags().Expand());
    if (controls)
        controls->insert(controls->end(), {text, fields_[column], button});
    colourButtons_.emplace_back(column, button);
}

// Must run after BuildBackgroundBox: the loop at the end finds the background colour button in
// colourButtons_ and would match nothing if the list were still empty.
wxSizer* P_DesignEditer::BuildBottomRow(wxWindow* panel)
{
    DialogButtons buttons(this, panel);
    currentSettingButton_ = buttons.Add(_("Current setting"));
    wxBoxSizer* row = buttons.Row();
    row->AddStretchSpacer();
    designChoice_ = new wxChoice(panel, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(180, -1)));
    // Item 0 is the built-in default. InitDesignEditor appends the system designs behind it, so
    // item n stands for systemDesigns_[n - 1]; item 1, for example, is systemDesigns_[0].
    designChoice_->Append(_("Default Setting of the Design"));
    designChoice_->SetSelection(0);
    row->Add(designChoice_, RowFlags());
    previewButton_ = buttons.Add(_("Reflash preview"));
    cancelButton_ = buttons.AddCancel();
    saveFileButton_ = buttons.AddAtEnd(_("Save file"));
    saveAndCloseButton_ = buttons.AddOK(_("Save file and Close"));
    // Enter in a colour field opens the colour dialog at that colour.
    for (const auto& [column, button] : colourButtons_)
        if (column == Column::BackColour)
            button->SetDefault();
    return row;
}

// Runs once, after the controls and row lists are complete. The handlers capture `this`, which is
// sound because the controls are descendants of the dialog and go with it.
void P_DesignEditer::BindEvents()
{
    // Clicks on the labels share the handlers of the cells, so a row can also be picked by its
    // label.
    grid_->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &P_DesignEditer::OnRowClick, this);
    grid_->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &P_DesignEditer::OnRowClick, this);
    grid_->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &P_DesignEditer::OnRowDoubleClick, this);
    grid_->Bind(wxEVT_GRID_LABEL_LEFT_DCLICK, &P_DesignEditer::OnRowDoubleClick, this);
    overrideButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOverrideOnDb(); });
    saveInButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveInDb(); });
    deleteButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteFromDb(); });
    saveFileButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveFile(); });
    saveAndCloseButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveFileAndClose(); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    currentSettingButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCurrentSetting(); });
    previewButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RefreshPreview(); });
    designChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSystemDesign(); });
    // The index is captured by value, so each button keeps its own kind after the loop ends:
    // button 1 passes Separator::Picture.
    for (int kind = 0; kind < 3; ++kind)
        separatorRadios_[kind]->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) { OnSeparatorKind(SeparatorKinds[kind]); });
    decorationBox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { OnDecoration(event.IsChecked()); });
    for (int kind = 0; kind < 2; ++kind)
        backgroundRadios_[kind]->Bind(wxEVT_RADIOBUTTON,
                                      [this, kind](wxCommandEvent&) { OnBackgroundKind(BackgroundKinds[kind]); });
    for (const PictureRow& row : pictureRows_) {
        // Copied so that the handlers hold the column itself and not a reference into
        // pictureRows_.
        const Column column = row.column;
        row.open->Bind(wxEVT_BUTTON, [this, column](wxCommandEvent&) { OnOpenPicture(column); });
        row.clear->Bind(wxEVT_BUTTON, [this, column](wxCommandEvent&) { OnClearPicture(column); });
    }
    for (const auto& [column, button] : colourButtons_) {
        // A structured binding cannot be named in a lambda capture list before C++20, hence the
        // plain copy.
        const Column target = column;
        button->Bind(wxEVT_BUTTON, [this, target](wxCommandEvent&) { OnColourButton(target); });
    }
}

// Sets the starting design, then fills the choice and the table, and draws the preview last, when
// the fields and kinds hold their defaults.
void P_DesignEditer::InitDesignEditor()
{
    imageFolder_ = wxGetCwd();
    // No row is selected yet (selectedRow_ is -1), so the buttons that need one start disabled.
    EnableRowButtons(false);
    current_[Column::SeparatorKind] = Separator::Rule;
    current_[Column::Decoration] = YesNo::No;
    current_[Column::BackgroundKind] = Back::Colour;
    // Puts the three kinds into the controls now; the RefreshPreview below reads them back from
    // there.
    ShowKinds();
    // ChangeValue, unlike SetValue, sends no text event.
    fields_[Column::DecorationColour]->ChangeValue("#FFFFFF");
    fields_[Column::BackColour]->ChangeValue("#FFFFFF");
    fields_[Column::FontColour]->ChangeValue("#000000");
    systemDesigns_ = index_.ReadDefaultDesigns();
    // Appended in list order, which keeps the choice index one ahead of the index in
    // systemDesigns_.
    for (const wxString& line : systemDesigns_)
        designChoice_->Append(index_.GetField(line, ",", 1));
    LoadDesignTable();
    RefreshPreview();
}

// Returns null for a column without a picture row, such as Column::FontColour, so callers must
// check.
wxBitmapButton* P_DesignEditer::ClearButton(Column column) const
{
    for (const PictureRow& row : pictureRows_)
        if (row.column == column)
            return row.clear;
    return nullptr;
}

// A kind that is neither Rule nor Picture, an empty one included, selects button 2, "Do not use
// separators". SetValue on a radio button raises no event, so OnSeparatorKind is not called from
// here.
void P_DesignEditer::ShowSeparatorKind()
{
    const wxString& kind = current_[Column::SeparatorKind];
    const int shown = kind == Separator::Rule ? 0 : kind == Separator::Picture ? 1 : 2;
    separatorRadios_[shown]->SetValue(true);
    EnableAll(separatorPictureControls_, shown == 1);
}

// Any value other than YesNo::Yes counts as undecorated.
void P_DesignEditer::ShowDecoration()
{
    const bool decorated = current_[Column::Decoration] == YesNo::Yes;
    decorationBox_->SetValue(decorated);
    EnableAll(decorationControls_, decorated);
}

// Tests for the colour kind alone, so an unknown or empty value shows as a picture background,
// whereas InitDesignEditor starts with colour.
void P_DesignEditer::ShowBackgroundKind()
{
    const bool colour = current_[Column::BackgroundKind] == Back::Colour;
    backgroundRadios_[colour ? 0 : 1]->SetValue(true);
    EnableAll(backColourControls_, colour);
    EnableAll(backPictureControls_, !colour);
}

void P_DesignEditer::ShowKinds()
{
    ShowSeparatorKind();
    ShowDecoration();
    ShowBackgroundKind();
}

// The eight text fields as typed; the kinds as the controls stand.
void P_DesignEditer::TakeFieldTexts()
{
    // The columns of the three kinds have no text field; their null entries are skipped and keep
    // their value in current_.
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        if (fields_[k])
            current_[k] = fields_[k]->GetValue();
}

// Rebuilds current_ from the controls, then draws it. Callers that change a design value must
// therefore update its control first.
void P_DesignEditer::RefreshPreview()
{
    TakeFieldTexts();
    // With neither of the first two buttons set, index 2 gives Separator::None.
    current_[Column::SeparatorKind] = SeparatorKinds[separatorRadios_[0]->GetValue()   ? 0
                                                     : separatorRadios_[1]->GetValue() ? 1
                                                                                       : 2];
    current_[Column::Decoration] = YesNo::Of(decorationBox_->GetValue());
    current_[Column::BackgroundKind] = BackgroundKinds[backgroundRadios_[0]->GetValue() ? 0 : 1];
    // Updates which controls are enabled, as the user may have changed a kind since the last
    // refresh.
    ShowKinds();

    // The sample is a single entry with the present time and fixed weather and position, joined
    // into one record line as the page renderer takes it.
    wxArrayString sample;
    sample.Add(EntryFieldKeys::Line(EntryFieldKeys::Time, index_.FormatRecordTime(wxDateTime::Now())));
    sample.Add(EntryFieldKeys::Line(EntryFieldKeys::Weather, "Sun"));
    sample.Add(EntryFieldKeys::Line(EntryFieldKeys::Position, "C"));
    wxArrayString entries;
    entries.Add(index_.BuildRecordLine(sample));
    // The page text is also kept in previewPage_, so PreviewPage() returns exactly what was handed
    // to the HTML window.
    previewPage_ = index_.RenderTokiPage(entries, DesignRows::PreviewSettings(current_));
    preview_->SetPage(previewPage_);
}

// Fields and kinds must reach the controls before RefreshPreview, which would otherwise read the
// previous design back over the new one. The round trip also normalises kinds: an unknown
// separator kind selects button 2 and returns to current_ as Separator::None.
void P_DesignEditer::ShowDesign(const DesignValues& values)
{
    current_ = values;
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        if (fields_[k])
            fields_[k]->ChangeValue(values[k]);
    ShowKinds();
    RefreshPreview();
}

void P_DesignEditer::ApplyDesignLine(const wxString& line)
{
    ShowDesign(DesignRows::FromLine(index_, line));
}

// Covers the two buttons that work on a selected row; "Save in DB" is not touched.
void P_DesignEditer::EnableRowButtons(bool enable)
{
    overrideButton_->Enable(enable);
    deleteButton_->Enable(enable);
}
