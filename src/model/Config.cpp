#include "model/Config.h"

#include "model/DiaryLock.h"
#include "model/SafeFile.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

const char* const Config::DiaryFolderName = "velmora";
const char* const Config::BackupFolderName = "backup";
const char* const Config::DataFolderName = "data";
const char* const Config::ImageFolderName = "img";
const char* const Config::FiniteFileName = "finite_list.cfg";
const char* const Config::KeywordFileName = "keyword_list.cfg";
const char* const Config::SettingsFileName = "velmora.cfg";
const char* const Config::SaijikiFileName = "saijiki.dat";
const char* const Config::SearchListFileName = "search_list.cfg";
const char* const Config::UserDesignFileName = "user_design.cfg";
const char* const Config::ChangeFlagFileName = "DataIsChanged.flg";
const char* const Config::CurrentConfigFileName = "current.cfg";
const char* const Config::LanguageFileName = "language.cfg";

Config::Config()
{
    ConfigPaths& p = paths_;
    p.workingFolder = wxGetCwd();
    const wxString root = Join(Join(p.workingFolder, "share"), "quenvar");
    p.archiverFolder = Join(root, "7z");
    p.designFolder = Join(root, "design");
    p.helpFolder = Join(root, "help");
    p.localeFolder = Join(root, "locale");
    p.resourceFolder = Join(root, "res");
    p.currentConfigFile = Join(p.workingFolder, CurrentConfigFileName);
    p.languageFile = Join(p.workingFolder, LanguageFileName);
    p.systemDesignFile = Join(p.designFolder, "design.cfg");
    p.englishDesignFile = Join(p.designFolder, "design_en.cfg");
    p.passwordFile = Join(p.designFolder, "user.cfg");

    wxString settingsPath;
    ReadCurrentConfigPath(settingsPath);
    p.baseFolder = settingsPath.empty() ? p.workingFolder : BaseFolderOf(settingsPath);
    p.diaryFolder = DiaryFolderIn(p.baseFolder);
    p.backupFolder = Join(p.baseFolder, BackupFolderName);
    p.dataFolder = Join(p.diaryFolder, DataFolderName);
    p.diaryImageFolder = Join(p.diaryFolder, ImageFolderName);
    p.userDesignFile = Join(p.diaryFolder, UserDesignFileName);
    p.finiteFile = Join(p.diaryFolder, FiniteFileName);
    p.keywordFile = Join(p.diaryFolder, KeywordFileName);
    p.diarySettingsFile = Join(p.diaryFolder, SettingsFileName);
    p.saijikiFile = Join(p.diaryFolder, SaijikiFileName);
    p.searchListFile = Join(p.diaryFolder, SearchListFileName);
    p.changeFlagFile = Join(p.diaryFolder, ChangeFlagFileName);
    p.emojiOpen = "_[";
    p.emojiClose = "]_";
}

Config::~Config() = default;

wxString Config::DiaryFolderOf(const wxString& settingsPath)
{
    return DiaryFolderIn(BaseFolderOf(settingsPath));
}

wxString Config::DiaryFolderIn(const wxString& parentFolder)
{
    return Join(parentFolder, DiaryFolderName);
}

wxString Config::BaseFolderOf(const wxString& settingsPath)
{
    return BeforeLastSeparator(BeforeLastSeparator(settingsPath));
}

wxString Config::Join(const wxString& folder, const wxString& name)
{
    return folder + wxFileName::GetPathSeparator() + name;
}

wxString Config::BeforeLastSeparator(const wxString& path)
{
    const size_t at = path.rfind(wxFileName::GetPathSeparator());
    return at == wxString::npos ? wxString() : path.substr(0, at);
}

