/*
 * Builds a settings page from boxes that enter their controls in bindings_ under a settings key;
 * loading and reading back then go through that map. A derived dialog calls the box functions
 * first and Finish last. LoadSettingLines puts values into the controls, and MakeResultLines
 * collects them through ValueOf in the order given to Finish. The colour button works beside this
 * path: the chosen colour goes to its text box, while the custom colours are written to the
 * settings straight away.
 */
#include "grids/GridSettingDialog.h"

#include "common/FrameSizeBox.h"
#include "common/Pictures.h"
#include "common/SettingValues.h"
#include "model/SettingsKeys.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colourdata.h>
#include <wx/colordlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// wxColourData has 16 places for custom colours, numbered 0 to 15, so the loops must not run past
// this count.
const int CustomColourCount = 16;
const char* const FallbackColour = "#40BFBF";

wxSizerFlags Item()
{
    return wxSizerFlags().CenterVertical().Border(wxALL, 3);
}

// Red 64, green 191 and blue 191 give "#40BFBF"; transparency is not written.
wxString ColourText(const wxColour& colour)
{
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

GridSettingDialog::GridSettingDialog(wxWindow* parent, const wxString& pageName)
    : SettingDialogShell(parent, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id"),
      page_(AddPage(pageName, "ID_PANEL1"))
{
}

GridSettingDialog::~GridSettingDialog() = default;

wxSizer* GridSettingDialog::FrameBox(const char* widthKey, const char* heightKey)
{
    FrameSizeBox box(page_, Item());
    currentSize_ = box.currentSize;
    // Binding the two text boxes is what lets loading and the result lines reach them; the size
    // box itself is gone after this call.
    bindings_[widthKey].text = box.width;
    bindings_[heightKey].text = box.height;
    box.OfferCurrentSize(current_);
    return box.sizer;
}

wxSizer* GridSettingDialog::ClickBox(const wxString& title, const char* key, bool left)
{
    // One choice a row: the left column then stands as tall as the right.
    return ChoiceBox(title, key,
                     {{_("Memo"), "Memo"}, {_("MultiView"), "MultiViewer"}, {_("TextView"), "TextViewer"}},
                     left ? "Memo" : "MultiViewer", 1);
}

wxSizer* GridSettingDialog::ColourBox(const char* key)
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, page_, _("Background color of cell"));
    wxWindow* parent = box->GetStaticBox();
    box->Add(new wxStaticText(parent, wxID_ANY, _("Color code:")), Item());
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(90, -1)));
    box->Add(field, Item());
    colourButton_ = new wxBitmapButton(
        parent, wxID_ANY, Pictures::LoadIcon(index_.resourceFolder + index_.separatorText + "sys_color_open.png", 22));
    box->Add(colourButton_, Item());
    bindings_[key].text = field;
    // The chooser finds its text box through this key, so ColourBox must have run before
    // ColourChoices or TakeColourChoice. A second colour box on the page would take the key over.
    colourKey_ = key;
    colourButton_->Bind(wxEVT_BUTTON, &GridSettingDialog::OnColour, this);
    return box;
}

wxSizer* GridSettingDialog::FieldBox(const wxString& title, const std::vector<std::pair<wxString, const char*>>& rows)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page_, title);
    wxWindow* parent = box->GetStaticBox();
    auto* table = new wxFlexGridSizer(2);
    for (const auto& [label, key] : rows) {
        table->Add(new wxStaticText(parent, wxID_ANY, label), Item());
        bindings_[key].text = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, FromDIP(wxSize(70, -1)));
        table->Add(bindings_[key].text, Item());
    }
    box->Add(table);
    return box;
}

wxSizer* GridSettingDialog::ChoiceBox(const wxString& title, const char* key, const std::vector<Option>& options,
                                      const char* fallback, int perRow)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page_, title);
    wxWindow* parent = box->GetStaticBox();
    auto* table = new wxGridSizer(perRow);
    Binding& binding = bindings_[key];
    // The fallback must be the value of one of the options, because LoadSettingLines looks up its
    // button and selects it.
    binding.fallback = fallback;
    for (size_t i = 0; i < options.size(); ++i) {
        // The first button opens a group that the others join, so selecting one clears the rest.
        auto* button = new wxRadioButton(parent, wxID_ANY, options[i].label, wxDefaultPosition, wxDefaultSize,
                                         i == 0 ? wxRB_GROUP : 0);
        table->Add(button, Item());
        binding.options.emplace_back(button, options[i].value);
    }
    box->Add(table);
    return box;
}

wxSizer* GridSettingDialog::CompressionBoxSizer(const char* key)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page_, _("Change full year and compressed year"));
    compression_ = new wxCheckBox(box->GetStaticBox(), wxID_ANY, _("Compression"));
    box->Add(compression_, wxSizerFlags().Border(wxALL, 3));
    bindings_[key].check = compression_;
    return box;
}

