/*
 * Builds the table of the program's windows, each paired with a lambda that makes a new one
 * without a parent when called. The lambdas return a plain pointer, so whoever calls make takes
 * charge of the window and has to see that it is destroyed.
 */
#include "EveryWindow.h"

#include "app/PA_QuenvarMain.h"
#include "batch/PX_Edit.h"
#include "designio/P_DesignEditer.h"
#include "editor/P_QuenvarMemo.h"
#include "grids/P_Saijiki.h"
#include "grids/P_ViewGridTextDiary.h"
#include "grids/P_ViewGridTextFile.h"
#include "grids/P_ViewGridTextFileList.h"
#include "viewers/P_MultiViewer.h"
#include "viewers/P_TextViewer.h"
#include "viewers/P_ViewDiary.h"
#include "viewers/P_ViewToki.h"

const std::vector<WindowKind>& EveryWindow()
{
    // A local static: filled once, on the first call, after which callers may keep the reference
    // or pointers to its entries.
    static const std::vector<WindowKind> table = {
        {"MainWindow", [] { return new PA_QuenvarMain(nullptr); }},
        {"DayView", [] { return new P_ViewDiary(nullptr); }},
        {"ChronologicalView", [] { return new P_ViewToki(nullptr); }},
        {"DaysByYearsGrid", [] { return new P_ViewGridTextDiary(nullptr); }},
        {"PerYearGrid", [] { return new P_ViewGridTextFile(nullptr); }},
        {"ListGrid", [] { return new P_ViewGridTextFileList(nullptr); }},
        {"Almanac", [] { return new P_Saijiki(nullptr); }},
        {"BatchEditor", [] { return new PX_Edit(nullptr); }},
        {"Editor", [] { return new P_QuenvarMemo(nullptr); }},
        {"MultiViewer", [] { return new P_MultiViewer(nullptr); }},
        {"TextViewer", [] { return new P_TextViewer(nullptr); }},
        {"DesignEditor", [] { return new P_DesignEditer(nullptr); }},
    };
    return table;
}
