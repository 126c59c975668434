// Entry pictures: the stored _org/_lin pair in the year's img folder, also
// when brought in from an import folder, and the editing windows' work sets
// in the working folder.
#include "services/Memo.h"

#include "model/PictureCheck.h"
#include "model/PictureHeader.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The largest display size that LoadSave::CopyImageScaled scales to.
const int LargestDisplaySize = 520;

wxString PointerFileOf(const wxString& workBase)
{
    return workBase + "_org.txt";
}

// Only a picture whose header shows it can be decoded is, and only as the
// type that header names: nothing else is ever handed to the decoder.
bool LoadPicture(const wxString& path, wxImage& image)
{
    return PictureCheck::Decode(path, image) == PictureCheck::Verdict::Fine;
}

// A picture stored byte for byte is one its decoder has read.
bool IsReadable(const wxString& path)
{
    return PictureCheck::Readable(path) == PictureCheck::Verdict::Fine;
}

// Scales so that the longer side is `side`, the shorter one truncated but
// never below one pixel (wxImage asserts on empty sizes).
void FitImage(wxImage& image, int side, wxImageResizeQuality quality)
{
    const double ratio = static_cast<double>(image.GetHeight()) / image.GetWidth();
    const int width = ratio < 1 ? side : static_cast<int>(side / ratio);
    const int height = ratio < 1 ? static_cast<int>(side * ratio) : side;
    image.Rescale(std::max(width, 1), std::max(height, 1), quality);
}

// A size below 1 means "keep the picture as it is". Told by the picture's
// header: nothing is decoded to name a picture's files.
bool ExceedsDisplaySize(const wxString& path, int displaySize)
{
    PictureHeader::Size size;
    return displaySize >= 1 && PictureHeader::Read(path, size) &&
           (size.width > static_cast<std::uint32_t>(displaySize) || size.height > static_cast<std::uint32_t>(displaySize));
}

bool IsJpeg(const std::string& bytes)
{
    return bytes.compare(0, 3, "\xFF\xD8\xFF") == 0;
}

// The files of one entry's pictures, held until all of them are made, so
// that a picture that cannot be made leaves no other behind.
using HeldFiles = std::vector<std::pair<wxString, std::string>>;

LoadSave::FileWriter HoldIn(HeldFiles& held)
{
    return [&held](const wxString& path, const std::string& bytes) {
        held.emplace_back(path, bytes);
        return true;
    };
}

bool WriteHeld(const HeldFiles& held, const LoadSave::FileWriter& write)
{
    for (const auto& file : held)
        if (!write(file.first, file.second))
            return false;
    return true;
}

}  // namespace

bool Memo::CopyFileBytes(const wxString& source, const wxString& destination, const FileWriter& write)
{
    std::string bytes;
    return SafeFile::ReadAll(source, bytes) && write(destination, bytes);
}

wxString Memo::BuildImagePath(const wxString& id, const wxString& time, wxString& sourceName,
                              const wxString& suffix) const
{
    const wxString folder = GetImageFolder(time);
    wxString extension = "jpg";
    if (!sourceName.empty())
        extension = sourceName.Contains(".") ? LowerExtension(sourceName) : sourceName.Lower();
    wxString date = GetField(time, " ", 0);
    date.Replace("/", wxString());
    const wxString name = date + "_" + id + suffix + extension;
    if (folder.empty() || !IsPlainExtension(extension) || !IsPlainName(name))
        return wxString();
    sourceName = name;
    return folder + name;
}

wxString Memo::BuildPlainImagePath(const wxString& id, const wxString& time, wxString sourceName) const
{
    return BuildImagePath(id, time, sourceName, ".");
}

wxString Memo::BuildLinImagePath(const wxString& id, const wxString& time, wxString sourceName) const
{
    return BuildImagePath(id, time, sourceName, "_lin.");
}

wxString Memo::BuildOrgImagePath(const wxString& id, const wxString& time, wxString sourceName) const
{
    return BuildImagePath(id, time, sourceName, "_org.");
}

int Memo::GetImageMaxSide(const wxString& path) const
{
    PictureHeader::Size size;
    if (!PictureHeader::Read(path, size))
        return 0;
    return static_cast<int>(std::min<std::uint32_t>(std::max(size.width, size.height), INT_MAX));
}

PictureCheck::Verdict Memo::LoadFittedImage(const wxString& path, int side, wxImage& image) const
{
    wxImage loaded;
    const PictureCheck::Verdict verdict = PictureCheck::Decode(path, loaded);
    if (verdict != PictureCheck::Verdict::Fine)
        return verdict;
    if (side >= 1)
        FitImage(loaded, side, wxIMAGE_QUALITY_NORMAL);
    image = loaded;
    return verdict;
}

