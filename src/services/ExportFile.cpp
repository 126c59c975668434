#include "services/ExportFile.h"

#include "services/ExportFormat.h"
#include "services/ExportXml.h"
#include "model/EntryFieldKeys.h"
#include "model/PictureTypes.h"
#include "model/SafeFile.h"
#include "model/TextCodec.h"
#include "services/ExportPlaces.h"
#include "services/FileRefusalText.h"
#include "services/Index.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <sys/stat.h>

namespace {

// Protected by its mode even where the process could write it anyway.
bool IsWriteProtected(const wxString& path)
{
    struct stat status;
    if (stat(path.fn_str(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !wxFileName::IsFileWritable(path);
}

bool CopyInto(const wxString& source, const wxString& target)
{
    std::string bytes;
    return !ExportPlaces::IsLink(target) && SafeFile::ReadAll(source, bytes) && SafeFile::Replace(target, bytes);
}

}  // namespace

ExportFile::ExportFile(const wxString& path, const ExportOptions& options) : path_(path), options_(options) {}

wxString ExportFile::PictureFolder() const
{
    return ExportPlaces::RealPath(
        wxFileName(wxFileName(path_).GetPath(), ExportFormat::ImageFolderName(path_)).GetFullPath());
}

wxString ExportFile::PlaceRefusal(bool copyPictures) const
{
    for (const wxString& file : {path_, options_.format == ExportFormat::Xml ? StyleSheetPath() : wxString()}) {
        const wxString refusal = file.empty() ? wxString() : ExportPlaces::FileRefusal(file);
        if (!refusal.empty())
            return refusal;
    }
    return copyPictures ? ExportPlaces::FolderRefusal(PictureFolder()) : wxString();
}

bool ExportFile::PictureFolderHoldsFiles() const
{
    wxLogNull quiet;
    if (!wxDirExists(PictureFolder()))
        return false;
    wxDir folder(PictureFolder());
    wxString name;
    return folder.IsOpened() && folder.GetFirst(&name, "*.*", wxDIR_FILES);
}

wxString ExportFile::StyleSheetPath() const
{
    return wxFileName(wxFileName(path_).GetPath(), "style.xsl").GetFullPath();
}

ExportFile::Result ExportFile::Refusal(const wxString& message) const
{
    Result result;
    result.message = message;
    return result;
}

bool ExportFile::Encode(const ExportText& text, const RecordLines& recordLines, std::string& bytes,
                        wxString& message) const
{
    // Entry by entry, so a diary of decades never stands in memory twice
    // over, and the entry that the encoding cannot hold is known.
    const TextCodec::Encoding encoding = TextCodec::FromName(options_.encoding);
    std::string footer;
    if (!TextCodec::Encode(text.Header(), encoding, bytes) || !TextCodec::Encode(text.Footer(), encoding, footer)) {
        message = _("The text cannot be written in the chosen encoding.\nNothing was written.");
        return false;
    }
    std::string piece;
    for (const wxString& line : recordLines) {
        if (!TextCodec::Encode(text.Entry(line), encoding, piece)) {
            // TRANSLATORS: %s is the entry's date and time.
            message = wxString::Format(_("The entry of %s holds a character that the chosen encoding cannot "
                                         "hold.\nNothing was written."),
                                       Index().GetRecordField(line, EntryFieldKeys::Time));
            return false;
        }
        bytes += piece;
    }
    bytes += footer;
    return true;
}

ExportFile::Result ExportFile::Write(const RecordLines& recordLines, bool copyPictures) const
{
    const ExportText text(options_, path_);
    std::string bytes;
    wxString message;
    if (recordLines.empty() || !ExportFormat::IsKnown(options_.format))
        return Refusal(_("There is no entry to export."));
    if (!Encode(text, recordLines, bytes, message))
        return Refusal(message);
    if (bytes.find_first_not_of("\r\n") == std::string::npos)
        return Refusal(_("There is no entry to export."));
    const wxString refusal = PlaceRefusal(copyPictures);
    if (!refusal.empty())
        return Refusal(refusal);
    const bool xml = options_.format == ExportFormat::Xml;
    for (const wxString& target : {path_, xml ? StyleSheetPath() : wxString()})
        if (!target.empty() && IsWriteProtected(target))
            // TRANSLATORS: %s is the path of the export file or of its style sheet.
            return Refusal(wxString::Format(_("%s is write-protected.\nNothing was written."), target));

    // The style sheet is plain ASCII, the same bytes in either encoding.
    if (xml && !SafeFile::Replace(StyleSheetPath(), TextCodec::ToUtf8(ExportXml::StyleSheet())))
        return Refusal(WithFileRefusal(
            // TRANSLATORS: %s is the path of the export's style sheet.
            wxString::Format(_("%s could not be written.\nNothing was exported."), StyleSheetPath()), StyleSheetPath()));
    // The import reads an export back as it reads a month file.
    const std::uint64_t limit = FileLimits::MonthFile();
    if (!SafeFile::Replace(path_, bytes, SafeFile::FolderSync::Now, limit))
        return Refusal(WithFileRefusal(
            // TRANSLATORS: %s is the path of the export file.
            wxString::Format(_("%s could not be written.\nThe file was left as it was."), path_), path_, limit));
    Result done;
    done.written = true;
    if (copyPictures) {
        const wxString failure = CopyPictures(recordLines);
        if (!failure.empty()) {
            // TRANSLATORS: The first %s is the path of the export file, the second says which pictures failed and
            // why.
            done.message = wxString::Format(_("The export %s was written, but not all its pictures:\n%s"), path_,
                                            failure);
            return done;
        }
    }
    done.ok = true;
    return done;
}

wxString ExportFile::CopyPictures(const RecordLines& recordLines) const
{
    wxLogNull quiet;
    const wxString folder = PictureFolder();
    if (wxDirExists(folder)) {
        wxArrayString old;
        wxDir::GetAllFiles(folder, &old, "*.*", wxDIR_FILES);
        for (const wxString& file : old)
            if (!wxRemoveFile(file))
                // TRANSLATORS: The first %s is the path of an old file in the picture folder, the second that
                // folder.
                return wxString::Format(_("%s could not be deleted, so no picture was copied into %s."), file,
                                        folder);
    } else if (!wxMkdir(folder, 0777)) {
        // TRANSLATORS: %s is the export's picture folder.
        return wxString::Format(_("The folder %s could not be made, so no picture was copied."), folder);
    }
    int failed = 0;
    Index index;
    for (const wxString& line : recordLines) {
        const wxString id = index.GetRecordField(line, EntryFieldKeys::Id);
        const wxString time = index.GetRecordField(line, EntryFieldKeys::Time);
        const wxString image = index.GetRecordField(line, EntryFieldKeys::Image);
        const wxString original = index.GetRecordField(line, EntryFieldKeys::ImageOrg);
        wxString sources[2];
        if (PictureTypes::IsBareName(image))
            sources[0] = image.find("_lin.", 1) != wxString::npos ? index.BuildLinImagePath(id, time, image)
                                                                  : index.BuildPlainImagePath(id, time, image);
        if (PictureTypes::IsBareName(original))
            sources[1] = index.BuildOrgImagePath(id, time, original);
        const wxString names[2] = {image, original};
        for (int i = 0; i < 2; ++i)
            if (!sources[i].empty() && wxFileName::FileExists(sources[i]) &&
                !CopyInto(sources[i], wxFileName(folder, names[i]).GetFullPath()))
                ++failed;
    }
    if (failed == 0)
        return wxString();
    // TRANSLATORS: %d is the number of pictures, %s the export's picture folder.
    return wxString::Format(wxPLURAL("%d picture could not be copied into %s.",
                                     "%d pictures could not be copied into %s.", failed),
                            failed, folder);
}
