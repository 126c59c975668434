#ifndef QUENVAR_BATCH_BATCHCELLEDITING_H
#define QUENVAR_BATCH_BATCHCELLEDITING_H

#include "services/BatchPictureChanges.h"
#include "services/Index.h"

class PX_Edit;

// A right click on a cell of the batch editor opens the editor of its
// column: the removal question (ID), the date, weather, diary text,
// keyword, hyperlink, position and picture dialogs. Every change stays in
// the grid until the rows are saved: a new picture in its row, the stored
// pictures that go in `Pictures()`.
class BatchCellEditing {
public:
    // Handles the editor's cell right clicks.
    explicit BatchCellEditing(PX_Edit& editor);

    void EditCell(int row, int column);
    BatchPictureChanges& Pictures() { return pictures_; }

    // Whether the row's display copy is large enough to stand centred.
    bool HasLargePicture(int row);

private:
    void RemoveEntry(int row);
    void EditDate(int row);
    void EditWeather(int row);
    void EditDiary(int row);
    void EditKeywords(int row);
    void EditHyperlink(int row);
    void EditPosition(int row);
    void EditPicture(int row);
    // The files the other rows' new pictures will have.
    wxArrayString NewPicturePathsBesides(int row);
    // The picture folder of the year of the row's date.
    wxString PictureFolder(int row);

    PX_Edit& editor_;
    Index index_;
    BatchPictureChanges pictures_;
};

#endif
