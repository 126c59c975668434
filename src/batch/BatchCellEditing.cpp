/*
 * Turns a right click on a grid cell into the dialog of its column. The dialogs share one path:
 * open, leave the cells alone if the answer was not accepted, otherwise set the cells and call
 * MarkDataEdited. No file is deleted or written here: paths of pictures to delete collect in
 * pictures_, and a new picture waits in its row as a PendingPicture.
 */
#include "batch/BatchCellEditing.h"

#include "batch/EditJournal.h"
#include "batch/EditKeyword.h"
#include "batch/EditPhotoPosition.h"
#include "batch/P_EditPhoto.h"
#include "batch/PX_Edit.h"
#include "batch/VelmoraHyperlink.h"
#include "editor/EditDateTime.h"
#include "services/MemoPictureRules.h"
#include "editor/MemoWeather.h"
#include "services/View.h"

#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include <algorithm>

BatchCellEditing::BatchCellEditing(PX_Edit& editor) : editor_(editor)
{
    // The handler holds a pointer to this object, so the object must live as long as the editor
    // can still report right clicks.
    editor_.SetCellRightClickHandler([this](wxGridEvent& event) { EditCell(event.GetRow(), event.GetCol()); });
}

void BatchCellEditing::EditCell(int row, int column)
{
    editor_.SetStatusMessage(wxString());
    // The column needs no such test: a number without a case ends in default and does nothing.
    if (row < 0 || row >= editor_.RowCount())
        return;
    switch (column) {
    case BatchRow::Id: RemoveEntry(row); break;
    case BatchRow::Time: EditDate(row); break;
    case BatchRow::Weather: EditWeather(row); break;
    case BatchRow::Diary: EditDiary(row); break;
    case BatchRow::Keyword: EditKeywords(row); break;
    case BatchRow::Hyperlink: EditHyperlink(row); break;
    case BatchRow::Position: EditPosition(row); break;
    case BatchRow::Image:
    case BatchRow::ImageOrg: EditPicture(row); break;
    default: break;  // the theme is typed into its cell
    }
}

wxString BatchCellEditing::PictureFolder(int row)
{
    return index_.GetImageFolder(editor_.Row(row).Cell(BatchRow::Time));
}

// The entry leaves the grid now; its pictures go when the rows are saved,
// so closing without saving keeps both.
void BatchCellEditing::RemoveEntry(int row)
{
    // TRANSLATORS: %s is the entry's ID, put right before the question.
    const wxString question = wxString::Format(_("%sRemove it. Are you ready?"), editor_.Row(row).Cell(BatchRow::Id));
    wxMessageDialog ask(&editor_, question, _("Remove:Edit"), wxOK | wxCANCEL);
    if (ask.ShowModal() != wxID_OK)
        return;
    // The folder and the names are read before RemoveRow, since afterwards the same index means
    // the next row or none.
    const wxString folder = PictureFolder(row);
    for (const int column : {BatchRow::Image, BatchRow::ImageOrg}) {
        const wxString name = editor_.Row(row).Cell(column);
        // A name with a path separator is no plain file name within the folder, so such a picture
        // is not marked for removal; nor is a file that does not exist.
        if (!name.empty() && !name.Contains(index_.separatorText) && wxFileExists(folder + name))
            pictures_.RemoveWhenSaved(folder + name);
    }
    editor_.MarkImageRemoved();
    editor_.RemoveRow(row);
    editor_.MarkDataEdited(false);
}

// A date in another month or year moves the entry when the rows are saved,
// with its pictures.
void BatchCellEditing::EditDate(int row)
{
    EditDateTime dialog(editor_.Row(row).Cell(BatchRow::Time), &editor_);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    editor_.MarkDataEdited(false);
    // "Release" is an answer of the dialog and no date, so the cell keeps its time.
    if (dialog.resultText != "Release")
        editor_.SetCell(row, BatchRow::Time, dialog.resultText);
}

void BatchCellEditing::EditWeather(int row)
{
    MemoWeather picker(&editor_);
    picker.ShowModal();
    if (!picker.resultFlag)
        return;
    editor_.SetCell(row, BatchRow::Weather, index_.GetWeatherName(picker.resultCode));
    editor_.MarkDataEdited(false);
}

