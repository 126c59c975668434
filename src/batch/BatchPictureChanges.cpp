/*
 * Keeps four lists of picture paths and settles them once the outcome of the save is known.
 * MoveWithEntries comes before the month files are written, and the rows it returns are the ones
 * to write; Saved or SaveFailed must then follow. The destructor acts as Discarded, so after
 * Saved, which empties the lists, it deletes nothing.
 */
#include "batch/BatchPictureChanges.h"

#include "batch/BatchSavePlan.h"
#include "services/Index.h"

#include <wx/filefn.h>
#include <wx/log.h>

BatchPictureChanges::~BatchPictureChanges()
{
    Discarded();
}

void BatchPictureChanges::RemoveWhenSaved(const wxString& path)
{
    removeWhenSaved_.Add(path);
}

void BatchPictureChanges::AddedUntilSaved(const wxString& path)
{
    addedUntilSaved_.Add(path);
}

std::vector<BatchRow> BatchPictureChanges::MoveWithEntries(Index& index, const View& model,
                                                           const std::vector<BatchRow>& rows)
{
    std::vector<BatchRow> moved = rows;
    for (BatchRow& row : moved) {
        const wxString home = BatchSavePlan::HomeOf(model, row);
        if (!row.IsRecord() || row.MonthFile().empty() || home.empty() || home == row.MonthFile())
            continue;
        const wxString oldFolder = index.GetImageFolder(row.MonthFile());
        const wxString id = row.Cell(BatchRow::Id);
        const wxString time = row.Cell(BatchRow::Time);
        const wxString year = home.Left(4);
        index.MakeFolder(index.GetYearFolderPath(year) + index.separatorText);
        index.MakeFolder(index.GetYearImageFolderPath(year) + index.separatorText);
        for (const int column : {BatchRow::Image, BatchRow::ImageOrg}) {
            const wxString name = row.Cell(column);
            if (name.empty() || name.Contains(index.separatorText) || !wxFileExists(oldFolder + name))
                continue;
            const wxString target = column == BatchRow::Image ? index.BuildLinImagePath(id, time, name)
                                                              : index.BuildOrgImagePath(id, time, name);
            if (target.empty() || target == oldFolder + name)
                continue;
            wxLogNull quiet;
            // An existing file at the target is not overwritten. The row then keeps its old name
            // and neither list gets an entry, so Saved does not delete the picture it still uses.
            if (wxFileExists(target) || !wxCopyFile(oldFolder + name, target, false))
                continue;
            movedFrom_.Add(oldFolder + name);
            movedTo_.Add(target);
            row.SetCell(column, target.AfterLast(index.separatorChar));
        }
    }
    return moved;
}

void BatchPictureChanges::RemoveFiles(wxArrayString& paths)
{
    wxLogNull quiet;
    for (const wxString& path : paths)
        if (wxFileExists(path))
            wxRemoveFile(path);
    // The list is emptied even if a file could not be deleted, so that path is not tried again.
    paths.clear();
}

void BatchPictureChanges::Saved()
{
    RemoveFiles(movedFrom_);
    movedTo_.clear();
    RemoveFiles(removeWhenSaved_);
    // Without this the destructor would delete pictures that the saved rows now use.
    addedUntilSaved_.clear();
}

// The lists of pictures to remove and of pictures added are kept, so the same edits can be saved
// again or discarded.
void BatchPictureChanges::SaveFailed()
{
    RemoveFiles(movedTo_);
    movedFrom_.clear();
}

void BatchPictureChanges::Discarded()
{
    SaveFailed();
    RemoveFiles(addedUntilSaved_);
    removeWhenSaved_.clear();
}