wxString Memo::StoreDisplayCopy(const wxString& source, const wxString& destination, int displaySize,
                                const FileWriter& write) const
{
    if (displaySize >= 1 && displaySize <= LargestDisplaySize) {
        wxString written = destination;
        return CopyImageScaled(source, written, displaySize, write);
    }
    wxFileName target(destination);
    const wxString extension = LowerExtension(wxFileName(source).GetFullName());
    if (!IsPlainExtension(extension))
        return wxString();
    target.SetExt(extension);
    return CopyFileBytes(source, target.GetFullPath(), write) ? target.GetFullName() : wxString();
}

bool Memo::DeleteWorkImages(const wxString& workBase) const
{
    bool allGone = true;
    const auto remove = [&](const wxString& path) {
        wxLogNull quiet;
        allGone = (!FileExists(path) || wxRemoveFile(path)) && allGone;
    };
    for (const char* kind : {"_org.", "_dia."}) {
        remove(workBase + kind + "txt");
        for (const wxString& extension : PictureTypes::StoredExtensions())
            remove(workBase + kind + extension);
    }
    return allGone;
}

bool Memo::AttachWorkImage(const wxString& picturePath, const wxString& workBase) const
{
    DeleteWorkImages(workBase);
    const wxString extension = PictureTypes::StoredExtension(picturePath);
    if (extension.empty() || PictureCheck::Of(picturePath) != PictureCheck::Verdict::Fine)
        return false;
    // The pointer file is the work set's state: it names a copy only once
    // that copy exists.
    const wxString copy = workBase + "_org." + extension;
    return CopyFileBytes(picturePath, copy) && WriteTextFile(PointerFileOf(workBase), copy);
}

bool Memo::RebuildPreviewImage(int displaySize, wxString& picturePath, wxString& previewName,
                               const wxString& workBase) const
{
    const wxString pointer = PointerFileOf(workBase);
    if (!FileExists(pointer))
        return false;
    picturePath = ReadFirstLine(pointer);
    previewName = workBase + "_dia.jpg";
    if (!FileExists(picturePath))
        return false;
    // The save fits the stored copy to any size, also one above those the
    // display copy is scaled to: the preview shows what it will store.
    wxImage picture;
    if (displaySize > LargestDisplaySize && ExceedsDisplaySize(picturePath, displaySize) &&
        LoadPicture(picturePath, picture)) {
        FitImage(picture, displaySize, wxIMAGE_QUALITY_HIGH);
        return SaveJpeg(picture, previewName);
    }
    previewName = StoreDisplayCopy(picturePath, workBase + "_dia.jpg", displaySize);
    return !previewName.empty();
}

bool Memo::SaveEntryImages(const wxString& id, const wxString& time, const wxString& currentName,
                           int displaySize, wxString& orgName, wxString& linName,
                           const wxString& workBase, const FileWriter& write) const
{
    const wxString current = currentName;  // callers may pass an out name as the current one
    const MadePicture made = MakeWorkPicture(workBase, displaySize);
    if (made.source.empty()) {
        orgName = current;
        linName = current;
        return !current.empty();
    }
    return StoreMadePicture(made, id, time, orgName, linName, write);
}

Memo::MadePicture Memo::MakeWorkPicture(const wxString& workBase, int displaySize) const
{
    const wxString pointer = PointerFileOf(workBase);
    return FileExists(pointer) ? MakePicture(ReadFirstLine(pointer), displaySize, true) : MadePicture();
}

Memo::MadePicture Memo::MakePicture(const wxString& source, int displaySize, bool withOrg) const
{
    MadePicture made;
    made.source = source;
    made.withOrg = withOrg;
    made.verdict = PictureCheck::Of(source);
    if (made.verdict != PictureCheck::Verdict::Fine)
        return made;
    made.extension = StoredPictureExtension(source, displaySize);
    // Made under stand-in names; the stored names are given under the lock.
    const wxString org = "org." + made.extension;
    const wxString lin = "lin." + made.extension;
    const FileWriter keep = [&](const wxString& path, const std::string& bytes) {
        (path == org ? made.org : made.lin) = bytes;
        return true;
    };
    wxString linWritten = lin;
    if (withOrg && !ExceedsDisplaySize(source, displaySize)) {
        made.verdict = PictureCheck::Readable(source);
        if (made.verdict == PictureCheck::Verdict::Fine)
            made.storedAsItIs = source;
    } else if (withOrg)
        made.verdict = MakeEntryPictures(source, displaySize, org, lin, keep);
    else if (CopyImageScaled(source, linWritten, displaySize, keep) != lin)
        made.verdict = PictureCheck::Verdict::NotAPicture;
    return made;
}

