#ifndef QUENVAR_DESIGNIO_TEXTDIALOGLAYOUT_H
#define QUENVAR_DESIGNIO_TEXTDIALOGLAYOUT_H

#include <wx/dialog.h>
#include <wx/sizer.h>

// The layout of the import and export dialogs: the settings on the left,
// the texts on the right, a row of buttons below; every control keeps a
// 3-pixel border.
namespace TextDialogLayout {

inline wxSizerFlags Expanded()
{
    return wxSizerFlags().Expand().Border(wxALL, 3);
}

inline wxSizerFlags Centred()
{
    return wxSizerFlags().CentreVertical().Border(wxALL, 3);
}

inline wxSizerFlags Stretched()
{
    return wxSizerFlags(1).CentreVertical().Border(wxALL, 3);
}

// Puts the three parts on `panel`, which fills `dialog`, and fits the
// dialog to them.
inline void Place(wxDialog& dialog, wxWindow* panel, wxSizer* left, wxSizer* right, wxSizer* bottom)
{
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    upper->Add(left, wxSizerFlags().Expand());
    upper->Add(right, wxSizerFlags(1).Expand());
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(upper, wxSizerFlags(1).Expand());
    column->Add(bottom, wxSizerFlags().Expand());
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    dialog.SetSizerAndFit(top);
}

}  // namespace TextDialogLayout

#endif
