/*
 * Describes the grid's settings dialog as data: the constructor builds titled boxes bound to
 * settings keys and hands them, with a list of keys, to Finish in GridSettingDialog. No state is
 * kept here, so a change to the dialog is a change to these lists.
 */
#include "grids/A_ViewGridTextDiarySetting.h"

#include "model/SettingsKeys.h"

using namespace SettingsKeys;

A_ViewGridTextDiarySetting::A_ViewGridTextDiarySetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : GridSettingDialog(parent, _("Grid Text Diary"))
{
    // The first two lists hold the boxes and the third the keys whose values are handed back. A
    // new setting needs a place in both: its box to be seen and its key to be returned. Here all
    // thirteen keys shown are also listed, among them the four line numbers for days with one,
    // two, three, and four or more memos.
    Finish(
        {
            FrameBox(GridTextDiary_FrameSizeWidth, GridTextDiary_FrameSizeHeight),
            ClickBox(_("Mouse left button single click"), GridTextDiary_MouseButtonLeftClick, true),
            ClickBox(_("Mouse right button single click"), GridTextDiary_MouseButtonRightClick, false),
            CompressionBoxSizer(GridTextDiary_FullYearorCompression),
        },
        {
            FieldBox(_("Size of cell"),
                     {{_("Width:"), GridTextDiary_CellSizeWidth}, {_("Hight:"), GridTextDiary_CellSizeHeight}}),
            ColourBox(GridTextDiary_CellBackgroundColour),
            FieldBox(_("Word number of cell"),
                     {
                         {_("Word number of line"), GridTextDiary_WordSize},
                         {_("Line number if one memo per day"), GridTextDiary_LineSizeOne},
                         {_("Line number if two memo per day"), GridTextDiary_LineSizeTwo},
                         {_("Line number if three memo per day"), GridTextDiary_LineSizeThree},
                         {_("Line number if four or more memo per day"), GridTextDiary_LineSizeFour},
                     }),
        },
        {
            GridTextDiary_FrameSizeWidth, GridTextDiary_FrameSizeHeight, GridTextDiary_CellBackgroundColour,
            GridTextDiary_CellSizeWidth, GridTextDiary_CellSizeHeight, GridTextDiary_WordSize,
            GridTextDiary_LineSizeOne, GridTextDiary_LineSizeTwo, GridTextDiary_LineSizeThree,
            GridTextDiary_LineSizeFour, GridTextDiary_MouseButtonLeftClick, GridTextDiary_MouseButtonRightClick,
            GridTextDiary_FullYearorCompression,
        });
}

A_ViewGridTextDiarySetting::~A_ViewGridTextDiarySetting() = default;
