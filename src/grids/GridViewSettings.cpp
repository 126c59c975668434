/*
 * Keeps setting texts parallel to their keys, so one index serves both, and turns them into
 * numbers only when asked.
 */
#include "grids/GridViewSettings.h"

#include "common/FrameSizeRule.h"
#include "common/SettingValues.h"
#include "model/Function.h"

#include <algorithm>

// texts_ takes its size from keys_, not from the moved-from parameter, which relies on keys_ being
// declared first.
GridViewSettings::GridViewSettings(std::vector<const char*> keys) : keys_(std::move(keys)), texts_(keys_.size()) {}

void GridViewSettings::Apply(const wxArrayString& lines)
{
    const SettingValues values(lines);
    for (size_t key = 0; key < keys_.size(); ++key)
        values.Read(keys_[key], texts_[key]);
}

int GridViewSettings::Number(int key, int low, int high) const
{
    // Clamped as a long before the cast, so a huge number cannot wrap: for 20 to 2000, 5 gives 20
    // and 99999 gives 2000.
    return static_cast<int>(std::clamp<long>(Function::ReadNumber(texts_[key]), low, high));
}

wxSize GridViewSettings::FrameSize(int widthKey, int heightKey) const
{
    return FrameSizeRule::Read(texts_[widthKey], texts_[heightKey], {keys_[widthKey], keys_[heightKey]});
}
