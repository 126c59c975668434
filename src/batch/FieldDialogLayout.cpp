/*
 * Nests the panel in a top sizer and fits the dialog before taking its size as the minimum.
 */
#include "batch/FieldDialogLayout.h"

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>

void FitFieldDialog(wxDialog& dialog, wxPanel* panel, wxSizer* column)
{
    panel->SetSizer(column);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, wxSizerFlags(1).Expand());
    dialog.SetSizerAndFit(top);
    dialog.SetMinSize(dialog.GetSize());
}
