#ifndef QUENVAR_EDITOR_MEMOEMOJI_H
#define QUENVAR_EDITOR_MEMOEMOJI_H

#include <wx/dialog.h>

#include <vector>

class wxBitmapButton;

// Picks one of the 55 emoji pictures v388..v442. Read `resultName` only
// when `resultFlag` is set; the close box leaves it clear.
class MemoEmoji : public wxDialog {
public:
    static constexpr int First = 388;
    static constexpr int Count = 55;

    MemoEmoji(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
    ~MemoEmoji() override;

    wxString resultName;
    bool resultFlag = false;

    // The button of emoji number First + k, in grid order.
    wxBitmapButton* Button(int k) const { return buttons_[k]; }

private:
    void OnEmoji(int number);

    std::vector<wxBitmapButton*> buttons_;
};

#endif
