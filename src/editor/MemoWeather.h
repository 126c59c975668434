#ifndef QUENVAR_EDITOR_MEMOWEATHER_H
#define QUENVAR_EDITOR_MEMOWEATHER_H

#include <wx/dialog.h>

#include <vector>

class wxBitmapButton;
class wxButton;
class wxMouseEvent;

// Picks the weather of an entry: one of the thirty weather codes, or none.
// `resultStatus` is "OK" after a choice (then `resultCode` holds the code,
// empty for "Not record the weather"), "Cancel" after Cancel, and empty when
// the window was closed otherwise.
class MemoWeather : public wxDialog {
public:
    MemoWeather(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~MemoWeather() override;

    wxString resultCode;
    wxString resultStatus;

    wxBitmapButton* WeatherButton(int index) const { return weatherButtons_[index]; }
    wxButton* NoWeatherButton() const { return noWeatherButton_; }
    wxButton* CancelButton() const { return cancelButton_; }

private:
    void Finish(const wxString& status, const wxString& code);
    void OnPanelRightDown(wxMouseEvent& event);

    std::vector<wxBitmapButton*> weatherButtons_;
    wxButton* noWeatherButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
};

#endif
