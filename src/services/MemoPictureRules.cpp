/*
 * Pure calculations on sizes and position letters, with no shared state and no picture loaded.
 * Both portrait sizes go through one scaling rule; the small one fills its square frame, and the
 * offset then centres whatever overhangs.
 */
#include "services/MemoPictureRules.h"

#include <algorithm>

namespace {

int AtLeastOne(double side)
{
    return std::max(1, static_cast<int>(side));
}

}  // namespace

int MemoPictureRules::SizeForStoredSide(int side)
{
    // Rounds up to whole steps: 181 gives 220 / 40 = 5, so 200. Zero or less gives no steps and is
    // raised to 40 below.
    const int steps = (std::max(side, 0) + SizeStep - 1) / SizeStep;
    return std::clamp(steps * SizeStep, SizeLowest, SizeHighest);
}

int MemoPictureRules::StepUp(int size, int highest)
{
    return std::min(size + SizeStep, highest);
}

int MemoPictureRules::StepDown(int size, int lowest)
{
    return std::max(size - SizeStep, lowest);
}

// A size equal to the limit still counts as beside the text.
bool MemoPictureRules::IsLarge(int size, int fixedSize)
{
    return size > fixedSize;
}

wxString MemoPictureRules::EffectivePosition(int size, int fixedSize, const wxString& requested)
{
    return IsLarge(size, fixedSize) ? wxString("C") : requested;
}

wxString MemoPictureRules::PositionRightOf(const wxString& position)
{
    if (position == "L")
        return "C";
    return position == "C" ? "R" : "L";
}

wxString MemoPictureRules::PositionLeftOf(const wxString& position)
{
    if (position == "L")
        return "R";
    // "R" and any unknown letter end here as "C".
    return position == "C" ? "L" : "C";
}

wxSize MemoPictureRules::ScaledToSide(int width, int height, int side, bool longerSide)
{
    if (width < 1 || height < 1)
        return wxSize(AtLeastOne(side), AtLeastOne(side));
    const double ratio = static_cast<double>(height) / width;
    // The side to set is the width when it is the longer (or the shorter)
    // one of the two, as asked.
    if ((ratio < 1) == longerSide)
        return wxSize(AtLeastOne(side), AtLeastOne(side * ratio));
    // A 400 x 300 picture with shorter side 28 has ratio 0.75, giving 37 x 28.
    return wxSize(AtLeastOne(side / ratio), AtLeastOne(side));
}

wxSize MemoPictureRules::PortraitMediumSize(int width, int height)
{
    return ScaledToSide(width, height, PortraitMediumSide, true);
}

wxSize MemoPictureRules::PortraitSmallSize(int width, int height)
{
    return ScaledToSide(width, height, PortraitSide, false);
}

wxPoint MemoPictureRules::PortraitSmallOffset(int width, int height)
{
    // Negative when the picture overhangs: width 37 gives -9 / 2 = -4.
    return wxPoint((PortraitSide - width) / 2, (PortraitSide - height) / 2);
}