bool Memo::StoreMadePicture(const MadePicture& made, const wxString& id, const wxString& time, wxString& orgName,
                            wxString& linName, const FileWriter& write) const
{
    orgName.clear();
    linName.clear();
    if (made.verdict != PictureCheck::Verdict::Fine)
        return false;
    PendingPicture picture;
    picture.image = "picture." + made.extension;
    picture.imageOrg = picture.image;
    const wxString folder = GetImageFolder(time);
    if (BuildImagePath(id, time, picture.imageOrg, "_org.").empty() ||
        BuildImagePath(id, time, picture.image, "_lin.").empty() || !MakeYearFolders(time.Left(4)) ||
        !WriteMadePicture(made, picture, folder, write))
        return false;
    orgName = picture.imageOrg;
    linName = picture.image;
    return true;
}

wxString Memo::StoredPictureExtension(const wxString& picturePath, int displaySize) const
{
    return ExceedsDisplaySize(picturePath, displaySize) ? wxString("jpg") : LowerExtension(picturePath);
}

PictureCheck::Verdict Memo::MakeEntryPictures(const wxString& picturePath, int displaySize, const wxString& orgPath,
                                              const wxString& linPath, const FileWriter& write) const
{
    // A JPEG is already the full-size JPEG: encoding it again would only
    // cost it quality. Another type is encoded once. Its pixels stay
    // counted in the decodes' gate while they are scaled and encoded.
    wxImage picture;
    HeldFiles held;
    std::string bytes;
    PixelGate::Pass kept;
    const PictureCheck::Verdict verdict = PictureCheck::Decode(picturePath, picture, kept);
    bool made = verdict == PictureCheck::Verdict::Fine && SafeFile::ReadAll(picturePath, bytes);
    if (made && IsJpeg(bytes))
        held.emplace_back(orgPath, std::move(bytes));
    else
        made = made && SaveJpeg(picture, orgPath, HoldIn(held));
    if (made)
        FitImage(picture, displaySize, wxIMAGE_QUALITY_HIGH);
    made = made && SaveJpeg(picture, linPath, HoldIn(held));
    if (made && WriteHeld(held, write))
        return PictureCheck::Verdict::Fine;
    return verdict == PictureCheck::Verdict::Fine ? PictureCheck::Verdict::NotAPicture : verdict;
}

bool Memo::NamePendingPicture(const wxString& id, const wxString& time, PendingPicture& picture,
                              const std::function<bool(const wxString& path)>& taken) const
{
    MadePicture named;
    named.verdict = PictureCheck::Verdict::Fine;
    named.extension = StoredPictureExtension(picture.source, picture.displaySize);
    return NameMadePicture(named, id, time, picture, taken);
}

bool Memo::NameMadePicture(const MadePicture& made, const wxString& id, const wxString& time,
                           PendingPicture& picture, const std::function<bool(const wxString& path)>& taken) const
{
    const wxString& extension = made.extension;
    // Any type of the name is taken: <day>_<id>_lin.png and .jpg would be
    // told apart by their extension alone.
    const auto anyTypeTaken = [&](const wxString& path) {
        const wxString stem = path.BeforeLast('.');
        for (const wxString& type : PictureTypes::StoredExtensions())
            if (taken(stem + "." + type))
                return true;
        return taken(path);
    };
    for (int n = 0;; ++n) {
        const wxString candidate = n == 0 ? id : wxString::Format("%s_%d", id, n);
        wxString lin = "picture." + extension;
        wxString org = lin;
        const wxString linPath = BuildImagePath(candidate, time, lin, "_lin.");
        const wxString orgPath = picture.withOrg ? BuildImagePath(candidate, time, org, "_org.") : wxString();
        if (linPath.empty() || (picture.withOrg && orgPath.empty()))
            return false;
        if (anyTypeTaken(linPath) || (picture.withOrg && anyTypeTaken(orgPath)))
            continue;
        picture.image = lin;
        picture.imageOrg = picture.withOrg ? org : wxString();
        return true;
    }
}

bool Memo::WriteMadePicture(const MadePicture& made, const PendingPicture& picture, const wxString& folder,
                            const FileWriter& write)
{
    if (made.verdict != PictureCheck::Verdict::Fine)
        return false;
    if (!made.storedAsItIs.empty()) {
        std::string bytes;
        return SafeFile::ReadAll(made.storedAsItIs, bytes) && write(folder + picture.imageOrg, bytes) &&
               write(folder + picture.image, bytes);
    }
    return (!made.withOrg || write(folder + picture.imageOrg, made.org)) && write(folder + picture.image, made.lin);
}

