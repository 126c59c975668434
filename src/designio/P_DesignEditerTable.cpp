// The design editor's table: user_design.cfg read into the grid and written
// back, the row buttons, the system designs and "Current setting".
#include "designio/P_DesignEditer.h"

#include "common/TextListGrid.h"
#include "common/TextListModel.h"
#include "model/SettingsKeys.h"
#include "services/FileRefusalText.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/arrstr.h>
#include <wx/textctrl.h>

#include <algorithm>

void P_DesignEditer::SetUpTableColumns()
{
    const wxString labels[Design::DesignKeyCount] = {
        _("Thema"),          _("Sepa-\nrator"),     _("Decorate"),          _("Back-\nground"),
        _("Font \ncolor"),   _("Back \ncolor"),     _("Decorete \ncolor"),  _("Separator image"),
        _("Background images"), _("Upper image"),   _("Lower image")};
    const wxFont labelFont = grid_->GetLabelFont();
    const int padding = FromDIP(10);
    // A colour code shows whole.
    const int colourWidth = grid_->GetTextExtent("#000000").x + padding;
    int lines = 1;
    for (int k = 0; k < Design::DesignKeyCount; ++k) {
        grid_->SetColLabelValue(k, labels[k]);
        int width = FromDIP(k == Column::Name ? 100 : k < Column::SeparatorPicture ? 60 : 200);
        if (k >= Column::FontColour && k <= Column::DecorationColour)
            width = std::max(width, colourWidth);
        for (const wxString& line : wxSplit(labels[k], '\n', '\0')) {
            int lineWidth = 0;
            grid_->GetTextExtent(line, &lineWidth, nullptr, nullptr, nullptr, &labelFont);
            width = std::max(width, lineWidth + padding);
        }
        grid_->SetColSize(k, width);
        lines = std::max(lines, static_cast<int>(labels[k].Freq('\n')) + 1);
    }
    // Labels of two lines show both.
    grid_->SetColLabelSize(lines * grid_->GetCharHeight() + FromDIP(8));
}

void P_DesignEditer::LoadDesignTable()
{
    grid_->DeleteAllRows();
    const wxArrayString lines = index_.ReadUserDesigns();
    SetUpTableColumns();
    grid_->AppendRows(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        SetRow(static_cast<int>(i), DesignRows::FromLine(index_, lines[i]));
    grid_->FitRowLabels();
    selectedRow_ = -1;
}

void P_DesignEditer::SetRow(int row, const DesignValues& values)
{
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        grid_->SetCellValue(row, k, values[k]);
}

std::vector<DesignValues> P_DesignEditer::TableRows()
{
    const TextListModel& cells = grid_->Cells();
    std::vector<DesignValues> rows(cells.RowCount());
    for (int row = 0; row < cells.RowCount(); ++row)
        for (int k = 0; k < Design::DesignKeyCount; ++k)
            rows[row][k] = cells.Cell(row, k);
    return rows;
}

bool P_DesignEditer::CheckStorable(const DesignValues& values)
{
    const int column = DesignRows::FindUnstorableValue(values);
    if (column < 0)
        return true;
    // TRANSLATORS: %s is the value the user typed.
    wxMessageBox(wxString::Format(_("A design cannot hold \",\" or \"=\".\nPlease change \"%s\"."), values[column]),
                 _("Design editor"), wxOK | wxICON_WARNING, this);
    return false;
}

// Nothing is written unless every row can be stored and the file as it
// stands could be read: a file whose designs were never shown is kept.
bool P_DesignEditer::SaveDesignTable()
{
    const std::vector<DesignValues> rows = TableRows();
    for (const DesignValues& row : rows)
        if (!CheckStorable(row))
            return false;
    if (!index_.WriteUserDesigns(DesignRows::Compose(index_, rows))) {
        // TRANSLATORS: %s is the path of the design file.
        wxMessageBox(WithFileRefusal(wxString::Format(_("The designs could not be saved to %s.\nThe file stays as "
                                                        "it was."),
                                                      index_.userDesignFilePath),
                                     index_.userDesignFilePath),
                     _("Design editor"), wxOK | wxICON_ERROR, this);
        return false;
    }
    return true;
}

void P_DesignEditer::OnRowClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    if (row < 0 || row >= grid_->GetNumberRows())
        return;
    EnableRowButtons(true);
    // The cursor follows, so that typing edits the clicked cell.
    if (event.GetCol() >= 0)
        grid_->SetGridCursor(row, event.GetCol());
    grid_->SelectRow(row);
    selectedRow_ = row;
}

