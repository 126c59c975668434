/*
 * Turns two setting texts into a window size: Read checks each side by itself, so one bad side
 * does not discard the other, and FitOnScreen then limits the result through Fit.
 */
#include "common/FrameSizeRule.h"

#include "model/Function.h"
#include "model/SettingsDefaults.h"

#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>

namespace {

int Side(const wxString& text, const char* key)
{
    const long side = Function::ReadNumber(text);
    // Both limits are accepted: 100 and 10000 stand, 99 and 10001 give way to the default.
    if (side >= FrameSizeRule::MinSide && side <= FrameSizeRule::MaxSide)
        return static_cast<int>(side);
    return static_cast<int>(Function::ReadNumber(SettingsDefaults::DefaultOf(key)));
}

}  // namespace

namespace FrameSizeRule {

wxSize Read(const wxString& widthText, const wxString& heightText, const Keys& keys)
{
    return wxSize(Side(widthText, keys.width), Side(heightText, keys.height));
}

wxSize Fit(wxSize size, const wxSize& least, const wxSize& room)
{
    // The minimum comes last so that it wins: a width of 1200 with room for 1000 and a least of
    // 1100 goes to 1000, then to 1100.
    size.DecTo(room);
    size.IncTo(least);
    return size;
}

wxSize FitOnScreen(const wxWindow& frame, const wxSize& size)
{
    return Fit(size, frame.GetMinSize(), wxDisplay(&frame).GetClientArea().GetSize());
}

}  // namespace FrameSizeRule
