#ifndef QUENVAR_SERVICES_EXPORTFILE_H
#define QUENVAR_SERVICES_EXPORTFILE_H

#include "services/ExportText.h"
#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/string.h>

// Writes one export: the file itself, style.xsl beside an XML export, and
// on request the picture folder. Everything that can be refused is refused
// before a file is touched, and the files go through the safe write path,
// so a failed export leaves every old file as it was.
class ExportFile {
public:
    struct Result {
        bool ok = false;       // everything asked for was done
        bool written = false;  // the export file was written
        wxString message;      // what went wrong, for the user; empty on success
    };

    ExportFile(const wxString& path, const ExportOptions& options);

    // The folder beside the file that receives the pictures, as the system
    // reaches it (the links of the file's folder resolved).
    wxString PictureFolder() const;
    // Why the export must not write its files or empty its picture folder
    // (ExportPlaces); empty when it may.
    wxString PlaceRefusal(bool copyPictures) const;
    // Whether that folder holds files that an export with pictures deletes
    // first (names with a "."): the user must agree before.
    bool PictureFolderHoldsFiles() const;

    // Exports the entries. Refused with nothing written: no entry, a
    // character the encoding cannot hold (the entry is named), a
    // write-protected file, a place refused above. With `copyPictures` the
    // picture folder is emptied and filled after the text was written; a
    // picture that fails then leaves the file written and is reported.
    Result Write(const RecordLines& recordLines, bool copyPictures) const;

private:
    wxString StyleSheetPath() const;
    Result Refusal(const wxString& message) const;
    bool Encode(const ExportText& text, const RecordLines& recordLines, std::string& bytes,
                wxString& message) const;
    // What could not be done to the picture folder, for the user; empty
    // when every picture that exists was copied.
    wxString CopyPictures(const RecordLines& recordLines) const;

    wxString path_;
    ExportOptions options_;
};

#endif
