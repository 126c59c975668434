#ifndef QUENVAR_VIEWERS_MISSINGPICTUREART_H
#define QUENVAR_VIEWERS_MISSINGPICTUREART_H

#include <wx/artprov.h>

// The picture a page shows where a picture file is missing (an emoji the
// resource tree has no picture for, an entry picture moved away). wx asks
// the art providers for it; GTK's answers from the icon theme, and its
// first look-up in a process reads the theme's index files, which cost a
// view's first page about as much as laying out the rest of it. Drawn here
// instead: a small grey page with a cross.
class MissingPictureArt : public wxArtProvider {
public:
    // Puts it before the toolkit's provider, once a process.
    static void Install();

protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};

#endif
