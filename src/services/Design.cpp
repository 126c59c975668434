#include "services/Design.h"

#include "model/DiaryLock.h"
#include "model/SettingsKeys.h"

namespace {

// Keys from VIEW_IMAGE_SEPARATOR on hold picture paths.
constexpr int FirstImageKey = 7;

// A format "1" line carries four values; the other keys are fixed.
struct FormatOneSource {
    int field;          // field of the line, or 0 for a fixed value
    const char* fixed;  // used when field is 0
};
const FormatOneSource FormatOne[Design::DesignKeyCount] = {
    {1, ""}, {0, SettingsKeys::Separator::None}, {0, SettingsKeys::YesNo::Yes}, {0, SettingsKeys::Back::Colour},
    {0, "#000000"}, {2, ""},
    {0, "#FFFFFF"}, {0, ""}, {0, ""}, {3, ""}, {4, ""}};

int DesignKeyIndex(const wxString& key)
{
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        if (key == Design::DesignKeys[k])
            return k;
    return -1;
}

}  // namespace

Design::Design() = default;

Design::~Design() = default;

wxArrayString Design::ReadDefaultDesigns() const
{
    return ReadUncommentedLines(ReadLanguage() == "ja_JP" ? paths_.systemDesignFile : paths_.englishDesignFile);
}

wxArrayString Design::ReadUserDesigns() const
{
    return ReadUncommentedLines(paths_.userDesignFile);
}

wxArrayString Design::ReadAllDesigns() const
{
    wxArrayString lines = ReadDefaultDesigns();
    for (const wxString& line : ReadUserDesigns())
        lines.Add(line);
    return lines;
}

bool Design::WriteUserDesigns(const wxString& text) const
{
    const DiaryLock lock(paths_.diaryFolder);
    return CanRewrite(paths_.userDesignFile) && WriteTextFile(paths_.userDesignFile, text);
}

wxString Design::GetDesignValue(const wxString& line, const wxString& key) const
{
    const int k = DesignKeyIndex(key);
    if (k < 0)
        return wxString();
    const wxString format = GetField(line, ",", 0);
    wxString value;
    if (format == "1")
        value = FormatOne[k].field > 0 ? GetField(line, ",", FormatOne[k].field) : wxString(FormatOne[k].fixed);
    else if (format == "2" || format == "3")
        value = GetField(line, ",", k + 1);
    else
        return wxString();
    if (k >= FirstImageKey) {
        value.Replace("\\", "/");
        if (format != "3")
            value = RewriteOldImagePath(value);
    }
    return value;
}

// Older lines name pictures relative to the working folder; a picture in
// the installation's design folder becomes "$(sys)/..." so the line keeps
// working wherever the installation lies. Other paths stay as they are.
wxString Design::RewriteOldImagePath(const wxString& value) const
{
    if (!FileExists(value) || !FileExists(paths_.workingFolder + pathSeparator + value))
        return value;
    const wxString workPrefix = paths_.workingFolder + pathSeparator;
    if (!paths_.designFolder.StartsWith(workPrefix))
        return value;
    const wxString designPrefix = paths_.designFolder.substr(workPrefix.length()) + pathSeparator;
    if (!value.StartsWith(designPrefix))
        return value;
    return "$(sys)" + pathSeparator + value.substr(designPrefix.length());
}

wxString Design::BuildDesignLine(const wxArrayString& lines) const
{
    wxString values[DesignKeyCount];
    for (const wxString& line : lines) {
        for (int k = 0; k < DesignKeyCount; ++k) {
            if (line.Contains(wxString(DesignKeys[k]) + "=")) {
                // The whole value, "=" and all, as the settings file keeps it.
                values[k] = line.AfterFirst('=');
                break;
            }
        }
    }
    wxString result = "3";
    for (wxString& value : values) {
        // A comma or a line break would shift the fields or split the line.
        value.Replace(",", "");
        value.Replace("\n", "");
        value.Replace("\r", "");
        result << "," << value;
    }
    return result + ",\n";
}
