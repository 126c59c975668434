#include "viewers/DiaryRead.h"

#include "services/Index.h"
#include "viewers/DiaryReadAhead.h"
#include "viewers/ViewerSettings.h"

bool DiaryRead::Load(Index& index, DiaryReadAhead* ahead, DiaryDays* days)
{
    settings = index.ReadSettingLines();
    monthFiles = index.ListDataFiles(settings);
    viewSettings = ViewerSettings::Usable(index.ListViewSettingLines(settings));
    if (monthFiles.empty())
        return false;
    if (ahead && ahead->Take(monthFiles, records, days))
        return true;
    index.LoadRecordLines(monthFiles, records);
    if (days)
        days->Build(records);
    return true;
}
