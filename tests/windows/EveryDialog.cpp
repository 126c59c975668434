/*
 * Builds the table through which tests make each listed dialog. An entry holds a callable, not a
 * dialog, so filling the table opens nothing and reads no diary. Plain and Settings supply the
 * callables for dialogs that need just a parent, or a parent and the diary's setting lines; the
 * others are lambdas that pass sample text, a search choice or the diary's records. Settings and
 * records are read through Index when a callable runs, so the working folder and its diary must be
 * in place before make is called.
 */
#include "EveryDialog.h"

#include "SearchTestData.h"

#include "app/P_QuenvarMainSetting.h"
#include "app/VelmoraLanguage.h"
#include "app/VelmoraSetPW.h"
#include "batch/EditJournal.h"
#include "batch/EditKeyword.h"
#include "batch/EditPhotoPosition.h"
#include "batch/P_EditPhoto.h"
#include "batch/VelmoraHyperlink.h"
#include "common/EditDateCalendar.h"
#include "common/HtmlViewDetailedSearch.h"
#include "common/HtmlViewSimpleSearch.h"
#include "designio/P_DesignEditer.h"
#include "designio/VelmoraExport.h"
#include "designio/VelmoraInport.h"
#include "editor/A_FiniteEditor.h"
#include "editor/A_KeywordEditor.h"
#include "editor/A_MemoFinite.h"
#include "editor/A_QuenvarMemoSetting.h"
#include "editor/EditDateTime.h"
#include "editor/MemoEmoji.h"
#include "editor/MemoFinite.h"
#include "editor/MemoWeather.h"
#include "grids/A_SaijikiSetting.h"
#include "grids/A_ViewGridTextDiarySetting.h"
#include "grids/A_ViewGridTextFilerSetting.h"
#include "grids/A_ViewGridTextListerSetting.h"
#include "grids/P_ViewOneCleckSearch.h"
#include "services/Index.h"
#include "viewers/A_MultiViewerSetting.h"
#include "viewers/A_TextViewerSetting.h"
#include "viewers/MemoSingleSelect.h"
#include "viewers/P_SettingViewDiary.h"
#include "viewers/P_SettingViewToki.h"

namespace {

// A dialog made with no more than its parent.
template <typename Dialog>
std::function<std::unique_ptr<wxDialog>()> Plain()
{
    // The lambda captures nothing and makes a new dialog per call. Its unique_ptr<Dialog> is
    // converted to unique_ptr<wxDialog> by the std::function that wraps it.
    return [] { return std::make_unique<Dialog>(nullptr); };
}

// A settings dialog showing the diary's settings, as its window opens it.
template <typename Dialog>
std::function<std::unique_ptr<wxDialog>()> Settings()
{
    return [] {
        // The dialog is held as its own type until it is filled, because LoadSettingLines is
        // called on Dialog and not on wxDialog.
        auto dialog = std::make_unique<Dialog>(nullptr);
        // Read at each call, so settings that a test writes before it calls make show up in the
        // dialog.
        dialog->LoadSettingLines(Index().ReadSettingLines());
        return dialog;
    };
}

// Goes from the setting lines to the data files listed for them, and from those to their record
// lines. Nothing is cached: every call reads the diary again.
RecordLines DiaryRecords()
{
    Index index;
    return index.ReadAllRecordLines(index.ListDataFiles(index.ReadSettingLines()));
}

wxArrayString Lines(std::initializer_list<const char*> lines)
{
    // The literals are decoded as UTF-8 explicitly; adding a plain char* would decode it by the
    // current locale.
    wxArrayString list;
    for (const char* line : lines)
        list.Add(wxString::FromUTF8(line));
    return list;
}

}  // namespace

const std::vector<DialogOpener>& EveryDialog()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls return the same table.
    static const std::vector<DialogOpener> table = {
        {"MainWindow", "GeneralSettings", Settings<P_QuenvarMainSetting>()},
        {"MainWindow", "Language", Plain<VelmoraLanguage>()},
        {"MainWindow", "Password", [] { return std::make_unique<VelmoraSetPW>(wxString(), nullptr); }},
        {"MainWindow", "DesignEditor", Plain<P_DesignEditer>()},
        {"MainWindow", "Import", Plain<VelmoraInport>()},
        {"MainWindow", "Export", [] { return std::make_unique<VelmoraExport>(DiaryRecords(), nullptr); }},
        {"MainWindow", "KeywordEditor", Plain<A_KeywordEditor>()},
        {"MainWindow", "FixedPhraseEditor", Plain<A_FiniteEditor>()},
        {"Editor", "EditorSettings", Plain<A_QuenvarMemoSetting>()},
        {"Editor", "DateAndTime",
         [] { return std::make_unique<EditDateTime>("2024/03/05 (Tue) 07:08:09", nullptr); }},
        {"Editor", "FixedPhrasePicker", Plain<A_MemoFinite>()},
        {"Editor", "FixedPhraseNamePicker", [] { return std::make_unique<MemoFinite>(Lines({"A", "B"}), nullptr); }},
        {"Editor", "Weather", Plain<MemoWeather>()},
        {"Editor", "Emoji", Plain<MemoEmoji>()},
        {"Editor", "DatePicker", Plain<EditDateCalendar>()},
        {"Views", "SimpleSearch",
         [] { return std::make_unique<HtmlViewSimpleSearch>(SearchChoice(), DiaryRecords(), nullptr); }},
        {"Views", "AdvancedSearch",
         [] { return std::make_unique<HtmlViewDetailedSearch>(SearchChoice(), DiaryRecords(), nullptr); }},
        {"Views", "EntryChooser",
         [] { return std::make_unique<MemoSingleSelect>(Lines({"2020/02/01 tea", "2020/02/02 walk"}), nullptr); }},
        {"DayView", "DayViewSettings", Settings<P_SettingViewDiary>()},
        {"ChronologicalView", "ChronologicalViewSettings", Settings<P_SettingViewToki>()},
        {"MultiViewer", "MultiViewerSettings", Settings<A_MultiViewerSetting>()},
        {"TextViewer", "TextViewerSettings", Settings<A_TextViewerSetting>()},
        {"DaysByYearsGrid", "DaysByYearsGridSettings", Settings<A_ViewGridTextDiarySetting>()},
        {"PerYearGrid", "PerYearGridSettings", Settings<A_ViewGridTextFilerSetting>()},
        {"ListGrid", "ListGridSettings", Settings<A_ViewGridTextListerSetting>()},
        {"GridViews", "OneClickSearch", Plain<P_ViewOneCleckSearch>()},
        {"Almanac", "AlmanacSettings", Settings<A_SaijikiSetting>()},
        {"BatchEditor", "DiaryText", [] { return std::make_unique<EditJournal>("Tea\x08in the garden", nullptr); }},
        {"BatchEditor", "Keyword", Plain<EditKeyword>()},
        {"BatchEditor", "PicturePosition", [] { return std::make_unique<EditPhotoPosition>("L", false, nullptr); }},
        {"BatchEditor", "Picture",
         [] {
             // This dialog gets its record after construction, through LoadRecord, so the entry
             // needs two steps where the others construct in one.
             auto dialog = std::make_unique<P_EditPhoto>(nullptr);
             dialog->LoadRecord(searchdata::Record("7", "2020/02/01 (Sat) 08:00:00", "Sun", "tea", "", "Theme"));
             return dialog;
         }},
        {"BatchEditor", "Hyperlink", [] { return std::make_unique<VelmoraHyperlink>(wxString(), nullptr); }},
    };
    return table;
}
