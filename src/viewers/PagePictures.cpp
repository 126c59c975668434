#include "viewers/PagePictures.h"

#include "model/PictureStill.h"
#include "viewers/MissingPictureArt.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <map>

namespace {

// The bytes of a still, shared with the cache without a copy.
class StillStream : public wxMemoryInputStream {
public:
    explicit StillStream(const wxMemoryBuffer& png) : wxMemoryInputStream(png.GetData(), png.GetDataLen()), png_(png) {}

private:
    wxMemoryBuffer png_;
};

struct Kept {
    wxULongLong bytes;
    wxDateTime changed;
    wxMemoryBuffer png;  // empty for a refused picture
};

// The stills of the pages being made, by path: at most this many bytes, so
// that a page of many large pictures holds no more than one of them at a
// time beyond this.
constexpr size_t MostKeptBytes = 64u << 20;
int openScopes = 0;
std::map<wxString, Kept> kept;
size_t keptBytes = 0;

const wxMemoryBuffer& MissingMark()
{
    static const wxMemoryBuffer png = [] {
        MissingPictureArt::Install();
        wxMemoryBuffer bytes;
        PictureStill::Encode(wxArtProvider::GetBitmap(wxART_MISSING_IMAGE).ConvertToImage(), bytes);
        return bytes;
    }();
    return png;
}

// The still of the file at `path`: its picture, or the missing mark.
wxMemoryBuffer Still(const wxString& path)
{
    const wxFileName file(path);
    Kept now{file.GetSize(), file.GetModificationTime(), wxMemoryBuffer()};
    if (const auto found = kept.find(path); found != kept.end()) {
        if (found->second.bytes == now.bytes && found->second.changed == now.changed)
            return found->second.png.IsEmpty() ? MissingMark() : found->second.png;
        keptBytes -= found->second.png.GetDataLen();
        kept.erase(found);
    }
    PictureStill::Make(path, now.png);
    if (openScopes > 0 && keptBytes + now.png.GetDataLen() <= MostKeptBytes) {
        keptBytes += now.png.GetDataLen();
        kept[path] = now;
    }
    return now.png.IsEmpty() ? MissingMark() : now.png;
}

}  // namespace

void PagePictures::Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    wxFileSystem::AddHandler(new PagePictures);
}

PagePictures::PageScope::PageScope()
{
    ++openScopes;
}

PagePictures::PageScope::~PageScope()
{
    if (--openScopes > 0)
        return;
    kept.clear();
    keptBytes = 0;
}

bool PagePictures::CanOpen(const wxString& location)
{
    return GetProtocol(location) == "file";
}

wxFSFile* PagePictures::OpenFile(wxFileSystem&, const wxString& location)
{
    const wxString path = wxFileSystem::URLToFileName(GetRightLocation(location)).GetFullPath();
    if (!wxFileName::FileExists(path))
        return nullptr;
    // Named as the PNG it is: wx's image cell animates whatever is named as
    // a GIF, with a decoder of its own.
    return new wxFSFile(new StillStream(Still(path)), wxFileSystem::FileNameToURL(wxFileName(path)) + ".png",
                        "image/png", GetAnchor(location), wxDateTime::Now());
}
