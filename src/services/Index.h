#ifndef QUENVAR_SERVICES_INDEX_H
#define QUENVAR_SERVICES_INDEX_H

#include "services/EntryDraft.h"
#include "services/RecordsSave.h"

#include "model/AlmanacFile.h"
#include "model/EntryFieldKeys.h"
#include "model/RecordFiles.h"
#include "model/RecordLines.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class SearchCriteria;
class StartPrompt;
class wxImage;

// The one object through which windows reach the model. It holds a snapshot
// of the installation and diary paths taken when it was built; every
// operation builds one model object for the call, so it works on the diary
// that current.cfg names at that moment, whatever the snapshot says.
// Arguments are taken by value, but lists of record lines by reference: a
// copy of the diary's lines costs as much as reading them. Results are the
// model's, unchanged.
class Index {
public:
    Index();
    virtual ~Index();

    wxString archiverFolder;
    wxString designFolder;
    wxString helpFolder;
    wxString localeFolder;
    wxString resourceFolder;
    wxString currentConfigPath;
    wxString designFilePath;
    wxString englishDesignFilePath;
    wxString passwordFilePath;
    wxString baseFolder;
    wxString diaryFolder;
    wxString backupFolder;
    wxString dataFolder;
    wxString diaryImageFolder;
    wxString userDesignFilePath;
    wxString finiteListPath;
    wxString keywordListPath;
    wxString settingsFilePath;
    wxString almanacFilePath;
    wxString searchListPath;
    wxString emojiOpenMark;
    wxString emojiCloseMark;
    wxString separatorText;
    wxChar separatorChar = '/';

    // --- Paths (Config) ---
    bool WriteCurrentConfig(wxString cfgPath);
    bool ReadCurrentConfigPath(wxString& path);
    bool MakeFolder(wxString path);
    int RemoveStaleTemporaries();
    // What finishing interrupted saves set aside or left unfinished, in
    // words, since last asked (DiaryRecovery).
    wxArrayString TakeCommitReports();
    wxString GetYearFolderPath(wxString year);
    wxString GetYearImageFolderPath(wxString year);

    // --- Settings, new diary, help and About (Config) ---
    wxArrayString MakeDefaultSettingLines();
    wxArrayString ReadSettingLines();
    bool WriteSettingLines(wxArrayString changeLines);
    // The settings file written back whole as it stands, merged with the
    // defaults.
    bool RewriteSettings();
    wxString FindSettingValue(wxString key, wxArrayString settingLines);
    wxString ReadSettingValue(wxString key);
    bool WriteLanguage(wxString language);
    wxString ReadLanguage();
    wxString ReadDiaryId();
    wxString ReadCustomBgColor();
    bool WriteDataLastId(long id);
    bool CreateDiary(wxString parentFolder);
    wxString GetHelpIndexPath();
    wxString GetVersionComment(wxString key);

    // --- Start-up (Start) ---
    // The prompt shows the location check's boxes; the application supplies
    // real dialogs.
    bool CheckDiaryLocation(StartPrompt& prompt);
    wxArrayString ListDataFiles(wxArrayString settingLines);

    // --- Month files and entry store (Config, Start, Memo) ---
    // Writers and the store's changes return false when nothing was written.
    wxString GetDataFileYear(wxString fileName);
    wxArrayString ReadRecordLines(wxString fileName);
    // Each file's count of the lines ReadRecordLines gives.
    std::vector<size_t> CountRecordLines(const wxArrayString& fileNames);
    bool DeleteDataFile(wxString fileName);
    bool DeleteYearImageFiles(wxString fileName);
    bool WriteRecordLines(wxString fileName, const wxArrayString& lines);
    bool CanRewriteDataFile(wxString fileName);
    bool SetDataChangedFlag();
    wxArrayString ListViewSettingLines(wxArrayString settingLines);
    void LoadRecordLines(const wxArrayString& fileNames, RecordLines& lines);
    RecordLines ReadAllRecordLines(const wxArrayString& fileNames);
    // LoadRecordLines in two steps: the files found, then read; the reading
    // touches nothing else and may run on a thread of its own.
    RecordFiles LocateRecordFiles(const wxArrayString& fileNames);
    static void ReadRecordFiles(const RecordFiles& files, RecordLines& lines);
    wxString AppendEntry(wxArrayString entryFieldLines);
    bool SortMonthFile(wxString time);
    wxString PrepareMonthFile(wxString time);
    bool FindStoredEntry(wxString recordLine, wxString& foundLine);
    bool ReplaceEntry(wxString recordLine);
    bool DeleteEntry(wxString recordLine);
    wxString GetImageFolder(wxString time);
    // The road of one entry: identifier, pictures, and the record appended
    // or put into its place; all or nothing (EntryRoad).
    EntrySaveResult SaveEntry(EntryDraft draft);
    // Many new entries in one go, each at its time (EntryRoad::SaveBatch).
    EntryBatchResult SaveEntries(std::vector<EntryDraft> drafts);
    // The records of many month files written back as one commit
    // (EntryRoad::SaveRecords).
    RecordsSaveResult SaveRecords(const RecordsSave& save);
    // What a save's answer `unfinished` still waits on once the saving
    // window's own writes after it are done: nothing when one of them, as
    // the next holder of the diary's lock, finished the kept save.
    UnfinishedStep StillWaiting(const UnfinishedStep& unfinished);

