#ifndef QUENVAR_COMMON_PICTUREPLACEMENTBOX_H
#define QUENVAR_COMMON_PICTUREPLACEMENTBOX_H

#include <wx/string.h>

#include <functional>

class wxRadioButton;
class wxSizer;
class wxSizerFlags;
class wxSpinButton;
class wxWindow;

// Where an entry's picture stands and how large it is shown: the
// "Left" / "Center" / "Right" choice and, where the size can be stepped,
// the size arrows. The window places the controls in its own sizers; they
// are children of `parent`, which deletes them; their handlers do not
// need the box, so it may be dropped once they are placed and bound.
class PicturePlacementBox {
public:
    enum class SizeArrows { Without, With };

    PicturePlacementBox(wxWindow* parent, SizeArrows arrows);

    // Null without arrows.
    wxSpinButton* Arrows() const { return arrows_; }
    wxRadioButton* Left() const { return left_; }
    wxRadioButton* Center() const { return center_; }
    wxRadioButton* Right() const { return right_; }
    // Adds the three choices to `sizer` in their order.
    void AddChoices(wxSizer* sizer, const wxSizerFlags& flags) const;

    // "L", "C" or "R" as chosen.
    wxString Position() const;
    // Chooses "L" or "C"; anything else chooses the right.
    void Choose(const wxString& position);
    // A picture too large to stand beside the text stands centred: with
    // `centredOnly` the centre is chosen and the sides are disabled,
    // otherwise the sides are enabled and `position` is chosen.
    void Show(const wxString& position, bool centredOnly);
    // "Left" and "Right" alone.
    void EnableSides(bool enable);
    // The choices and the arrows together.
    void Enable(bool enable);

    // `chosen` learns the position each time the user chooses one.
    void OnChoose(std::function<void(const wxString&)> chosen);
    // `step` learns each press of the arrows, true for up.
    void OnStep(std::function<void(bool)> step);

private:
    wxSpinButton* arrows_ = nullptr;
    wxRadioButton* left_;
    wxRadioButton* center_;
    wxRadioButton* right_;
};

#endif
