#ifndef QUENVAR_GRIDS_P_SAIJIKI_H
#define QUENVAR_GRIDS_P_SAIJIKI_H

#include "grids/SaijikiSettings.h"
#include "model/AlmanacFile.h"
#include "services/Index.h"

#include <wx/frame.h>

#include <vector>

class TextListTable;
class wxGrid;

// The almanac: free text for each month of a run of years, twelve month
// rows by one column a year, kept in saijiki.dat. The file is read when
// the frame opens and written only by Save, which merges the shown years
// into it. Moving to other years, changing the grid's shape and closing
// ask first when the grid holds edits that are not saved.
class P_Saijiki : public wxFrame {
public:
    P_Saijiki(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
    ~P_Saijiki() override;

    // The toolbar's commands.
    enum Command { CmdEnd, CmdSave, CmdPreviousYear, CmdThisYear, CmdNextYear, CmdSetting, CommandCount };
    wxWindowID CommandId(Command command) const { return commandIds_[command]; }

    // A year column's label: "A.D. 2024", and in Japanese ("ja_JP") a line
    // break and the era year ("令和6年"), or nothing after it for a year
    // before every era.
    static wxString ColumnLabel(int year, const wxString& language, const wxString& eras);

    wxGrid* Grid() const { return grid_; }
    int FirstYear() const { return firstYear_; }
    const wxArrayString& FileLines() const { return fileLines_; }
    // Whether the shown cells differ from what the file holds for them; a
    // cell being edited counts with what was typed.
    bool HasUnsavedEdits();

private:
    using Handler = void (P_Saijiki::*)(wxCommandEvent&);
    static Handler HandlerOf(Command command);
    static int ThisYear();
    void BuildToolBar();

    void InitGrid();
    void ApplySettings(const wxArrayString& lines);
    void BuildMonthRows();
    void ShowYears(int firstYear);
    void Rebuild();
    // The settings' frame height is the least: the frame grows until every
    // month row shows, as far as its display allows.
    void ShowAllMonths();
    std::vector<AlmanacFile::YearColumn> ShownColumns() const;
    void CommitEdit();
    // Writes the shown years into the file; false, with the user told, when
    // nothing was written.
    bool Save();
    // Asks Save / Discard / Cancel when there are unsaved edits; true when
    // the edits may go (saved or discarded).
    bool MayDropEdits();
    void MoveToYear(int firstYear);

    void OnEnd(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnPreviousYear(wxCommandEvent& event);
    void OnThisYear(wxCommandEvent& event);
    void OnNextYear(wxCommandEvent& event);
    void OnSetting(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnFirstShow(wxShowEvent& event);

    Index index_;
    wxString language_;
    SaijikiSettings settings_;
    int firstYear_ = 0;
    wxArrayString fileLines_;
    // False when saijiki.dat exists but could not be read whole: it is
    // then never overwritten.
    bool fileReadable_ = true;
    // Wheel turns smaller than a notch add up.
    int wheelRotation_ = 0;

    wxWindowID commandIds_[CommandCount];
    wxGrid* grid_ = nullptr;
    TextListTable* table_ = nullptr;
};

#endif
