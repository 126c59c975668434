/*
 * Puts settings, month files, entries, pictures, designs, search, password and text files behind
 * one class. A typical method makes a temporary service object such as Config, Memo or View, hands
 * its arguments over and returns the answer, so no service object lives on between calls. The
 * constructor copies the folder and file paths from one Config, and no method here assigns them
 * again. StillWaiting and the almanac methods work on those copies directly. SaveAlmanacYears does
 * the most itself: it holds the diary's lock round a read, a merge and a write.
 */
#include "services/Index.h"

#include "model/AlmanacFile.h"
#include "model/DiaryRecovery.h"
#include "model/DiaryLock.h"
#include "model/Config.h"
#include "model/Finite.h"
#include "model/Grid.h"
#include "model/Keyword.h"
#include "model/Password.h"
#include "model/Start.h"
#include "services/Design.h"
#include "services/EntryRoad.h"
#include "services/Inport.h"
#include "services/Memo.h"
#include "services/Search.h"
#include "services/SearchCriteria.h"
#include "services/View.h"

#include <wx/image.h>

// All paths come from a single Config, so they belong to the same diary. They are copies: a caller
// that switches to another diary needs a new Index to see its paths, as neither WriteCurrentConfig
// nor CreateDiary updates them here. The services made in the methods below are not given these
// members.
Index::Index()
{
    const Config config;
    const ConfigPaths& p = config.Paths();
    archiverFolder = p.archiverFolder;
    designFolder = p.designFolder;
    helpFolder = p.helpFolder;
    localeFolder = p.localeFolder;
    resourceFolder = p.resourceFolder;
    currentConfigPath = p.currentConfigFile;
    designFilePath = p.systemDesignFile;
    englishDesignFilePath = p.englishDesignFile;
    passwordFilePath = p.passwordFile;
    baseFolder = p.baseFolder;
    diaryFolder = p.diaryFolder;
    backupFolder = p.backupFolder;
    dataFolder = p.dataFolder;
    diaryImageFolder = p.diaryImageFolder;
    userDesignFilePath = p.userDesignFile;
    finiteListPath = p.finiteFile;
    keywordListPath = p.keywordFile;
    settingsFilePath = p.diarySettingsFile;
    // This member's name differs from its source: `saijikiFile` is the file that ReadAlmanac and
    // SaveAlmanacYears read and write.
    almanacFilePath = p.saijikiFile;
    searchListPath = p.searchListFile;
    emojiOpenMark = p.emojiOpen;
    emojiCloseMark = p.emojiClose;
    // The separator is kept both as text and as a character, taken from the Config itself and not
    // from its paths.
    separatorText = config.pathSeparator;
    separatorChar = config.pathSeparatorChar;
}

Index::~Index() = default;

// --- Paths ---

bool Index::WriteCurrentConfig(wxString cfgPath) { return Config().WriteCurrentConfig(cfgPath); }
bool Index::ReadCurrentConfigPath(wxString& path) { return Config().ReadCurrentConfigPath(path); }
bool Index::MakeFolder(wxString path) { return Config().MakeFolder(path); }
int Index::RemoveStaleTemporaries() { return Config().RemoveStaleTemporaries(); }
// Asked of DiaryRecovery directly, without a folder, so the answer does not depend on the paths
// held in this object.
wxArrayString Index::TakeCommitReports() { return DiaryRecovery::TakeRecoveryReports(); }
wxString Index::GetYearFolderPath(wxString year) { return Config().GetYearFolderPath(year); }
wxString Index::GetYearImageFolderPath(wxString year) { return Config().GetYearImageFolderPath(year); }

// --- Settings, new diary, help and About ---

wxArrayString Index::MakeDefaultSettingLines() { return Config().MakeDefaultSettingLines(); }
wxArrayString Index::ReadSettingLines() { return Config().ReadSettingLines(); }
// An empty `changeLines` is a valid argument and not a mistake of the caller: RewriteSettings
// depends on it to have the file written again without changes of its own.
bool Index::WriteSettingLines(wxArrayString changeLines) { return Config().WriteSettingLines(changeLines); }
// Goes through WriteSettingLines so that a plain rewrite and a change of settings share one way to
// the file; its result is passed on as it is.
bool Index::RewriteSettings()
{
    // No lines of its own: the file is read under the diary's lock, after a
    // save that lock finishes, not before it.
    return WriteSettingLines(wxArrayString());
}
// Looks only where the caller points it, in `settingLines`. ReadSettingValue below takes the key
// alone, so a caller that needs several values from lines it has already read can use this one.
wxString Index::FindSettingValue(wxString key, wxArrayString settingLines)
{
    return Config().FindSettingValue(key, settingLines);
}
wxString Index::ReadSettingValue(wxString key) { return Config().ReadSettingValue(key); }
bool Index::WriteLanguage(wxString language) { return Config().WriteLanguage(language); }
wxString Index::ReadLanguage() { return Config().ReadLanguage(); }
wxString Index::ReadDiaryId() { return Config().ReadDiaryId(); }
wxString Index::ReadCustomBgColor() { return Config().ReadCustomBgColor(); }
bool Index::WriteDataLastId(long id) { return Config().WriteDataLastId(id); }
bool Index::CreateDiary(wxString parentFolder) { return Config().CreateDiary(parentFolder); }
wxString Index::GetHelpIndexPath() { return Config().GetHelpIndexPath(); }
wxString Index::GetVersionComment(wxString key) { return Config().GetVersionComment(key); }

