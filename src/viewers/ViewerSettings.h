#ifndef QUENVAR_VIEWERS_VIEWERSETTINGS_H
#define QUENVAR_VIEWERS_VIEWERSETTINGS_H

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// How the viewers read their settings lines. A value the user or an old
// file left unusable (a frame size that is no number or out of range, an
// unknown page background, an unreadable colour) falls back to its default,
// so no view opens invisible or with an empty page.
namespace ViewerSettings {

// The frame size that the lines give the two keys (FrameSizeRule::Read).
wxSize FrameSize(const wxArrayString& lines, const char* widthKey, const char* heightKey);

// The view settings with every unusable design value replaced by its
// default; other lines unchanged, in order.
wxArrayString Usable(const wxArrayString& viewLines);

}  // namespace ViewerSettings

#endif
