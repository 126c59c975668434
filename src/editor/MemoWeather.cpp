/*
 * Shows a grid of weather buttons and ends with the code of the one clicked, with an empty code
 * when no weather is to be recorded, or as cancelled. One index picks the icon, the tip and the
 * code, so the tips, the icon files and the codes of WeatherTable must keep the same order. Choose
 * and OnCancel set resultFlag before they end the dialog; the flag is what tells a chosen empty
 * code from a cancelled pick.
 */
#include "editor/MemoWeather.h"

#include "common/DialogButtons.h"
#include "common/Pictures.h"
#include "services/WeatherTable.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

// In the order of the weather codes (and of their icons).
const char* const Tips[WeatherTable::Count] = {
    wxTRANSLATE("Mostly Sunny"),       wxTRANSLATE("Sunny and cloudy"),  wxTRANSLATE("Sunny and rainy"),
    wxTRANSLATE("Sunny and snow"),     wxTRANSLATE("Sunny, then cloudy"), wxTRANSLATE("Sunny, then rainy"),
    wxTRANSLATE("Sunny, then snow"),   wxTRANSLATE("Cloudy"),            wxTRANSLATE("Cloudy and sunny"),
    wxTRANSLATE("Cloudy and rainy"),   wxTRANSLATE("Cloudy and snow"),   wxTRANSLATE("Cloudy, then sunny"),
    wxTRANSLATE("Cloudy, then rainy"), wxTRANSLATE("Cloudy, then snow"), wxTRANSLATE("Rain"),
    wxTRANSLATE("Rain and sunny"),     wxTRANSLATE("Rain and cloudy"),   wxTRANSLATE("Rain and snow"),
    wxTRANSLATE("Rain, then sunny"),   wxTRANSLATE("Rain, then cloudy"), wxTRANSLATE("Rain, then snow"),
    wxTRANSLATE("Snow"),               wxTRANSLATE("Snow and sunny"),    wxTRANSLATE("Snow and cloudy"),
    wxTRANSLATE("Snow and rainy"),     wxTRANSLATE("Snow, then sunny"),  wxTRANSLATE("Snow, then cloudy"),
    wxTRANSLATE("Snow, then rainy"),   wxTRANSLATE("Many snow"),         wxTRANSLATE("Storms"),
};

}  // namespace

MemoWeather::MemoWeather(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Weather"), pos, size)
{
    auto* panel = new wxPanel(this);
    panel->SetName("ID_PANEL1");
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Select the weather"));
    // Five rows of seven give 35 cells, enough for the 30 tips listed above.
    auto* grid = new wxGridSizer(5, 7, 0, 0);
    for (int i = 0; i < WeatherTable::Count; ++i) {
        // The files count from 1 with two digits, the index from 0: index 0 loads weather01.png
        // and index 9 loads weather10.png.
        const wxString icon = wxString::Format("share/quenvar/res/weather/weather%02d.png", i + 1);
        auto* button = new wxBitmapButton(box->GetStaticBox(), wxID_ANY, Pictures::LoadIcon(icon, 32));
        button->SetName(wxString::Format("ID_BITMAPBUTTON%d", i + 1));
        // wxTRANSLATE only marks the tips for the catalogue; they are translated here, in the
        // language in force when the dialog is built.
        button->SetToolTip(wxGetTranslation(Tips[i]));
        // Looked up now and captured by value, so the handler needs neither the loop's index nor
        // the table.
        const wxString code = WeatherTable::CodeAt(i);
        button->Bind(wxEVT_BUTTON, [this, code](wxCommandEvent&) { Choose(code); });
        grid->Add(button, wxSizerFlags().Align(wxALIGN_BOTTOM));
        weatherButtons_.push_back(button);
    }
    box->Add(grid, wxSizerFlags(1).Border(wxALL, 5));

    DialogButtons buttons(this, panel);
    noWeatherButton_ = buttons.AddAtEnd(_("Not record the weather"));
    cancelButton_ = buttons.AddCancel();
    // Recording no weather is a choice too: it sets the flag and hands back an empty code.
    noWeatherButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(wxString()); });
    cancelButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    // Mouse events do not travel up to parent windows, so this answers right clicks on the bare
    // panel and not those on the buttons.
    panel->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { OnCancel(); });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, wxSizerFlags(1).Expand().Border(wxALL, 5));
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);
}

MemoWeather::~MemoWeather() = default;

// The results are stored before EndDialog, so they are in place when the caller's ShowModal
// returns.
void MemoWeather::Choose(const wxString& code)
{
    resultCode = code;
    resultFlag = true;
    EndDialog(wxID_OK);
}

void MemoWeather::OnCancel()
{
    // resultCode is left as it was, so it means something only while the flag is set.
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}
