#ifndef QUENVAR_MODEL_CONFIG_H
#define QUENVAR_MODEL_CONFIG_H

#include "model/ConfigPaths.h"
#include "model/EntryFieldKeys.h"
#include "model/LoadSave.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

// Knows where everything lies. The constructor recomputes every path from
// the working folder and what current.cfg says now; nothing is cached
// between operations, so each operation works on the diary current then.
class Config : public LoadSave {
public:
    static const char* const DiaryFolderName;     // "velmora"
    static const char* const BackupFolderName;    // "backup"
    static const char* const DataFolderName;      // "data"
    static const char* const ImageFolderName;     // "img"
    static const char* const FiniteFileName;      // "finite_list.cfg"
    static const char* const KeywordFileName;     // "keyword_list.cfg"
    static const char* const SettingsFileName;    // "velmora.cfg"
    static const char* const SaijikiFileName;     // "saijiki.dat"
    static const char* const SearchListFileName;  // "search_list.cfg"
    static const char* const UserDesignFileName;  // "user_design.cfg"
    static const char* const ChangeFlagFileName;  // "DataIsChanged.flg"
    // The working folder's own files.
    static const char* const CurrentConfigFileName;  // "current.cfg"
    static const char* const LanguageFileName;       // "language.cfg"

    Config();
    ~Config() override;

    const ConfigPaths& Paths() const { return paths_; }

    // The diary folder that a settings file stands for (<base>/velmora for
    // <base>/<folder>/velmora.cfg), and the one a new diary in `parent` gets.
    static wxString DiaryFolderOf(const wxString& settingsPath);
    static wxString DiaryFolderIn(const wxString& parentFolder);

    // The settings file that current.cfg names, when that file exists, in
    // the one spelling every part of the program uses: absolute, without
    // "." or "..".
    bool ReadCurrentConfigPath(wxString& path) const;
    bool WriteCurrentConfig(const wxString& settingsPath) const;
    bool SaveTextFile(const wxString& path, const wxString& text) const;

    wxString GetYearFolderPath(const wxString& year) const;
    wxString GetYearImageFolderPath(const wxString& year) const;

    // Creates one folder (mode 0777): the part of `path` before its last
    // separator. Nothing is made when the parent is missing; true when the
    // folder exists afterwards.
    bool MakeFolder(const wxString& path) const;

    // Clears what interrupted writes left behind: a save of several files
    // is finished or undone (DiaryCommit), and stale temporary files go
    // from the working folder, the design folder and every folder of the
    // diary that holds files the program rewrites. Returns how many
    // temporary files were removed.
    int RemoveStaleTemporaries() const;

    // --- Settings file (the one current.cfg names, velmora.cfg) ---
    // A line's key is the text before its first "=", its value everything
    // after that "=".
    // The 135 default lines: eight commented sections of built-in keys.
    wxArrayString MakeDefaultSettingLines() const;
    // The file's lines without comments and empty lines, unmerged; the 120
    // default key lines when there is no such file or it gives no line.
    wxArrayString ReadSettingLines() const;
    // The value of the last line that contains `key` anywhere (so a key that
    // begins a longer key also matches that key's line); empty when none.
    wxString FindSettingValue(const wxString& key, const wxArrayString& lines) const;
    wxString ReadSettingValue(const wxString& key) const;
    // Canonical rewrite: defaults, then the file, then `changes`; unknown
    // keys dropped, GEN_VERSION built in, "NEW_GEN_DATA_FILE=name" lines
    // register month files (kept sorted, each once). False, with nothing
    // written, when current.cfg names no existing file, when the file
    // cannot be read or decoded, or when the write fails.
    bool WriteSettingLines(const wxArrayString& changes) const;
    // The lines that rewrite would write, into `canonical`, and the file's
    // path; false when there is no file or it cannot be read or decoded.
    bool SettingLinesWith(const wxArrayString& changes, wxArrayString& canonical, wxString& path) const;
    wxString ReadLanguage() const;
    // "English" -> "en_US", any other text without "_" -> "ja_JP".
    bool WriteLanguage(const wxString& language) const;
    bool WriteDataLastId(long id) const;
    // The counter GEN_DATA_LAST_ID, the last identifier given, as the
    // settings hold it now; false when the diary's settings do not read
    // cleanly, where the defaults' counter would give new entries the ids
    // of old ones.
    bool ReadDataLastId(long& id) const;
    wxString ReadDiaryId() const;
    wxString ReadCustomBgColor() const;

    // --- New diary, help page and About page ---
    // The default setting lines, each followed by "\n".
    wxString MakeDefaultSettingText() const;
    // Makes parent/velmora with its data and img folders where missing and
    // writes the default settings only where velmora.cfg is missing (an
    // existing diary keeps its settings). current.cfg is pointed at it only
    // when its velmora.cfg exists afterwards; true when it is current now.
    bool CreateDiary(const wxString& parentFolder) const;
    // help/<language before "_">/index.htm when it exists, else the "en" page.
    wxString GetHelpIndexPath() const;
    // The About page's HTML for the key "VersionComment"; empty otherwise.
    wxString GetVersionComment(const wxString& key) const;