// --- Start-up ---

bool Index::CheckDiaryLocation(StartPrompt& prompt) { return Start().CheckDiaryLocation(prompt); }
wxArrayString Index::ListDataFiles(wxArrayString settingLines) { return Start().ListDataFiles(settingLines); }

// --- Month files and entry store ---

wxString Index::GetDataFileYear(wxString fileName) { return Config().GetDataFileYear(fileName); }
wxArrayString Index::ReadRecordLines(wxString fileName) { return Config().ReadRecordLines(fileName); }

// Gives one count for each name, in the order of `fileNames`, so counts[i] belongs to
// fileNames[i]. Three names give three counts, a name listed twice is counted twice, and an empty
// list gives an empty vector. Callers that match counts to files by index depend on this, so no
// name may be skipped.
std::vector<size_t> Index::CountRecordLines(const wxArrayString& fileNames)
{
    // One Config serves the whole list, where a call per name through a method like those around
    // it would make a new one each time.
    const Config config;
    std::vector<size_t> counts;
    counts.reserve(fileNames.size());
    for (const wxString& name : fileNames)
        counts.push_back(config.CountRecordLines(name));
    return counts;
}
bool Index::DeleteDataFile(wxString fileName) { return Config().DeleteDataFile(fileName); }
bool Index::DeleteYearImageFiles(wxString fileName) { return Config().DeleteYearImageFiles(fileName); }
bool Index::WriteRecordLines(wxString fileName, const wxArrayString& lines)
{
    return Config().WriteRecordLines(fileName, lines);
}
bool Index::CanRewriteDataFile(wxString fileName) { return Config().CanRewriteRecordFile(fileName); }
bool Index::SetDataChangedFlag() { return Config().SetDataChangedFlag(); }
wxArrayString Index::ListViewSettingLines(wxArrayString settingLines)
{
    return Start().ListViewSettingLines(settingLines);
}
// Fills the caller's `lines`, where ReadAllRecordLines below returns a list of its own.
void Index::LoadRecordLines(const wxArrayString& fileNames, RecordLines& lines) { Start().LoadRecordLines(fileNames, lines); }
RecordLines Index::ReadAllRecordLines(const wxArrayString& fileNames) { return Start().ReadAllRecordLines(fileNames); }
// First half of reading in two steps: the files are located here, and the result is what
// ReadRecordFiles takes.
RecordFiles Index::LocateRecordFiles(const wxArrayString& fileNames) { return Start().LocateRecordFiles(fileNames); }
// Called on the class, so no Start object is made for it. It is handed the files already located
// and not their names, which lets a caller do the locating and the reading at different moments.
void Index::ReadRecordFiles(const RecordFiles& files, RecordLines& lines) { Start::ReadRecordFiles(files, lines); }
wxString Index::AppendEntry(wxArrayString entryFieldLines) { return Memo().AppendEntry(entryFieldLines); }
bool Index::SortMonthFile(wxString time) { return Memo().SortMonthFile(time); }
wxString Index::PrepareMonthFile(wxString time) { return Memo().PrepareMonthFile(time); }
bool Index::FindStoredEntry(wxString recordLine, wxString& foundLine)
{
    return Memo().FindStoredEntry(recordLine, foundLine);
}
bool Index::ReplaceEntry(wxString recordLine) { return Memo().ReplaceEntry(recordLine); }
bool Index::DeleteEntry(wxString recordLine) { return Memo().DeleteEntry(recordLine); }
wxString Index::GetImageFolder(wxString time) { return Memo().GetImageFolder(time); }

