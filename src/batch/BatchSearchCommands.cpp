/*
 * Runs BatchSearch over the editor's rows when a button is pressed and shows the outcome by cell
 * colours and a status message. Column and search mode both come from the same radio button, read
 * once per run, so they agree for all rows. Search only colours cells, while Replace also writes
 * the new text and reports the data as edited.
 */
#include "batch/BatchSearchCommands.h"

#include "batch/BatchSearch.h"
#include "batch/PX_Edit.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

const char* const BatchSearchCommands::FoundColour = "#C8D1FF";
const char* const BatchSearchCommands::ReplacedColour = "#FEE2E8";
const char* const BatchSearchCommands::ClearedColour = "#FFFFFF";

BatchSearchCommands::BatchSearchCommands(PX_Edit& editor) : editor_(editor)
{
    // The handlers capture this object, so it must stay alive and in place as long as the buttons
    // can send events.
    editor_.SearchButton()->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Search(); });
    editor_.ReplaceButton()->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Replace(); });
}

int BatchSearchCommands::SearchedColumn() const
{
    return editor_.KeywordUnit()->GetValue() ? BatchRow::Keyword : BatchRow::Diary;
}

void BatchSearchCommands::Mark(int row, int column, const char* colour)
{
    editor_.Grid()->SetCellBackgroundColour(row, column, wxColour(colour));
    // Setting the colour does not repaint the cell by itself.
    editor_.Grid()->RefreshBlock(row, column, row, column);
}

void BatchSearchCommands::Search()
{
    const int rows = editor_.RowCount();
    // Both columns are cleared because the last search may have been in the other mode. This comes
    // before the empty test, so searching for nothing removes the marks.
    for (int row = 0; row < rows; ++row) {
        Mark(row, BatchRow::Diary, ClearedColour);
        Mark(row, BatchRow::Keyword, ClearedColour);
    }
    editor_.SetStatusMessage(wxString());
    const int column = SearchedColumn();
    const BatchSearch search(editor_.SearchField()->GetValue(), column == BatchRow::Keyword);
    if (search.IsEmpty())
        return;
    int found = 0;
    for (int row = 0; row < rows; ++row) {
        if (search.Matches(editor_.Row(row).Cell(column))) {
            Mark(row, column, FoundColour);
            // Counts rows, not occurrences: a cell with three matches adds one.
            ++found;
        }
    }
    editor_.SetStatusMessage(found > 0 ? wxString::Format("%d", found) + _(" : It was to find the ID")
                                       : _("The search was not found"));
}

void BatchSearchCommands::Replace()
{
    editor_.SetStatusMessage(wxString());
    const int column = SearchedColumn();
    const BatchSearch search(editor_.SearchField()->GetValue(), column == BatchRow::Keyword);
    if (search.IsEmpty())
        return;
    const wxString replacement = editor_.ReplaceField()->GetValue();
    int replaced = 0;
    // Earlier marks are not cleared here: a replaced cell takes the new colour, and the rest keep
    // theirs until the next Search.
    for (int row = 0; row < editor_.RowCount(); ++row) {
        bool matched = false;
        const wxString text = search.Replace(editor_.Row(row).Cell(column), replacement, matched);
        if (!matched)
            continue;
        editor_.SetCell(row, column, text);
        Mark(row, column, ReplacedColour);
        ++replaced;
    }
    if (replaced == 0) {
        editor_.SetStatusMessage(column == BatchRow::Keyword ? _("Replacement could not be")
                                                             : _("The replacement was not found"));
        return;
    }
    editor_.SetStatusMessage(wxString::Format("%d", replaced) + _(" : It was to replace the ID"));
    // Reached only after at least one replacement, so a vain attempt leaves the edited state as it
    // was.
    editor_.MarkDataEdited(true);
}
