#ifndef QUENVAR_SERVICES_IMPORTREADER_H
#define QUENVAR_SERVICES_IMPORTREADER_H

#include "model/RecordLines.h"
#include "services/WeatherTable.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// One entry as an import file gives it, its texts as they stand in the file.
struct ImportedEntry {
    size_t firstLine = 0;  // counted from 1, for messages
    wxString date;         // "2010/01/01 (Fri) 12:30:00" or any part of it
    wxString weather;      // the weather's code (a name of neither language: none)
    wxString diary;
    wxString image;
    wxString imageorg;
    wxString keywords;
    // The record format's own fields.
    wxString recordLine;
};

// Reads the entries of an export file back, by the layouts the export
// writes (ExportFormat): the plain-text layouts, the three lists and the
// record format. A file need not end with a line break. The lines are read
// where they stand, so they must outlive the reader.
class ImportReader {
public:
    ImportReader(const RecordLines& lines, const wxString& format);

    // The export formats that read back: all but HTML and XML.
    static wxArrayString Formats();
    // The layout of a format as the import shows it: the export's, with the
    // picture named "$image".
    static wxString TemplateOf(const wxString& format);

    // The lines of an import file in the encoding ("UTF8" or "CP932"), held
    // as UTF-8: a plain UTF-8 file is held once, in the buffer it is read
    // into. False, with `message` saying why (which line did not decode,
    // or that the file is too large to be held), when the file cannot be
    // read whole: nothing of it is then imported. A plain UTF-8 file of more
    // than `largestBytes` is refused, and so is any other of more than 3/16
    // of it, which is decoded whole first (about eight times its size):
    // neither takes the process past about 1 GB.
    static bool ReadFile(const wxString& path, const wxString& encoding, RecordLines& lines, wxString& message,
                         size_t largestBytes = LargestFileBytes);
    static constexpr size_t LargestFileBytes = 256u << 20;

    // The beginning of the lines for the dialog to show, at most about
    // `characters` long, with a note when the rest is left out: a text
    // control holding a whole large file takes minutes and gigabytes.
    static wxString Preview(const RecordLines& lines, size_t characters);

    bool IsKnownFormat() const { return kind_ != Kind::Unknown; }
    // The next entry; false at the end of the file or at a line that
    // cannot begin an entry (`failedLine` then names it, counted from 1).
    bool Next(ImportedEntry& entry);
    size_t FailedLine() const { return failedLine_; }
    // Reads on from the entry that begins on `firstLine` (counted from 1),
    // as an entry read before gave it.
    void Seek(size_t firstLine);

private:
    enum class Kind { Unknown, Plain, List, Keyed, Record };
    enum Role { Skip, Date, DateWeather, Weather, Diary, Image, Keywords };

    bool AtEnd() const;
    bool ReadPlain(ImportedEntry& entry);
    bool ReadList(ImportedEntry& entry);
    bool ReadKeyed(ImportedEntry& entry);
    void Assign(Role role, const wxString& value, ImportedEntry& entry) const;
    // The code of a weather name of either language; empty for any other text.
    wxString WeatherCode(const wxString& name) const;
    // Where the weather field that begins at `start` of a list line ends.
    size_t WeatherFieldEnd(const wxString& line, size_t start) const;
    wxString Line(size_t index) const { return index < lines_.size() ? lines_[index] : wxString(); }

    const RecordLines& lines_;
    Kind kind_ = Kind::Unknown;
    std::vector<Role> roles_;       // per line of a plain entry, or per list field
    wxArrayString keys_;            // "date=" and so on, for the keyed list
    wxString separator_;
    std::vector<WeatherTable::Name> weathers_;
    wxArrayString weatherNames_;  // their texts
    size_t next_ = 0;
    size_t failedLine_ = 0;
};

#endif
