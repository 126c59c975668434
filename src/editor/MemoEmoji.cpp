/*
 * Shows a grid of picture buttons in a dialog and ends with the name of the one clicked. The
 * handlers pass their number to OnEmoji, which fills the result members before it ends the dialog.
 */
#include "editor/MemoEmoji.h"

#include "common/DialogButtons.h"
#include "common/Pictures.h"

#include <wx/bmpbuttn.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

MemoEmoji::MemoEmoji(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, _("Emoji"), pos, size)
{
    auto* panel = new wxPanel(this);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, _("Emoji"));
    // Seven rows of eight give 56 cells, so the last one stays empty with 55 buttons.
    auto* grid = new wxGridSizer(7, 8, 0, 0);
    for (int k = 0; k < Count; ++k) {
        // The first button (k = 0) gets 388 and the last (k = 54) gets 442; the same number picks
        // the icon and the result name.
        const int number = First + k;
        const wxString icon = wxString::Format("share/quenvar/res/emoji/v/v%d.gif", number);
        auto* button = new wxBitmapButton(box->GetStaticBox(), wxID_ANY, Pictures::LoadIcon(icon, 15));
        button->SetName(wxString::Format("ID_BITMAPBUTTONV%d", number));
        grid->Add(button, wxSizerFlags().Align(wxALIGN_BOTTOM));
        // The number is captured by value, because the handler runs long after this pass of the
        // loop.
        button->Bind(wxEVT_BUTTON, [this, number](wxCommandEvent&) { OnEmoji(number); });
        buttons_.push_back(button);
    }
    box->Add(grid, wxSizerFlags().Border(wxALL, 5));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, wxSizerFlags(1).Expand().Border(wxALL, 5));
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);
    // No Cancel button: Escape closes the picker as the close box does.
    DialogButtons::CloseOnEscape(this);
}

MemoEmoji::~MemoEmoji() = default;

void MemoEmoji::OnEmoji(int number)
{
    resultName = wxString::Format("v%d", number);
    resultFlag = true;
    EndDialog(wxID_OK);
}
