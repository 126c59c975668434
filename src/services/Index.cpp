#include "services/Index.h"

#include "model/Config.h"
#include "model/Edit.h"
#include "model/Finite.h"
#include "model/Grid.h"
#include "model/Keyword.h"
#include "model/Password.h"
#include "model/Start.h"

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
    almanacFilePath = p.saijikiFile;
    searchListPath = p.searchListFile;
    emojiOpenMark = p.emojiOpen;
    emojiCloseMark = p.emojiClose;
    separatorText = config.pathSeparator;
    separatorChar = config.pathSeparatorChar;
}

Index::~Index() = default;

// --- Paths ---

bool Index::WriteCurrentConfig(wxString cfgPath) { return Config().WriteCurrentConfig(cfgPath); }
bool Index::ReadCurrentConfigPath(wxString& path) { return Config().ReadCurrentConfigPath(path); }
bool Index::MakeFolder(wxString path) { return Config().MakeFolder(path); }
wxString Index::GetYearFolderPath(wxString year) { return Config().GetYearFolderPath(year); }
wxString Index::GetYearImageFolderPath(wxString year) { return Config().GetYearImageFolderPath(year); }
bool Index::SaveTextFile(wxString path, wxString text) { return Config().SaveTextFile(path, text); }

// --- Settings, new diary, help and About ---

wxArrayString Index::MakeDefaultSettingLines() { return Config().MakeDefaultSettingLines(); }
wxArrayString Index::ReadSettingLines() { return Config().ReadSettingLines(); }
bool Index::WriteSettingLines(wxArrayString changeLines) { return Config().WriteSettingLines(changeLines); }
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

// --- Record lines ---

wxString Index::BuildRecordLine(wxArrayString entryFieldLines) { return Config().BuildRecordLine(entryFieldLines); }
wxString Index::GetRecordField(wxString recordLine, wxString fieldName)
{
    return Config().GetRecordField(recordLine, fieldName);
}
wxString Index::GetRecordFieldText(wxString recordLine, wxString fieldName)
{
    return Config().GetRecordFieldText(recordLine, fieldName);
}

// --- Password ---

bool Index::IsPasswordSet() { return Password().IsPasswordSet(); }
bool Index::ClearPassword() { return Password().ClearPassword(); }
bool Index::SetPassword(wxString password) { return Password().SetPassword(password); }
bool Index::CheckPassword(wxString password) { return Password().CheckPassword(password); }

// --- Fixed phrases, keywords, grid text ---

wxArrayString Index::ReadFiniteList(wxString folder) { return Finite().ReadFiniteList(folder); }
bool Index::WriteFiniteList(wxString folder, wxString text) { return Finite().WriteFiniteList(folder, text); }
wxArrayString Index::ReadKeywordList(wxString folder) { return Keyword().ReadKeywordList(folder); }
bool Index::WriteKeywordList(wxString folder, wxArrayString lines) { return Keyword().WriteKeywordList(folder, lines); }
wxString Index::WrapCellText(wxString text, int width, int lineCount)
{
    return Grid().WrapCellText(text, width, lineCount);
}
wxString Index::WrapDatedCellText(wxString dateText, wxString text, int width, int lineCount, wxString separator)
{
    return Grid().WrapDatedCellText(dateText, text, width, lineCount, separator);
}
bool Index::CheckDataFile(wxString text, wxString fileName) { return Edit().CheckDataFile(text, fileName); }

// --- Fields, dates and times ---

int Index::CountFields(wxString text, wxString separator) { return Function().CountFields(text, separator); }
wxString Index::GetField(wxString text, wxString separator, int index)
{
    return Function().GetField(text, separator, index);
}
bool Index::ParseDateNumber(wxString text, long& number) { return Function().ParseDateNumber(text, number); }
bool Index::TryParseDateTime(wxString text, wxDateTime& date) { return Function().TryParseDateTime(text, date); }
bool Index::ParseDateTime(wxString text, wxDateTime& date) { return Function().ParseDateTime(text, date); }
wxDateTime Index::ToDateTime(wxString text) { return Function().ToDateTime(text); }
bool Index::ParseDate(wxString text, wxDateTime& date) { return Function().ParseDate(text, date); }
wxString Index::GetDatePart(wxString timeText) { return Function().GetDatePart(timeText); }
wxString Index::NormaliseRecordTime(wxString text) { return Function().NormaliseRecordTime(text); }
wxString Index::FormatLocalDate(wxDateTime date, wxString language)
{
    return Function().FormatLocalDate(date, language);
}
wxString Index::FormatDateLabel(wxDateTime date, wxString language) { return FormatLocalDate(date, language); }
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
bool Index::WriteLines(wxString path, wxArrayString lines) { return LoadSave().WriteLines(path, lines); }
wxString Index::CopyImageScaled(wxString srcPath, wxString dstPath, int maxSide)
{
    return LoadSave().CopyImageScaled(srcPath, dstPath, maxSide);
}
