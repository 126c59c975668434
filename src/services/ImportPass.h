#ifndef QUENVAR_SERVICES_IMPORTPASS_H
#define QUENVAR_SERVICES_IMPORTPASS_H

#include "model/RecordLines.h"
#include "services/EntryDraft.h"
#include "services/View.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

// What the user chose for an import.
struct ImportOptions {
    wxString format = "Simple-1";
    int hour = -1;  // 0 to 23: every entry at that hour sharp
    bool addKeywords = false;
    wxArrayString selectedKeywords;  // put before each entry's own
    bool returnAsText = false;       // `returnText` in the diary is a line break
    wxString returnText = "<return>";
    bool images = false;
    wxString imageFolder;
    bool changeImageSetting = false;  // the dialog's size and position apply
    int photoSize = 200;
    wxString position = "L";
};

// Reads the entries of an import file and checks or stores them. The file's
// lines are read where they stand (they must outlive the pass); each pass
// starts from them again. Memory stays bounded: entries are stored a few
// thousand at a time, and the check describes only the first of them.
class ImportPass {
public:
    struct Result {
        bool ok = false;
        int entries = 0;    // entries read (the check) or stored (the save)
        int skipped = 0;    // entries the diary holds already
        wxString message;   // where and why it stopped; empty when ok
        wxString analysis;  // the check's description of each entry
        // One line per entry stored without the pictures it named, which
        // could not be copied: its time and their names.
        wxArrayString uncopiedPictures;

        // How many entries were stored and skipped, and how many of them
        // without their pictures, for the user (one line).
        wxString Summary() const;
        // Which pictures could not be copied, entry by entry; empty when
        // every picture was.
        wxString PictureReport() const;
    };

    ImportPass(const RecordLines& lines, const ImportOptions& options);

    // Reads every entry without storing anything.
    Result Check();
    // Stores every entry as a new one, numbered on from the diary's last
    // identifier; an entry the diary holds already is skipped. The entries
    // go in as commits of `SaveChunkEntries` each. Stops at the first entry
    // that cannot be read or stored; those stored before stay, and the
    // message says how many.
    Result Save();

    static constexpr size_t SaveChunkEntries = 2000;

    // Keywords in the order given, each once: of equal ones the last stays.
    // The texts are read as the export writes "$key"
    // (ExportFormat::KeywordsOfText).
    static wxArrayString MergeKeywords(const wxArrayString& first, const wxString& then);
    // The keywords in their order, of equal ones the last.
    static wxArrayString LastOfEach(const wxArrayString& keywords);

private:
    struct Entry {
        wxString time, weather, theme, diary, keywords, position, image, imageorg, hyperlink;
    };

    Result Run(bool save);
    bool Prepare(const struct ImportedEntry& raw, Entry& entry, wxString& problem);
    wxString AnalysisOf(const Entry& entry) const;
    // The entry on its way into the diary, with the pictures to bring in,
    // written into a draft made in its place (wxString 3.2 has no move, so a
    // draft made apart would be copied into the batch).
    void FillDraft(const Entry& entry, EntryDraft& draft) const;
    // Stores the drafts as one commit and empties them; `flushed` counts the
    // drafts of the commits before. False, with `stopEntry` and `problem`
    // saying where and why, when a step failed.
    bool StoreDrafts(std::vector<EntryDraft>& drafts, int& flushed, Result& result, int& stopEntry,
                     wxString& problem) const;

    const RecordLines& lines_;
    ImportOptions options_;
    View model_;
    wxDateTime previous_;
    long offsetSeconds_ = 0;
};

#endif
