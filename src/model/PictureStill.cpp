#include "model/PictureStill.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <utility>

PictureCheck::Verdict PictureStill::Make(const wxString& path, wxMemoryBuffer& png)
{
    png.Clear();
    wxImage image;
    const PictureCheck::Verdict verdict = PictureCheck::Decode(path, image);
    if (verdict != PictureCheck::Verdict::Fine)
        return verdict;
    return Encode(std::move(image), png) ? verdict : PictureCheck::Verdict::NotAPicture;
}

bool PictureStill::Encode(wxImage still, wxMemoryBuffer& png)
{
    png.Clear();
    PictureCheck::EnsureDecoders();
    // Deflate's fastest level: a few times quicker than its default on a
    // photo, and the bytes are gone once the page has read them.
    still.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 1);
    wxMemoryOutputStream out;
    wxLogNull quiet;
    if (!still.SaveFile(out, wxBITMAP_TYPE_PNG))
        return false;
    const size_t size = out.GetSize();
    out.CopyTo(png.GetWriteBuf(size), size);
    png.UngetWriteBuf(size);
    return true;
}
