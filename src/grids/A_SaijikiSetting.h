#ifndef QUENVAR_GRIDS_A_SAIJIKISETTING_H
#define QUENVAR_GRIDS_A_SAIJIKISETTING_H

#include "common/CurrentFrameSize.h"
#include "common/SettingDialogShell.h"
#include "services/Index.h"

class wxButton;
class wxTextCtrl;

// The almanac's settings: its frame size, its cell size and how many years
// it shows, as five text fields. It writes nothing: the almanac stores and
// applies `resultLines` when `resultFlag` is set. What is typed is handed
// back as typed.
class A_SaijikiSetting : public SettingDialogShell {
public:
    enum Field { FrameWidth, FrameHeight, CellWidth, CellHeight, Period, FieldCount };

    A_SaijikiSetting(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);
    ~A_SaijikiSetting() override;

    // Fills the fields from the almanac's settings lines and its present
    // size (the "Current_FrameSize" lines); a field whose key no line holds
    // is emptied.
    void LoadSettingLines(const wxArrayString& lines);

    wxTextCtrl* FieldCtrl(Field field) const { return fields_[field]; }
    wxButton* CurrentSizeButton() const { return currentSizeButton_; }

private:
    wxSizer* BuildFrameBox(wxWindow* page);
    wxSizer* BuildBox(wxWindow* page, const wxString& title, std::initializer_list<Field> fields, bool labelled);

    void ShowDefaults() override;
    // The five "Saijiki_" lines, in field order.
    wxArrayString MakeResultLines() override;

    Index index_;
    CurrentFrameSize current_;
    wxTextCtrl* fields_[FieldCount] = {};
    wxButton* currentSizeButton_ = nullptr;
};

#endif
