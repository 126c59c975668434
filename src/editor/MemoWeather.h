#ifndef QUENVAR_EDITOR_MEMOWEATHER_H
#define QUENVAR_EDITOR_MEMOWEATHER_H

#include <wx/dialog.h>

#include <vector>

class wxBitmapButton;
class wxButton;

// Picks the weather of an entry: one of the thirty weather codes, or none.
// `resultFlag` is set after a choice; `resultCode` then holds the code,
// empty for "Not record the weather". Cancel, a right click on the
// background, Escape and the close box leave the flag clear.
class MemoWeather : public wxDialog {
public:
    MemoWeather(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~MemoWeather() override;

    wxString resultCode;
    bool resultFlag = false;

    wxBitmapButton* WeatherButton(int index) const { return weatherButtons_[index]; }
    wxButton* NoWeatherButton() const { return noWeatherButton_; }
    wxButton* CancelButton() const { return cancelButton_; }

private:
    void Choose(const wxString& code);
    void OnCancel();

    std::vector<wxBitmapButton*> weatherButtons_;
    wxButton* noWeatherButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
};

#endif