bool Config::ReadCurrentConfigPath(wxString& path) const
{
    path.clear();
    const wxString line = ReadFirstLine(paths_.currentConfigFile);
    if (line.empty())
        return false;
    // A path written by hand may be relative: it names a file of the
    // working folder, where the diary then lies too.
    const wxString named = OneSpelling(wxIsAbsolutePath(line) ? line : Join(paths_.workingFolder, line));
    if (!FileExists(named))
        return false;
    path = named;
    return true;
}

wxString Config::OneSpelling(const wxString& written)
{
    // A file's name ends at its last letter, not at a separator after it.
    wxString absolutePath = written;
    while (absolutePath.length() > 1 && absolutePath.EndsWith("/"))
        absolutePath.RemoveLast();
    // The folders above the diary's are resolved as the system resolves
    // them ("." and "..", links); the diary folder's own name is kept, even
    // when it is a link, so that the base folder stays the one it lies in.
    const wxString file = absolutePath.AfterLast('/');
    const wxString folder = BeforeLastSeparator(absolutePath);
    const wxString diaryName = folder.AfterLast('/');
    const bool keepName = !diaryName.empty() && diaryName != "." && diaryName != "..";
    char resolved[PATH_MAX];
    if (file.empty() || file == "." || file == ".." ||
        !::realpath((keepName ? BeforeLastSeparator(folder) : folder).fn_str(), resolved))
        return absolutePath;
    const wxString real(resolved, *wxConvFileName);
    return Join(keepName ? Join(real == "/" ? wxString() : real, diaryName) : real, file);
}

bool Config::WriteCurrentConfig(const wxString& settingsPath) const
{
    return WriteTextFile(paths_.currentConfigFile, settingsPath);
}

bool Config::SaveTextFile(const wxString& path, const wxString& text) const
{
    return WriteTextFile(path, text);
}

wxString Config::GetYearFolderPath(const wxString& year) const
{
    return Join(paths_.dataFolder, year);
}

wxString Config::GetYearImageFolderPath(const wxString& year) const
{
    return Join(GetYearFolderPath(year), ImageFolderName);
}

int Config::RemoveStaleTemporaries() const
{
    // Taking the diary's lock first finishes (or undoes) a save of several
    // files that a crash cut short, so the program starts on a whole diary.
    const DiaryLock lock(paths_.diaryFolder);
    // Older than any write could take, so a write of another process that
    // shares the working folder is never disturbed.
    const long minimumAge = 600;
    wxArrayString folders;
    folders.Add(paths_.workingFolder);
    folders.Add(paths_.designFolder);
    folders.Add(paths_.diaryFolder);
    folders.Add(paths_.diaryImageFolder);
    wxDir data;
    wxString year;
    {
        wxLogNull quiet;
        if (wxDirExists(paths_.dataFolder) && data.Open(paths_.dataFolder)) {
            for (bool more = data.GetFirst(&year, wxEmptyString, wxDIR_DIRS); more; more = data.GetNext(&year)) {
                folders.Add(GetYearFolderPath(year));
                folders.Add(GetYearImageFolderPath(year));
            }
        }
    }
    int removed = 0;
    for (const wxString& folder : folders)
        removed += SafeFile::RemoveStaleTemporaries(folder, minimumAge);
    return removed;
}

bool Config::MakeFolder(const wxString& path) const
{
    const wxString folder = BeforeLastSeparator(path);
    if (folder.empty())
        return false;
    if (wxDirExists(folder))
        return true;
    if (!SafeFile::StepFails(SafeFile::Step::MakeFolder, std::string(folder.fn_str())) &&
        (::mkdir(folder.fn_str(), 0777) == 0 || (errno == EEXIST && wxDirExists(folder))))
        return true;
    // A file where the folder, or one above it, must be: the user is told
    // which, since no retry can mend it.
    for (wxString above = folder; !above.empty() && !wxDirExists(above); above = BeforeLastSeparator(above))
        if (SafeFile::KindOf(above) != SafeFile::PathKind::Missing) {
            SafeFile::NoteFailure(above, SafeFile::FailureReason::NotAFolder);
            break;
        }
    return false;
}
