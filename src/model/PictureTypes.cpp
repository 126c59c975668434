/*
 * Answers what can be stored, under which extension and with which chooser filter, all from one
 * table of extensions, so that a type added there reaches all three. Only the name is looked at;
 * no file is opened.
 */
#include "model/PictureTypes.h"

#include <wx/filename.h>

#include <algorithm>
#include <iterator>

namespace {

// What wxImage reads and the entry's stored copies may keep.
const char* const Extensions[] = {"jpg", "jpeg", "png", "gif", "bmp", "pcx", "pnm", "tga", "xpm"};
const char* const JpegAlias = "jpeg";

wxString ExtensionOf(const wxString& path)
{
    // The table is in lower case, so the extension must be too before it is compared.
    return wxFileName(path).GetExt().Lower();
}

}  // namespace

bool PictureTypes::IsBareName(const wxString& name)
{
    // Two dots are refused anywhere in the name, so "a..b.jpg" is no bare name either.
    return !name.empty() && !name.StartsWith(".") && !name.Contains("/") && !name.Contains("\\") &&
           !name.Contains("..");
}

bool PictureTypes::IsStorable(const wxString& path)
{
    const wxString extension = ExtensionOf(path);
    return std::any_of(std::begin(Extensions), std::end(Extensions),
                       [&](const char* known) { return extension == known; });
}

wxString PictureTypes::StoredExtension(const wxString& path)
{
    if (!IsStorable(path))
        return wxString();
    const wxString extension = ExtensionOf(path);
    // "photo.JPEG" gives "jpg", and so does "photo.jpg".
    return extension == JpegAlias ? wxString("jpg") : extension;
}

const std::vector<wxString>& PictureTypes::StoredExtensions()
{
    // Built on the first call and kept, so the reference returned stays good for later callers.
    static const std::vector<wxString> stored = [] {
        std::vector<wxString> list;
        for (const char* extension : Extensions)
            if (wxString(extension) != JpegAlias)
                list.emplace_back(extension);
        return list;
    }();
    return stored;
}

wxString PictureTypes::ChooserWildcard(const wxString& picturesLabel, const wxString& allFilesLabel)
{
    wxString patterns;
    for (const char* extension : Extensions) {
        const wxString lower(extension);
        // A mixed-case ending such as ".Jpg" gets no pattern of its own, though IsStorable accepts
        // it.
        patterns << (patterns.empty() ? "" : ";") << "*." << lower << ";*." << lower.Upper();
    }
    return picturesLabel + "|" + patterns + "|" + allFilesLabel + "|*";
}
