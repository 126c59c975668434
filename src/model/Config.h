#ifndef QUENVAR_MODEL_CONFIG_H
#define QUENVAR_MODEL_CONFIG_H

#include "model/ConfigPaths.h"
#include "model/LoadSave.h"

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

    Config();
    ~Config() override;

    const ConfigPaths& Paths() const { return paths_; }

    // The settings file that current.cfg names, when that file exists.
    bool ReadCurrentConfigPath(wxString& path) const;
    bool WriteCurrentConfig(const wxString& settingsPath) const;
    bool SaveTextFile(const wxString& path, const wxString& text) const;

    wxString GetYearFolderPath(const wxString& year) const;
    wxString GetYearImageFolderPath(const wxString& year) const;

    // Creates one folder (mode 0777): the part of `path` before its last
    // separator. Nothing is made when the parent is missing; true when the
    // folder exists afterwards.
    bool MakeFolder(const wxString& path) const;

protected:
    ConfigPaths paths_;

private:
    wxString Join(const wxString& folder, const wxString& name) const;
    wxString BeforeLastSeparator(const wxString& path) const;
};

#endif
