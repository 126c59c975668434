/*
 * Registers one art provider per process, which draws the missing-image picture itself and answers
 * every other id with a null bitmap, so that wx asks the next provider.
 */
#include "viewers/MissingPictureArt.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>

void MissingPictureArt::Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    wxArtProvider::Push(new MissingPictureArt);
}

wxBitmap MissingPictureArt::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size)
{
    if (id != wxART_MISSING_IMAGE)
        return wxNullBitmap;
    const int side = size.IsFullySpecified() ? std::min(size.x, size.y) : 16;
    if (side < 8)
        return wxNullBitmap;
    wxBitmap picture(side, side);
    wxMemoryDC dc(picture);
    dc.SetBackground(wxBrush(wxColour(245, 245, 245)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, side, side);
    // For a side of 16 the inset is 4, so the cross runs between 4 and 12 with a pen 2 wide.
    const int inset = side / 4;
    dc.SetPen(wxPen(wxColour(190, 60, 60), std::max(1, side / 8)));
    dc.DrawLine(inset, inset, side - inset, side - inset);
    dc.DrawLine(side - inset, inset, inset, side - inset);
    // Releases the bitmap from the DC before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return picture;
}
