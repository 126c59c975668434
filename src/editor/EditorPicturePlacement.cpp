#include "editor/EditorPicturePlacement.h"

#include <algorithm>

void EditorPicturePlacement::TakeTypedSize(const wxString& text)
{
    long typed = 0;
    // The size shown stays as it is: a start setting may lie outside the
    // limits of what is typed.
    if (text.ToLong(&typed) && typed != size_)
        size_ = std::clamp<int>(typed, MemoPictureRules::SizeLowest, MemoPictureRules::SizeHighest);
}

void EditorPicturePlacement::Apply(int fix)
{
    position_ = MemoPictureRules::EffectivePosition(size_, fix, requested_);
}

void EditorPicturePlacement::MoveRight(const wxString& shown, int fix)
{
    if (!IsLarge(fix))
        requested_ = MemoPictureRules::PositionRightOf(shown);
}

void EditorPicturePlacement::MoveLeft(const wxString& shown, int fix)
{
    if (!IsLarge(fix))
        requested_ = MemoPictureRules::PositionLeftOf(shown);
}
