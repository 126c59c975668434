/*
 * Checks the text of settings lines before the viewers use it. Usable compares each line with the
 * Checks table, which pairs a key with a test of its value, and puts the default line where the
 * test fails. Frame sizes are not in that table; FrameSize looks up both values and leaves the
 * decision to FrameSizeRule.
 */
#include "viewers/ViewerSettings.h"

#include "common/FrameSizeRule.h"
#include "common/SettingValues.h"
#include "model/SettingsDefaults.h"
#include "model/SettingsKeys.h"

#include <climits>
#include <functional>

namespace {

// Digits only, so "+5", "-1" and " 5" are refused before the conversion; ToLong then refuses a
// number too large for a long.
bool IsWholeNumber(const wxString& text, long low, long high)
{
    long number = 0;
    return !text.empty() && text.find_first_not_of("0123456789") == wxString::npos && text.ToLong(&number) &&
           number >= low && number <= high;
}

bool OneOf(const wxString& value, std::initializer_list<const char*> allowed)
{
    for (const char* word : allowed)
        if (value == word)
            return true;
    return false;
}

// "#RRGGBB" or a colour name such as "white".
bool IsColour(const wxString& value)
{
    // Six hex digits after the sign: "#ffffff" passes, the short "#fff" does not. The search
    // starts at 1 to skip the "#".
    if (value.StartsWith("#"))
        return value.length() == 7 && value.find_first_not_of("0123456789abcdefABCDEF", 1) == wxString::npos;
    if (value.empty())
        return false;
    for (wxUniChar c : value)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

const struct {
    const char* key;
    std::function<bool(const wxString&)> usable;
} Checks[] = {
    {SettingsKeys::VIEW_BACK,
     [](const wxString& v) {
         using namespace SettingsKeys::Back;
         return OneOf(v, {Colour, Picture, PictureLong});
     }},
    {SettingsKeys::VIEW_DECORATION,
     [](const wxString& v) { return OneOf(v, {SettingsKeys::YesNo::Yes, SettingsKeys::YesNo::No}); }},
    {SettingsKeys::VIEW_SEPARATOR,
     [](const wxString& v) {
         using namespace SettingsKeys::Separator;
         return OneOf(v, {Rule, Picture, None});
     }},
    {SettingsKeys::VIEW_COLOR_BACK, IsColour},
    {SettingsKeys::VIEW_COLOR_FONT, IsColour},
    {SettingsKeys::VIEW_COLOR_DECO_BACK, IsColour},
    // The settings dialog offers up to 20; a larger step typed into the
    // file is kept (the chronological view caps it at TokiPages::MaxStep).
    {SettingsKeys::VIEW_STEP, [](const wxString& v) { return IsWholeNumber(v, 1, LONG_MAX); }},
};

}  // namespace

namespace ViewerSettings {

wxSize FrameSize(const wxArrayString& lines, const char* widthKey, const char* heightKey)
{
    const SettingValues values(lines);
    return FrameSizeRule::Read(values.Get(widthKey), values.Get(heightKey), {widthKey, heightKey});
}

wxArrayString Usable(const wxArrayString& viewLines)
{
    wxArrayString usable = viewLines;
    for (wxString& line : usable) {
        // Only the first "=" divides, so a value may contain more of them. A line without one is
        // all key with an empty value.
        const wxString key = line.BeforeFirst('=');
        for (const auto& check : Checks) {
            // A step of 0 is replaced by the default line, while 25 stays as written.
            if (key == check.key && !check.usable(line.AfterFirst('=')))
                line = SettingsKeys::Line(check.key, SettingsDefaults::DefaultOf(key));
        }
    }
    return usable;
}

}  // namespace ViewerSettings