// The draft is taken by value, so changes made to it while saving do not show in the caller's own
// draft; what the caller should know has to come from the result.
EntrySaveResult Index::SaveEntry(EntryDraft draft) { return EntryRoad().Save(draft); }
RecordsSaveResult Index::SaveRecords(const RecordsSave& save) { return EntryRoad().SaveRecords(save); }
// Tells whether a step left unfinished earlier still is. A step that was kept, but for which no
// record waits in the diary folder any more, comes back as an empty UnfinishedStep; otherwise the
// step is returned unchanged. For a step that was not kept, the folder is not looked at, as `kept`
// is tested first.
UnfinishedStep Index::StillWaiting(const UnfinishedStep& unfinished)
{
    return unfinished.kept && !DiaryRecovery::RecordWaits(diaryFolder) ? UnfinishedStep() : unfinished;
}
// The drafts go to EntryRoad in one call and not one by one through SaveEntry, so there is a
// single result for the whole batch. As in SaveEntry, the caller's drafts are left as they were.
EntryBatchResult Index::SaveEntries(std::vector<EntryDraft> drafts)
{
    return EntryRoad().SaveBatch(drafts);
}

// --- Entry images ---

bool Index::SaveEntryImages(wxString id, wxString time, wxString currentImage, int maxSide, wxString& orgName,
                            wxString& linName, wxString workBase)
{
    return Memo().SaveEntryImages(id, time, currentImage, maxSide, orgName, linName, workBase);
}
// `picture` is a reference and may be changed by the call. `taken` lets the caller answer for a
// path, for names that it alone knows about.
bool Index::NamePendingPicture(wxString id, wxString time, PendingPicture& picture,
                               const std::function<bool(const wxString& path)>& taken)
{
    return Memo().NamePendingPicture(id, time, picture, taken);
}
wxString Index::BuildPlainImagePath(wxString id, wxString time, wxString sourceName)
{
    return Memo().BuildPlainImagePath(id, time, sourceName);
}
wxString Index::BuildLinImagePath(wxString id, wxString time, wxString sourceName)
{
    return Memo().BuildLinImagePath(id, time, sourceName);
}
wxString Index::BuildOrgImagePath(wxString id, wxString time, wxString sourceName)
{
    return Memo().BuildOrgImagePath(id, time, sourceName);
}
int Index::GetImageMaxSide(wxString path) { return Memo().GetImageMaxSide(path); }
// Both paths are references that the call may change, so a caller should go on with the strings as
// they stand afterwards and not with copies made before.
bool Index::RebuildPreviewImage(int maxSide, wxString& picturePath, wxString& previewPath, wxString workBase)
{
    return Memo().RebuildPreviewImage(maxSide, picturePath, previewPath, workBase);
}
bool Index::AttachWorkImage(wxString picturePath, wxString workBase)
{
    return Memo().AttachWorkImage(picturePath, workBase);
}
bool Index::DeleteWorkImages(wxString workBase) { return Memo().DeleteWorkImages(workBase); }
// The outcome is a verdict and not a plain bool; the picture itself comes back in `image`.
PictureCheck::Verdict Index::LoadFittedImage(wxString path, int side, wxImage& image) { return Memo().LoadFittedImage(path, side, image); }
// Handled by Inport, unlike the other picture calls of this section, which go to Memo. The names
// of the stored pictures come back through the last two references.
bool Index::ImportEntryImages(wxString folder, wxString id, wxString time, wxString imageName, wxString imageOrgName,
                              int maxSide, wxString sourceFolder, wxString& storedImageName,
                              wxString& storedImageOrgName)
{
    return Inport().ImportEntryImages(folder, id, time, imageName, imageOrgName, maxSide, sourceFolder,
                                      storedImageName, storedImageOrgName);
}

// --- Version information ---

bool Index::AdvanceRunCount() { return Memo().AdvanceRunCount(); }
bool Index::FetchVersionInfo(int& version, int& noticeNumber, wxString& message)
{
    return Memo().FetchVersionInfo(version, noticeNumber, message);
}
bool Index::FetchWeatherPage(wxArrayString settingLines, wxString& message)
{
    return Memo().FetchWeatherPage(settingLines, message);
}

// --- Designs and rendering ---

