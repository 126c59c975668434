#ifndef QUENVAR_COMMON_FRAMESIZEBOX_H
#define QUENVAR_COMMON_FRAMESIZEBOX_H

class wxButton;
class wxSizerFlags;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// The "Size of frame" box of a window's settings dialog: the width and
// height fields and the "Current size" button, laid out in one row.
struct FrameSizeBox {
    FrameSizeBox(wxWindow* page, const wxSizerFlags& item);

    wxStaticBoxSizer* sizer;
    wxTextCtrl* width;
    wxTextCtrl* height;
    wxButton* currentSize;
};

#endif
