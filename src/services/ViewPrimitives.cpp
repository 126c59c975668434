/*
 * Holds the lookups and small calculations on which the page and body builders rest: settings
 * values, the page frame, weather icons and names, line wrapping, the moon age and the decoration
 * pictures. Values that cannot be found mostly come back as an empty string or a default, and the
 * builders test for that instead of handling errors. The methods change no state; beyond their
 * arguments they use the inherited paths and emojiFolder_, which the constructor sets once.
 */
#include "services/View.h"

#include "model/EntryFieldKeys.h"
#include "model/PictureCheck.h"
#include "model/SettingsKeys.h"
#include "services/WeatherTable.h"

#include <wx/image.h>
#include <wx/intl.h>

#include <algorithm>

namespace {

const int MaxSeparatorImageHeight = 50;

// Keeps the moon arithmetic clear of overflow for absurd date texts; real
// dates are far inside.
long Bounded(long value)
{
    // Day and month together then reach at most 200000000 and the year term at most 198, which
    // fits even a 32-bit long.
    return std::clamp(value, -100000000L, 100000000L);
}

}  // namespace

// The base class is constructed first, so paths_ can be read here. The folder ends with a
// separator because MarkUp appends the bare file name to it.
View::View() : emojiFolder_(paths_.resourceFolder + pathSeparator + "emoji" + pathSeparator + "v" + pathSeparator)
{
}

View::~View() = default;

wxString View::ResolveMarkers(const wxString& value) const
{
    wxString resolved = value;
    // One kind of marker is resolved per value: where "$(sys)" occurs, a "$(user)" in the same
    // value stays as it is.
    if (resolved.Contains("$(sys)"))
        resolved.Replace("$(sys)", paths_.designFolder);
    else if (resolved.Contains("$(user)"))
        resolved.Replace("$(user)", paths_.diaryFolder);
    return resolved;
}

wxString View::GetSettingValue(const wxArrayString& lines, const wxString& key) const
{
    for (const wxString& line : lines) {
        // The key is looked for anywhere in the line and the first hit ends the search, so the
        // order of the lines matters when one key is part of another.
        if (!line.Contains(key))
            continue;
        wxString value = line;
        value.Replace(key + "=", "");
        return ResolveMarkers(value);
    }
    return wxString();
}

wxString View::WrapPage(const wxString& body, const wxArrayString& lines) const
{
    wxString page = "<html><head>"
                    "<META http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">";
    // Any other value, a missing setting included, takes the picture background.
    if (GetSettingValue(lines, SettingsKeys::VIEW_BACK) == SettingsKeys::Back::Colour)
        page << "</head><body bgcolor=" << GetSettingValue(lines, SettingsKeys::VIEW_COLOR_BACK) << ">";
    else
        page << "</head><body background=\"" << GetSettingValue(lines, SettingsKeys::VIEW_IMAGE_BACK) << "\">";
    page << "<font color=" << GetSettingValue(lines, SettingsKeys::VIEW_COLOR_FONT) << ">" << body
         << "</font></body></html>";
    return page;
}

wxString View::RenderMessagePage(const wxString& text, const wxArrayString& lines) const
{
    return WrapPage(text, lines);
}

wxString View::WeatherIconPath(const wxString& weather, const char* folder) const
{
    const int index = WeatherTable::IndexOfCode(weather);
    if (index < 0)
        return wxString();
    // The files are numbered from 1, the table from 0: index 0 gives 01.png, index 9 gives 10.png.
    return paths_.resourceFolder + folder + wxString::Format("%02d.png", index + 1);
}

wxString View::GetWeatherIconPath(const wxString& weather) const
{
    return WeatherIconPath(weather, "/weather/weather");
}

wxString View::GetOpaqueWeatherIconPath(const wxString& weather) const
{
    return WeatherIconPath(weather, "/non_trans/weather");
}

wxString View::GetWeatherName(const wxString& weather) const
{
    // An unknown code passes a negative index on, so TranslatedNameAt has to accept one.
    return WeatherTable::TranslatedNameAt(WeatherTable::IndexOfCode(weather));
}