    // --- Diary record line: one entry as one line of a month file ---
    // The layout "5" line for the entry's field lines ("Quenvar_Id=..." and
    // so on), "\n" included. Values that would break the line are mended:
    // line breaks in the diary text become U+0008; U+0007, "\r" and "\n"
    // are dropped from the other fields.
    wxString BuildRecordLine(const wxArrayString& entryFieldLines) const;
    // A field's value given as it stands, without its key.
    struct GivenField {
        EntryFieldKeys::Field field;
        const wxString& value;
    };
    // The same with the `later` fields given after the lines, so theirs win
    // (the entry road's own fields over a draft's lines).
    wxString BuildRecordLine(const wxArrayString& entryFieldLines, std::initializer_list<GivenField> later) const;
    // The bytes that record line takes in UTF-8, counted without building
    // it.
    std::uint64_t RecordBytes(const wxArrayString& entryFieldLines, std::initializer_list<GivenField> later) const;
    // A field from a line of layout "1" to "5", raw (U+0008 and U+000B
    // kept); empty when there is none. By the enum where the field is known
    // in code; by name ("id", "time", "diary", ...) where the name comes
    // from data.
    wxString GetRecordField(const wxString& recordLine, EntryFieldKeys::Field field) const;
    wxString GetRecordField(const wxString& recordLine, EntryFieldKeys::LayoutField field) const;
    wxString GetRecordField(const wxString& recordLine, const wxString& name) const;
    // Every entry field of the record, as GetRecordField gives each, in the
    // order of EntryFieldKeys::Field, as views each into `recordLine` or into
    // its own `computed`: the import reads them all.
    void ViewRecordFields(const wxString& recordLine, std::wstring_view (&fields)[EntryFieldKeys::FieldCount],
                          wxString (&computed)[EntryFieldKeys::FieldCount]) const;
    // The same field without a copy: a view into `recordLine` where the field
    // stands in it as it is, else into `computed` (a fixed answer of an
    // older layout). Valid while both strings are unchanged.
    std::wstring_view ViewRecordField(const wxString& recordLine, EntryFieldKeys::Field field, wxString& computed) const;
    std::wstring_view ViewRecordField(const wxString& recordLine, const wxString& name, wxString& computed) const;
    // The same on a record line still in its UTF-8 bytes.
    static std::string_view ViewRecordField(std::string_view recordLine, EntryFieldKeys::Field field,
                                            std::string& computed);
    static std::string_view ViewRecordField(std::string_view recordLine, const wxString& name, std::string& computed);
    // The time field of a record line still in its UTF-8 bytes, as a view
    // into them; empty for a line of no known layout.
    static std::string_view ViewRecordTime(std::string_view recordLine);
    // As GetRecordField, with the diary's U+0008 shown as "\n" and each
    // keyword's U+000B as ",".
    wxString GetRecordFieldText(const wxString& recordLine, EntryFieldKeys::Field field) const;
    wxString GetRecordFieldText(const wxString& recordLine, const wxString& name) const;

    // --- Month data files: data/<YYYY>/<YYYYMM>.txt, named by bare name ---
    // Names come from velmora.cfg: one that is empty, starts with "." or
    // holds a separator or ".." has no path (empty), so nothing outside the
    // data folder is ever read, written or deleted through it.
    wxString GetDataFilePath(const wxString& monthFile) const;
    // The first four characters of the name, or the whole of a shorter one.
    wxString GetDataFileYear(const wxString& monthFile) const;
    // The year's image folder, with a trailing separator.
    wxString GetDataFileImageFolderPath(const wxString& monthFile) const;
    // The file's record lines without line ends; none when it is missing.
    wxArrayString ReadRecordLines(const wxString& monthFile) const;
    // How many lines ReadRecordLines gives, counted without making them text.
    size_t CountRecordLines(const wxString& monthFile) const;
    // Replaces the whole file, each line ending in "\n". False, with nothing
    // written, when the year folder is missing or the file exists but cannot
    // be read or decoded (what the caller holds may then be short of it).
    bool WriteRecordLines(const wxString& monthFile, const wxArrayString& lines) const;
    // Rewrites the file with its own lines that are not empty, as `arrange`
    // orders or changes them (views into the file's UTF-8 bytes, read once
    // and not decoded), each ending in "\n". False, with nothing written, as
    // for WriteRecordLines.
    bool RewriteRecordLines(const wxString& monthFile,
                            const std::function<void(std::vector<std::string_view>&)>& arrange) const;
    // Whether WriteRecordLines may replace the file: it is missing, or reads
    // cleanly and is not write-protected.
    bool CanRewriteRecordFile(const wxString& monthFile) const;
    bool DeleteDataFile(const wxString& monthFile) const;
    // Removes every picture of the file's year (names with a dot; hidden
    // files and folders stay). True when none is left behind.
    bool DeleteYearImageFiles(const wxString& monthFile) const;
    // Marks the diary changed (DataIsChanged.flg).
    bool SetDataChangedFlag() const;

protected:
    ConfigPaths paths_;

    // The month file's path where it may be written: a plain name whose year
    // folder exists; empty otherwise.
    wxString GetRewritableDataFilePath(const wxString& monthFile) const;

    // --- Month files and lists: guard of every rewrite ---
    // True when the file is missing or reads cleanly as UTF-8; a file that
    // exists but cannot be read or decoded must not be replaced by what a
    // caller made of it.
    bool CanRewrite(const wxString& path) const;

private:
    static wxString BaseFolderOf(const wxString& settingsPath);
    static wxString Join(const wxString& folder, const wxString& name);
    static wxString BeforeLastSeparator(const wxString& path);
    // The absolute path written, with the folders above its own resolved:
    // normal, whichever way it was written.
    static wxString OneSpelling(const wxString& written);
};

#endif
