#ifndef QUENVAR_SERVICES_EXPORTTEXT_H
#define QUENVAR_SERVICES_EXPORTTEXT_H

#include "services/View.h"

#include "model/EntryFieldKeys.h"

#include <wx/arrstr.h>
#include <wx/string.h>

// What the user chose for an export's text.
struct ExportOptions {
    wxString format = "Simple-1";
    wxString encoding = "UTF8";  // "UTF8" or "CP932"
    bool wrap = false;           // the "Simple" formats only
    int wrapWidth = 50;
    bool breakAsText = false;  // a diary line break becomes `breakText`, else nothing
    wxString breakText = "<return>";

    // What the XML declaration names for `encoding`.
    wxString EncodingLabel() const;
};

// Turns stored record lines into the text of an export. The fields are read
// through one model object for the whole export, so a diary of decades
// exports in well under a second.
class ExportText {
public:
    // `exportPath` is the file to be written, or empty for the preview,
    // whose picture references are then bare names.
    ExportText(const ExportOptions& options, const wxString& exportPath);

    // The whole text: header, one piece per entry, footer. An unknown
    // format and an XML export of no entry give nothing.
    wxString Build(const wxArrayString& recordLines) const;
    // The text that one entry contributes.
    wxString Entry(const wxString& recordLine) const;
    // What stands before the first entry and after the last (XML only).
    wxString Header() const;
    wxString Footer() const;

private:
    wxString Field(const wxString& recordLine, EntryFieldKeys::Field field) const;
    wxString DiaryWithBreaks(const wxString& diary) const;
    wxString XmlEntry(const wxString& recordLine) const;
    wxString RecordEntry(const wxString& recordLine) const;
    wxString TemplateEntry(const wxString& recordLine) const;

    ExportOptions options_;
    wxString imageReference_;
    wxString entryTemplate_;    // empty for XML, the record format and unknown names
    wxString nonImageTemplate_;  // HTML's template for an entry without a picture
    View model_;
};

#endif
