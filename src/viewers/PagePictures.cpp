#include "viewers/PagePictures.h"

#include "model/PictureStill.h"
#include "viewers/MissingPictureArt.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <map>

namespace {

struct Kept {
    wxULongLong bytes;
    wxDateTime changed;
    wxImage still;  // not ok for a refused picture
};

// The stills of the pages being made, by path, at most this many bytes of
// pixels: a page names a picture again mostly for a design's separator or
// an emoji, which are small. A still larger than this (a photo of more than
// about 21 MP) is served and let go, so a page of many large pictures holds
// beyond its own cells' bitmaps at most this and the one being served.
constexpr size_t MostKeptBytes = 64u << 20;
int openScopes = 0;
std::map<wxString, Kept> kept;
size_t keptBytes = 0;

size_t BytesOf(const wxImage& still)
{
    if (!still.IsOk())
        return 0;
    return static_cast<size_t>(still.GetWidth()) * static_cast<size_t>(still.GetHeight()) * (still.HasAlpha() ? 4 : 3);
}

const wxImage& MissingMark()
{
    static const wxImage mark = [] {
        MissingPictureArt::Install();
        return wxArtProvider::GetBitmap(wxART_MISSING_IMAGE).ConvertToImage();
    }();
    return mark;
}

// The still of the file at `path`: its picture, or the missing mark.
wxImage Still(const wxString& path)
{
    const wxFileName file(path);
    Kept now{file.GetSize(), file.GetModificationTime(), wxImage()};
    if (const auto found = kept.find(path); found != kept.end()) {
        if (found->second.bytes == now.bytes && found->second.changed == now.changed)
            return found->second.still.IsOk() ? found->second.still : MissingMark();
        keptBytes -= BytesOf(found->second.still);
        kept.erase(found);
    }
    PictureStill::Make(path, now.still);
    if (openScopes > 0 && keptBytes + BytesOf(now.still) <= MostKeptBytes) {
        keptBytes += BytesOf(now.still);
        kept[path] = now;
    }
    return now.still.IsOk() ? now.still : MissingMark();
}

}  // namespace

void PagePictures::Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    PictureStill::InstallReader();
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
    // Named in the still's own form: wx's image cell animates whatever is
    // named as a GIF, with a decoder of its own, and its image handlers
    // leave the form to ours.
    return new wxFSFile(PictureStill::Stream(Still(path)),
                        wxFileSystem::FileNameToURL(wxFileName(path)) + "." + PictureStill::Extension,
                        PictureStill::MimeType, GetAnchor(location), wxDateTime::Now());
}