void BatchCellEditing::EditDiary(int row)
{
    EditJournal dialog(editor_.Row(row).Cell(BatchRow::Diary), &editor_);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    editor_.SetCell(row, BatchRow::Diary, dialog.resultText);
    editor_.MarkDataEdited(false);
}

void BatchCellEditing::EditKeywords(int row)
{
    EditKeyword dialog(&editor_);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // With any scope but "Only" the new keywords replace those of all rows; they are not added to
    // them.
    if (dialog.scope == "Only") {
        editor_.SetCell(row, BatchRow::Keyword, dialog.resultText);
    } else {
        for (int each = 0; each < editor_.RowCount(); ++each)
            editor_.SetCell(each, BatchRow::Keyword, dialog.resultText);
    }
    editor_.MarkDataEdited(false);
}

void BatchCellEditing::EditHyperlink(int row)
{
    VelmoraHyperlink dialog(editor_.Row(row).Cell(BatchRow::Hyperlink), &editor_);
    dialog.ShowModal();
    if (!dialog.changed)
        return;
    editor_.SetCell(row, BatchRow::Hyperlink, dialog.resultField);
    editor_.MarkDataEdited(false);
}

// A pending picture has no display copy on disk yet, so its size is worked out from the source,
// limited to displaySize: a source of 3000 with a displaySize of 640 is judged as 640, while one
// of 400 stays 400. A stored picture is measured from its file. An empty name, or one with a path
// separator, counts as not large.
bool BatchCellEditing::HasLargePicture(int row)
{
    const PendingPicture& pending = editor_.Row(row).Picture();
    if (pending.IsSet())
        return MemoPictureRules::IsLarge(std::min(index_.GetImageMaxSide(pending.source), pending.displaySize));
    const wxString name = editor_.Row(row).Cell(BatchRow::Image);
    if (name.empty() || name.Contains(index_.separatorText))
        return false;
    return MemoPictureRules::IsLarge(index_.GetImageMaxSide(PictureFolder(row) + name));
}

void BatchCellEditing::EditPosition(int row)
{
    EditPhotoPosition dialog(editor_.Row(row).Cell(BatchRow::Position), HasLargePicture(row), &editor_);
    dialog.ShowModal();
    if (!dialog.resultFlag)
        return;
    // Each row is judged by its own picture: a large one gets "C" whatever was chosen, so applying
    // to all rows can leave different positions.
    const auto apply = [&](int each) {
        editor_.SetCell(each, BatchRow::Position, HasLargePicture(each) ? wxString("C") : dialog.position);
    };
    if (dialog.scope == "Only") {
        apply(row);
    } else {
        for (int each = 0; each < editor_.RowCount(); ++each)
            apply(each);
    }
    editor_.MarkDataEdited(false);
}

// A look at the disk would not show that these names are taken, because the files are made only by
// the save. The row itself is left out, as its own pending picture is the one being edited.
wxArrayString BatchCellEditing::NewPicturePathsBesides(int row)
{
    wxArrayString paths;
    for (int each = 0; each < editor_.RowCount(); ++each) {
        const PendingPicture& pending = editor_.Row(each).Picture();
        if (each == row || !pending.IsSet())
            continue;
        const wxString folder = PictureFolder(each);
        paths.Add(folder + pending.image);
        if (pending.withOrg)
            paths.Add(folder + pending.imageOrg);
    }
    return paths;
}

// The new picture waits in the row: the save that writes the row makes its
// files, so closing without saving leaves the diary as it was.
void BatchCellEditing::EditPicture(int row)
{
    P_EditPhoto dialog(&editor_);
    dialog.AvoidPaths(NewPicturePathsBesides(row));
    dialog.LoadRecord(editor_.RowRecordLine(row), editor_.Row(row).Picture());
    dialog.ShowModal();
    if (!dialog.saved) {
        if (editor_.HasUnsavedEdits())
            editor_.MarkDataEdited(true);
        return;
    }
    for (const wxString& path : dialog.removeWhenSaved)
        pictures_.RemoveWhenSaved(path);
    const View model;
    // Only the cells are taken from this temporary row, so the empty month file name given to it
    // does not reach the grid.
    editor_.SetRowCells(row, BatchRow::FromRecord(model, dialog.resultRecord, wxString()).AllCells());
    editor_.SetRowPicture(row, dialog.picture);
    if (dialog.imageRemoved)
        editor_.MarkImageRemoved();
    editor_.MarkDataEdited(true);
}
