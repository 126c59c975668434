/*
 * Sets up a grid dialog from lists of boxes and keys, as its sister dialogs do, but with some
 * fields for viewing only. The constructor passes the lists to Finish and afterwards disables the
 * three column width fields.
 */
#include "grids/A_ViewGridTextListerSetting.h"

#include "model/SettingsKeys.h"

#include <wx/textctrl.h>

using namespace SettingsKeys;

A_ViewGridTextListerSetting::A_ViewGridTextListerSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : GridSettingDialog(parent, _("Grid Text Lister"))
{
    // Nine keys have a control but only six are in the last list, the one for values handed back.
    // The three missing ones are the column widths, which the loop below finds again by key, so
    // each key named there needs its entry in the "Size of cell" box. To make a width editable,
    // add its key to the last list and take it out of the loop.
    Finish(
        {
            FrameBox(GridTextFileList_FrameSizeWidth, GridTextFileList_FrameSizeHeight),
            ClickBox(_("Mouse left button single click"), GridTextFileList_MouseButtonLeftClick, true),
            ClickBox(_("Mouse right button single click"), GridTextFileList_MouseButtonRightClick, false),
        },
        {
            ColourBox(GridTextFileList_CellBackgroundColour),
            FieldBox(_("Size of cell"),
                     {
                         {_("Number of line"), GridTextFileList_ColSize_Number},
                         {_("Date"), GridTextFileList_ColSize_Date},
                         {_("Contents"), GridTextFileList_ColSize_Contents},
                     }),
            ChoiceBox(_("Contents of the cell"), GridTextFileList_ContentsOftheCell,
                      {{_("Thema"), "Thema"},
                       {wxGETTEXT_IN_CONTEXT("cell contents", "Diary"), "Diary"},
                       {_("Thema + Diary"), "Thema&Diary"},
                       {_("Keyword"), "Keyword"}},
                      "Thema&Diary", 2),
        },
        {
            GridTextFileList_FrameSizeWidth, GridTextFileList_FrameSizeHeight,
            GridTextFileList_CellBackgroundColour, GridTextFileList_MouseButtonLeftClick,
            GridTextFileList_MouseButtonRightClick, GridTextFileList_ContentsOftheCell,
        });
    // The column widths are shown but handed back by no line: the list
    // keeps them as the settings file holds them.
    for (const char* key : {GridTextFileList_ColSize_Number, GridTextFileList_ColSize_Date,
                            GridTextFileList_ColSize_Contents})
        Field(key)->Disable();
}

A_ViewGridTextListerSetting::~A_ViewGridTextListerSetting() = default;
