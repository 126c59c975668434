#ifndef QUENVAR_EDITOR_EDITORENTRYSTATE_H
#define QUENVAR_EDITOR_EDITORENTRYSTATE_H

#include "services/EntryDraft.h"

#include <wx/string.h>

#include <utility>

// The entry editor's state without its window: which entry it holds (a new
// one timed when saved, a new one at a given time, or a stored one with its
// identifier), its picture (the work copy, a stored picture that stays as
// it is, the preview copy), and the fingerprint that tells unsaved changes.
// The files themselves are made and removed by the window through the
// services; this class decides what is there and what is to be made.
class EditorEntryState {
public:
    // `workBase` names the window's own work pictures ("memo_img<id>").
    explicit EditorEntryState(wxString workBase) : workBase_(std::move(workBase)) {}

    // A new entry, timed at the moment it is saved.
    void StartAtNow();
    // A new entry at the record time `time`; `sourceLine` is the stored
    // line it was opened from, if any.
    void StartNewAt(const wxString& time, const wxString& sourceLine = wxString());
    // The stored entry `id` at `time`, as `recordLine`.
    void OpenStored(const wxString& recordLine, const wxString& id, const wxString& time);
    // The stored line was removed: there is nothing left to remove.
    void ForgetStoredLine() { storedLine_.clear(); }

    bool IsNew() const { return isNew_; }
    bool IsAtNow() const { return isNew_ && isAtNow_; }
    const wxString& TimeText() const { return timeText_; }
    const wxString& StoredLine() const { return storedLine_; }

    // The picture. A work picture is made from a chosen, dropped or stored
    // picture (`made` false when that failed); clearing drops it and any
    // kept names.
    void PictureAttached(bool made);
    void PictureCleared();
    // A stored picture that cannot become a work picture: its names stay
    // with the entry when it is saved.
    void KeepStoredPicture(const wxString& image, const wxString& imageOrg);
    // The stored picture `imageOrg` became the work picture, its display
    // copy `image` shown at `size`. Saved again at that size, the entry
    // keeps both files as they are: made anew, the display copy would be
    // made from the full-size copy instead of the picture as chosen.
    void StoredPictureAttached(const wxString& image, const wxString& imageOrg, int size);
    bool HasWorkPicture() const { return hasPicture_; }
    // True when the entry shows a picture of its own, so no portrait.
    bool ShowsOwnPicture() const { return hasPicture_ || !keptImage_.empty(); }
    const wxString& WorkBase() const { return workBase_; }
    void PictureChosen(const wxString& path) { lastChosen_ = path; }
    const wxString& LastChosenPicture() const { return lastChosen_; }

    // The preview copy of the work picture. True when one must be made for
    // `size`: there is a work picture and the copy was not made for this
    // size and picture. Without a work picture the copy is forgotten.
    bool NeedsPreviewCopy(int size);
    // The copy made for `size` (empty names when it could not be made).
    void SetPreviewCopy(int size, const wxString& picture, const wxString& copy);
    const wxString& PreviewPicture() const { return previewPicture_; }
    const wxString& PreviewCopy() const { return previewCopy_; }

    // The draft the store takes, but for the content lines, with the
    // picture's display size.
    EntryDraft Draft(int imageSize) const;

    // `fields` is what the entry's controls hold. MarkSaved takes the
    // entry as it stands as stored; HasUnsavedChanges tells whether the
    // controls, the entry's time or mode, or its picture changed since.
    void MarkSaved(const wxString& fields) { saved_ = Fingerprint(fields); }
    bool HasUnsavedChanges(const wxString& fields) const { return Fingerprint(fields) != saved_; }

private:
    wxString Fingerprint(const wxString& fields) const;
    wxString PreviewKey(int size) const;
    bool KeepsStoredFiles(int imageSize) const;

    bool isNew_ = true;
    bool isAtNow_ = true;
    wxString timeText_;
    wxString storedLine_;
    wxString id_;

    wxString workBase_;
    bool hasPicture_ = false;
    // Counts picture changes (chosen, dropped, cleared).
    int pictureChanges_ = 0;
    wxString keptImage_;
    wxString keptImageOrg_;
    // The stored picture made the work picture, and the picture change
    // that made it (none: -1).
    wxString storedImage_;
    wxString storedImageOrg_;
    int storedSize_ = 0;
    int storedPictureChange_ = -1;
    wxString lastChosen_;
    wxString previewPicture_;
    wxString previewCopy_;
    // The size and picture change the preview copy was made for.
    wxString previewMadeFor_;

    wxString saved_;
};

#endif
