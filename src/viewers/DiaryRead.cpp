#include "viewers/DiaryRead.h"

#include "services/Index.h"
#include "viewers/ViewerSettings.h"

bool DiaryRead::Load(Index& index)
{
    settings = index.ReadSettingLines();
    monthFiles = index.ListDataFiles(settings);
    viewSettings = ViewerSettings::Usable(index.ListViewSettingLines(settings));
    if (monthFiles.empty())
        return false;
    index.LoadRecordLines(monthFiles, records);
    return true;
}
