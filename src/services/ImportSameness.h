#ifndef QUENVAR_SERVICES_IMPORTSAMENESS_H
#define QUENVAR_SERVICES_IMPORTSAMENESS_H

#include "services/Memo.h"

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// An entry of an import file, its fields as they are stored.
struct ImportEntryFields {
    wxString time;
    // The time the file gives the entry, when it is stored at another to
    // stand apart from the entry before it of the same second.
    wxString fileTime;
    wxString weather, theme, diary, keywords, position, image, imageorg, hyperlink;
};

// Which entries of an import file a month held before the import's first
// entry went into it (a diary's own export, a file imported before, or the
// same file imported by another program just before): the fields the file's
// format carries alike, at the time the entry is stored at or at the time
// the file gives it. Each record held stands for one entry of the file
// only, and the file's own entries never count: a file holding an entry
// three times stores three into an empty diary and none when imported
// again.
class ImportSameness {
public:
    // `format` names what the file carries: title and link, position and
    // the display copy only the record format; keywords and pictures where
    // its layout has them; line breaks only the record format, as the text
    // export may leave them out.
    explicit ImportSameness(const wxString& format);

    // Reads the month file that an entry at `time` goes into, as it stands
    // now: before any entry of this import goes into it. The caller holds
    // the diary's lock from this reading until the month's entries are
    // stored. The month read before is forgotten. False, with nothing read
    // and SafeFile::LastFailure() naming the month (FileFull), when its
    // size leaves no room for `adding` more bytes, the least the records of
    // its entries take.
    bool ReadMonth(const wxString& time, std::uint64_t adding);

    // Whether the month read held the entry; its record then stands for no
    // other entry. `position` is where the import puts the entry's
    // picture; `broughtPicture` the path of the picture file it brings in
    // for the entry, empty when it brings none: none named, none there, or
    // one refused as no picture it can take, whose entry is stored without
    // it as when it is missing.
    bool Take(const ImportEntryFields& entry, const wxString& position, const wxString& broughtPicture);

private:
    struct Held {
        std::wstring time, position, image, imageorg;
        bool taken = false;
    };

    // The fields compared as a whole, at `time`; its weekday, spelt in the
    // language of the day it was stored, left out.
    std::wstring Key(std::wstring_view time, std::wstring_view weather, std::wstring_view theme,
                     std::wstring_view diary, std::wstring_view keywords, std::wstring_view hyperlink) const;
    // Whether the record held is the entry as the file gives it, or as this
    // import would store it, by the position and pictures.
    bool Holds(const Held& held, const ImportEntryFields& entry, const wxString& position,
               const wxString& pictureSource) const;

    const Memo store_;
    bool recordFormat_;
    bool keywords_;
    bool pictures_;
    std::map<std::wstring, std::vector<Held>> held_;
};

#endif
