#include "editor/FinitePicker.h"

#include "common/DialogButtons.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

FinitePicker::FinitePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const wxString& title)
    : wxDialog(parent, id, title, pos, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    list_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(150, 200)), 0, nullptr,
                          wxLB_SINGLE | wxBORDER_STATIC);
    DialogButtons buttons(this, panel);
    cancel_ = buttons.AddCancel();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, wxSizerFlags(1).Expand().Border(wxALL, 3));
    column->Add(buttons.Row(), wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    SetSizerAndFit(top);
    // Wide enough for the title and the phrases' names; the list keeps a
    // small least width, so a size the caller gives still holds.
    SetClientSize(wxSize(FromDIP(240), GetClientSize().y));

    cancel_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishWithout(); });
    // GTK selects the first row of a list that takes the focus, without an
    // event; a click on that row would then choose nothing.
    cancel_->SetFocus();
}

FinitePicker::~FinitePicker() = default;

void FinitePicker::ShowNames(const wxArrayString& names)
{
    list_->Set(names);
}

void FinitePicker::Finish(const wxString& text)
{
    resultFlag = true;
    resultText = text;
    EndDialog(wxID_OK);
}

void FinitePicker::FinishWithout()
{
    resultFlag = false;
    EndDialog(wxID_CANCEL);
}
