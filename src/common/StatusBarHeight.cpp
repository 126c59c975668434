/*
 * Measures Japanese text with descending Latin letters and adds 8 DIP of room.
 */
#include "common/StatusBarHeight.h"

#include <wx/statusbr.h>

void StatusBarHeight::FitText(wxStatusBar* bar)
{
    int height = 0;
    bar->GetTextExtent(wxString::FromUTF8("日記_gjy"), nullptr, &height);
    bar->SetMinHeight(height + bar->FromDIP(8));
}
