#include "model/PictureCheck.h"

#include "model/FileLimits.h"
#include "model/PictureHeader.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

namespace {

// Whether the file's first bytes make an icon directory of no icons: the
// icon readers take such a file for theirs but, finding nothing in it,
// leave it to the next reader (an uncompressed TGA begins so).
bool IsEmptyIconDirectory(wxInputStream& in)
{
    unsigned char first[6] = {};
    const bool read = in.ReadAll(first, sizeof first);
    in.SeekI(0);
    return read && first[0] == 0 && first[1] == 0 && first[4] == 0 && first[5] == 0;
}

// The type the decoder, left to find it itself (as the views' pages do),
// would read the file as: the first reader that knows its first bytes. A
// file it would take for another type than its header names (an icon's
// first bytes read as a TGA's) is not judged by that header.
wxBitmapType TypeTheDecoderFinds(const wxString& path)
{
    wxLogNull quiet;
    wxFileInputStream in(path);
    if (!in.IsOk())
        return wxBITMAP_TYPE_INVALID;
    for (auto node = wxImage::GetHandlers().GetFirst(); node != nullptr; node = node->GetNext()) {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        const wxBitmapType type = handler->GetType();
        if (!handler->CanRead(in))
            continue;
        if ((type == wxBITMAP_TYPE_ICO || type == wxBITMAP_TYPE_CUR) && IsEmptyIconDirectory(in))
            continue;
        return type;
    }
    return wxBITMAP_TYPE_INVALID;
}

PictureCheck::Verdict Judge(const wxString& path, wxBitmapType& type)
{
    using Verdict = PictureCheck::Verdict;
    PictureHeader::Size size;
    if (!PictureHeader::Read(path, size))
        return Verdict::NotAPicture;
    // The limit every file read whole keeps (SafeFile::ReadAll's).
    const wxULongLong bytes = wxFileName::GetSize(path);
    if (bytes == wxInvalidSize || bytes.GetValue() > FileLimits::MonthFile())
        return Verdict::NotAPicture;
    if (size.Pixels() > PictureCheck::MostPixels)
        return Verdict::TooManyPixels;
    PictureCheck::EnsureDecoders();
    type = size.type;
    return TypeTheDecoderFinds(path) == type ? Verdict::Fine : Verdict::NotAPicture;
}

}  // namespace

PictureCheck::Verdict PictureCheck::Of(const wxString& path)
{
    wxBitmapType type;
    return Judge(path, type);
}

PictureCheck::Verdict PictureCheck::Decode(const wxString& path, wxImage& image)
{
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    const Verdict verdict = Judge(path, type);
    if (verdict != Verdict::Fine)
        return verdict;
    wxLogNull quiet;
    return image.LoadFile(path, type) && image.IsOk() ? Verdict::Fine : Verdict::NotAPicture;
}

PictureCheck::Verdict PictureCheck::Readable(const wxString& path)
{
    wxImage image;
    return Decode(path, image);
}

void PictureCheck::EnsureDecoders()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
}
