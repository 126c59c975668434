#ifndef QUENVAR_BATCH_PX_EDIT_H
#define QUENVAR_BATCH_PX_EDIT_H

#include "batch/BatchRow.h"
#include "services/EntrySaveRefusal.h"
#include "services/Index.h"
#include "services/View.h"

#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class BatchCellEditing;
class BatchGridTable;
class BatchSearchCommands;
class BatchMonthLists;
class wxButton;
class wxCloseEvent;
class wxComboBox;
class wxCommandEvent;
class wxGrid;
class wxGridEvent;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

// The batch editor: the records of one month file (month mode) or of every
// month file of one year (year mode) of the current diary as the rows of
// one grid, kept there until Save writes them back. While it is open no
// entry is saved elsewhere (EditModeGuard finds it by its window name).
class PX_Edit : public wxFrame {
public:
    PX_Edit(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
    ~PX_Edit() override;

    // --- What is loaded ---
    bool IsSingleFile() const { return singleFile_; }
    // The month file (month mode) or the year (year mode) loaded last.
    const wxString& LoadKey() const { return loadKey_; }
    int LoadedRowCount() const { return loadedRowCount_; }
    wxComboBox* YearList() const { return yearList_; }
    wxComboBox* MonthList() const { return monthList_; }
    // Loads a listed year or month file, asking first about unsaved edits,
    // as choosing it in its list does. False when the user's save failed
    // and the rows stay.
    bool ChooseYear(int position);
    bool ChooseMonth(int position);

    // --- The rows ---
    wxGrid* Grid() const { return grid_; }
    int RowCount() const;
    const BatchRow& Row(int row) const;
    const BatchRow::Cells& RowCells(int row) const;
    // Cell changes go through the grid's table, so the grid shows them.
    void SetRowCells(int row, const BatchRow::Cells& cells);
    void SetCell(int row, int column, const wxString& text);
    // The new picture the row's record names, made when the rows are saved.
    void SetRowPicture(int row, const PendingPicture& picture);
    // The row's record is rebuilt from all its cells at the next save.
    void MarkRowChanged(int row);
    // Takes the row out of the grid: its record is not written back.
    void RemoveRow(int row);
    // The row as a record line (no line end) and as EntryFieldLines.
    wxString RowRecordLine(int row);
    wxArrayString RowEntryLines(int row);
    // One line per record row, in grid order.
    wxArrayString CollectRecordLines();

    // --- Edits that wait for Save ---
    // Sets the edited flag; `showMarker` also shows the edited marker.
    void MarkDataEdited(bool showMarker);
    // An image file of a loaded entry was removed or renamed.
    void MarkImageRemoved() { imageRemoved_ = true; }
    // Whether anything would be lost without a save: a flag set, a cell
    // typed (an open cell editor included), a row removed.
    bool HasUnsavedEdits();

    // --- Controls other parts of the window use ---
    wxRadioButton* DiaryUnit() const { return diaryUnit_; }
    wxRadioButton* KeywordUnit() const { return keywordUnit_; }
    wxTextCtrl* SearchField() const { return searchField_; }
    wxTextCtrl* ReplaceField() const { return replaceField_; }
    wxButton* SearchButton() const { return searchButton_; }
    wxButton* ReplaceButton() const { return replaceButton_; }
    wxRadioButton* SortById() const { return sortById_; }
    wxRadioButton* SortByDate() const { return sortByDate_; }
    // What a right click on a cell does.
    void SetCellRightClickHandler(std::function<void(wxGridEvent&)> handler);
    // Status field 0: messages.
    void SetStatusMessage(const wxString& text);

    // What a right click on each column's cells opens.
    BatchCellEditing& CellEditing() const { return *cellEditing_; }

    // --- Saving ---
    // Writes the rows back; false, with the user told why, when nothing
    // was written.
    bool SaveRecords();

    // Status-bar fields.
    enum StatusField { MessageField, ModeField, EditedField, StatusFieldCount };

private:
    void BuildControls();
    wxSizer* BuildSearchBox(wxWindow* panel);
    wxSizer* BuildSortBox(wxWindow* panel);
    wxSizer* BuildBottomRow(wxWindow* panel);
    void SetUpGrid();

    // Lists and loading.
    void FillLists();
    // The months and years with their counts as the diary holds them now.
    void ListMonths();
    void LoadRecords(const wxString& key);
    bool ChooseLoad(bool yearMode, const wxString& key);
    void OnYearSelected(wxCommandEvent& event);
    void OnMonthSelected(wxCommandEvent& event);
    // The selections as they stand for the load in force.
    void ShowLoadInLists();

    // Commands.
    void OnSort(wxCommandEvent& event);
    void OnLabelClick(wxGridEvent& event);
    void OnLabelDoubleClick(wxGridEvent& event);
    void OnCellRightClick(wxGridEvent& event);
    // Typed text the cell cannot hold is refused: the cell keeps its value
    // and the user is told, once the grid has closed the cell's editor.
    void OnCellChanging(wxGridEvent& event);
    void OnCellChanged(wxGridEvent& event);
    void ShowRefusal();
    // Takes what is being typed into a cell; false, with the user told,
    // when the typed text was refused.
    bool CommitCellEdit();

    // Saving and closing.
    // Asks about unsaved edits (Yes / No, and Cancel when `mayCancel`);
    // true when the window may drop its rows: saved, or discarded.
    bool ConfirmUnsavedEdits(bool mayCancel);
    void ClearEdits();
    // Why a save wrote nothing; None stands for a row whose date names no
    // month.
    wxString FailureText(const EntrySaveRefusal& refusal) const;
    void OnSave(wxCommandEvent& event);
    void OnSaveAndClose(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    Index index_;
    // Reads and builds the rows' record lines. Windows reach the model
    // through Index, but Index builds a model object (reading current.cfg)
    // for each call, and a load or save splits and builds thousands of
    // record lines; this one object, made with the window, serves them all.
    // The diary it reads is the one the window opened on (diaryFolder_).
    View model_;
    // The diary the rows belong to: a save into another diary is refused.
    wxString diaryFolder_;
    wxString language_;
    std::unique_ptr<BatchMonthLists> lists_;
    wxString loadKey_;
    bool singleFile_ = false;
    int loadedRowCount_ = 0;
    // The month files loaded and the lines each held when read or saved.
    wxArrayString loadedFiles_;
    std::map<wxString, wxArrayString> readLines_;
    bool imageRemoved_ = false;
    bool dataEdited_ = false;
    // Why typed text was refused, until the user is told.
    wxString refusal_;
    std::function<void(wxGridEvent&)> cellRightClick_;
    std::unique_ptr<BatchSearchCommands> searchCommands_;
    std::unique_ptr<BatchCellEditing> cellEditing_;

    wxGrid* grid_ = nullptr;
    BatchGridTable* table_ = nullptr;
    wxRadioButton* diaryUnit_ = nullptr;
    wxRadioButton* keywordUnit_ = nullptr;
    wxTextCtrl* searchField_ = nullptr;
    wxTextCtrl* replaceField_ = nullptr;
    wxButton* searchButton_ = nullptr;
    wxButton* replaceButton_ = nullptr;
    wxRadioButton* sortById_ = nullptr;
    wxRadioButton* sortByDate_ = nullptr;
    wxComboBox* yearList_ = nullptr;
    wxComboBox* monthList_ = nullptr;
};

#endif