void P_DesignEditer::OnRowDoubleClick(wxGridEvent& event)
{
    designChoice_->SetSelection(0);
    const int row = event.GetRow();
    if (row < 0 || row >= grid_->GetNumberRows())
        return;
    // The row stays chosen for "Override on DB", as after the click
    // that began the double click.
    grid_->SelectRow(row);
    selectedRow_ = row;
    EnableRowButtons(true);
    ShowDesign(TableRows()[row]);
}

void P_DesignEditer::OnOverrideOnDb()
{
    if (!grid_->IsChosen(selectedRow_))
        return;
    // The kinds as the design stands, the rest as the fields show it.
    DesignValues values = current_;
    for (int k = 0; k < Design::DesignKeyCount; ++k)
        if (Field(static_cast<Column>(k)))
            values[k] = Field(static_cast<Column>(k))->GetValue();
    if (CheckStorable(values))
        SetRow(selectedRow_, values);
}

void P_DesignEditer::OnSaveInDb()
{
    TakeFieldTexts();
    if (!CheckStorable(current_))
        return;
    grid_->AppendRows(1);
    SetRow(grid_->GetNumberRows() - 1, current_);
    grid_->FitRowLabels();
}

void P_DesignEditer::OnDeleteFromDb()
{
    if (!grid_->IsChosen(selectedRow_))
        return;
    grid_->DeleteRow(selectedRow_);
    EnableRowButtons(false);
}

void P_DesignEditer::OnSaveFile()
{
    SaveDesignTable();
}

void P_DesignEditer::OnSaveFileAndClose()
{
    if (SaveDesignTable())
        OnCancel();
}

// However the dialog ends, its run ends with the cancel code; the opener
// reads resultFlag.
void P_DesignEditer::OnCancel()
{
    EndDialog(wxID_CANCEL);
}

void P_DesignEditer::OnCurrentSetting()
{
    // The settings keep no design name, so only the other values must fit.
    DesignValues stored = current_;
    stored[Column::Name].clear();
    if (!CheckStorable(stored))
        return;
    if (!index_.WriteSettingLines(DesignRows::SettingLines(current_))) {
        wxMessageBox(_("The design could not be stored in the settings."), _("Design editor"), wxOK | wxICON_ERROR,
                     this);
        return;
    }
    resultFlag = true;
}

void P_DesignEditer::OnSeparatorKind(const wxString& kind)
{
    current_[Column::SeparatorKind] = kind;
    ShowSeparatorKind();
    RefreshPreview();
}

void P_DesignEditer::OnDecoration(bool ticked)
{
    current_[Column::Decoration] = SettingsKeys::YesNo::Of(ticked);
    ShowDecoration();
    RefreshPreview();
}

void P_DesignEditer::OnBackgroundKind(const wxString& kind)
{
    current_[Column::BackgroundKind] = kind;
    ShowBackgroundKind();
    RefreshPreview();
}

void P_DesignEditer::OnSystemDesign()
{
    EnableRowButtons(false);
    grid_->ClearSelection();
    if (designChoice_->GetSelection() <= 0)
        return;
    const wxString line = DesignRows::FindByName(index_, systemDesigns_, designChoice_->GetStringSelection());
    if (!line.empty())
        ApplyDesignLine(line);
}