wxArrayString Index::ReadAllDesigns() { return Design().ReadAllDesigns(); }
wxArrayString Index::ReadDefaultDesigns() { return Design().ReadDefaultDesigns(); }
wxArrayString Index::ReadUserDesigns() { return Design().ReadUserDesigns(); }
bool Index::WriteUserDesigns(wxString text) { return Design().WriteUserDesigns(text); }
wxString Index::GetDesignValue(wxString designLine, wxString key) { return Design().GetDesignValue(designLine, key); }
wxString Index::BuildDesignLine(wxArrayString viewLines) { return Design().BuildDesignLine(viewLines); }
wxString Index::RenderMessagePage(wxString text, wxArrayString viewSettings)
{
    return View().RenderMessagePage(text, viewSettings);
}
wxString Index::RenderDayPage(const wxArrayString& entries, wxArrayString viewSettings)
{
    return View().RenderDayPage(entries, viewSettings);
}
wxString Index::RenderTokiStylePage(const wxArrayString& entries, wxArrayString viewSettings, wxString mode)
{
    return View().RenderTokiStylePage(entries, viewSettings, mode);
}
wxString Index::RenderDiaryStylePage(const wxArrayString& entries, wxArrayString viewSettings)
{
    return View().RenderDiaryStylePage(entries, viewSettings);
}
wxString Index::RenderTokiPage(const wxArrayString& entries, wxArrayString viewSettings)
{
    return View().RenderTokiPage(entries, viewSettings);
}
wxString Index::GetWeatherName(wxString code) { return View().GetWeatherName(code); }
wxString Index::GetWeatherCode(wxString name) { return View().GetWeatherCode(name); }
wxString Index::GetMonthOfDataFile(wxString fileName) { return View().GetMonthOfDataFile(fileName); }
wxString Index::WrapText(int width, wxString text) { return View().WrapText(width, text); }
// Reads from view settings through View and takes the lines first, while FindSettingValue goes
// through Config and takes the key first. The two are separate lookups, so a change to one does
// not reach the other.
wxString Index::GetSettingValue(wxArrayString viewSettings, wxString key)
{
    return View().GetSettingValue(viewSettings, key);
}

// --- Search ---

wxArrayString Index::ReadSearchList(wxString folder) { return Search().ReadSearchList(folder); }
bool Index::WriteSearchList(wxString folder, wxString text) { return Search().WriteSearchList(folder, text); }
// Like the filters after it, this takes the lines as const and returns a new list, so filters can
// be chained: the result of FilterAnyWordInDiary can be given to FilterNoWordInDiary, and the full
// list stays intact for the next search.
RecordLines Index::FilterByDate(long dateNumber, wxString direction, const RecordLines& lines)
{
    return Search().FilterByDate(dateNumber, direction, lines);
}
RecordLines Index::FilterAnyWordInDiary(wxArrayString words, const RecordLines& lines)
{
    return Search().FilterAnyWordInDiary(words, lines);
}
RecordLines Index::FilterNoWordInDiary(wxArrayString words, const RecordLines& lines)
{
    return Search().FilterNoWordInDiary(words, lines);
}
// Takes the criteria as text, together with a folder. The overload below takes a SearchCriteria
// object and needs no folder.
RecordLines Index::ApplySearchCriteria(wxString folder, wxString criteria, const RecordLines& lines)
{
    return Search().ApplySearchCriteria(folder, criteria, lines);
}
RecordLines Index::ApplySearchCriteria(const SearchCriteria& criteria, const RecordLines& lines)
{
    return Search().ApplySearchCriteria(criteria, lines);
}
bool Index::SplitQueryWords(wxString query, wxArrayString& words) { return Search().SplitQueryWords(query, words); }

// --- Record lines ---

wxString Index::BuildRecordLine(wxArrayString entryFieldLines) { return Config().BuildRecordLine(entryFieldLines); }
wxString Index::GetRecordField(const wxString& recordLine, EntryFieldKeys::Field field)
{
    return Config().GetRecordField(recordLine, field);
}
wxString Index::GetRecordFieldText(const wxString& recordLine, EntryFieldKeys::Field field)
{
    return Config().GetRecordFieldText(recordLine, field);
}

// --- Password ---

bool Index::IsPasswordSet() { return Password().IsPasswordSet(); }
bool Index::ClearPassword() { return Password().ClearPassword(); }
bool Index::SetPassword(wxString password) { return Password().SetPassword(password); }
// Nothing of the answer is kept in this object: a later call starts afresh with a new Password, so
// a caller that must remember a successful check has to do so itself.
bool Index::CheckPassword(wxString password) { return Password().CheckPassword(password); }

// --- Fixed phrases, keywords, grid text ---

