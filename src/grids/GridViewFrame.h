#ifndef QUENVAR_GRIDS_GRIDVIEWFRAME_H
#define QUENVAR_GRIDS_GRIDVIEWFRAME_H

#include "common/CellLineWrap.h"
#include "common/SearchChoice.h"
#include "grids/GridCellTable.h"
#include "grids/GridOpeners.h"
#include "grids/GridViewSettings.h"
#include "services/Index.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

class Config;
class DiaryReadAhead;
class GridSettingDialog;
class SearchDialog;
class wxGrid;
class wxGridEvent;

// What the three grid views share: a grid over the diary's entries that
// fills the frame, a toolbar of commands, a two-field status bar, the
// loader that reads the whole diary, three searches whose results replace
// what the grid shows, the settings with the dialog that changes them, and
// the windows a left and a right click on a cell open. A view fills its
// grid from the shown list: the search results while searching, else all
// records.
class GridViewFrame : public wxFrame, protected GridCellTable::Source {
public:
    enum Command {
        CmdEnd, CmdSimpleSearch, CmdAdvancedSearch, CmdOneClickSearch, CmdClearSearch, CmdUpdateDiary,
        CmdFullYearCompression, CmdSetting, CommandCount
    };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    // The settings keys every view has, first in its list of keys in this
    // order; a view's own keys follow.
    enum SharedSetting { FrameWidth, FrameHeight, CellColour, LeftClick, RightClick, SharedSettingCount };

    ~GridViewFrame() override;

    wxGrid* Grid() const { return grid_; }
    const RecordLines& ShownList() const { return searching_ ? searchResults_ : allRecords_; }
    bool Searching() const { return searching_; }
    const wxString& Criteria() const { return search_.Text(); }
    // A window that a click of the left or the right button opened.
    wxFrame* Opened(bool left, GridOpeners::Kind kind) const { return Openers(left).Open(kind); }

protected:
    GridViewFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& panelName,
                  bool layoutTool, std::vector<const char*> settingKeys);

    // Reads the settings and the diary; the last step of a view's
    // constructor. `required` is a key whose value must be set after the
    // settings are read, else the built-in defaults are applied. The
    // records come from `ahead` where it has them.
    void Start(const wxString& windowName, const char* required, DiaryReadAhead* ahead = nullptr);

    // Takes the view's own values from `settings_` once new lines are
    // applied; nothing is redrawn.
    virtual void TakeSettings() {}
    // Fills the grid from the shown list.
    virtual void Redraw() = 0;
    // The view's own settings dialog, for "Setting" to run.
    virtual std::unique_ptr<GridSettingDialog> MakeSettingDialog() = 0;
    // A single click of the left or the right button on a cell.
    virtual void RunCellAction(int row, int column, bool left) = 0;
    virtual void OnFullYearCompression(wxCommandEvent& event);

    void LoadDiary(DiaryReadAhead* ahead = nullptr);
    // What a click of the left or the right button opens, as the settings
    // say (a GridOpeners kind).
    int ClickKind(bool left) const;
    // Tells the grid the layout's new shape and sizes.
    void Reshape(int columnWidth, int rowHeight);
    // The height of a cell that shows `lines` lines of text whole.
    int LinesHeight(int lines) const;
    // Lines of at most `characters` characters that show whole in a column
    // `columnWidth` pixels wide, measured in the cells' font.
    CellLineWrap::LineFit CellLineFit(int characters, int columnWidth) const;
    // Draws the cells again with the colours the layout gives them now.
    void RefreshCells();
    GridOpeners& Openers(bool left) { return left ? leftOpeners_ : rightOpeners_; }
    const GridOpeners& Openers(bool left) const { return left ? leftOpeners_ : rightOpeners_; }
    // What the open windows are given: the text viewer's text and the
    // status of an action.
    void ShowStatus(const wxString& text, int field = 0);
    // The shown list's records at the positions, in their order.
    wxArrayString RecordsAt(const std::vector<int>& positions) const;

    Index index_;
    // Reads the fields of the cells' records. Windows reach the model
    // through Index, but Index builds a model object (reading current.cfg)
    // for each call, and every cell drawn reads fields; field reads need no
    // diary, so this one object, made with the window, serves them all.
    std::unique_ptr<Config> model_;
    GridViewSettings settings_;
    wxString diaryFolder_;
    wxArrayString viewSettings_;
    RecordLines allRecords_;
    RecordLines searchResults_;
    bool searching_ = false;
    // The search last run, kept for the next search dialog.
    SearchChoice search_;
    wxArrayString dialogSettings_;
    GridCellTable* table_ = nullptr;

private:
    void BuildToolBar(bool layoutTool);
    // Takes the settings from lines: the frame's size and the marked
    // cells' colour, then the view's own values.
    void ApplySettingLines(const wxArrayString& lines);
    // Shows search results, or says that nothing was found.
    void ShowResults(const RecordLines& results);
    // Ends a search: the grid shows all records again.
    void ShowAllRecords();
    // Runs a search dialog and shows what its search found.
    void RunSearch(SearchDialog& dialog);

    void OnEnd(wxCommandEvent& event);
    void OnSimpleSearch(wxCommandEvent& event);
    void OnAdvancedSearch(wxCommandEvent& event);
    void OnOneClickSearch(wxCommandEvent& event);
    void OnClearSearch(wxCommandEvent& event);
    void OnUpdateDiary(wxCommandEvent& event);
    void OnSetting(wxCommandEvent& event);
    void OnCellLeftClick(wxGridEvent& event);
    void OnCellRightClick(wxGridEvent& event);

    wxWindowID commandIds_[CommandCount];
    wxGrid* grid_ = nullptr;
    GridOpeners leftOpeners_;
    GridOpeners rightOpeners_;
};

#endif
