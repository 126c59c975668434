#ifndef QUENVAR_BATCH_BATCHROW_H
#define QUENVAR_BATCH_BATCHROW_H

#include "services/PendingPicture.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>

class View;

// One entry as a row of the batch editor's grid: ten cells in display form
// (weather by its translated name, keywords each followed by ",", as
// KeywordField writes a cell), the record line it was read from and the
// month file that held it. A row keeps that record line, so a row nobody
// changed is written back byte for byte, and a changed row is rebuilt from
// its changed cells only: a field the display form cannot carry (an unknown
// weather code) survives as long as its cell is left alone.
class BatchRow {
public:
    enum Column { Id, Time, Weather, Theme, Diary, Keyword, Hyperlink, Position, Image, ImageOrg, ColumnCount };
    using Cells = std::array<wxString, ColumnCount>;

    BatchRow() = default;
    BatchRow(const BatchRow&) = default;
    BatchRow& operator=(const BatchRow&) = default;
    // wxString has no move of its own: a moved row swaps its strings, so a
    // year's rows are not copied as their list grows or is sorted.
    BatchRow(BatchRow&& other) noexcept { Swap(other); }
    BatchRow& operator=(BatchRow&& other) noexcept
    {
        Swap(other);
        return *this;
    }
    // The row of a record line (with or without its line end) read from
    // `monthFile`.
    static BatchRow FromRecord(const View& model, const wxString& recordLine, const wxString& monthFile);

    // A field of a record line as its cell shows it, and a cell's text as
    // the record stores it.
    static wxString CellText(const View& model, Column column, const wxString& field);
    static wxString FieldText(const View& model, Column column, const wxString& cell);

    const wxString& Cell(int column) const { return cells_[column]; }
    const Cells& AllCells() const { return cells_; }
    void SetCell(int column, const wxString& text) { cells_[column] = text; }
    void SetCells(const Cells& cells) { cells_ = cells; }

    // A row with an empty ID cell is no record: it is not saved or sorted.
    bool IsRecord() const { return !cells_[Id].empty(); }
    // Whether any cell differs from what the record line gave.
    bool IsChanged() const;
    // Rebuilds the whole record from the cells at the next save, as a row
    // whose every cell was typed anew.
    void MarkChanged() { rebuildAll_ = true; }

    // The record line without its line end: the line as read when the row
    // is unchanged, otherwise built with the changed cells in record form
    // and the other fields as they were stored.
    wxString RecordLine(const View& model) const;
    // The ten EntryFieldLines of that record.
    wxArrayString EntryFieldLines(const View& model) const;

    // The row now stands as `recordLine` in `monthFile`, its cells as they
    // show.
    void MarkSaved(const wxString& recordLine, const wxString& monthFile);

    // The new picture the row's record names, made when the rows are
    // saved; none once saved.
    const PendingPicture& Picture() const { return picture_; }
    void SetPicture(const PendingPicture& picture) { picture_ = picture; }

    const wxString& OriginalRecord() const { return original_; }
    // The month file the row was read from; empty for a row made here.
    const wxString& MonthFile() const { return monthFile_; }

private:
    void Swap(BatchRow& other) noexcept;
    wxString FieldOf(const View& model, Column column) const;

    wxString original_;
    wxString monthFile_;
    Cells loaded_;
    Cells cells_;
    PendingPicture picture_;
    bool rebuildAll_ = false;
};

#endif
