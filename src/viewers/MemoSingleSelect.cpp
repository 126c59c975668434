#include "viewers/MemoSingleSelect.h"

#include "common/DialogButtons.h"
#include "model/EntryFieldKeys.h"

#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

MemoSingleSelect::MemoSingleSelect(const wxArrayString& lines, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size)
    : wxDialog(parent, id, _("Select the records"), pos, size,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      lines_(lines)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxArrayString times;
    for (const wxString& line : lines_)
        times.push_back(index_.GetRecordField(line, EntryFieldKeys::Time));
    list_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(200, 200)), times, wxLB_SINGLE);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(list_, wxSizerFlags(1).Expand().Border(wxALL, 5));
    panel->SetSizer(panelSizer);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand().Border(wxALL, 5));
    SetSizerAndFit(top);
    DialogButtons::CloseOnEscape(this);

    // GTK selects the first row of a list that takes the focus, and tells
    // of it as of a selection: only a selection after the user's own key or
    // click counts. A click on the row GTK selected raises no selection, so
    // clicks choose by themselves.
    list_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        userActed_ = true;
        event.Skip();
    });
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        if (userActed_)
            Choose(event.GetSelection());
    });
    list_->Bind(wxEVT_LEFT_UP, &MemoSingleSelect::OnClick, this);
}

MemoSingleSelect::~MemoSingleSelect() = default;

void MemoSingleSelect::OnClick(wxMouseEvent& event)
{
    event.Skip();
    Choose(list_->HitTest(event.GetPosition()));
}

void MemoSingleSelect::Choose(int row)
{
    if (resultFlag || row < 0 || row >= static_cast<int>(lines_.size()))
        return;
    resultFlag = true;
    resultLine = lines_[row];
    // After the event: a choice made while the dialog opens must not end
    // it before its modal run has begun.
    CallAfter([this] { Close(); });
}
