/*
 * Keeps the almanac's settings as texts, filled by key in Apply, and reads numbers from them on
 * request, held within the range that each use allows.
 */
#include "grids/SaijikiSettings.h"

#include "common/FrameSizeRule.h"
#include "common/SettingValues.h"
#include "grids/GridViewSettings.h"
#include "model/Function.h"
#include "model/SettingsKeys.h"

#include <algorithm>

using namespace SettingsKeys;

namespace {

// Must stay in the order of the enum Text, since one index serves both the key and its text.
const char* const Keys[SaijikiSettings::TextCount] = {
    Saijiki_FrameSizeWidth, Saijiki_FrameSizeHeight, Saijiki_CellSizeWidth,  Saijiki_CellSizeHeight,
    Saijiki_LabelSizeWidth, Saijiki_LabelSizeHeight, Saijiki_APeriodOfYears, GEN_WAREKI,
};

const int MaxYears = 1000;

}  // namespace

void SaijikiSettings::Apply(const wxArrayString& lines)
{
    const SettingValues values(lines);
    for (int text = 0; text < TextCount; ++text)
        values.Read(Keys[text], texts[text]);
}

int SaijikiSettings::Number(Text text) const
{
    const long number = Function::ReadNumber(texts[text]);
    // Bounding the value first keeps the narrowing from long to int exact: 5000000 becomes
    // 1000000.
    return static_cast<int>(std::clamp<long>(number, -1000000, 1000000));
}

wxSize SaijikiSettings::FrameSize() const
{
    return FrameSizeRule::Read(texts[FrameWidth], texts[FrameHeight], {Keys[FrameWidth], Keys[FrameHeight]});
}

int SaijikiSettings::Side(Text text) const
{
    return std::clamp(Number(text), GridViewSettings::MinCellSide, GridViewSettings::MaxCellSide);
}

int SaijikiSettings::Years() const
{
    return std::clamp(Number(Period), 0, MaxYears);
}

wxString SaijikiSettings::GridShape() const
{
    // The line breaks keep the texts apart; without them 1 and 23 would join to the same text as
    // 12 and 3.
    return texts[CellWidth] + "\n" + texts[CellHeight] + "\n" + texts[Period];
}
