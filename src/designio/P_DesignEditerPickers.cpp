// The design editor's picture and colour choosers.
#include "designio/P_DesignEditer.h"

#include "common/CustomColourList.h"
#include "designio/DesignPicturePath.h"
#include "model/SettingsKeys.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

namespace {

// Pairs a colour column with the colour its dialog starts at when the text field is empty. The
// texts the fields first show are set separately in InitDesignEditor.
struct ColourButton {
    DesignRows::Column column;
    const char* defaultColour;
};

const ColourButton ColourButtons[] = {
    {DesignRows::FontColour, "#40BFBF"},
    {DesignRows::DecorationColour, "#FFFFFF"},
    {DesignRows::BackColour, "#40BFBF"},
};

wxString ColourDialogTitle(DesignRows::Column column)
{
    switch (column) {
    case DesignRows::FontColour: return _("Select font color");
    case DesignRows::DecorationColour: return _("Select decorated area background color");
    // Serves the background colour and any column not named above. The context lets these words be
    // translated apart from the same English text elsewhere.
    default: return wxGETTEXT_IN_CONTEXT("page design", "Select background color");
    }
}

// Empty or unreadable text gives an invalid wxColour, so callers test IsOk() before using the
// result.
wxColour ColourOf(const wxString& text)
{
    wxColour colour;
    if (!text.empty())
        colour.Set(text);
    return colour;
}

}  // namespace

bool P_DesignEditer::ChooseImageFile(wxString& path)
{
    // Cleared first, so after a cancel the caller finds an empty path along with false.
    path.clear();
    wxFileDialog dialog(this, _("Open image"), imageFolder_, wxString(),
                        "ALL file (*.*)|*.*|PNG file (*.png)|*.png|JPG file (*.jpg)|*.jpg|BMP files (*.bmp)|*.bmp|"
                        "GIF files (*.gif)|*.gif|PCX file (*.pcx)|*.pcx|PNM file (*.pnm)|*.pnm|TGA file (*.tga)|*.tga|"
                        "TIF file (*.tif)|*.tif|XPM file (*.xpm)|*.xpm",
                        wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = TakeChosenPicture(dialog.GetPath());
    return true;
}

wxString P_DesignEditer::TakeChosenPicture(const wxString& chosen)
{
    // The folder comes from the path as chosen, before Mark turns it into the form the design
    // stores.
    imageFolder_ = DesignPicturePath::FolderOf(chosen, index_.separatorText);
    return DesignPicturePath::Mark(chosen, index_.designFolder, index_.diaryFolder, index_.separatorText);
}

// The field has to be set before RefreshPreview, which copies it back into current_.
void P_DesignEditer::SetPicture(Column column, const wxString& path)
{
    current_[column] = path;
    fields_[column]->ChangeValue(path);
    RefreshPreview();
}

void P_DesignEditer::OnOpenPicture(Column column)
{
    wxString path;
    if (ChooseImageFile(path))
        SetPicture(column, path);
}

void P_DesignEditer::OnClearPicture(Column column)
{
    // Emptying the field is enough: RefreshPreview carries the empty text into current_.
    fields_[column]->ChangeValue(wxString());
    RefreshPreview();
}

wxColourData P_DesignEditer::PrepareColourData(Column column)
{
    wxColourData data;
    const CustomColourList::Slots slots = CustomColourList::Read(index_.ReadCustomBgColor());
    for (int i = 0; i < CustomColourList::SlotCount; ++i) {
        // Slots without a readable colour are skipped and stay unset in the dialog data.
        const wxColour colour = ColourOf(slots[i]);
        if (colour.IsOk())
            data.SetCustomColour(i, colour);
    }
    // An empty font field starts at #40BFBF, while one holding #000000 keeps its black. Text that
    // is no colour is not replaced by the default; SetColour is then skipped.
    wxString start = fields_[column]->GetValue();
    for (const ColourButton& button : ColourButtons)
        if (button.column == column && start.empty())
            start = button.defaultColour;
    const wxColour colour = ColourOf(start);
    if (colour.IsOk())
        data.SetColour(colour);
    return data;
}

// Writes the custom colours to the settings at once, but the chosen colour just to the field and
// current_; storing the design remains a separate step.
void P_DesignEditer::TakeChosenColour(Column column, const wxColourData& data)
{
    const wxString text = CustomColourList::ColourText(data.GetColour());
    current_[column] = text;
    fields_[column]->ChangeValue(text);
    CustomColourList::Slots slots;
    // All slots are written back together, as the setting is one line holding the whole list.
    for (int i = 0; i < CustomColourList::SlotCount; ++i)
        slots[i] = CustomColourList::ColourText(data.GetCustomColour(i));
    wxArrayString lines;
    lines.Add(SettingsKeys::Line(SettingsKeys::VIEW_CUSTOM_BGCOLOR, CustomColourList::Compose(slots)));
    index_.WriteSettingLines(lines);
    RefreshPreview();
}

void P_DesignEditer::OnColourButton(Column column)
{
    wxColourData data = PrepareColourData(column);
    wxColourDialog dialog(this, &data);
    dialog.SetTitle(ColourDialogTitle(column));
    // Cancelling changes neither field nor settings, custom colours included. The result is read
    // from the dialog, which works on its own copy of `data`.
    if (dialog.ShowModal() == wxID_OK)
        TakeChosenColour(column, dialog.GetColourData());
}