bool Memo::ImportEntryPictures(const wxString& id, const wxString& time, const wxString& imageName,
                               const wxString& imageOrgName, int displaySize, const wxString& sourceFolder,
                               wxString& storedImageName, wxString& storedImageOrgName,
                               const FileWriter& write) const
{
    if ((id.empty() && time.empty()) || (sourceFolder.empty() && imageName.empty() && imageOrgName.empty()))
        return false;
    MakeImportFolders(time);
    ImportedPictures chosen;
    return ChooseImportedPictures(imageName, imageOrgName, displaySize, sourceFolder, chosen) &&
           StoreImportedPictures(chosen, id, time, sourceFolder, storedImageName, storedImageOrgName, write);
}

void Memo::MakeImportFolders(const wxString& time) const
{
    const ConfigPaths& paths = Paths();
    MakeFolder(paths.diaryFolder + pathSeparator);
    MakeFolder(paths.dataFolder + pathSeparator);
    // The stored names put the files in the folder of the time's first four
    // characters; the folders made are the same.
    MakeYearFolders(time.Left(4));
}

bool Memo::ChooseImportedPictures(const wxString& imageName, const wxString& imageOrgName, int displaySize,
                                  const wxString& sourceFolder, ImportedPictures& chosen) const
{
    chosen = ImportedPictures();
    if (sourceFolder.empty() && imageName.empty() && imageOrgName.empty())
        return false;
    if (ChooseImportedPicturesFrom(imageOrgName, imageName, displaySize, sourceFolder, chosen))
        return true;
    chosen = ImportedPictures();
    return imageName != imageOrgName &&
           ChooseImportedPicturesFrom(imageName, wxString(), displaySize, sourceFolder, chosen);
}

bool Memo::ChooseImportedPicturesFrom(const wxString& org, const wxString& lin, int displaySize,
                                      const wxString& sourceFolder, ImportedPictures& chosen) const
{
    // Names from an import file must not lead out of its folder, and only
    // pictures whose headers show them fit to decode are brought in.
    if (!IsPlainName(org) || !FileExists(sourceFolder + org) ||
        PictureCheck::Of(sourceFolder + org) != PictureCheck::Verdict::Fine)
        return false;
    chosen.org = org;
    // What a page shows and is copied byte for byte is decoded here first:
    // a display copy is small, so that costs little. The full-size picture
    // beside it is judged by its header alone (its type as its decoder
    // reads it, every frame, the pixel limit): decoding each camera photo
    // of an import would cost many times the import. A display copy that
    // is too large or does not decode is made again from the full-size
    // picture, which decodes it.
    const wxString linPath = sourceFolder + lin;
    if (IsPlainName(lin) && FileExists(linPath) && (displaySize < 1 || GetImageMaxSide(linPath) <= displaySize) &&
        IsReadable(linPath)) {
        chosen.lin = lin;
        return true;
    }
    // A display size the display copy is not scaled to takes the picture's
    // bytes (as StoreDisplayCopy does).
    if (displaySize < 1 || displaySize > LargestDisplaySize) {
        chosen.lin = chosen.org;
        return IsReadable(sourceFolder + chosen.org);
    }
    chosen.made = MakePicture(sourceFolder + chosen.org, displaySize, false);
    return chosen.made.verdict == PictureCheck::Verdict::Fine;
}

bool Memo::StoreImportedPictures(const ImportedPictures& chosen, const wxString& id, const wxString& time,
                                 const wxString& sourceFolder, wxString& storedImageName,
                                 wxString& storedImageOrgName, const FileWriter& write) const
{
    if ((id.empty() && time.empty()) || chosen.org.empty())
        return false;
    MakeImportFolders(time);
    HeldFiles held;
    wxString org = chosen.org;
    const wxString orgPath = BuildImagePath(id, time, org, "_org.");
    if (orgPath.empty() || !CopyFileBytes(sourceFolder + chosen.org, orgPath, HoldIn(held)))
        return false;
    wxString lin = chosen.lin.empty() ? "picture." + chosen.made.extension : chosen.lin;
    const wxString linPath = BuildImagePath(id, time, lin, "_lin.");
    if (linPath.empty())
        return false;
    const bool linHeld = chosen.lin.empty() ? HoldIn(held)(linPath, chosen.made.lin)
                                            : CopyFileBytes(sourceFolder + chosen.lin, linPath, HoldIn(held));
    if (!linHeld || !WriteHeld(held, write))
        return false;
    storedImageOrgName = org;
    storedImageName = lin;
    return true;
}