wxArrayString Index::ReadFiniteList(wxString folder) { return Finite().ReadFiniteList(folder); }
// The folder comes from the caller, as it does for the keyword and search lists; `finiteListPath`
// is not consulted here.
bool Index::WriteFiniteList(wxString folder, wxString text) { return Finite().WriteFiniteList(folder, text); }
wxArrayString Index::ReadKeywordList(wxString folder) { return Keyword().ReadKeywordList(folder); }
// Uses the path copied in the constructor, so no folder is passed. Lines read here may be out of
// date by the time the user saves, which is why SaveAlmanacYears reads the file again.
bool Index::ReadAlmanac(wxArrayString& lines) { return AlmanacFile::Read(almanacFilePath, lines); }
// Stores the columns in `shown`, counted from `firstYear`, by merging them into the file as it
// stands now and not into the lines the caller read earlier. On success `lines` receives the
// merged text; on false, from the reading or the writing, it keeps what it held.
bool Index::SaveAlmanacYears(int firstYear, const std::vector<AlmanacFile::YearColumn>& shown,
                             wxArrayString& lines)
{
    // Taken before the file is read and held until the method returns, on each path out. Taken any
    // later, another holder of the lock could write between the reading and the writing, and its
    // change would be lost.
    const DiaryLock lock(diaryFolder);
    wxArrayString current;
    // Without the present content there is nothing to merge into, and writing then could drop what
    // the file holds, so a failed read ends the save.
    if (!AlmanacFile::Read(almanacFilePath, current))
        return false;
    const wxArrayString merged = AlmanacFile::Merge(current, firstYear, shown);
    if (!AlmanacFile::Write(almanacFilePath, merged))
        return false;
    // Set only after the write has succeeded, so the caller does not show lines that are not in
    // the file.
    lines = merged;
    return true;
}
bool Index::WriteKeywordList(wxString folder, wxArrayString lines) { return Keyword().WriteKeywordList(folder, lines); }
wxString Index::WrapCellText(wxString text, int width, int lineCount)
{
    return Grid().WrapCellText(text, width, lineCount);
}
wxString Index::WrapDatedCellText(wxString dateText, wxString text, int width, int lineCount, wxString separator)
{
    return Grid().WrapDatedCellText(dateText, text, width, lineCount, separator);
}

// --- Fields, dates and times ---

int Index::CountFields(wxString text, wxString separator) { return Function().CountFields(text, separator); }
wxString Index::GetField(wxString text, wxString separator, int index)
{
    return Function().GetField(text, separator, index);
}
bool Index::ParseDateNumber(wxString text, long& number) { return Function().ParseDateNumber(text, number); }
bool Index::TryParseDateTime(wxString text, wxDateTime& date) { return Function().TryParseDateTime(text, date); }
bool Index::ParseDateTime(wxString text, wxDateTime& date) { return Function().ParseDateTime(text, date); }
// Returns the moment alone, without a flag for success. A caller that must tell unreadable text
// apart can use TryParseDateTime or ParseDateTime, which return a bool.
wxDateTime Index::ToDateTime(wxString text) { return Function().ToDateTime(text); }
bool Index::ParseDate(wxString text, wxDateTime& date) { return Function().ParseDate(text, date); }
wxString Index::GetDatePart(wxString timeText) { return Function().GetDatePart(timeText); }
wxString Index::NormaliseRecordTime(wxString text) { return Function().NormaliseRecordTime(text); }
wxString Index::FormatLocalDate(wxDateTime date, wxString language)
{
    return Function().FormatLocalDate(date, language);
}
// Calls FormatLocalDate of this class, so labels and local dates stay alike when that one changes.
wxString Index::FormatDateLabel(wxDateTime date, wxString language) { return FormatLocalDate(date, language); }
// Takes no language, unlike FormatLocalDate.
wxString Index::FormatRecordTime(wxDateTime date) { return Function().FormatRecordTime(date); }

// --- Text files ---

wxArrayString Index::ReadOrCreateLines(wxString path) { return LoadSave().ReadOrCreateLines(path); }
wxArrayString Index::ReadTextLines(wxString path, wxString encoding)
{
    return LoadSave().ReadTextLines(path, encoding);
}
wxString Index::ReadFirstLine(wxString path) { return LoadSave().ReadFirstLine(path); }
bool Index::WriteTextFile(wxString path, wxString text) { return LoadSave().WriteTextFile(path, text); }
bool Index::AppendTextFile(wxString path, wxString text) { return LoadSave().AppendTextFile(path, text); }
bool Index::WriteLines(wxString path, const wxArrayString& lines) { return LoadSave().WriteLines(path, lines); }
// Passing the image by value costs little, as copies of a wxImage share their pixels by reference
// counting.
bool Index::SaveJpeg(wxImage image, wxString path) { return LoadSave().SaveJpeg(image, path); }
// Answers with a string where the writing calls above answer with a bool, so the result cannot be
// tested in the same way.
wxString Index::CopyImageScaled(wxString srcPath, wxString dstPath, int maxSide)
{
    return LoadSave().CopyImageScaled(srcPath, dstPath, maxSide);
}
