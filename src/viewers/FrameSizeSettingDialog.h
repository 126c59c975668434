#ifndef QUENVAR_VIEWERS_FRAMESIZESETTINGDIALOG_H
#define QUENVAR_VIEWERS_FRAMESIZESETTINGDIALOG_H

#include "common/CurrentFrameSize.h"
#include "common/SettingDialogShell.h"
#include "services/Index.h"

class wxButton;
class wxTextCtrl;

// The settings dialog of a viewer whose only setting is its frame size (the
// multi viewer and the text viewer). It writes nothing: the viewer stores
// and applies `resultLines` when `resultFlag` is set. What is typed is
// handed back as typed.
class FrameSizeSettingDialog : public SettingDialogShell {
public:
    ~FrameSizeSettingDialog() override;

    // Fills the two fields from the viewer's settings lines (a field whose
    // key no line holds is emptied) and takes the present size from the
    // "Current_FrameSize" lines.
    void LoadSettingLines(const wxArrayString& lines);

    wxTextCtrl* WidthField() const { return widthField_; }
    wxTextCtrl* HeightField() const { return heightField_; }
    wxButton* CurrentSizeButton() const { return currentSizeButton_; }

protected:
    struct Kind {
        const char* widthKey;   // e.g. "MultiViewer_FrameSizeWidth"
        const char* heightKey;
        wxString pageLabel;
    };
    FrameSizeSettingDialog(wxWindow* parent, const Kind& kind);

private:
    void ShowDefaults() override;
    // The width and the height line, in this order.
    wxArrayString MakeResultLines() override;

    Kind kind_;
    Index index_;
    CurrentFrameSize current_;
    wxTextCtrl* widthField_ = nullptr;
    wxTextCtrl* heightField_ = nullptr;
    wxButton* currentSizeButton_ = nullptr;
};

#endif
