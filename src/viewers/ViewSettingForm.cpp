/*
 * Translates settings lines into plain values and back. Load and ResultLines mirror each other,
 * with MoonOf and MoonValue as the pair for the moon setting. The keys given to the form decide
 * which size and design settings are meant and whether there is a step, while the moon and weather
 * keys are fixed. Width and height pass through as text and are not checked here.
 */
#include "viewers/ViewSettingForm.h"

#include "common/SettingValues.h"
#include "model/SettingsKeys.h"
#include "services/Design.h"
#include "services/Index.h"

namespace {

using namespace SettingsKeys;

ViewSettingForm::Moon MoonOf(const wxString& value)
{
    if (MoonAge::IsText(value))
        return ViewSettingForm::MoonText;
    if (MoonAge::IsImage(value))
        return ViewSettingForm::MoonImage;
    // A value that neither test accepts counts as no moon display, so `moon` is always one of the
    // three choices.
    return ViewSettingForm::MoonNone;
}

const char* MoonValue(ViewSettingForm::Moon moon)
{
    switch (moon) {
    case ViewSettingForm::MoonText:
        return MoonAge::Text;
    case ViewSettingForm::MoonImage:
        return MoonAge::Image;
    default:
        return MoonAge::None;
    }
}

}  // namespace

void ViewSettingForm::Load(const wxArrayString& lines)
{
    const SettingValues values(lines);
    width = values.Get(keys_.width);
    height = values.Get(keys_.height);
    current.Read(values);
    step = keys_.withStep ? values.Get(VIEW_STEP) : wxString();
    moon = MoonOf(values.Get(VIEW_MOON_AGE));
    // The setting speaks of transparent icons and the field of opaque ones, so the sense is turned
    // here and back in ResultLines. Anything but Yes counts as opaque.
    opaqueWeather = values.Get(VIEW_WEATHER_TRANSPARENT) != YesNo::Yes;
}

wxArrayString ViewSettingForm::ResultLines(Index& index, const wxString& designLine, int stepNumber) const
{
    wxArrayString lines;
    lines.push_back(Line(keys_.width, width));
    lines.push_back(Line(keys_.height, height));
    if (keys_.withStep)
        lines.push_back(Line(VIEW_STEP, wxString::Format("%d", stepNumber)));
    lines.push_back(Line(VIEW_MOON_AGE, MoonValue(moon)));
    lines.push_back(Line(VIEW_WEATHER_TRANSPARENT, YesNo::Of(!opaqueWeather)));
    // Without a chosen design the result has no design line and none of the design's values.
    if (designLine.empty())
        return lines;
    lines.push_back(Line(keys_.design, designLine));
    // The design's values without its name, in the design line's order; the
    // settings file keeps its own order whatever the order of these lines.
    for (int k = 1; k < Design::DesignKeyCount; ++k)
        lines.push_back(Line(Design::DesignKeys[k], index.GetDesignValue(designLine, Design::DesignKeys[k])));
    return lines;
}
