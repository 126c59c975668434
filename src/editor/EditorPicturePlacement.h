#ifndef QUENVAR_EDITOR_EDITORPICTUREPLACEMENT_H
#define QUENVAR_EDITOR_EDITORPICTUREPLACEMENT_H

#include "services/MemoPictureRules.h"

#include <wx/string.h>

// The entry picture's display size and place without the editor's window.
// The place asked for is kept apart from the place shown: a picture larger
// than the fixed size stands in the middle, and goes back to the place
// asked for when it is made small again.
class EditorPicturePlacement {
public:
    // A place asked for: the record's, the start setting's, a chosen one.
    void Ask(const wxString& position) { position_ = requested_ = position; }
    void SetSize(int size) { size_ = size; }
    // Takes a size typed in the size box, within the limits; other text,
    // or the size held, leaves the size.
    void TakeTypedSize(const wxString& text);
    // The place shown for the size, `fix` being the largest size that may
    // stand at a side.
    void Apply(int fix);
    // One place to the right or left of `shown`, while the size allows a
    // side.
    void MoveRight(const wxString& shown, int fix);
    void MoveLeft(const wxString& shown, int fix);

    int Size() const { return size_; }
    const wxString& Position() const { return position_; }
    bool IsLarge(int fix) const { return MemoPictureRules::IsLarge(size_, fix); }

private:
    int size_ = 0;
    wxString position_;
    wxString requested_;
};

#endif
