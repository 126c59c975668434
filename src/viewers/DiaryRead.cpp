/*
 * Reads the settings first, because the month file list and the view settings are both looked up
 * from them, then the records those month files hold.
 */
#include "viewers/DiaryRead.h"

#include "services/Index.h"
#include "viewers/DiaryReadAhead.h"
#include "viewers/ViewerSettings.h"

bool DiaryRead::Load(Index& index, DiaryReadAhead* ahead, DiaryDays* days, TokiPages* pages)
{
    settings = index.ReadSettingLines();
    monthFiles = index.ListDataFiles(settings);
    viewSettings = ViewerSettings::Usable(index.ListViewSettingLines(settings));
    if (monthFiles.empty())
        return false;
    DiaryReadAhead::Load(ahead, index, monthFiles, records, days, pages);
    return true;
}
