#ifndef QUENVAR_SERVICES_MEMO_H
#define QUENVAR_SERVICES_MEMO_H

#include "model/PictureCheck.h"
#include "model/Start.h"
#include "services/PendingPicture.h"
#include "services/WebPage.h"

#include <chrono>
#include <functional>
#include <string>

class wxImage;

// The diary's entries on disk: one month file per month (data/<YYYY>/
// <YYYYMM>.txt) with one record line per entry, the entry pictures in the
// year's img folder, and the editing windows' temporary work pictures.
class Memo : public Start {
public:
    Memo();
    ~Memo() override;

    // --- Entry store ---
    // Makes the year folder and its img folder where they are missing; true
    // when both exist afterwards.
    bool MakeYearFolders(const wxString& year) const;
    // The path of the month file of `time`, its year folders made and the
    // month registered in the settings when it is not yet. Empty when the
    // month cannot be registered or has no folder, so nothing gets appended
    // to a file that the viewers would never list.
    wxString PrepareMonthFile(const wxString& time) const;
    // Appends the entry to the month file of its time (not re-sorted), the
    // time the record takes: the last line that starts with "Quenvar_Time=".
    // That time, or empty when there is none or the entry could not be
    // stored.
    wxString AppendEntry(const wxArrayString& entryFieldLines) const;
    // An entry is the stored line with the given line's identifier and whole
    // time text (compared as fields, so 5 never stands for 15).
    // `found` receives the last such line of the month file, or empty.
    bool FindStoredEntry(const wxString& recordLine, wxString& found) const;
    // Replaces every line of the entry by `recordLine`; false, file
    // untouched, when none matched or the file could not be rewritten.
    bool ReplaceEntry(const wxString& recordLine) const;
    // Removes the entry's lines and, once the file is rewritten, its two
    // pictures; false when no line was removed.
    bool DeleteEntry(const wxString& recordLine) const;
    // data/<first four characters of time>/img/, with the trailing
    // separator; empty when those characters could lead out of the data folder.
    wxString GetImageFolder(const wxString& time) const;
    // Orders the month file of `time` by time text, equal times by former
    // position written as text (0, 1, 10, 11, 2, ...); false when it could
    // not be rewritten.
    bool SortMonthFile(const wxString& time) const;
    // For the lines of a month file read once and written once: the order
    // SortMonthFile gives, in place, the lines moved, not copied.
    void SortByTime(wxArrayString& lines) const;
    // Replaces every line of the entry (the identifier and time of
    // `recordLine`) by `recordLine` without its line end, or drops it;
    // false when no line matched.
    bool ReplaceEntryLines(wxArrayString& lines, const wxString& recordLine, bool keepReplacement) const;
    // Advances GEN_RUN_COUNT; true (and the count restarts at 1) once it had
    // reached GEN_RESET_COUNT, i.e. when the version page is due.
    bool AdvanceRunCount() const;

    // --- Entry pictures ---
    // Stored names are <YYYYMMDD>_<id><suffix><ext> in the image folder of
    // the time; `sourceName` gives the extension (lower case, "jpg" when it
    // is empty) and receives the file name. Empty when the id, the year or
    // the extension could lead out of the image folder.
    wxString BuildImagePath(const wxString& id, const wxString& time, wxString& sourceName,
                            const wxString& suffix) const;
    wxString BuildPlainImagePath(const wxString& id, const wxString& time, wxString sourceName) const;
    wxString BuildLinImagePath(const wxString& id, const wxString& time, wxString sourceName) const;
    wxString BuildOrgImagePath(const wxString& id, const wxString& time, wxString sourceName) const;
    // The longer side in pixels; 0 when the file is missing or no picture.
    int GetImageMaxSide(const wxString& path) const;
    // Loads the picture scaled (up or down) so that its longer side is
    // `side`; a side below 1 loads it unscaled. Its decoder's verdict.
    PictureCheck::Verdict LoadFittedImage(const wxString& path, int side, wxImage& image) const;

