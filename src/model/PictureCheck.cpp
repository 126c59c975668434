#include "model/PictureCheck.h"

#include "model/FileLimits.h"
#include "model/GifDecoder.h"
#include "model/JpegDecoder.h"
#include "model/PictureHeader.h"
#include "model/PngDecoder.h"
#include "model/PnmDecoder.h"
#include "model/SafeFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>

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
wxBitmapType TypeTheDecoderFinds(wxInputStream& in)
{
    wxLogNull quiet;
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

// A picture file as it was judged. One no larger than the judge's bound is
// read whole, once: its header, the decoder's look at its first bytes and
// its decode then read memory rather than the file, time after time.
struct Judged {
    PictureCheck::Verdict verdict = PictureCheck::Verdict::NotAPicture;
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    PictureHeader::Size size;
    bool readWhole = false;
    std::string whole;
};

// A GIF whose frames are counted no further costs more than any picture may.
static_assert(PictureHeader::FramesCountedUpTo * PictureCheck::FrameCost > PictureCheck::MostPixels);

// Display copies are read whole to be judged; a camera photo only as far as
// its header, unless it is decoded anyway.
constexpr std::uint64_t JudgedWholeUpTo = 1 << 16;
constexpr std::uint64_t DecodedWholeUpTo = 1 << 24;

// The file's bytes: from memory when it was read whole, else from the file
// a buffer at a time (the decoders take many of them one by one).
struct Opened {
    std::unique_ptr<wxInputStream> source;
    std::unique_ptr<wxBufferedInputStream> buffered;
    wxInputStream& In() { return buffered ? *buffered : *source; }
};

Opened Open(const wxString& path, const Judged& judged)
{
    Opened opened;
    if (judged.readWhole) {
        opened.source = std::make_unique<wxMemoryInputStream>(judged.whole.data(), judged.whole.size());
        return opened;
    }
    wxLogNull quiet;
    opened.source = std::make_unique<wxFileInputStream>(path);
    opened.buffered = std::make_unique<wxBufferedInputStream>(*opened.source, 1 << 16);
    return opened;
}

// What decoding the picture's bytes costs beside its pixels, in pixels:
// nothing but their reading, but for the types written as text or as runs.
std::uint64_t ByteCost(const PictureHeader::Size& size, std::uint64_t bytes)
{
    if (size.runLength)
        return bytes * PictureCheck::RunLengthByteCost;
    if (!size.textual)
        return 0;
    return bytes * (size.type == wxBITMAP_TYPE_XPM ? PictureCheck::XpmByteCost : PictureCheck::TextPnmByteCost);
}

Judged Judge(const wxString& path, std::uint64_t readWholeUpTo)
{
    using Verdict = PictureCheck::Verdict;
    Judged judged;
    // The limit every file read whole keeps (SafeFile::ReadAll's).
    const wxULongLong bytes = wxFileName::GetSize(path);
    if (bytes == wxInvalidSize || bytes.GetValue() > FileLimits::MonthFile())
        return judged;
    PictureHeader::Size& size = judged.size;
    judged.readWhole = bytes.GetValue() <= readWholeUpTo;
    if (judged.readWhole ? !SafeFile::ReadAll(path, judged.whole, readWholeUpTo) ||
                               !PictureHeader::ReadWhole(judged.whole, size)
                         : !PictureHeader::Read(path, size))
        return judged;
    if (size.Pixels() > PictureCheck::MostPixels) {
        judged.verdict = Verdict::TooManyPixels;
        return judged;
    }
    if (size.Pixels() + size.frames * PictureCheck::FrameCost > PictureCheck::MostPixels) {
        judged.verdict = Verdict::TooManyFrames;
        return judged;
    }
    if (size.dataTooCostly || size.Pixels() + ByteCost(size, bytes.GetValue()) > PictureCheck::MostPixels) {
        judged.verdict = Verdict::TooCostly;
        return judged;
    }
    PictureCheck::EnsureDecoders();
    judged.type = size.type;
    if (TypeTheDecoderFinds(Open(path, judged).In()) == judged.type)
        judged.verdict = Verdict::Fine;
    return judged;
}

// The picture decoded as its header's type, a GIF, a JPEG, a PNG and a PNM by
// decoders that keep to the limits as they read. Whether it decodes is told by
// reading all of it that is shown; when its pixels are not wanted, a JPEG is
// made at an eighth of its size, which reads the same bytes the same way
// but spares most of the work and memory of making its pixels, and a PNG's
// rows are read without being kept.
PictureCheck::Verdict DecodeJudged(const wxString& path, wxImage& image, bool pixelsWanted, PixelGate::Pass& kept)
{
    using Verdict = PictureCheck::Verdict;
    const Judged judged = Judge(path, DecodedWholeUpTo);
    if (judged.verdict != Verdict::Fine)
        return judged.verdict;
    // Counted as its pixels even at an eighth: a progressive JPEG holds all
    // of its coefficients whatever size it is made at.
    kept = PictureCheck::DecodeGate().Enter(judged.size.Pixels());
    Opened opened = Open(path, judged);
    wxInputStream& in = opened.In();
    if (!in.IsOk())
        return Verdict::NotAPicture;
    if (judged.type == wxBITMAP_TYPE_GIF)
        return GifDecoder::Decode(in, image);
    if (judged.type == wxBITMAP_TYPE_JPEG)
        return JpegDecoder::Decode(in, image, !pixelsWanted);
    if (judged.type == wxBITMAP_TYPE_PNG)
        return PngDecoder::Decode(in, image, pixelsWanted);
    if (judged.type == wxBITMAP_TYPE_PNM)
        return PnmDecoder::Decode(in, image);
    wxLogNull quiet;
    return image.LoadFile(in, judged.type) && image.IsOk() ? Verdict::Fine : Verdict::NotAPicture;
}

}  // namespace

PictureCheck::Verdict PictureCheck::Of(const wxString& path)
{
    return Judge(path, JudgedWholeUpTo).verdict;
}

PictureCheck::Verdict PictureCheck::Decode(const wxString& path, wxImage& image)
{
    PixelGate::Pass kept;
    return DecodeJudged(path, image, true, kept);
}

PictureCheck::Verdict PictureCheck::Decode(const wxString& path, wxImage& image, PixelGate::Pass& kept)
{
    return DecodeJudged(path, image, true, kept);
}

PictureCheck::Verdict PictureCheck::Readable(const wxString& path)
{
    wxImage image;
    PixelGate::Pass kept;
    return DecodeJudged(path, image, false, kept);
}

PixelGate& PictureCheck::DecodeGate()
{
    static PixelGate gate(MostPixels);
    return gate;
}

void PictureCheck::EnsureDecoders()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
}