// Compares with the translated names, so a name is found when it is in the language the interface
// uses now.
wxString View::GetWeatherCode(const wxString& name) const
{
    for (int i = 0; i < WeatherTable::Count; ++i)
        if (WeatherTable::TranslatedNameAt(i) == name)
            return WeatherTable::CodeAt(i);
    return wxString();
}

wxString View::GetMonthOfDataFile(const wxString& fileName) const
{
    // The length test must come first, as it keeps index 6 in range.
    if (fileName.length() < 7 || fileName[6] != '.')
        return wxString();
    return fileName.substr(4, 2);
}

wxString View::InsertLineBreaks(int width, const wxString& text, const wxString& breakText) const
{
    // A negative width turns into a limit no text reaches.
    const unsigned long long limit = static_cast<unsigned long long>(2LL * width);
    unsigned long long counter = 0;
    wxString result;
    result.reserve(text.length() + text.length() / 8);
    for (const wxUniChar c : text) {
        result << c;
        counter += c.GetValue() < 0x80 ? 1 : 2;
        // With width 5 the limit is 10: ten ASCII characters or five others fill a line. Nine
        // ASCII and one other make 11; the excess is not carried over, as the counter starts again
        // at 0. A width of 0 breaks after each character.
        if (counter >= limit) {
            result << breakText;
            counter = 0;
        }
    }
    return result;
}

wxString View::WrapText(int width, const wxString& text) const
{
    return InsertLineBreaks(width, text, "\n");
}

wxString View::GetMoonAgeHtml(const wxString& time, const wxString& mode) const
{
    const wxString date = GetField(time, " ", 0);
    const long year = Bounded(ReadNumber(GetField(date, "/", 0)));
    const long month = Bounded(ReadNumber(GetField(date, "/", 1)));
    const long day = Bounded(ReadNumber(GetField(date, "/", 2)));
    // For 2019/07/05: 29 % 19 is 10, times 11 is 110, plus 5 and 7 is 122, and the remainder by 30
    // gives age 2.
    long a = (day + ((year - 1990) % 19) * 11 + month) % 30;
    if (month <= 2)
        a += 2;
    // The 2 added for January and February can lead to 30 or 31, which this brings back to 0 or 1.
    // For 1985/03/01 the sum is -51, the remainder -21, and the correction below makes it 9.
    long age = a % 30;
    // Years before 1990 give a negative remainder; an age is 0 to 29.
    if (age < 0)
        age += 30;

    if (SettingsKeys::MoonAge::IsText(mode))
        return _("age of the moon:") + wxString::Format("%ld", age);
    // Two digits with a leading zero, so age 2 names moon02.png. A mode that is neither text nor
    // image gives an empty string.
    if (SettingsKeys::MoonAge::IsImage(mode))
        return "<img src=\"" + paths_.resourceFolder + wxString::Format("/moon/moon%02ld.png\">", age);
    return wxString();
}

wxString View::BuildDayMoonLine(const wxString& record, const wxArrayString& lines) const
{
    const wxString mode = GetSettingValue(lines, SettingsKeys::VIEW_MOON_AGE);
    if (mode == SettingsKeys::MoonAge::None)
        return wxString();
    return "<div align=right><font size=-1>" + GetMoonAgeHtml(GetRecordField(record, EntryFieldKeys::Time), mode) +
           "&nbsp;&nbsp;</font></div>";
}

wxString View::BuildDiaryStyleMoonLine(const wxString& record, const wxArrayString& lines) const
{
    return BuildDayMoonLine(record, lines);
}

wxString View::GetSeparatorImagePath(const wxString& value) const
{
    // Values from GetSettingValue have been through this step already; it serves callers that pass
    // a raw setting.
    const wxString path = ResolveMarkers(value);
    if (FileExists(path))
        return path;
    return paths_.designFolder + "/default_line.png";
}

// Image handlers are installed by the application at start-up.
wxString View::GetSeparatorImageHeight(const wxString& path) const
{
    wxImage image;
    const bool read = PictureCheck::Decode(path, image) == PictureCheck::Verdict::Fine;
    // The height is asked of the image only after a successful decode; any other verdict counts as
    // 0.
    const int height = read ? image.GetHeight() : 0;
    // A picture 120 pixels high gives "50", one of 8 pixels gives "8".
    return wxString::Format("%d", std::min(height, MaxSeparatorImageHeight));
}
