#include "viewers/ViewSettingForm.h"

#include "common/SettingValues.h"
#include "services/Index.h"

namespace {

const char* const DesignKeys[] = {"VIEW_SEPARATOR",       "VIEW_DECORATION", "VIEW_BACK",
                                  "VIEW_COLOR_BACK",      "VIEW_COLOR_FONT", "VIEW_COLOR_DECO_BACK",
                                  "VIEW_IMAGE_SEPARATOR", "VIEW_IMAGE_BACK", "VIEW_IMAGE_TOP",
                                  "VIEW_IMAGE_BUTTOM"};

ViewSettingForm::Moon MoonOf(const wxString& value)
{
    if (value == "Text" || value == "TEXT")
        return ViewSettingForm::MoonText;
    if (value == "Img" || value == "IMAGE")
        return ViewSettingForm::MoonImage;
    return ViewSettingForm::MoonNone;
}

const char* MoonValue(ViewSettingForm::Moon moon)
{
    switch (moon) {
    case ViewSettingForm::MoonText:
        return "TEXT";
    case ViewSettingForm::MoonImage:
        return "IMAGE";
    default:
        return "NULL";
    }
}

}  // namespace

void ViewSettingForm::Load(const wxArrayString& lines)
{
    const SettingValues values(lines);
    width = values.Get(keys_.width);
    height = values.Get(keys_.height);
    current.Read(values);
    step = keys_.withStep ? values.Get("VIEW_STEP") : wxString();
    moon = MoonOf(values.Get("VIEW_MOON_AGE"));
    opaqueWeather = values.Get("VIEW_WEATHER_TRANSPARENT") != "YES";
}

wxArrayString ViewSettingForm::ResultLines(Index& index, const wxString& designLine, int stepNumber) const
{
    wxArrayString lines;
    lines.push_back(keys_.width + "=" + width);
    lines.push_back(keys_.height + "=" + height);
    if (keys_.withStep)
        lines.push_back(wxString::Format("VIEW_STEP=%d", stepNumber));
    lines.push_back(wxString("VIEW_MOON_AGE=") + MoonValue(moon));
    lines.push_back(wxString("VIEW_WEATHER_TRANSPARENT=") + (opaqueWeather ? "NO" : "YES"));
    if (designLine.empty())
        return lines;
    lines.push_back(keys_.design + "=" + designLine);
    for (const char* key : DesignKeys)
        lines.push_back(wxString(key) + "=" + index.GetDesignValue(designLine, key));
    return lines;
}
