#ifndef QUENVAR_COMMON_FRAMESIZEBOX_H
#define QUENVAR_COMMON_FRAMESIZEBOX_H

struct CurrentFrameSize;
class wxButton;
class wxSize;
class wxSizerFlags;
class wxStaticBoxSizer;
class wxTextCtrl;
class wxWindow;

// The "Size of frame" box of a window's settings dialog: the width and
// height fields and the "Current size" button, laid out in one row.
struct FrameSizeBox {
    FrameSizeBox(wxWindow* page, const wxSizerFlags& item);

    // The size of a number field of the box, for fields beside it to match.
    static wxSize FieldSize(const wxWindow* page);

    // "Current size" puts the texts of `current` into the two fields.
    // `current` is the dialog's own and lives as long as the box.
    void OfferCurrentSize(const CurrentFrameSize& current) const;

    wxStaticBoxSizer* sizer;
    wxTextCtrl* width;
    wxTextCtrl* height;
    wxButton* currentSize;
};

#endif
