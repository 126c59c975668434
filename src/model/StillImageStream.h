#ifndef QUENVAR_MODEL_STILLIMAGESTREAM_H
#define QUENVAR_MODEL_STILLIMAGESTREAM_H

#include "model/PictureStill.h"

#include <wx/image.h>
#include <wx/stream.h>

// A still in the form of PictureStill, read straight from the image it
// shares: the header, then the image's own pixels and alpha. Making it
// copies nothing; whoever reads it makes the one copy.
class StillImageStream : public wxInputStream {
public:
    explicit StillImageStream(const wxImage& still);

    // The image it reads from, to share rather than copy where the reader
    // can (StillImageHandler).
    const wxImage& Still() const { return still_; }

    wxFileOffset GetLength() const override;
    bool IsSeekable() const override { return true; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    wxImage still_;
    PictureStill::Header header_;
    size_t pixelBytes_;
    size_t length_;
    size_t at_ = 0;
};

#endif
