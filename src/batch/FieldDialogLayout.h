#ifndef QUENVAR_BATCH_FIELDDIALOGLAYOUT_H
#define QUENVAR_BATCH_FIELDDIALOGLAYOUT_H

class wxDialog;
class wxPanel;
class wxSizer;

// The field dialogs hold one panel with all their controls: the panel takes
// `column`, fills the dialog, and the dialog fits it and cannot be made
// smaller than that.
void FitFieldDialog(wxDialog& dialog, wxPanel* panel, wxSizer* column);

#endif
