#include "model/StillImageHandler.h"

#include "model/PictureStill.h"
#include "model/StillImageStream.h"

#include <wx/stream.h>

StillImageHandler::StillImageHandler()
{
    SetName("Quenvar still");
    SetExtension(PictureStill::Extension);
    SetType(PictureStill::Type);
    SetMimeType(PictureStill::MimeType);
}

bool StillImageHandler::DoCanRead(wxInputStream& stream)
{
    unsigned char mark[8];
    return stream.ReadAll(mark, sizeof mark) && PictureStill::IsMarked(mark);
}

bool StillImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool, int)
{
    // A still read straight from its image is that image, shared: a page of
    // large pictures then makes, fills and holds one copy of each fewer.
    if (const auto* still = dynamic_cast<const StillImageStream*>(&stream); still && still->Still().IsOk()) {
        *image = still->Still();
        stream.SeekI(0, wxFromEnd);
        return true;
    }
    PictureStill::Header header;
    if (!stream.ReadAll(header.data(), header.size()) || !PictureStill::IsMarked(header.data()))
        return false;
    const PictureStill::Shape shape = PictureStill::ShapeOf(header);
    // Nothing is made for pixels the stream does not hold.
    const wxFileOffset length = stream.GetLength(), at = stream.TellI();
    if (shape.size.x <= 0 || shape.size.y <= 0 || length == wxInvalidOffset || at == wxInvalidOffset ||
        static_cast<unsigned long long>(length - at) < shape.BodySize())
        return false;
    if (!image->Create(shape.size, false))
        return false;
    const size_t pixels = static_cast<size_t>(shape.size.x) * static_cast<size_t>(shape.size.y);
    bool read = stream.ReadAll(image->GetData(), pixels * 3);
    if (read && shape.alpha) {
        image->SetAlpha();
        read = stream.ReadAll(image->GetAlpha(), pixels);
    }
    if (!read) {
        image->Destroy();
        return false;
    }
    if (shape.mask)
        image->SetMaskColour(shape.maskRed, shape.maskGreen, shape.maskBlue);
    return true;
}
