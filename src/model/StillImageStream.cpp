/*
 * Serves the header, pixels and alpha as one run of bytes without joining them in memory. The
 * constructor fixes the total length, and reads and seeks share one position, kept between 0 and
 * that length, so a read may start inside any part.
 */
#include "model/StillImageStream.h"

#include <algorithm>
#include <cstring>

// The sum for length_ uses header_ and pixelBytes_, so both must stay declared before it. A 2 by 2
// image with alpha adds 12 + 4 bytes to the header.
StillImageStream::StillImageStream(const wxImage& still)
    : still_(still), header_(PictureStill::HeaderOf(still)),
      pixelBytes_(still.IsOk() ? static_cast<size_t>(still.GetWidth()) * static_cast<size_t>(still.GetHeight()) * 3
                               : 0),
      length_(header_.size() + pixelBytes_ + (still.HasAlpha() ? pixelBytes_ / 3 : 0))
{
}

wxFileOffset StillImageStream::GetLength() const
{
    return static_cast<wxFileOffset>(length_);
}

size_t StillImageStream::OnSysRead(void* buffer, size_t size)
{
    if (at_ >= length_) {
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }
    // The form's three parts in turn, each where it already lies.
    const struct {
        const unsigned char* bytes;
        size_t size;
    } parts[] = {{header_.data(), header_.size()},
                 {still_.IsOk() ? still_.GetData() : nullptr, pixelBytes_},
                 {still_.HasAlpha() ? still_.GetAlpha() : nullptr, still_.HasAlpha() ? pixelBytes_ / 3 : 0}};
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0, start = 0;
    for (const auto& part : parts) {
        // After a part is used up, at_ equals the next part's start. With 12 pixel bytes, reading
        // 5 from pixel offset 10 copies 2 there, then 3 of alpha.
        if (done < size && at_ < start + part.size) {
            const size_t offset = at_ - start;
            const size_t count = std::min(size - done, part.size - offset);
            std::memcpy(out + done, part.bytes + offset, count);
            done += count;
            at_ += count;
        }
        start += part.size;
    }
    return done;
}

wxFileOffset StillImageStream::OnSysSeek(wxFileOffset pos, wxSeekMode mode)
{
    const wxFileOffset from = mode == wxFromStart ? 0 : mode == wxFromCurrent ? static_cast<wxFileOffset>(at_)
                                                                                : static_cast<wxFileOffset>(length_);
    const wxFileOffset to = from + pos;
    // The end itself is a valid target; a refused seek leaves at_ unchanged.
    if (to < 0 || to > static_cast<wxFileOffset>(length_))
        return wxInvalidOffset;
    at_ = static_cast<size_t>(to);
    return to;
}

wxFileOffset StillImageStream::OnSysTell() const
{
    return static_cast<wxFileOffset>(at_);
}