void GridSettingDialog::Finish(const std::vector<wxSizer*>& left, const std::vector<wxSizer*>& right,
                               const std::vector<const char*>& keyOrder)
{
    // Each key listed here must have been bound by a box before the result is made, since
    // MakeResultLines uses at(), which throws for an unknown key. A bound key left out is shown
    // but not written back.
    keyOrder_ = keyOrder;
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (const auto* side : {&left, &right}) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        for (wxSizer* box : *side)
            column->Add(box, wxSizerFlags().Expand().Border(wxALL, 5));
        columns->Add(column, wxSizerFlags().Border(wxALL, 5));
    }
    page_->SetSizer(columns);
    FitToPages();
}

// Null for an unknown key and also for a key bound to radio buttons or a check box.
wxTextCtrl* GridSettingDialog::Field(const wxString& key) const
{
    const auto found = bindings_.find(key);
    return found == bindings_.end() ? nullptr : found->second.text;
}

wxRadioButton* GridSettingDialog::Choice(const wxString& key, const wxString& value) const
{
    // A key without bindings and a value without a button both end in null, which LoadSettingLines
    // takes as the sign to use the fallback.
    const auto found = bindings_.find(key);
    if (found != bindings_.end())
        for (const auto& [button, written] : found->second.options)
            if (written == value)
                return button;
    return nullptr;
}

void GridSettingDialog::LoadSettingLines(const wxArrayString& lines)
{
    const SettingValues values(lines);
    // The walk goes over the bindings and not over the lines, so a control whose key is missing is
    // reset as well and keeps nothing from an earlier load.
    for (auto& [key, binding] : bindings_) {
        const wxString value = values.Get(key);
        // ChangeValue sends no text event, unlike SetValue, so loading is not mistaken for typing.
        if (binding.text)
            binding.text->ChangeValue(value);
        // A missing key ticks the box too, and ValueOf then writes it back as "Compress".
        if (binding.check)
            binding.check->SetValue(value != "Full");
        if (!binding.options.empty()) {
            wxRadioButton* chosen = Choice(key, value);
            (chosen ? chosen : Choice(key, binding.fallback))->SetValue(true);
        }
    }
    current_.Read(values);
}

wxString GridSettingDialog::ValueOf(const Binding& binding) const
{
    if (binding.text)
        return binding.text->GetValue();
    if (binding.check)
        return binding.check->GetValue() ? "Compress" : "Full";
    // The fallback after this loop covers a group in which no button is selected.
    for (const auto& [button, written] : binding.options)
        if (button->GetValue())
            return written;
    return binding.fallback;
}

wxColourData GridSettingDialog::ColourChoices() const
{
    // The 0 switches off wxSplit's escape character. TakeColourChoice writes a comma after the
    // last colour too, which gives a 17th, empty element that the loop does not reach.
    const wxArrayString stored = wxSplit(Index().ReadCustomBgColor(), ',', 0);
    wxColourData data;
    wxColour colour(FallbackColour);
    for (int i = 0; i < CustomColourCount; ++i) {
        // Each place starts again from the fallback, so a missing or unreadable text does not
        // inherit the colour of the place before it.
        colour = wxColour(FallbackColour);
        if (static_cast<size_t>(i) < stored.size())
            colour.Set(stored[i]);
        if (!colour.IsOk())
            colour = wxColour(FallbackColour);
        data.SetCustomColour(i, colour);
    }
    wxColour start;
    // `colour` lives outside the loop for this case: it still holds the last custom colour when
    // the box is empty or unreadable.
    if (!start.Set(Field(colourKey_)->GetValue()))
        start = colour;
    data.SetColour(start);
    data.SetChooseFull(true);
    return data;
}

void GridSettingDialog::TakeColourChoice(const wxColourData& chosen)
{
    Field(colourKey_)->ChangeValue(ColourText(chosen.GetColour()));
    wxString customs;
    for (int i = 0; i < CustomColourCount; ++i) {
        const wxColour custom = chosen.GetCustomColour(i);
        // An unset place is written as the fallback instead of being skipped, so the list keeps
        // its length and each later colour its place.
        customs << (custom.IsOk() ? ColourText(custom) : wxString(FallbackColour)) << ",";
    }
    wxArrayString line;
    line.Add(SettingsKeys::Line(SettingsKeys::VIEW_CUSTOM_BGCOLOR, customs));
    index_.WriteSettingLines(line);
}

void GridSettingDialog::OnColour(wxCommandEvent&)
{
    wxColourData start = ColourChoices();
    wxColourDialog chooser(this, &start);
    chooser.SetTitle(_("Select background color"));
    // On cancel neither the text box nor the stored custom colours change.
    if (chooser.ShowModal() == wxID_OK)
        TakeColourChoice(chooser.GetColourData());
}

void GridSettingDialog::ShowDefaults()
{
    // The defaults take the ordinary loading path, so a text box whose key they do not name is
    // emptied.
    LoadSettingLines(index_.MakeDefaultSettingLines());
}

wxArrayString GridSettingDialog::MakeResultLines()
{
    wxArrayString lines;
    for (const char* key : keyOrder_)
        lines.Add(wxString(key) + "=" + ValueOf(bindings_.at(key)));
    return lines;
}
