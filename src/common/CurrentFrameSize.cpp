/*
 * Writes and reads the size under one shared pair of keys; a width of 800 becomes the line
 * "Current_FrameSizeWidth=800", and Read fills text members, not numbers.
 */
#include "common/CurrentFrameSize.h"

#include "common/SettingValues.h"

namespace {

const char* const WidthKey = "Current_FrameSizeWidth";
const char* const HeightKey = "Current_FrameSizeHeight";

}  // namespace

void CurrentFrameSize::AddLines(wxArrayString& lines, const wxSize& size)
{
    lines.Add(wxString::Format("%s=%d", WidthKey, size.x));
    lines.Add(wxString::Format("%s=%d", HeightKey, size.y));
}

void CurrentFrameSize::Read(const SettingValues& values)
{
    values.Read(WidthKey, width);
    values.Read(HeightKey, height);
}
