#ifndef QUENVAR_SERVICES_IMPORTPASS_H
#define QUENVAR_SERVICES_IMPORTPASS_H

#include "model/Config.h"
#include "model/RecordLines.h"
#include "services/EntryDraft.h"
#include "services/EntryRoad.h"
#include "services/ImportReader.h"
#include "services/ImportSameness.h"
#include "services/View.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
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
        // What a save that is made but not yet finished still waits on when
        // the import ends, in words; empty when every save finished.
        wxString unfinished;

        // How many entries were stored and skipped, and how many of them
        // without their pictures, for the user (one line).
        wxString Summary() const;
        // Which pictures could not be copied, entry by entry; empty when
        // every picture was.
        wxString PictureReport() const;
    };

    ImportPass(const RecordLines& lines, const ImportOptions& options);

    // Reads every entry without storing anything; fails at the first that
    // cannot be read, or whose picture line says the file is in another
    // format.
    Result Check();
    // Stores every entry as a new one, numbered on from the diary's last
    // identifier; an entry the diary held before the import's first entry
    // went into its month is skipped (ImportSameness). The entries go in
    // month by month, in the file's order within each month: a commit takes
    // whole months until it holds `SaveChunkEntries` entries, and a month
    // of more than `LargestCommitEntries` goes in as several commits. Each
    // month is read, compared and stored in one hold of the diary's lock,
    // so that imports and saves at the same time store each entry once;
    // the pictures an import brings are made before that hold, those of a
    // commit's months at once.
    // Stops at the first entry that cannot be read or stored; those stored
    // before stay, and the message says how many.
    Result Save();

    static constexpr size_t SaveChunkEntries = 2000;
    static constexpr size_t LargestCommitEntries = 2 * SaveChunkEntries;
    // The display copies made for a run of months wait in memory for its
    // commit; beyond these bytes the run ends with its month.
    static constexpr size_t RunPictureBytes = size_t{64} << 20;
    // The pictures made side by side before the run's size is told again.
    static constexpr size_t PicturesMadeTogether = 64;

    // Keywords in the order given, each once: of equal ones the last stays.
    // The texts are read as the export writes "$key"
    // (ExportFormat::KeywordsOfText).
    static wxArrayString MergeKeywords(const wxArrayString& first, const wxString& then);
    // The keywords in their order, of equal ones the last.
    static wxArrayString LastOfEach(const wxArrayString& keywords);

private:
    using Entry = ImportEntryFields;
    // Where an entry of the file goes, from a first reading of the file.
    struct Planned {
        uint32_t firstLine;  // counted from 1
        int32_t month;       // of its stored time: year * 12 + month
        int32_t spread;      // seconds from its time in the file to its stored time
    };

    // Where the import stopped and why; no problem while it goes on.
    struct Stop {
        int entry = 0;  // its number in the file
        wxString problem;
    };
    // Whether the reader knows the file's format; when not, the result
    // says so.
    static bool Readable(const ImportReader& reader, Result& result);
    struct SaveWalk;
    // Before the first entry of a month goes in: stores what is due, makes
    // the pictures of a new run, takes the hold and reads the month. False,
    // with the walk's stop saying why, when the save must end.
    bool EnterMonth(SaveWalk& walk, size_t k);
    // The entry `order[k]` skipped as held already or added to the commit,
    // stored when the commit is full. False when that store failed.
    bool TakeEntry(SaveWalk& walk, size_t k);
    // The entries' order of storing: month by month, in the file's order
    // within a month. Each commit rewrites the month files it touches, so
    // a file whose entries take turns between months rewrites each about
    // once.
    static std::vector<uint32_t> MonthOrder(const std::vector<Planned>& plan);
    // The result's message and whether it is ok, once every entry that
    // could be stored is.
    static void Finish(Result& result, const Stop& stop, int number);

    // The entry's fields, and its time as the file gives it.
    bool Prepare(const ImportedEntry& raw, Entry& entry, wxDateTime& moment, wxString& problem) const;
    bool ParseMoment(const wxString& date, wxDateTime& moment, wxString& problem) const;
    // The time the entry at `moment` is stored at: entries of the same
    // second follow one another (ImportTime::AfterSameSecond).
    wxDateTime Spread(const wxDateTime& moment);
    void SetTimes(Entry& entry, const wxDateTime& moment, const wxDateTime& stored) const;
    // Whether the picture line of the entry may be one: a file read in the
    // wrong format puts a text there, and Japanese texts tell by their
    // weather words.
    static bool LooksLikePictureLine(const wxString& line, wxString& problem);
    // Each file entry's place; stops at the first entry that cannot be
    // read, with `problem` saying where and why.
    std::vector<Planned> Plan(ImportReader& reader, int& number, wxString& problem);
    wxString AnalysisOf(const Entry& entry) const;
    // Where the entry's picture stands once stored.
    wxString StoredPosition(const Entry& entry) const;
    // The folder the entry's pictures are brought in from, with its
    // separator; empty when none are.
    wxString PictureFolder(const Entry& entry) const;
    // The picture file the import brings in with the pictures made for an
    // entry; empty when it brings none.
    wxString BroughtPicture(const EntryRoad::DraftPictures& pictures) const;
    // The fields of the entry's record that it gives itself, its position
    // where it is stored: the draft's lines, and the room its record takes.
    using DraftFields = std::array<Config::GivenField, 6>;
    static DraftFields FieldsOf(const Entry& entry, const wxString& position);
    // The bytes the entry's record takes in its month without its
    // identifier, before any picture is named in it.
    std::uint64_t RecordBytes(const Entry& entry) const;
    // Reads the entries of the month whose first entry is `order[first]`
    // before the month itself: the first LargestCommitEntries of them into
    // `entries`, in order, one read in vain with its time empty, and the
    // RecordBytes of each into `bytes`. The bytes all of their records take
    // at least, numbered on from `leastId`.
    std::uint64_t ReadMonthEntries(ImportReader& reader, const std::vector<Planned>& plan,
                                   const std::vector<uint32_t>& order, size_t first, long leastId,
                                   std::vector<Entry>& entries, std::vector<std::uint64_t>& bytes) const;
    // The entry on its way into the diary, with the pictures to bring in,
    // written into a draft made in its place (wxString 3.2 has no move, so a
    // draft made apart would be copied into the batch).
    void FillDraft(const Entry& entry, EntryDraft& draft) const;
    // The draft's pictures to bring in, alone.
    void FillPictures(const Entry& entry, EntryDraft& draft) const;
    // How many entries go into the month whose first entry is
    // `order[first]`.
    static size_t MonthEntries(const std::vector<Planned>& plan, const std::vector<uint32_t>& order, size_t first);
    // The planned entry read again from the file, its times set.
    bool ReadPlanned(ImportReader& reader, const Planned& planned, ImportedEntry& raw, Entry& entry,
                     wxString& problem) const;
    // The pictures of the run of months that begins with `order[first]`,
    // one for each of its entries in order, made with no hold of the lock;
    // the end of the run in `order`. A run takes whole months until it
    // holds `SaveChunkEntries` entries or its display copies
    // `RunPictureBytes`: a commit's months.
    size_t MakeRunPictures(ImportReader& reader, const std::vector<Planned>& plan,
                           const std::vector<uint32_t>& order, size_t first, const EntryRoad& road,
                           std::vector<EntryRoad::DraftPictures>& pictures) const;

    const RecordLines& lines_;
    ImportOptions options_;
    View model_;
    wxDateTime previousMoment_;  // of the entry before, in the file
    wxDateTime previousStored_;
};

#endif
