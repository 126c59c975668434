/*
 * Lists the boxes and settings keys of one grid's dialog and passes them to GridSettingDialog
 * through Finish. Everything happens in the constructor, and the class keeps no fields of its own.
 */
#include "grids/A_ViewGridTextFilerSetting.h"

#include "model/SettingsKeys.h"

using namespace SettingsKeys;

A_ViewGridTextFilerSetting::A_ViewGridTextFilerSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : GridSettingDialog(parent, _("Grid Text Filer"))
{
    // All ten keys used by the boxes appear again in the last list, which names the values to hand
    // back; a key left out there would be shown but not returned. In the choice box each pair
    // joins a translated label to a fixed value, so "Thema&Diary" stays the same in every
    // language.
    Finish(
        {
            FrameBox(GridTextFiler_FrameSizeWidth, GridTextFiler_FrameSizeHeight),
            ClickBox(_("Mouse left button single click"), GridTextFiler_MouseButtonLeftClick, true),
            ClickBox(_("Mouse right button single click"), GridTextFiler_MouseButtonRightClick, false),
        },
        {
            FieldBox(_("Size of cell"),
                     {{_("Width:"), GridTextFiler_CellSizeWidth}, {_("Hight:"), GridTextFiler_CellSizeHeight}}),
            ColourBox(GridTextFiler_CellBackgroundColour),
            FieldBox(_("Word number of cell"),
                     {
                         {_("Word number of line"), GridTextFiler_WordSize},
                         {_("Line number of cell"), GridTextFiler_LineSize},
                     }),
            ChoiceBox(_("Contents of the cell"), GridTextFiler_ContentsOftheCell,
                      {{_("Thema"), "Thema"}, {wxGETTEXT_IN_CONTEXT("cell contents", "Diary"), "Diary"}, {_("Thema + Diary"), "Thema&Diary"}},
                      "Thema&Diary", 3),
        },
        {
            GridTextFiler_FrameSizeWidth, GridTextFiler_FrameSizeHeight, GridTextFiler_CellBackgroundColour,
            GridTextFiler_CellSizeWidth, GridTextFiler_CellSizeHeight, GridTextFiler_WordSize,
            GridTextFiler_LineSize, GridTextFiler_MouseButtonLeftClick, GridTextFiler_MouseButtonRightClick,
            GridTextFiler_ContentsOftheCell,
        });
}

A_ViewGridTextFilerSetting::~A_ViewGridTextFilerSetting() = default;