    // --- Entry images (Memo, Inport) ---
    bool SaveEntryImages(wxString id, wxString time, wxString currentImage, int maxSide, wxString& orgName,
                         wxString& linName, wxString workBase);
    bool NamePendingPicture(wxString id, wxString time, PendingPicture& picture,
                            const std::function<bool(const wxString& path)>& taken);
    wxString BuildPlainImagePath(wxString id, wxString time, wxString sourceName);
    wxString BuildLinImagePath(wxString id, wxString time, wxString sourceName);
    wxString BuildOrgImagePath(wxString id, wxString time, wxString sourceName);
    int GetImageMaxSide(wxString path);
    bool RebuildPreviewImage(int maxSide, wxString& picturePath, wxString& previewPath, wxString workBase);
    bool AttachWorkImage(wxString picturePath, wxString workBase);
    bool DeleteWorkImages(wxString workBase);
    PictureCheck::Verdict LoadFittedImage(wxString path, int side, wxImage& image);
    bool ImportEntryImages(wxString folder, wxString id, wxString time, wxString imageName, wxString imageOrgName,
                           int maxSide, wxString sourceFolder, wxString& storedImageName,
                           wxString& storedImageOrgName);

    // --- Version information (Memo) ---
    bool AdvanceRunCount();
    bool FetchVersionInfo(int& version, int& noticeNumber, wxString& message);
    bool FetchWeatherPage(wxArrayString settingLines, wxString& message);

    // --- Designs and rendering (Design, View) ---
    wxArrayString ReadAllDesigns();
    wxArrayString ReadDefaultDesigns();
    wxArrayString ReadUserDesigns();
    bool WriteUserDesigns(wxString text);
    wxString GetDesignValue(wxString designLine, wxString key);
    wxString BuildDesignLine(wxArrayString viewLines);
    wxString RenderMessagePage(wxString text, wxArrayString viewSettings);
    wxString RenderDayPage(const wxArrayString& entries, wxArrayString viewSettings);
    wxString RenderTokiStylePage(const wxArrayString& entries, wxArrayString viewSettings, wxString mode);
    wxString RenderDiaryStylePage(const wxArrayString& entries, wxArrayString viewSettings);
    wxString RenderTokiPage(const wxArrayString& entries, wxArrayString viewSettings);
    wxString GetWeatherName(wxString code);
    wxString GetWeatherCode(wxString name);
    wxString GetMonthOfDataFile(wxString fileName);
    wxString WrapText(int width, wxString text);
    wxString GetSettingValue(wxArrayString viewSettings, wxString key);

    // --- Search ---
    wxArrayString ReadSearchList(wxString folder);
    bool WriteSearchList(wxString folder, wxString text);
    RecordLines FilterByDate(long dateNumber, wxString direction, const RecordLines& lines);
    RecordLines FilterAnyWordInDiary(wxArrayString words, const RecordLines& lines);
    RecordLines FilterNoWordInDiary(wxArrayString words, const RecordLines& lines);
    RecordLines ApplySearchCriteria(wxString folder, wxString criteria, const RecordLines& lines);
    RecordLines ApplySearchCriteria(const SearchCriteria& criteria, const RecordLines& lines);
    bool SplitQueryWords(wxString query, wxArrayString& words);

    // --- Record lines (Config) ---
    wxString BuildRecordLine(wxArrayString entryFieldLines);
    wxString GetRecordField(const wxString& recordLine, EntryFieldKeys::Field field);
    wxString GetRecordFieldText(const wxString& recordLine, EntryFieldKeys::Field field);

    // --- Password ---
    bool IsPasswordSet();
    bool ClearPassword();
    bool SetPassword(wxString password);
    bool CheckPassword(wxString password);

    // --- Fixed phrases, keywords, grid text ---
    wxArrayString ReadFiniteList(wxString folder);
    bool WriteFiniteList(wxString folder, wxString text);
    wxArrayString ReadKeywordList(wxString folder);
    // saijiki.dat at almanacFilePath; see AlmanacFile.
    bool ReadAlmanac(wxArrayString& lines);
    // Saves the shown years: under the diary's lock the file is read again,
    // the years merged into what it holds now and the result written, so a
    // save in another process meanwhile is kept. `lines` receives the file's
    // new lines. False, with the file unchanged, when it cannot be read
    // whole or written.
    bool SaveAlmanacYears(int firstYear, const std::vector<AlmanacFile::YearColumn>& shown, wxArrayString& lines);
    bool WriteKeywordList(wxString folder, wxArrayString lines);
    wxString WrapCellText(wxString text, int width, int lineCount);
    wxString WrapDatedCellText(wxString dateText, wxString text, int width, int lineCount, wxString separator);

    // --- Fields, dates and times (Function) ---
    int CountFields(wxString text, wxString separator);
    wxString GetField(wxString text, wxString separator, int index);
    bool ParseDateNumber(wxString text, long& number);
    bool TryParseDateTime(wxString text, wxDateTime& date);
    bool ParseDateTime(wxString text, wxDateTime& date);
    wxDateTime ToDateTime(wxString text);
    bool ParseDate(wxString text, wxDateTime& date);
    wxString GetDatePart(wxString timeText);
    wxString NormaliseRecordTime(wxString text);
    wxString FormatLocalDate(wxDateTime date, wxString language);
    wxString FormatDateLabel(wxDateTime date, wxString language);
    wxString FormatRecordTime(wxDateTime date);

    // --- Text files (LoadSave) ---
    wxArrayString ReadOrCreateLines(wxString path);
    wxArrayString ReadTextLines(wxString path, wxString encoding);
    wxString ReadFirstLine(wxString path);
    bool WriteTextFile(wxString path, wxString text);
    bool AppendTextFile(wxString path, wxString text);
    bool WriteLines(wxString path, const wxArrayString& lines);
    wxString CopyImageScaled(wxString srcPath, wxString dstPath, int maxSide);
    bool SaveJpeg(wxImage image, wxString path);
};

#endif