    // The work set of an editing window, `workBase` = "memo_img<window id>"
    // in the working folder: <base>_org.<ext> (the picked picture),
    // <base>_org.txt (names that copy) and <base>_dia.<ext> (the preview).
    // True when none of its files is left.
    bool DeleteWorkImages(const wxString& workBase) const;
    // Makes a copy of the picture the window's work picture; true when it
    // was attached (bmp, gif, jpg/jpeg, pcx, png, pnm, tga, xpm only, and
    // only a picture PictureCheck finds fine).
    bool AttachWorkImage(const wxString& picturePath, const wxString& workBase) const;
    // Rebuilds the preview copy at `displaySize`; `picturePath` receives the
    // work copy's path and `previewName` the preview's name. False when
    // there is no work picture or no preview could be written.
    bool RebuildPreviewImage(int displaySize, wxString& picturePath, wxString& previewName,
                             const wxString& workBase) const;
    // Stores the work picture as the entry's _org and _lin files (both JPEG
    // when it exceeds `displaySize`, the _lin one fitted to it; otherwise
    // byte copies) and gives back their names. Without a work picture the
    // current name stands for both. False, with empty names, when nothing
    // can be named: no picture at all, or one that could not be written.
    // Both files are made before either goes to `write` (a save stages
    // them into the commit of its month file).
    bool SaveEntryImages(const wxString& id, const wxString& time, const wxString& currentName,
                         int displaySize, wxString& orgName, wxString& linName,
                         const wxString& workBase, const FileWriter& write = WriteNow) const;
    // The names a new picture of the entry `id` at `time` takes
    // (<day>_<id>_lin.<ext>, _org): under the first of `id`, `id`_1, `id`_2
    // … for which `taken` holds no file of either name with any storable
    // extension, the extension that making them gives. False when the
    // picture's names would lead out of the picture folder.
    bool NamePendingPicture(const wxString& id, const wxString& time, PendingPicture& picture,
                            const std::function<bool(const wxString& path)>& taken) const;
    // An entry's new picture made into its stored files before the diary
    // is locked, since decoding a large picture takes seconds: the picture
    // as chosen (when `withOrg`) and its display copy, as MakeEntryPictures
    // makes them or stored as it is, and the extension both take. Unless `verdict` is Fine,
    // nothing was made from `source`.
    struct MadePicture {
        wxString source;
        PictureCheck::Verdict verdict = PictureCheck::Verdict::NotAPicture;
        bool withOrg = true;
        wxString extension;
        std::string org;
        std::string lin;
        // A picture stored as it is under both names: the file its bytes
        // are read from as they are stored, once, so that a large one is
        // held in memory once (org and lin stay empty).
        wxString storedAsItIs;
    };
    // The picture at `source` checked and made at `displaySize`; a picture
    // that passes the check but does not decode is NotAPicture.
    MadePicture MakePicture(const wxString& source, int displaySize, bool withOrg) const;
    // The work set's picture made so; `source` is empty when there is none.
    MadePicture MakeWorkPicture(const wxString& workBase, int displaySize) const;
    // The made files under the entry's names (as SaveEntryImages names
    // them), handed to `write`; false when nothing was made or a file could
    // not be written.
    bool StoreMadePicture(const MadePicture& made, const wxString& id, const wxString& time, wxString& orgName,
                          wxString& linName, const FileWriter& write) const;
    // NamePendingPicture with the extension the made files take.
    bool NameMadePicture(const MadePicture& made, const wxString& id, const wxString& time, PendingPicture& picture,
                         const std::function<bool(const wxString& path)>& taken) const;
    // The made files of a named pending picture in `folder`, handed to
    // `write`; false when nothing was made or `write` refused one.
    static bool WriteMadePicture(const MadePicture& made, const PendingPicture& picture, const wxString& folder,
                                 const FileWriter& write);

    // Brings the pictures of an imported entry into the diary under the
    // entry's stored names. `imageName` (the display copy) and
    // `imageOrgName` (the picture as chosen) are bare names in
    // `sourceFolder`, which ends with the path separator. Both are taken as
    // they are when the display copy is no larger than `displaySize` (or the
    // size is below 1); otherwise the display copy is made anew from the
    // full picture, or from the display copy when it came alone. The out
    // names receive the stored file names. False when there was nothing to
    // bring in, a file could not be read or made, or `write` refused one;
    // both files are made before either goes to `write`.
    bool ImportEntryPictures(const wxString& id, const wxString& time, const wxString& imageName,
                             const wxString& imageOrgName, int displaySize, const wxString& sourceFolder,
                             wxString& storedImageName, wxString& storedImageOrgName,
                             const FileWriter& write = WriteNow) const;
    // An imported entry's pictures as chosen and made before the diary is
    // locked: the bare names in the import folder of the picture as chosen
    // (or the lone display copy) and of the display copy taken as it is, or
    // else the display copy made anew from the first.
    struct ImportedPictures {
        wxString org;
        wxString lin;
        MadePicture made;
    };
    // The first half of ImportEntryPictures: which files are taken, each
    // checked as a picture, and the display copy made when it is made
    // anew. A picture as chosen that is missing or refused leaves the
    // display copy to stand in for it. False when nothing can be brought in.
    bool ChooseImportedPictures(const wxString& imageName, const wxString& imageOrgName, int displaySize,
                                const wxString& sourceFolder, ImportedPictures& chosen) const;
    // The second half: the chosen files under the entry's stored names,
    // handed to `write` once all are made.
    bool StoreImportedPictures(const ImportedPictures& chosen, const wxString& id, const wxString& time,
                               const wxString& sourceFolder, wxString& storedImageName,
                               wxString& storedImageOrgName, const FileWriter& write) const;

    // --- Version information and weather look-up (MemoFetch.cpp) ---
    // Fetches the version page of the current language from our server
    // (address: InfoServer), saves it byte for byte as info.htm in the
    // working folder and reads the newest version ("Velmora2Version", dots
    // removed) and announcement number ("InfomationNumber"), each from the
    // last line holding its key; numbers without a line stay as passed.
    // False when the page could not be opened (`message` then says so),
    // broke off, or could not be saved (`message` unchanged).
    bool FetchVersionInfo(int& version, int& noticeNumber, wxString& message) const;
    // Asks our server's weather search about the place in GEN_PREFECTURAL;
    // true when the page came, otherwise false with `message` set.
    bool FetchWeatherPage(const wxArrayString& settingLines, wxString& message) const;
    // How long each fetch may take in all.
    void SetNetworkWait(std::chrono::milliseconds wait) { networkWait_ = wait; }

protected:
    // Folder-free names only: no separator, no "..", not empty.
    bool IsPlainName(const wxString& name) const;
    // Extensions of ASCII letters and digits only.
    static bool IsPlainExtension(const wxString& extension);
    // The text after the last ".", lower-cased; empty without a ".".
    static wxString LowerExtension(const wxString& name);
    // A plain name with a plain extension: safe to join to a picture folder.
    bool IsPictureName(const wxString& name) const;
    // A display copy of `source` at `destination` (its extension replaced):
    // scaled as LoadSave::CopyImageScaled does, or a byte copy when the size
    // is outside 1..520, so a name is never handed out for a file that was
    // not written. The name written, or empty.
    wxString StoreDisplayCopy(const wxString& source, const wxString& destination, int displaySize,
                              const FileWriter& write = WriteNow) const;
    static bool CopyFileBytes(const wxString& source, const wxString& destination, const FileWriter& write = WriteNow);
    // The extension the stored copies of the picture at `picturePath`
    // take at `displaySize`: "jpg" when it is scaled down to it, else its
    // own.
    wxString StoredPictureExtension(const wxString& picturePath, int displaySize) const;
    // The _org and _lin files of a picture that exceeds `displaySize`, at
    // `orgPath` and `linPath`: both JPEG, the _lin one fitted to it and the
    // _org one the picture's own bytes when it is a JPEG (a smaller picture
    // is stored as it is, MadePicture::storedAsItIs). Both are made before
    // either goes to `write`. Fine, or why the picture was refused (its
    // decoder's verdict; NotAPicture when one could not be made).
    PictureCheck::Verdict MakeEntryPictures(const wxString& picturePath, int displaySize, const wxString& orgPath,
                           const wxString& linPath, const FileWriter& write) const;

private:
    std::chrono::milliseconds networkWait_ = WebPage::ProgramWait;

    // The diary's folders and the year's of `time` that imported pictures
    // go into.
    void MakeImportFolders(const wxString& time) const;
    // ChooseImportedPictures with `org` as the picture as chosen, and
    // `lin`, when not empty, as the display copy that may be taken as it is.
    bool ChooseImportedPicturesFrom(const wxString& org, const wxString& lin, int displaySize,
                                    const wxString& sourceFolder, ImportedPictures& chosen) const;

    bool MatchesEntry(const wxString& storedLine, const wxString& id, const wxString& time) const;
    bool RewriteEntryLines(const wxString& recordLine, bool keepReplacement) const;
};

#endif
